/*
 * Reads, completes and writes the TCP/IP Interface section, whose numbered entries stand beside
 * the keyword entry in m_entries. ParseClassSpecific picks a reader by keyword stem and notes in
 * m_bNumberedEntryRead that a numbered entry was read. CompleteEntry uses that note to raise a
 * Revision that is too low, so it has to run after the rows were parsed. AddEntryRefusal applies
 * the same limit of 2 to entries added later.
 */
#include "sections/ethernetip/TCPIPInterfaceSection.h"

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "sections/ethernetip/ENetQCOEntry.h"
#include "sections/ethernetip/ENetQCTEntry.h"
#include "sections/ethernetip/IANAPORTADMIN.h"
#include "sections/ethernetip/TCPIPInterfaceEntry.h"
#include "sections/objectclass/ObjectClassTexts.h"

namespace {

constexpr ObjectClassRow kRow = {kSectionKindTCPIPInterface, "TCP/IP Interface Object", "0xF5",
                                 OCR_ObjectNameFromSection | OCR_EmptyCountsWritten, ""};
constexpr const char* kTargetStem = "ENetQCT";
constexpr const char* kOriginatorStem = "ENetQCO";
constexpr const char* kPortAdminStem = "IANA_Port_Admin";
constexpr uint32_t kNumberedEntriesRevision = 2;

}  // namespace

const ObjectClassRow& TCPIPInterfaceSection::ClassRow()
{
    return kRow;
}

TCPIPInterfaceSection::TCPIPInterfaceSection(EDSDocument& document) : ObjectClassSection(document, kRow)
{
    // The kind word comes from the registry for this document rather than being the bare section
    // kind.
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindTCPIPInterface, document);
}

std::unique_ptr<ObjectClassEntry> TCPIPInterfaceSection::MakeEntry()
{
    return std::make_unique<TCPIPInterfaceEntry>();
}

Entry* TCPIPInterfaceSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    return AddKeywordOrNumberedEntry(std::move(entry), id, [](int kind) -> std::unique_ptr<Entry> {
        if (kind == EntryKindValue(EK_ENetQCT))
            return std::make_unique<ENetQCTEntry>();
        if (kind == EntryKindValue(EK_ENetQCO))
            return std::make_unique<ENetQCOEntry>();
        return std::make_unique<IANAPORTADMIN>();
    });
}

RowResult TCPIPInterfaceSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                                    ObjectClassEntry& /*entry*/)
{
    RowResult result = RowResult::NotRead;
    if (ObjectClassReader::IsNumberedKeyword(row.keyword, kTargetStem))
        result = ReadQuickConnect<ENetQCTEntry>(row, kTargetStem, EK_ENetQCT, 2);
    else if (ObjectClassReader::IsNumberedKeyword(row.keyword, kOriginatorStem))
        result = ReadQuickConnect<ENetQCOEntry>(row, kOriginatorStem, EK_ENetQCO, 1);
    else if (ObjectClassReader::IsNumberedKeyword(row.keyword, kPortAdminStem))
        result = ReadPortAdmin(row);
    // Set only after a successful read: a row that is not ours or that ends the load does not call
    // for a Revision correction.
    if (result == RowResult::Read)
        m_bNumberedEntryRead = true;
    return result;
}

// The entry is filled while it is still owned here and then moved into the section by
// AddReadEntry; it must not be used after that. No entry from NewReadEntry ends the load.
template <class TEntry>
RowResult TCPIPInterfaceSection::ReadQuickConnect(const KeywordRow& row, const char* stem, int entryKind, int maxFields)
{
    auto entry = NewReadEntry<TEntry>(row, stem, entryKind, maxFields);
    if (!entry)
        return RowResult::EndLoad;
    entry->Read(row);
    AddReadEntry(std::move(entry));
    return RowResult::Read;
}

