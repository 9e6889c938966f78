// Reading [Assembly]: the Revision, the object class keywords (through the shared reader), the
// numbered entries with their field readers, and the members that name entries further down.

#include "sections/assembly/AssemSection.h"

#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "document/NewEDSParser.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/KeywordNumber.h"
#include "model/NewVendSpecEntry.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/AssemblyClassEntry.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/assembly/BitstringEntry.h"
#include "sections/assembly/VariantEntry.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using AssemblyReferences::BeginsWithAny;

namespace {

// A family of numbered keywords: its prefixes (the Exa form after the plain one), its class and
// kind, its stems and the name its messages give it. Every family keeps a list of the numbers
// read: AssemN and AssemExaN share one, and so on.
struct Family {
    std::string_view prefix;
    std::string_view exaPrefix;
    AssemblyEntryClass entryClass;
    int kind;
    std::string_view stem;
    std::string_view exaStem;
    std::string_view label;
};

constexpr std::array<Family, 6> kFamilies = {{
    {"ASSEM", "ASSEMEXA", AssemblyEntryClass::Assem, EK_Normal, "Assem", "AssemExa", "Assem(Exa)"},
    {"PROXYASSEM", "PROXYASSEMEXA", AssemblyEntryClass::Assem, EK_Proxy, "ProxyAssem", "ProxyAssemExa",
     "ProxyAssem(Exa)"},
    {"PROXIEDASSEM", "PROXIEDASSEMEXA", AssemblyEntryClass::Assem, EK_Proxied, "ProxiedAssem", "ProxiedAssemExa",
     "ProxiedAssem(Exa)"},
    {"VARIANT", "VARIANTEXA", AssemblyEntryClass::Variant, EK_Variant, "Variant", "VariantExa", "Variant(Exa)"},
    {"BITSTRINGVARIANT", "", AssemblyEntryClass::Bitstring, EK_BitStringVariant, "BitStringVariant", "",
     "BitStringVariant"},
    {"ARRAY", "", AssemblyEntryClass::Array, EK_Array, "Array", "", "Array"},
}};

// The texts after "[Assembly] - " and the keyword.
constexpr std::string_view kNameError = " - Name: Field value has wrong data type (enclosing double quotes are missing).";
constexpr std::string_view kPathError = " - Path: Field value has wrong data type (enclosing double quotes are missing).";
constexpr std::string_view kHelpError =
    " - Help String: Field value has wrong data type (enclosing double quotes are missing).";
constexpr std::string_view kDescriptorError = " - Descriptor has wrong data type.";
constexpr std::string_view kDescriptorCut =
    " - Descriptor: Field value is out of range (0-65535). Only its lowest 16 bits are kept.";
constexpr std::string_view kReservedDeleted = " - Reserved field value is deleted, as it shall be empty.";

// "[Assembly] - " and the keyword: how the boxes of an entry begin.
std::string Prefix(std::string_view keyword)
{
    std::string prefix = "[Assembly] - ";
    prefix += keyword;
    return prefix;
}

// The two comments of field (from 1), taken out of the row, go to slot of the entry's field
// comments; appended, they are joined onto what the slot holds.
template <class TEntry>
void TakeComments(TEntry& entry, int slot, const RowFields& f, int field, bool append = false)
{
    ObjectClassReader::TakeFieldComments(f, field, entry.m_fieldComments[static_cast<size_t>(slot)], append);
}

// The text of field (from 1) taken out of the row without its enclosing double quotes (an
// empty field is an empty text) into text; false, and text untouched, when it has none.
bool TakeUnquoted(const RowFields& f, int field, std::string& text)
{
    std::string taken = f.TakeText(field);
    if (!KeywordLines::UnquoteInPlace(taken))
        return false;
    text = std::move(taken);
    return true;
}

// One reading of [Assembly].
class AssemReader {
public:
    AssemReader(AssemSection& section, NewEDSParser* parser)
        : m_section(section), m_parser(parser), m_doc(&section.GetDocument()), m_host(section.GetHost()),
          m_params(m_doc->FindSection(kSectionKindParams, 0)), m_paramTargets(m_params)
    {
    }

