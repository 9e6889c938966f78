/*
 * Reads, holds and writes [ParamClass]. Parse fills a new entry row by row through
 * ParamClassReader, which normalises values, drops those it cannot keep and tells the user; Finish
 * then applies the rule that spans two keywords, and only after that does the entry join the
 * section. DumpEDS writes the entry in a fixed order, whatever order the file had. Object name and
 * class code are written from the section's constants, and TakeValuesAddedOnSave brings an entry
 * that lacks them in line with that.
 */
#include "sections/objectclass/ParamClassSection.h"

#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/objectclass/ObjectClassReader.h"
#include "sections/objectclass/ObjectClassTexts.h"
#include "sections/objectclass/ServiceDescriptions.h"

#include <fmt/printf.h>

#include <array>
#include <string_view>

namespace {

constexpr const char* kSection = "ParamClass";
// The header's comment behind starts as if the header ended here.
constexpr int kHeaderCommentStart = 12;

// The single-value keywords of [ParamClass] and their slots.
struct ValueKeyword {
    std::string_view keyword;
    ParamClassSlot slot;
};

// A slot listed here also needs a case in ValueOf, whose result ReadValue uses without a null
// test. Keywords are compared whole, so CfgAssembly does not catch CfgAssemblyExa and the order of
// the rows is free.
constexpr std::array<ValueKeyword, 10> kValueKeywords = {{
    {"Revision", PCS_Revision},
    {"Object_Name", PCS_ObjectName},
    {"Object_Class_Code", PCS_ObjectClassCode},
    {"MaxInst", PCS_MaxInst},
    {"Number_Of_Static_Instances", PCS_StaticInstances},
    {"Max_Number_Of_Dynamic_Instances", PCS_DynamicInstances},
    {"Descriptor", PCS_Descriptor},
    {"CfgAssembly", PCS_CfgAssembly},
    {"CfgAssemblyExa", PCS_CfgAssemblyExa},
    {"SafetyCfgAssembly", PCS_SafetyCfgAssembly},
}};

// Gives the address of the text inside the entry, so callers change the entry through it. The list
// slots have no single text and give null; ReadValue and Drop must therefore be given only slots
// from kValueKeywords.
std::string* ValueOf(ParamClassEntry& entry, ParamClassSlot slot)
{
    switch (slot) {
    case PCS_Revision:
        return &entry.m_strRevision;
    case PCS_ObjectName:
        return &entry.m_strObjectName;
    case PCS_ObjectClassCode:
        return &entry.m_strObjectClassCode;
    case PCS_MaxInst:
        return &entry.m_strMaxInst;
    case PCS_StaticInstances:
        return &entry.m_strStaticInstances;
    case PCS_DynamicInstances:
        return &entry.m_strDynamicInstances;
    case PCS_Descriptor:
        return &entry.m_strDescriptor;
    case PCS_CfgAssembly:
        return &entry.m_strCfgAssembly;
    case PCS_CfgAssemblyExa:
        return &entry.m_strCfgAssemblyExa;
    case PCS_SafetyCfgAssembly:
        return &entry.m_strSafetyCfgAssembly;
    default:
        return nullptr;
    }
}

// Reads one row of [ParamClass] into the entry, with the section's repairs.
class ParamClassReader {
public:
    // Holds references to the section and the entry, so both must outlive the reader.
    ParamClassReader(Section& section, ParamClassEntry& entry)
        : m_section(section), m_entry(entry), m_doc(&section.GetDocument()), m_host(section.GetHost())
    {
    }

    RowResult Read(const KeywordRow& row)
    {
        // CLK_Count stands for "not a list keyword". Lists and service descriptions are tried
        // first because they have readers of their own; what matches nothing is handed back as
        // NotRead for the caller to deal with.
        ClassListKind list = ClassLists::KindOfKeyword(row.keyword);
        if (list != CLK_Count)
            return ClassLists::Read(m_entry.List(list), row, Sec(), m_host) ? RowResult::Read : RowResult::EndLoad;
        if (ServiceDescriptions::IsKeyword(row.keyword)) {
            m_entry.m_serviceDescriptions.push_back(ServiceDescriptions::Read(row, Sec(), m_host));
            return RowResult::Read;
        }
        for (const ValueKeyword& known : kValueKeywords)
            if (EqualsNoCase(row.keyword, known.keyword))
                return ReadValue(row, known.slot);
        return RowResult::NotRead;
    }