RowResult TCPIPInterfaceSection::ReadPortAdmin(const KeywordRow& row)
{
    auto entry = NewReadEntry<IANAPORTADMIN>(row, kPortAdminStem, EK_IANAPortAdmin, 0);
    if (!entry)
        return RowResult::EndLoad;
    entry->m_keywordComments = row.comments;
    const RowFields& f = row.fields;
    constexpr int kFields = IANAPortAdminSet::kFields;
    // Only complete sets are read. If a set had 5 fields, 12 fields would give 2 sets, and the
    // last 2 fields would go into neither.
    int sets = f.GetCount() / kFields;
    for (int s = 0; s < sets; ++s) {
        auto set = std::make_unique<IANAPortAdminSet>();
        for (int k = 0; k < kFields; ++k) {
            // Fields count from 1 across the whole row: with 5 fields a set, the first field of
            // the second set is 1 * 5 + 0 + 1 = 6.
            int field = s * kFields + k + 1;
            set->m_fields[static_cast<size_t>(k)] = f.GetText(field);
            // The comments of all fields of a set are gathered into one pair for the set, in field
            // order.
            set->m_comments.before = KeywordLines::JoinComments(set->m_comments.before, f.GetCommentBefore(field));
            set->m_comments.behind = KeywordLines::JoinComments(set->m_comments.behind, f.GetCommentAfter(field));
        }
        entry->m_fieldSets.push_back(std::move(set));
    }
    // A keyword without value (one empty field) has no set; the comments of its field stay with
    // the keyword, as it is written.
    bool noValue = f.GetCount() == 1 && f.GetText(1).empty();
    if (noValue) {
        entry->m_keywordComments.before =
            KeywordLines::JoinComments(entry->m_keywordComments.before, f.GetCommentBefore(1));
        entry->m_keywordComments.behind =
            KeywordLines::JoinComments(entry->m_keywordComments.behind, f.GetCommentAfter(1));
    }
    // A remainder means that the fields did not fill their last set; the box tells the user, but
    // the complete sets are kept. A single empty field leaves a remainder too, so noValue spares
    // it the box.
    if (f.GetCount() % kFields != 0 && !noValue)
        GetHost().ShowMessage(ObjectClassTexts::TooManyFields(m_strSectionKeyword, row.keyword), MB_OK);
    AddReadEntry(std::move(entry));
    return RowResult::Read;
}

void TCPIPInterfaceSection::CompleteEntry(ObjectClassEntry& entry)
{
    bool numbered = m_bNumberedEntryRead;
    // Cleared before the early return, so that a numbered entry of this reading cannot affect the
    // next entry completed.
    m_bNumberedEntryRead = false;
    // With ENetQCT1 read, Revision "1" is below 2 and becomes "2" after the box, while "3" stays.
    // An empty or unreadable text, and "0b10" as well, count as 0 and are corrected too.
    if (!numbered || TCPIPInterfaceEntry::RevisionNumber(entry.m_strRevision) >= kNumberedEntriesRevision)
        return;
    GetHost().ShowMessage("[TCP/IP Interface Class] - ENetQCTN and ENetQCON are just allowed for Revision 2 or "
                          "higher. Revision will be corrected from '" +
                              entry.m_strRevision + "' to '2'.",
                          MB_OK);
    entry.m_strRevision = "2";
}

void TCPIPInterfaceSection::WriteOwnEntries(TextWriter* file)
{
    // The casts choose what is written here: entries of other classes in m_entries, such as the
    // keyword entry, are passed over. The numbered entries keep their order in the section.
    for (const auto& entry : m_entries) {
        if (const auto* time = dynamic_cast<const QuickConnectEntry*>(entry.get()))
            time->Write(file);
        else if (const auto* admin = dynamic_cast<const IANAPORTADMIN*>(entry.get()))
            admin->Write(file);
    }
}

std::string TCPIPInterfaceSection::AddEntryRefusal() const
{
    // The keyword entry kept, else the first entry of that kind.
    const Entry* classEntry = m_pClassEntry;
    for (int i = 0; !classEntry && GetEntry(i); ++i)
        if (GetEntry(i)->GetEntryKindValue() == EntryKindValue(EK_KeywordEntry))
            classEntry = GetEntry(i);
    // The cast of a null pointer gives null, so a section without a keyword entry is refused just
    // like one whose revision is too low.
    auto* keywordEntry = dynamic_cast<const TCPIPInterfaceEntry*>(classEntry);
    if (!keywordEntry || keywordEntry->GetClassRevision() < 2)
        return "You may only add entries to this section if its revision is 2 or higher.";
    return {};
}

std::unique_ptr<ItemState> TCPIPInterfaceSection::SaveState() const
{
    // The flag belongs to the state, so a restored section still knows whether a correction is
    // pending. RestoreState must name the same members in the same order.
    return SaveItemState(*this, std::tuple(&TCPIPInterfaceSection::m_bNumberedEntryRead));
}

void TCPIPInterfaceSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&TCPIPInterfaceSection::m_bNumberedEntryRead));
}