    RowResult ReadRevision(const KeywordRow& row);
    // A numbered keyword, or else a keyword kept as a vendor-specific entry. The entry takes
    // the row's texts over.
    RowResult ReadOther(KeywordRow& row);
    // After the last keyword: every member naming an [Assembly] entry that was not read yet
    // looks it up on its own.
    void ResolveForwardReferences();
    // The lookups of [Params] made while reading, for the check that follows.
    std::unique_ptr<AssemblyReferences::Lookups> TakeParamTargets()
    {
        return std::make_unique<AssemblyReferences::Lookups>(std::move(m_paramTargets));
    }

private:
    bool Box(const std::string& text) const
    {
        m_host.ShowMessage(text, MB_OK);
        return false;
    }
    // The entry of this section that a reference (upper case) names, among those read so far.
    Entry* FindRead(const std::string& upper) const;

    bool ReadAssem(AssemEntry& entry, KeywordRow& row);
    // The members from field 7 on.
    bool ReadMembers(AssemEntry& entry, KeywordRow& row);
    bool ReadArray(ArrayEntry& entry, KeywordRow& row);
    bool ReadSelector(SelectorEntry& entry, KeywordRow& row, bool bitstring);
    // Field 4 of an Assem entry, field 3 of an Array entry: the word cut to 16 bits, announced.
    bool ReadDescriptor(const std::string& keyword, const std::string& text, bool maskAllowed, uint16_t& word,
                        uint32_t& mask);