    // The extension is kept only beside a configuration assembly of 0.
    void Finish()
    {
        if (m_entry.m_strCfgAssemblyExa.empty())
            return;
        bool ok = true;
        const std::string& cfg = m_entry.m_strCfgAssembly;
        // This can be judged only after the last row, since CfgAssembly may come after
        // CfgAssemblyExa in the file. A CfgAssembly of "0" or "0x0" keeps the extension; "5", an
        // empty text or one that is no number drops it.
        if (!cfg.empty() && NumberParsing::ParseUInt32(cfg, ok) == 0 && ok)
            return;
        Drop(PCS_CfgAssemblyExa);
        m_host.ShowMessage("WARNING: [ParamClass] - CfgAssemblyExa - This optional Entry (with its comments) will be "
                           "removed from the EDS, as CfgAssembly is not 0.",
                           MB_OK);
    }

private:
    static std::string Sec() { return kSection; }

    void Box(const std::string& text) { m_host.ShowMessage(text, MB_OK); }
    std::string Prefix(const KeywordRow& row) const { return ObjectClassTexts::Prefix(Sec(), row.keyword); }

    // An empty text is how an optional keyword counts as absent, and DumpEDS then skips its line.
    // The comments go too, or they would turn up beside a value entered later.
    void Drop(ParamClassSlot slot)
    {
        ValueOf(m_entry, slot)->clear();
        m_entry.m_classComments[slot] = {};
    }

    RowResult ReadValue(const KeywordRow& row, ParamClassSlot slot)
    {
        if (row.fields.GetCount() > 1)
            Box(ObjectClassTexts::TooManyFields(Sec(), row.keyword));
        const std::string text = row.fields.TakeText(1);
        const CommentPair comments = row.JoinedComments();
        // A reference into the entry: value and comments are stored before the switch, so each
        // case below repairs or drops what is already in place.
        std::string& value = *ValueOf(m_entry, slot);
        value = text;
        m_entry.m_classComments[slot] = comments;
        switch (slot) {
        case PCS_ObjectName:
            m_entry.m_bParameterObject = 1;
            break;
        case PCS_ObjectClassCode:
            m_entry.m_bParameterObject = 1;
            // The code from the file gives way to the section's constant, while an Object_Name
            // stays as read. Either keyword sets the flag that makes DumpEDS write both.
            value = m_section.m_strObjectClassCode;
            break;
        case PCS_Revision:
            if (value.empty()) {
                Box(ObjectClassTexts::OptionalEntryRemoved(Sec(), row.keyword, true));
                Drop(slot);
            }
            break;
        case PCS_StaticInstances:
        case PCS_DynamicInstances:
            if (value.empty()) {
                Box(ObjectClassTexts::OptionalEntryRemoved(Sec(), row.keyword, false));
                Drop(slot);
            }
            break;
        case PCS_Descriptor:
            return ReadDescriptor(row, value);
        case PCS_CfgAssemblyExa:
            // The lookup runs while the file is being read, so [Assembly] must already be in the
            // document at this point; otherwise the reference is dropped.
            if (!ParamClassEntry::FindAssembly(m_doc, value))
                DropReference(row, slot, text + " cannot be referenced.");
            break;
        case PCS_SafetyCfgAssembly:
            ReadSafetyCfgAssembly(row, value);
            break;
        // MaxInst and CfgAssembly stay as the file gave them, even when empty.
        default:
            break;
        }
        return RowResult::Read;
    }

    RowResult ReadDescriptor(const KeywordRow& row, std::string& value)
    {
        // An empty Descriptor is kept and does not end the load, unlike a text that is no number.
        if (value.empty())
            return RowResult::Read;
        bool ok = true;
        uint32_t descriptor = NumberParsing::ParseUInt32(value, ok);
        if (!ok) {
            Box(Prefix(row) + " - Field value has wrong data type.");
            return RowResult::EndLoad;
        }
        // The stored text is always four hex digits: "18" becomes "0x0012". For 70000, which is
        // 0x11170, the low 16 bits give "0x1170", and the box below quotes that new text.
        value = fmt::sprintf("0x%04X", descriptor & 0xFFFFu);
        // The descriptor has 16 bits: what the file gave beyond them is announced.
        if (descriptor > 0xFFFFu)
            Box(Prefix(row) + " - Field value is out of range (0x0000-0xFFFF). It is set to " + value + ".");
        return RowResult::Read;
    }

