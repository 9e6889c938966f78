/*
 * Reads, completes and writes a section whose constants come from its catalogue row. Parse fills a
 * fresh entry through ReadRows, holds numbered entries aside, and adds these and then the keyword
 * entry only when the walk succeeded. From then on m_pClassEntry leads the filling and writing
 * code to the values. Subclasses join in through virtual hooks, which Parse and DumpEDS call at
 * fixed points, so the order of the calls there is also the order in the file.
 */
#include "sections/objectclass/ObjectClassSection.h"

#include "document/KeywordRows.h"
#include "document/SectionNameMap.h"
#include "model/ComplexValues.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/SeenKeywords.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <algorithm>

ObjectClassSection::ObjectClassSection(EDSDocument& document, const ObjectClassRow& row)
    : Section(document), m_row(row)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(row.kind, document);
    m_strSectionKeyword = ClassKeyword();
    m_strObjectName = std::string(row.objectName);
    m_strObjectClassCode = std::string(row.classCode);
    m_layout.emptyCountsWritten = row.Has(OCR_EmptyCountsWritten);
}

std::string ObjectClassSection::ClassKeyword() const
{
    return std::string(SectionNameMap::NameOf(m_row.kind));
}

std::unique_ptr<ObjectClassEntry> ObjectClassSection::MakeEntry()
{
    return std::make_unique<ObjectClassEntry>();
}

// Does not look for an existing class entry; the callers test GetClassEntry first. Kind word and
// stem are set before the move, after which entry is null.
Entry* ObjectClassSection::AddClassEntry(std::unique_ptr<Entry> entry)
{
    entry->m_dwKind = EntryWordInSection(m_dwKind, entry->m_dwKind);
    entry->m_strKeywordStem = ClassKeyword();
    // The qualified call is needed: the virtual AddEntry leads back to this method, and as
    // m_pClassEntry is not set yet, the two would call each other without end.
    m_pClassEntry = Section::AddEntry(std::move(entry), nullptr);
    return m_pClassEntry;
}

Entry* ObjectClassSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/)
{
    if (GetClassEntry())
        return nullptr;
    if (!entry)
        entry = MakeEntry();
    // The section owns entry by now, so a refused one is destroyed on return and the caller cannot
    // use it again.
    if (!dynamic_cast<ObjectClassEntry*>(entry.get()))
        return nullptr;
    return AddClassEntry(std::move(entry));
}

Entry* ObjectClassSection::AddKeywordOrNumberedEntry(
    std::unique_ptr<Entry> entry, const EntryId* id,
    const std::function<std::unique_ptr<Entry>(int kindValue)>& makeNumbered)
{
    if (!GetClassEntry()) {
        if (!entry)
            return AddClassEntry(MakeEntry());
        // Both tests are needed: a numbered entry may come first while reading, and it must not
        // become the class entry.
        if (entry->GetEntryKindValue() == EntryKindValue(EK_KeywordEntry) && dynamic_cast<ObjectClassEntry*>(entry.get()))
            return AddClassEntry(std::move(entry));
        return Section::AddEntry(std::move(entry), nullptr);
    }
    if (entry)
        return Section::AddEntry(std::move(entry), nullptr);
    if (!id)
        return nullptr;
    // makeNumbered must return an entry for the kind of the id, as its kind value is read at once.
    // The id passed on carries the kind of the entry made, not the one asked for.
    std::unique_ptr<Entry> made = makeNumbered(id->m_nKind);
    EntryId numbered{id->m_nNumber, made->GetEntryKindValue()};
    return Section::AddEntry(std::move(made), &numbered);
}

bool ObjectClassSection::Parse(NewEDSParser* parser)
{
    std::unique_ptr<ObjectClassEntry> entry = MakeEntry();
    ObjectClassReader reader(*this, *entry, m_row.rules);
    bool read = ObjectClassReader::ReadRows(parser, *this, entry->m_sectionComments, [&](const KeywordRow& row) {
        RowResult result = reader.Read(row);
        if (result != RowResult::NotRead)
            return result;
        return ParseClassSpecific(parser, row, *entry);
    });
    // Emptied before the result is looked at. Numbers left over from a failed load would make the
    // next Parse report duplicates that are not in its file.
    m_readNumbers.clear();
    std::vector<std::unique_ptr<Entry>> numbered = std::move(m_readEntries);
    m_readEntries.clear();
    if (!read)
        return false;
    // N is compared as a number: kind 1 with N 10, kind 2 with N 1 and kind 1 with N 2 come out as
    // 1/2, 1/10, 2/1.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) {
        return a->GetEntryKindValue() != b->GetEntryKindValue() ? a->GetEntryKindValue() < b->GetEntryKindValue()
                                                                : a->m_nNumber < b->m_nNumber;
    });
    // This call is virtual. The AddEntry of this class takes nothing but an ObjectClassEntry, and
    // only one, so a subclass that uses AddReadEntry needs an AddEntry of its own that accepts its
    // numbered entries.
    for (auto& added : numbered)
        AddEntry(std::move(added), nullptr);
    // Has to run before the move below, which leaves entry null.
    CompleteEntry(*entry);
    AddEntry(std::move(entry), nullptr);
    return true;
}

void ObjectClassSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteClassHead(file);
    WriteOwnEntries(file);
    WriteClassTail(file);
}

void ObjectClassSection::WriteClassHead(TextWriter* file)
{
    // The entry may be null: the header line is still written, and the values and lists are
    // skipped.
    const ObjectClassEntry* entry = GetClassEntry();
    ObjectClassWriter::WriteHeader(file, *this, entry, m_layout.headerStartColumn);
    if (entry) {
        ObjectClassWriter::WriteValues(file, *this, *entry, m_layout);
        WriteOwnValues(file, *entry);
        ObjectClassWriter::WriteListsAndServices(file, *entry);
    }
}

void ObjectClassSection::WriteClassTail(TextWriter* file)
{
    WriteVendSpecEntries(file);
    WriteClassSpecific(file);
}

void ObjectClassSection::TakeValuesAddedOnSave()
{
    if (ObjectClassEntry* entry = GetClassEntry(); entry && m_layout.objectHeaderWritten)
        entry->TakeObjectHeader(*this);
}

void ObjectClassSection::FillRequiredValues()
{
    ObjectClassEntry* entry = GetClassEntry();
    if (!entry)
        return;
    // No class gives defaults of its own: a revision of 0 is warned of, so the first is 1, and
    // a class without instances has none to count.
    const ObjectClassCheckRules rules = ObjectClassCatalogue::CheckRules(entry->GetSectionKind());
    // Blanks count as missing, so a required Revision of two spaces becomes "1", while a "0" from
    // the file stays.
    auto fill = [](std::string& value, bool required, const char* smallest) {
        if (required && Trim(value).empty())
            value = smallest;
    };
    fill(entry->m_strRevision, rules.revisionRequired, "1");
    fill(entry->m_strMaxInst, rules.maxInstRequired, "0");
    fill(entry->m_strStaticInstances, rules.countsRequired, "0");
    fill(entry->m_strDynamicInstances, rules.countsRequired, "0");
    // A class that must offer the Modbus Passthrough service starts with it.
    if (rules.modbusPassthrough && !entry->m_bInstanceServices) {
        constexpr std::string_view kPassthrough = "0x51";
        if (auto set = ComplexValues::ParseComplexData(kPassthrough, false, GetHost())) {
            // The ClassList refers to the members of the entry, so these changes land there. One
            // field takes three strings (comment before, text, comment behind) and one set; both
            // must grow together or fields and sets no longer match. If the text does not parse,
            // nothing changes and the list stays absent.
            ClassList list = entry->List(CLK_InstanceServices);
            list.present = 1;
            list.fields.insert(list.fields.end(), {std::string(), std::string(kPassthrough), std::string()});
            list.sets->push_back(std::move(set));
        }
    }
}

void ObjectClassSection::WriteClassSpecific(TextWriter* file)
{
    file->Write("\n");
}

std::string ObjectClassSection::GetPublicKeywords() const
{
    return ObjectClassCatalogue::PublicKeywords(m_row);
}

uint32_t ObjectClassSection::ReadEntryNumber(const KeywordRow& row, const std::string& stem, int entryKind)
{
    bool ok = true;
    // The keyword must be at least as long as stem, or substr throws; IsNumberedKeyword makes sure
    // of that.
    uint32_t n = NumberParsing::ParseUDecimal(std::string_view(row.keyword).substr(stem.size()), ok);
    if (!ok || n == 0) {
        GetHost().ShowMessage(ObjectClassTexts::Prefix(m_strSectionKeyword, row.keyword) + " - N of " + stem +
                                  "N is missing or has wrong Data Type.",
                              MB_OK);
        return 0;
    }
    // The kind goes into the upper 32 bits and N into the lower: kind 2 with N 5 gives
    // 0x0000000200000005. Equal numbers of different kinds therefore do not clash.
    if (!m_readNumbers.insert((static_cast<uint64_t>(entryKind) << 32) | n).second) {
        GetHost().ShowMessage(DuplicateKeywordText(m_strSectionKeyword, row.keyword), MB_OK);
        return 0;
    }
    return n;
}

void ObjectClassSection::AnnounceExtraFields(const KeywordRow& row, int maxFields)
{
    if (maxFields > 0 && row.fields.GetCount() > maxFields)
        GetHost().ShowMessage(ObjectClassTexts::TooManyFields(m_strSectionKeyword, row.keyword), MB_OK);
}

// Takes ownership until the walk ends; when the load fails, Parse destroys the entry with the
// others it collected.
void ObjectClassSection::AddReadEntry(std::unique_ptr<Entry> entry)
{
    m_readEntries.push_back(std::move(entry));
}

std::unique_ptr<ItemState> ObjectClassSection::SaveState() const
{
    return SaveItemState(*this);
}

void ObjectClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