    AssemSection& m_section;
    NewEDSParser* m_parser;
    EDSDocument* m_doc;
    Host& m_host;
    // [Params], where members and sizes name parameters.
    Section* m_params;
    // The numbers read per family, with their entries.
    std::array<std::unordered_map<uint32_t, Entry*>, kFamilies.size()> m_numbers;
    // Keywords kept as vendor-specific entries (upper case), with their entries.
    std::unordered_map<std::string, Entry*> m_vendorEntries;
    // Members whose reference names an [Assembly] entry that was not read yet: the entry and
    // the member's place in its list.
    std::vector<std::pair<AssemEntry*, size_t>> m_pending;
    // The [Params] entries that member references and sizes name.
    AssemblyReferences::Lookups m_paramTargets;
};

RowResult AssemReader::ReadRevision(const KeywordRow& row)
{
    const RowFields& f = row.fields;
    if (f.GetCount() == 0)
        return RowResult::Read;
    const CommentPair comments = row.JoinedComments();
    m_section.m_revisionComments = comments;
    if (f.GetCount() > 1)
        Box("[Assembly] - Revision - Too many fields. They will be removed.");
    bool ok = true;
    uint32_t revision = NumberParsing::ParseUInt32(f.GetText(1), ok);
    if (!ok) {
        Box("[Assembly] - " + row.keyword + " - Field value has wrong data type.");
        return RowResult::EndLoad;
    }
    m_section.m_nRevision = revision;
    m_section.m_bRevisionPresent = 1;
    return RowResult::Read;
}

RowResult AssemReader::ReadOther(KeywordRow& row)
{
    const std::string& kw = row.keyword;
    for (size_t k = 0; k < kFamilies.size(); ++k) {
        const Family& family = kFamilies[k];
        const bool plain = ObjectClassReader::IsNumberedKeyword(kw, family.prefix);
        const bool exa = !plain && !family.exaPrefix.empty() &&
                         ObjectClassReader::IsNumberedKeyword(kw, family.exaPrefix);
        if (!plain && !exa)
            continue;
        const size_t digits = (exa ? family.exaPrefix : family.prefix).size();
        bool ok = true;
        const uint32_t n = NumberParsing::ParseUDecimal(std::string_view(kw).substr(digits), ok);
        if (!ok || n == 0) {
            Box(Prefix(kw) + " - N of " + std::string(family.label) + "N is missing or has wrong Data Type.");
            return RowResult::EndLoad;
        }
        // BitStringVariant1 and BitStringVariant01 are one entry as much as Assem1 and Assem01.
        if (m_numbers[k].count(n) != 0) {
            Box(fmt::sprintf("[Assembly] - %s%u - Duplicate entry keyword.", std::string(family.label), n));
            return RowResult::EndLoad;
        }
        std::unique_ptr<Entry> made = AssemSection::MakeNumberedEntry(
            family.entryClass, std::string(exa ? family.exaStem : family.stem), EntryKindValue(family.kind));
        made->m_nNumber = n;
        bool read = false;
        if (auto* assem = dynamic_cast<AssemEntry*>(made.get())) {
            assem->m_keywordComments = std::move(row.comments);
            read = ReadAssem(*assem, row);
        } else if (auto* array = dynamic_cast<ArrayEntry*>(made.get())) {
            array->m_keywordComments = std::move(row.comments);
            read = ReadArray(*array, row);
        } else if (auto* selector = dynamic_cast<SelectorEntry*>(made.get())) {
            selector->m_keywordComments = std::move(row.comments);
            read = ReadSelector(*selector, row, family.entryClass == AssemblyEntryClass::Bitstring);
        }
        // An entry given up is destroyed here: what its members linked lets go of it.
        if (!read)
            return RowResult::EndLoad;
        m_numbers[k][n] = made.get();
        m_section.AddEntry(std::move(made), nullptr);
        return RowResult::Read;
    }
    Entry* kept = m_section.AddVendSpecEntryFromParser(m_parser, kw, std::string(), row.position);
    if (kept)
        m_vendorEntries.emplace(ToUpper(kw), kept);
    return RowResult::Read;
}

Entry* AssemReader::FindRead(const std::string& upper) const
{
    std::string_view stem;
    uint32_t n = 0;
    if (SplitNumberedKeyword(upper, stem, n)) {
        for (size_t k = 0; k < kFamilies.size(); ++k) {
            const Family& family = kFamilies[k];
            if (stem != family.prefix && (family.exaPrefix.empty() || stem != family.exaPrefix))
                continue;
            auto found = m_numbers[k].find(n);
            // Assem5 does not name AssemExa5.
            if (found != m_numbers[k].end() && EqualsNoCase(found->second->m_strKeywordStem, stem))
                return found->second;
        }
    }
    auto kept = m_vendorEntries.find(upper);
    return kept != m_vendorEntries.end() ? kept->second : nullptr;
}

void AssemReader::ResolveForwardReferences()
{
    for (auto [owner, index] : m_pending) {
        AssemMember& member = owner->m_members[index];
        if (member.m_pEntry)
            continue;
        if (Entry* target = FindRead(ToUpper(member.m_strReference))) {
            member.m_pEntry = target;
            target->AddLink(owner);
        }
    }
    m_pending.clear();
}

bool AssemReader::ReadDescriptor(const std::string& keyword, const std::string& text, bool maskAllowed,
                                 uint16_t& word, uint32_t& mask)
{
    uint32_t value = 0;
    mask = 0;
    bool ok = true;
    if (maskAllowed) {
        // Read at full width, so that a cut can be told.
        std::string converted;
        ok = Section::ParseBinaryMask(text, 32, &converted, &mask);
        if (ok)
            value = NumberParsing::ParseUInt32(converted, ok);
    } else {
        value = NumberParsing::ParseUInt32(text, ok);
    }
    if (!ok)
        return Box(Prefix(keyword) + std::string(kDescriptorError));
    if (value > 0xFFFF || mask > 0xFFFF)
        Box(Prefix(keyword) + std::string(kDescriptorCut));
    word = static_cast<uint16_t>(value & 0xFFFF);
    mask &= 0xFFFF;
    return true;
}

bool AssemReader::ReadAssem(AssemEntry& entry, KeywordRow& row)
{
    const RowFields& f = row.fields;
    const std::string& kw = row.keyword;
    const bool proxy = entry.IsProxy();
    auto comments = [&](int slot, int field) { TakeComments(entry, slot, f, field); };
    auto isModule = [&](const std::string& text) { return proxy && EqualsNoCase(text, "MODULE"); };

    std::string name = f.TakeText(1);
    if (isModule(name))
        entry.m_dwModuleFlags |= AMF_Name;
    else if (KeywordLines::UnquoteInPlace(name))
        entry.m_strName = std::move(name);
    else
        return Box(Prefix(kw) + std::string(kNameError));
    comments(AFS_Name, 1);

    std::string path = f.TakeText(2);
    if (isModule(path))
        entry.m_dwModuleFlags |= AMF_Path;
    else if (KeywordLines::IsQuoted(path) || path.empty())
        entry.m_strPath = std::move(path);
    else
        return Box(Prefix(kw) + std::string(kPathError));
    comments(AFS_Path, 2);

    std::string size = f.TakeText(3);
    if (!StartsWithNoCase(size, "PARAM")) {
        entry.m_strSize = isModule(size) ? std::string("Module") : std::move(size);
    } else {
        const AssemblyReferences::Target param = m_paramTargets.Find(size);
        if (!param.sectionPresent)
            Box("WARNING: " + Prefix(kw) + " - Size: Field value has been deleted, as " + size +
                " cannot be referenced.");
        else
            entry.m_strSize = param.entry ? param.entry->GetKeyword() : std::move(size);
    }
    comments(AFS_Size, 3);

    const std::string descriptor = f.TakeText(4);
    if (isModule(descriptor)) {
        entry.m_dwModuleFlags |= AMF_Descriptor;
        entry.m_wDescriptor = 0;
    } else if (!ReadDescriptor(kw, descriptor, proxy, entry.m_wDescriptor, entry.m_dwDescriptorMask)) {
        return false;
    }
    AssemSection::DecodeAssemDescriptor(entry);
    comments(AFS_Descriptor, 4);

    for (int field = 5; field <= 6 && field <= f.GetCount(); ++field) {
        if (!f.GetText(field).empty())
            Box(Prefix(kw) + std::string(kReservedDeleted));
        TakeComments(entry, AFS_Reserved, f, field, true);
    }
    return ReadMembers(entry, row);
}

bool AssemReader::ReadMembers(AssemEntry& entry, KeywordRow& row)
{
    const RowFields& f = row.fields;
    const std::string& kw = row.keyword;
    const int count = f.GetCount();
    // Most members take two fields and name an entry.
    const auto members = static_cast<size_t>(std::max(0, count - 5) / 2);
    entry.m_members.reserve(members);
    for (int field = 7; field <= count;) {
        // The member's texts and comments are kept where they stand in the text read; it is made
        // where it stays (a member given up goes with its entry).
        AssemMember& member = entry.m_members.emplace_back();
        FieldString& reference = member.m_strReference;
        FieldString& size = member.m_strSize;
        const RowFields::Parts first = f.PartsOf(field);
        if (EqualsNoCase(first.text, "MODULEMEMBERLIST")) {
            reference = FieldString::Viewing(first.text);
            member.KeepComments(FieldString::Viewing(first.before), FieldString::Viewing(first.after));
            entry.AddLastMember(nullptr, m_doc);
            ++field;
            continue;
        }
        if (field + 1 > count)
            return Box(Prefix(kw) + " - 1 field (Member Reference) is missing.");
        const RowFields::Parts second = f.PartsOf(field + 1);
        size = FieldString::Viewing(first.text);
        reference = FieldString::Viewing(second.text);
        // Few members have comments: most take none.
        if (!first.before.empty() || !second.before.empty() || !first.after.empty() || !second.after.empty())
            member.KeepComments(KeptJoin(first.before, second.before), KeptJoin(first.after, second.after));
        field += 2;
        if (entry.IsProxy() && EqualsNoCase(reference, "MODULEMEMBERLIST") && !size.empty()) {
            Box(Prefix(kw) + " - Member Size ('" + size + "') will be rejected as the associated Member Reference is '" +
                reference + "'.");
            size.clear();
        }
        const std::string_view text = reference;
        const bool quoted = KeywordLines::IsQuoted(text);
        // A bit offset follows the first colon (Param3:1:2 is Param3 at "1:2"). A quoted
        // reference is one text, colons and all.
        const size_t colon = text.find(':');
        if (colon != std::string_view::npos && !quoted) {
            member.SetBitOffset(std::string(text.substr(colon + 1)));
            reference.Narrow(text.substr(0, colon));
            entry.AddLastMember(m_paramTargets.Find(reference).entry, m_doc);
            continue;
        }
        Entry* named = nullptr;
        bool pending = false;
        if (quoted) {
            reference.Narrow(text.substr(1, text.size() - 2));
            if (!EqualsNoCase(reference, "SYMBOL_ANSI") && reference.View().find(' ') == std::string_view::npos)
                Box("WARNING: " + Prefix(kw) + " - Member Reference " + std::string(text) +
                    " won't be interpreted as EPATH any longer,  as it does not consist of several items separated "
                    "by spaces.");
        } else if (text.find('[') != std::string_view::npos) {
            // A nested member reference stays a member with its text.
        } else if (AssemblyReferences::NamesParameter(text)) {
            named = m_paramTargets.Find(text).entry;
        } else if (BeginsWithAny(text, {"ASSEM", "VARIANT", "PROXYASSEM"})) {
            named = FindRead(ToUpper(text));
            pending = named == nullptr;
        }
        entry.AddLastMember(named, m_doc);
        if (pending)
            m_pending.emplace_back(&entry, entry.m_members.size() - 1);
    }
    return true;
}

bool AssemReader::ReadArray(ArrayEntry& entry, KeywordRow& row)
{
    const RowFields& f = row.fields;
    const std::string& kw = row.keyword;
    const int count = f.GetCount();
    auto comments = [&](int slot, int field) { TakeComments(entry, slot, f, field); };

    if (!TakeUnquoted(f, 1, entry.m_strName))
        return Box(Prefix(kw) + std::string(kNameError));
    comments(ARS_Name, 1);
    // The path is always quoted; "" is an empty path.
    if (f.GetText(2).empty() || !TakeUnquoted(f, 2, entry.m_strPath))
        return Box(Prefix(kw) + std::string(kPathError));
    comments(ARS_Path, 2);
    uint16_t descriptor = 0;
    uint32_t mask = 0;
    if (!ReadDescriptor(kw, f.TakeText(3), false, descriptor, mask))
        return false;
    entry.m_nDescriptor = descriptor;
    entry.m_bNotAddressable = (descriptor >> 4) & 1;
    comments(ARS_Descriptor, 3);
    if (!TakeUnquoted(f, 4, entry.m_strHelp))
        return Box(Prefix(kw) + std::string(kHelpError));
    comments(ARS_Help, 4);
    // The three reserved fields and the element size are read alike; the last one read counts.
    for (int field = 5; field <= 8 && field <= count; ++field) {
        bool ok = true;
        entry.m_nElementSize = NumberParsing::ParseUInt32(f.GetText(field), ok);
        if (!ok)
            return Box(Prefix(kw) + " - Array Element Size has wrong data type.");
        comments(ARS_ElementSize, field);
    }
    if (count >= 9) {
        entry.m_strElementType = f.TakeText(9);
        comments(ARS_ElementType, 9);
    }
    // The number of dimensions is the number of fields after the tenth.
    if (count >= 10)
        comments(ARS_DimensionCount, 10);
    for (int field = 11; field <= count; ++field) {
        bool ok = true;
        auto dimension = std::make_unique<ArrayDimension>();
        dimension->m_nElements = NumberParsing::ParseUInt32(f.GetText(field), ok);
        if (!ok)
            return Box(Prefix(kw) + " - Number of Dimension Elements has wrong data type.");
        ObjectClassReader::TakeFieldComments(f, field, dimension->m_comments, false);
        entry.m_dimensions.push_back(std::move(dimension));
    }
    return true;
}

bool AssemReader::ReadSelector(SelectorEntry& entry, KeywordRow& row, bool bitstring)
{
    const RowFields& f = row.fields;
    const std::string& kw = row.keyword;
    const int count = f.GetCount();
    auto comments = [&](int slot, int field) { TakeComments(entry, slot, f, field); };
    auto append = [&](int slot, int field) { TakeComments(entry, slot, f, field, true); };

    if (!TakeUnquoted(f, 1, entry.m_strName))
        return Box(Prefix(kw) + std::string(kNameError));
    comments(SFS_Name, 1);
    if (!TakeUnquoted(f, 2, entry.m_strHelp))
        return Box(Prefix(kw) + std::string(kHelpError));
    comments(SFS_Help, 2);
    for (int field = 3; field <= 5 && field <= count; ++field) {
        if (!f.GetText(field).empty())
            Box(Prefix(kw) + std::string(kReservedDeleted));
        append(SFS_Reserved, field);
    }
    std::string selector = f.TakeText(SelectorEntry::kSelectorField);
    if (selector.find_first_of(":[") != std::string::npos) {
        entry.m_strNestedReference = std::move(selector);
        entry.m_strSwitchSelector = SelectorEntry::kNested;
    } else {
        entry.m_strSwitchSelector = std::move(selector);
    }
    comments(SFS_Selector, SelectorEntry::kSelectorField);

    const int first = SelectorEntry::kSelectorField + 1;
    const int texts = static_cast<int>(entry.SelectionWidth()) - 2;
    if (!bitstring && count >= first && count % 2 != 0)
        return Box(Prefix(kw) + " - At least 1 field is missing (the entry shall consist of pairs of Selection values "
                                "and entries at the end).");
    for (int field = first; field <= count; field += texts) {
        if (field + texts - 1 > count) {
            // The end a BitStringVariant without selections had in older files (",;" after the
            // selector) is no selection; any other incomplete selection cannot be read.
            for (int k = field; k <= count; ++k)
                if (!f.GetText(k).empty())
                    return false;
            for (int k = field; k <= count; ++k)
                append(SFS_Selector, k);
            break;
        }
        CommentPair comments;
        for (int k = 0; k < texts; ++k)
            ObjectClassReader::TakeFieldComments(f, field + k, comments, true);
        entry.m_selections.push_back(std::move(comments.before));
        for (int k = 0; k < texts; ++k)
            entry.m_selections.push_back(f.TakeText(field + k));
        entry.m_selections.push_back(std::move(comments.behind));
    }
    return true;
}

}  // namespace

bool AssemSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    // The members' comments are places in the text read.
    GetDocument().KeepText(parser->GetReadTexts());
    auto classEntry = std::make_unique<AssemblyClassEntry>();
    ObjectClassReader classReader(*this, *classEntry, m_row.rules);
    AssemReader reader(*this, parser);
    bool objectHeaderRead = false;
    bool read = ObjectClassReader::ReadRows(parser, *this, m_headerComments, [&](KeywordRow& row) {
        if (EqualsNoCase(row.keyword, "Revision"))
            return reader.ReadRevision(row);
        if (EqualsNoCase(row.keyword, "Object_Name") || EqualsNoCase(row.keyword, "Object_Class_Code"))
            objectHeaderRead = true;
        RowResult result = classReader.Read(row);
        if (result != RowResult::NotRead)
            return result;
        return reader.ReadOther(row);
    });
    if (!read)
        return false;
    // Object_Name and Object_Class_Code are checked and written when the file had either.
    classEntry->m_bCheckObjectHeader = objectHeaderRead ? 1 : 0;
    reader.ResolveForwardReferences();
    AddEntry(std::move(classEntry), nullptr);
    KeepReadParamTargets(reader.TakeParamTargets());
    return true;
}