    void ReadSafetyCfgAssembly(const KeywordRow& row, std::string& value)
    {
        bool ok = true;
        uint32_t n = NumberParsing::ParseUInt32(value, ok);
        if (!ok) {
            Drop(PCS_SafetyCfgAssembly);
            Box(Prefix(row) + " - Field value has wrong data type.\nThis entry (with its comments) has been removed "
                              "from the EDS.");
            return;
        }
        // Saved before the rewrite, because an originally empty field gets a different box and the
        // rewritten value is never empty.
        std::string text = value;
        // Stored in plain decimal to match the keywords of [Assembly]: "0x0A" becomes "10" and is
        // looked up as "Assem10".
        value = fmt::sprintf("%u", n);
        if (!ParamClassEntry::FindAssembly(m_doc, "Assem" + value))
            DropReference(row, PCS_SafetyCfgAssembly, "Assem" + value + " cannot be referenced.", text.empty());
    }

    // A reference to no [Assembly] entry is dropped with its comments.
    void DropReference(const KeywordRow& row, ParamClassSlot slot, const std::string& what)
    {
        // For callers that leave the field as the file had it; ReadSafetyCfgAssembly passes its
        // own finding instead.
        DropReference(row, slot, what, row.fields.GetText(1).empty());
    }

    void DropReference(const KeywordRow& row, ParamClassSlot slot, const std::string& what, bool empty)
    {
        // Callers build the message text before this call, so clearing the value cannot blank the
        // name quoted in it.
        Drop(slot);
        if (empty)
            Box("WARNING: " + Prefix(row) +
                " - This conditional Entry (with its comments) will be removed from the EDS, as it is empty.");
        else
            Box(Prefix(row) + " - " + what + "\nThis entry (with its comments) has been removed from the EDS.");
    }

    Section& m_section;
    ParamClassEntry& m_entry;
    EDSDocument* m_doc;
    Host& m_host;
};

}  // namespace

ParamClassSection::ParamClassSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindParamClass, document);
    m_strSectionKeyword = kSection;
    // These two constants are what DumpEDS writes for the object name and class code, whatever
    // texts the entry holds.
    m_strObjectName = "Parameter Object";
    m_strObjectClassCode = std::string(kClassCode);
}

Entry* ParamClassSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/)
{
    // The section takes a single class entry. A second one, or one of another type, is refused
    // with null and destroyed, since the parameter owns it.
    if (GetClassEntry())
        return nullptr;
    // A null entry asks for a default one, with Descriptor "0x0000" and the other values empty.
    if (!entry)
        entry = std::make_unique<ParamClassEntry>();
    if (!dynamic_cast<ParamClassEntry*>(entry.get()))
        return nullptr;
    // Ownership moves to the base section; m_pClassEntry only points at the entry held there. The
    // caller's id is not used.
    m_pClassEntry = Section::AddEntry(std::move(entry), nullptr);
    return m_pClassEntry;
}

bool ParamClassSection::Parse(NewEDSParser* parser)
{
    auto entry = std::make_unique<ParamClassEntry>();
    // The constructor presets "0x0000". Clearing it keeps a file without a Descriptor
    // distinguishable from one that gives 0.
    entry->m_strDescriptor.clear();
    ParamClassReader reader(*this, *entry);
    // On a failed read the new entry is destroyed with the unique_ptr and the section gets no
    // class entry.
    if (!ObjectClassReader::ReadRows(parser, *this, entry->m_sectionComments,
                                     [&](const KeywordRow& row) { return reader.Read(row); }))
        return false;
    reader.Finish();
    AddEntry(std::move(entry), nullptr);
    return true;
}

void ParamClassSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    const ParamClassEntry* entry = GetClassEntry();
    static const std::string kNone;
    WriteSectionHeader(file, entry ? entry->m_sectionComments.before : kNone,
                       entry ? entry->m_sectionComments.behind : kNone, KeywordLines::kFieldIndent,
                       kHeaderCommentStart);
    // Without a class entry the header, the vendor specific entries and the closing line break are
    // still written.
    if (entry) {
        const ParamClassEntry& e = *entry;
        auto line = [&](ParamClassSlot slot, const std::string& text) {
            KeywordLines::WriteLine(file, e.m_classComments[slot].before, text, e.m_classComments[slot].behind);
        };
        // Brings the required numbers into one notation: a MaxInst of "0x10" is written as 16. The
        // optional counts further down are written as their text stands.
        auto number = [](const std::string& text) {
            bool ok = true;
            return NumberParsing::ParseUInt32(text, ok);
        };
        if (!e.m_strRevision.empty())
            line(PCS_Revision, fmt::sprintf("        Revision = %s;", e.m_strRevision));
        // The flag decides, not the texts: when only one of the two keywords was read, both lines
        // are written.
        if (e.m_bParameterObject) {
            line(PCS_ObjectName, fmt::sprintf("        Object_Name = \"%s\";", m_strObjectName));
            line(PCS_ObjectClassCode, fmt::sprintf("        Object_Class_Code = %s;", m_strObjectClassCode));
        }
        // MaxInst, Descriptor and CfgAssembly have no test for empty, so their lines appear for
        // every class entry.
        line(PCS_MaxInst, fmt::sprintf("        MaxInst = %u;", number(e.m_strMaxInst)));
        if (!e.m_strStaticInstances.empty())
            line(PCS_StaticInstances, fmt::sprintf("        Number_Of_Static_Instances = %s;", e.m_strStaticInstances));
        if (!e.m_strDynamicInstances.empty())
            line(PCS_DynamicInstances,
                 fmt::sprintf("        Max_Number_Of_Dynamic_Instances = %s;", e.m_strDynamicInstances));
        line(PCS_Descriptor, fmt::sprintf("        Descriptor = 0x%04X;", number(e.m_strDescriptor)));
        line(PCS_CfgAssembly, fmt::sprintf("        CfgAssembly = %u;", number(e.m_strCfgAssembly)));
        if (!e.m_strCfgAssemblyExa.empty())
            line(PCS_CfgAssemblyExa, fmt::sprintf("        CfgAssemblyExa = %s;", e.m_strCfgAssemblyExa));
        if (!e.m_strSafetyCfgAssembly.empty())
            line(PCS_SafetyCfgAssembly, fmt::sprintf("        SafetyCfgAssembly = %s;", e.m_strSafetyCfgAssembly));
        for (int k = 0; k < CLK_Count; ++k)
            ClassLists::Write(file, e.List(static_cast<ClassListKind>(k)));
        WriteServiceDescriptions(file, e.m_serviceDescriptions);
    }
    WriteVendSpecEntries(file);
    file->Write("\n");
}

void ParamClassSection::TakeValuesAddedOnSave()
{
    ParamClassEntry* entry = GetClassEntry();
    // Without the flag DumpEDS writes neither line, so there is nothing to take over.
    if (!entry || !entry->m_bParameterObject)
        return;
    // Only empty texts are filled; a name read from the file stays in the entry even where it
    // differs from the one written.
    if (entry->m_strObjectName.empty())
        entry->m_strObjectName = m_strObjectName;
    if (entry->m_strObjectClassCode.empty())
        entry->m_strObjectClassCode = m_strObjectClassCode;
}

void ParamClassSection::FillRequiredValues()
{
    ParamClassEntry* entry = GetClassEntry();
    if (!entry)
        return;
    // The loop goes over pointers so that the "0" lands in the entry. A text of blanks counts as
    // empty, while " 5 " is left untouched, blanks included.
    for (std::string* value : {&entry->m_strMaxInst, &entry->m_strCfgAssembly})
        if (Trim(*value).empty())
            *value = "0";
}

std::string ParamClassSection::GetPublicKeywords() const
{
    // Every keyword is in upper case with a blank on both sides, the first and last included, so a
    // search for " CFGASSEMBLY " cannot hit CFGASSEMBLYEXA. Keep the blanks where the string
    // pieces join.
    return " CFGASSEMBLY DESCRIPTOR MAXINST SAFETYCFGASSEMBLY REVISION OBJECT_NAME OBJECT_CLASS_CODE"
           " NUMBER_OF_STATIC_INSTANCES MAX_NUMBER_OF_DYNAMIC_INSTANCES CLASS_ATTRIBUTES INSTANCE_ATTRIBUTES"
           " CLASS_SERVICES INSTANCE_SERVICES CFGASSEMBLYEXA ";
}

std::unique_ptr<ItemState> ParamClassSection::SaveState() const
{
    return SaveItemState(*this);
}

void ParamClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
