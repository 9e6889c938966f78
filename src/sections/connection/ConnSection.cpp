/*
 * Keeps a Connection Manager section, the main one (instance 0) or a numbered one, in step with
 * its connection entries, and writes it out as EDS text. The numbers of the default safety
 * connections stand as comma-separated text in the main section alone, while each connection
 * carries its own flag, so an entry that is removed, renamed, renumbered or pasted passes through
 * code here that updates both. Numbered sections reach that list through MainSection, which may
 * find none. Slots of a connection link to entries of other sections, and each link is made and
 * undone in a pair of methods. Writing goes head, entries, tail, and leaves out values that are
 * empty or unset.
 */
#include "sections/connection/ConnSection.h"
#include "model/QuestionDefault.h"

#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "model/DropPlace.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextWriter.h"
#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnReferences.h"
#include "sections/connection/ConnSectionTexts.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <fmt/printf.h>

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace {

// The constructor picks this row for instance 0 and the numbered row for any other instance, so
// name, class code and flags of the object exist for the main section only.
constexpr ObjectClassRow kMainRow = {kSectionKindConnectionManager, "Connection Manager Object", "0x06",
                                     OCR_ObjectNameFromSection | OCR_DropEmptyValues, ""};
constexpr ObjectClassRow kNumberedRow = {kSectionKindConnectionManager, "", "", OCR_None, ""};
constexpr int kNormal = EntryKindValue(EK_Normal);

// A ConnectionN that is a default safety connection.
bool IsDefaultSafetyConnectionN(const Entry& entry)
{
    // The cast gives null for entries that are not connections, and the kind test keeps out the
    // proxy and test forms, which are ConnEntry objects too.
    auto* connection = dynamic_cast<const ConnEntry*>(&entry);
    return entry.GetEntryKindValue() == kNormal && connection && connection->IsDefaultSafetyConnection();
}

// The numbers of a DefaultSafetyConnections text, as written between its commas.
std::vector<std::string> SplitNumbers(const std::string& list)
{
    // An empty text gives no numbers at all, but empty pieces inside a text are kept: "1,,2" gives
    // "1", "" and "2", and "1," gives "1" and "". Joining the pieces again therefore restores the
    // text exactly, which RenumberConnections needs when it compares the two.
    std::vector<std::string> numbers;
    size_t pos = 0;
    while (!list.empty() && pos <= list.size()) {
        size_t comma = list.find(',', pos);
        if (comma == std::string::npos)
            comma = list.size();
        numbers.push_back(list.substr(pos, comma - pos));
        pos = comma + 1;
    }
    return numbers;
}

// The reverse of SplitNumbers; no numbers give an empty text, which the rest of the class reads as
// "no default safety connections".
std::string JoinNumbers(const std::vector<std::string>& numbers)
{
    std::string list;
    for (size_t i = 0; i < numbers.size(); ++i)
        list += (i == 0 ? "" : ",") + numbers[i];
    return list;
}

// The list with the number oldN replaced by newN, or taken out when newN is null. The list is
// searched for ",oldN," as if framed by commas: an oldN right behind one just replaced shares
// its comma with it and is not found.
std::string ReplaceListedNumber(const std::string& list, const std::string& oldN, const std::string* newN)
{
    std::vector<std::string> numbers;
    bool replaced = false;
    for (std::string& number : SplitNumbers(list)) {
        // The flag still holds the result for the number before, so a match directly after a
        // replaced one is kept and the next may match again. With oldN 3 and newN 7, "3,3,3"
        // becomes "7,3,7".
        replaced = number == oldN && !replaced;
        if (!replaced)
            numbers.push_back(std::move(number));
        else if (newN)
            numbers.push_back(*newN);
    }
    return JoinNumbers(numbers);
}

// The one spelling in which numbers are put in the list and looked up there. Comparisons are
// between texts, so both sides must be made this way.
std::string NumberText(uint32_t n)
{
    return fmt::sprintf("%u", n);
}

}  // namespace

const ObjectClassRow& ConnSection::ClassRow()
{
    return kMainRow;
}

// Instance 0 keeps the section keyword the base class gave it; others get their number appended,
// so n = 2 reads "Connection Manager2". The object header is written for the main section only.
ConnSection::ConnSection(EDSDocument& document, int n) : ObjectClassSection(document, n == 0 ? kMainRow : kNumberedRow)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindConnectionManager, document);
    m_nInstance = n;
    m_strKeywordStem = ConnSectionTexts::kConnectionStem;
    if (n != 0)
        m_strSectionKeyword = fmt::sprintf("Connection Manager%u", static_cast<unsigned>(n));
    m_layout.emptyRevisionWritten = false;
    m_layout.objectHeaderWritten = n == 0;
}

// The class entry takes over the instance of its section, as the connections made in AddEntry do.
std::unique_ptr<ObjectClassEntry> ConnSection::MakeEntry()
{
    auto entry = std::make_unique<ConnClassEntry>();
    entry->m_nInstance = m_nInstance;
    return entry;
}

// Null when the section has no class entry or one of another type, so callers must test the
// result.
ConnClassEntry* ConnSection::GetConnClassEntry() const
{
    return dynamic_cast<ConnClassEntry*>(m_pClassEntry);
}

// Either adopts the entry given or makes a connection of the form that the kind in id stands for;
// an unknown kind gives null before anything is added.
Entry* ConnSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    const ConnSectionTexts::ConnectionForm* form = nullptr;
    if (!entry && id && GetClassEntry()) {
        form = ConnSectionTexts::FormOfKind(id->m_nKind);
        if (!form)
            return nullptr;
    }
    // The maker reads form through a reference and does not test it. It may run only when no entry
    // was given, an id was, and the class entry exists; in the other cases form is null.
    return AddKeywordOrNumberedEntry(std::move(entry), id, [&](int /*kind*/) -> std::unique_ptr<Entry> {
        auto made = std::make_unique<ConnEntry>();
        made->m_strKeywordStem = std::string(form->stem);
        made->m_dwKind |= static_cast<ItemKind>(EntryKindValue(form->entryKind));
        made->m_nInstance = m_nInstance;
        // A connectivity test entry starts out with its name, sizes, formats and path filled in;
        // connections of the other forms keep the defaults of ConnEntry.
        if (form->entryKind == EK_Test) {
            made->m_strName = ConnSectionTexts::kConnectivityTestName;
            made->m_nApplicationType = 3;
            made->m_nSizeSupport = 5;
            made->m_nOTRealTimeFormat = 4;
            made->m_nTORealTimeFormat = 0;
            made->m_strSlotTexts[CRS_OTSize] = "8";
            made->m_strSlotTexts[CRS_TOSize] = "12";
            made->m_strPath = ConnSectionTexts::kConnectivityTestPath;
        }
        return made;
    });
}

// Must run while the entry still has its kind, number and flag, as these decide whether and under
// which number it is taken off the main section's list.
void ConnSection::EntryLeaving(Entry& entry)
{
    if (IsDefaultSafetyConnectionN(entry))
        ForgetDefaultSafetyConnection(entry.m_nNumber);
}

// Works from a numbered section too, since the list lies in the main one; without a main section
// there is nothing to update.
void ConnSection::ForgetDefaultSafetyConnection(uint32_t n)
{
    ConnSection* main = MainSection();
    if (!main)
        return;
    // The change goes through ChangeItem because the main section may be a different item from the
    // one being edited.
    ChangeItem(GetDocument(), *main, [&](ConnSection& changed) {
        std::string& list = changed.m_strDefaultSafetyConnections;
        list = ReplaceListedNumber(list, NumberText(n), nullptr);
        // With an empty list WriteHeadPart writes no line for the keyword, so comments left here
        // would wait unseen and come back with the next number listed.
        if (list.empty())
            changed.m_safetyComments[SK_DefaultSafetyConnections] = {};
    });
}

// Asks only when a ConnectionN that has safety fields is about to become another form; every other
// rename passes without a box. The second button is the default, and only IDNO stops the rename.
bool ConnSection::ConfirmEntryRename(const Entry& entry, const Entry& changed, Host& host)
{
    const auto* connection = dynamic_cast<const ConnEntry*>(&entry);
    if (!connection || entry.GetEntryKindValue() != kNormal || changed.GetEntryKindValue() == kNormal ||
        !connection->HasSafetyFields())
        return true;
    // The reader would drop them from the file with a box of its own at the next load.
    return host.ShowMessage("WARNING: " + changed.GetKeyword() +
                                " is not a safety connection: the fields ASYNC and MaxConsumerNumber of " +
                                entry.GetKeyword() +
                                " (with their comments) will be removed.\n\nDo you really want to continue?",
                            MB_YESNO | MB_DEFBUTTON2) != IDNO;
}

// Runs after the rename: the entry already has its new kind and number, so the old ones come in as
// arguments. Only an entry that was a ConnectionN can have safety fields or a place in the list.
void ConnSection::EntryRenamed(Entry& entry, int oldKind, uint32_t oldNumber)
{
    auto* connection = dynamic_cast<ConnEntry*>(&entry);
    if (!connection || oldKind != kNormal)
        return;
    // Done before the default safety test below, because a connection can have safety fields
    // without being a default safety connection.
    if (connection->GetEntryKindValue() != kNormal)
        connection->DropSafetyFields();
    if (!connection->m_bDefaultSafety)
        return;
    if (connection->GetEntryKindValue() != kNormal) {
        // A ProxyConnectN or ProxiedConnectN is never a default safety connection.
        connection->m_bDefaultSafety = 0;
        // The list still holds the number from before the rename; the entry's present number would
        // miss it or hit another connection.
        ForgetDefaultSafetyConnection(oldNumber);
        return;
    }
    // Still a ConnectionN, so it stays listed under its new number: Connection3 renamed to
    // Connection5 turns "1,3" into "1,5".
    if (ConnSection* main = MainSection())
        ChangeItem(GetDocument(), *main, [&](ConnSection& changed) {
            changed.RenumberDefaultSafetyConnection(oldNumber, connection->m_nNumber);
        });
}

// Does nothing when the source is not a section of this class.
void ConnSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const ConnSection*>(source);
    if (!from)
        return;
    // Comes first because the loop at the end goes through the connections this section holds
    // after the copy.
    Section::Copy(source, doc);
    m_strMaxSafetyConnections = from->m_strMaxSafetyConnections;
    m_strMaxSafetyInputCnxns = from->m_strMaxSafetyInputCnxns;
    m_strMaxSafetyOutputCnxns = from->m_strMaxSafetyOutputCnxns;
    m_strSafetyFormat = from->m_strSafetyFormat;
    m_safetyComments = from->m_safetyComments;
    m_bExcludeAggregation = from->m_bExcludeAggregation;
    m_excludeAggregation = from->m_excludeAggregation;

    // Only the connections pasted with the section stay default safety connections.
    std::vector<std::string> listed = SplitNumbers(from->m_strDefaultSafetyConnections);
    std::unordered_set<std::string> numbers(listed.begin(), listed.end());
    // The new list follows the order of the entries, not that of the source. With "5,9,2" and the
    // entries Connection2 and Connection5 it becomes "2,5", and 9 is dropped. Flags are set to 0
    // as well as 1, so a flag copied along cannot disagree with the list.
    std::vector<std::string> kept;
    for (ConnEntry* connection : Connections()) {
        const std::string n = NumberText(connection->m_nNumber);
        connection->m_bDefaultSafety = numbers.count(n) != 0 ? 1 : 0;
        if (connection->m_bDefaultSafety)
            kept.push_back(n);
    }
    m_strDefaultSafetyConnections = JoinNumbers(kept);
}

// False for a numbered section even if it contains default safety connections; DeleteRefusal looks
// at its entries instead.
bool ConnSection::HasDefaultSafetyConnections() const
{
    return m_nInstance == 0 && !m_strDefaultSafetyConnections.empty();
}

// Matches RenumberConnections, which closes gaps in the main section only and counts ConnectionN
// entries only.
bool ConnSection::NumbersWithoutGaps(int entryKind) const
{
    return m_nInstance == 0 && entryKind == kNormal;
}

// An empty text means no objection. The main section refuses as soon as its list is not empty,
// even if the listed connections stand in numbered sections, because deleting it would take the
// list away from them.
std::string ConnSection::DeleteRefusal() const
{
    if (HasDefaultSafetyConnections())
        return "Sorry, there are default safety ConnectionN entries.";
    if (m_nInstance != 0)
        for (const auto& entry : m_entries)
            if (IsDefaultSafetyConnectionN(*entry))
                return "Sorry, this section contains default safety ConnectionN entries.";
    return {};
}

// Reports true even when no number changed; the pairs of old and new numbers are not passed on.
bool ConnSection::RenumberEntries()
{
    RenumberConnections();
    return true;
}

// A const method that hands out a section that can be changed, hence the cast. The result is null
// when the document has no instance 0 or it is not a ConnSection.
ConnSection* ConnSection::MainSection() const
{
    return m_nInstance == 0 ? const_cast<ConnSection*>(this)
                            : dynamic_cast<ConnSection*>(GetDocument().FindSection(kSectionKindConnectionManager, 0));
}

// Builds a new list of the ConnectionN entries in section order on each call. The pointers belong
// to m_entries and are good only as long as the entries stay there.
std::vector<ConnEntry*> ConnSection::Connections() const
{
    std::vector<ConnEntry*> connections;
    // A connection is told by its type at once (no class derives from ConnEntry).
    for (const auto& entry : m_entries) {
        if (!entry || entry->GetEntryKindValue() != kNormal)
            continue;
        const auto& item = *entry;
        // The exact type test is what makes the static_cast below valid; a class derived from
        // ConnEntry would be passed over here.
        if (typeid(item) == typeid(ConnEntry))
            connections.push_back(static_cast<ConnEntry*>(entry.get()));
    }
    return connections;
}

// ---- References ----

void ConnSection::ResolveFieldReference(ConnEntry& entry, int slot, const std::string& text)
{
    if (slot < 0 || slot >= CRS_Count)
        return;
    // The former link goes first in every case, so a literal or a name that is not found leaves
    // the slot without a reference.
    ClearReference(entry, slot);
    const int kind = ConnReferences::TargetSectionKind(text);
    if (kind == 0)
        return;
    Entry* target = ConnReferences::Find(GetDocument(), kind, text);
    if (!target)
        return;
    // Pointer and link are set together, and ClearReference undoes both. One without the other
    // would leave the target unaware that it is used, or counted as used by a slot that no longer
    // names it.
    entry.m_pReferences[static_cast<size_t>(slot)] = target;
    target->AddLink(&entry);
}

void ConnSection::ClearReference(ConnEntry& entry, int slot)
{
    if (slot < 0 || slot >= CRS_Count)
        return;
    Entry*& reference = entry.m_pReferences[static_cast<size_t>(slot)];
    if (!reference)
        return;
    Entry* target = reference;
    // The slot is emptied before the target is told, so it no longer points there while RemoveLink
    // runs. An empty slot returns earlier, so a link is not removed twice.
    reference = nullptr;
    target->RemoveLink(&entry, 1);
}

// Splits the word into the sub-fields of the form: bits 0 to 23 classes and triggers, 24 to 27
// application type, 28 to 30 reserved, 31 direction. For 0x84000001 that is 0x000001, type 3,
// nothing reserved and direction 1. The word itself is not changed, but the type marks may be. An
// empty keyword makes the warning use the entry's own.
void ConnSection::DecodeTriggerAndTransport(ConnEntry& entry, const std::string& keyword)
{
    const uint32_t word = entry.m_dwTriggerAndTransport;
    entry.m_dwClassesAndTriggers = word & 0x00FFFFFFu;
    const uint32_t types = (word >> 24) & 0xFu;
    const uint32_t typeMarks = entry.m_dwTriggerAndTransportMarks & 0x0F000000u;
    entry.m_nApplicationType = 0;
    // Taking 1 from a number with a single bit set clears that bit in the AND, so this holds for
    // exactly one type. It also makes sure that the loop below ends.
    if (types != 0 && (types & (types - 1)) == 0) {
        int bit = 0;
        while ((types >> bit) != 1)
            ++bit;
        // The type is the bit position plus 1, so 0x4 gives 3. A mark on any of the four type bits
        // leaves the type at 0, not specified.
        if (typeMarks == 0)
            entry.m_nApplicationType = bit + 1;
    } else if (types != 0 && (word & 0x0F000000u & ~typeMarks) != 0) {
        // Reached when several type bits are set and at least one of them is unmarked. Types 0x3
        // with both bits marked pass without a warning; with only bit 24 marked, bit 25 counts as
        // really set, so the type marks are dropped and the user is told.
        entry.m_dwTriggerAndTransportMarks &= ~0x0F000000u;
        GetHost().ShowMessage("WARNING: " + ObjectClassTexts::Prefix(m_strSectionKeyword, keyword.empty() ? entry.GetKeyword() : keyword) +
                                  " - Trigger and Transport: Too many Application Types are set (Only one shall be "
                                  "set). The application type is set to '<Not Specified>'.",
                              MB_OK);
    }
    // Kept in place, not shifted down, unlike the application type and the direction.
    entry.m_dwTriggerAndTransportReserved = word & 0x70000000u;
    entry.m_nDirection = (word >> 31) != 0 ? 1 : 0;
}

// ---- DefaultSafetyConnections and numbers ----

void ConnSection::RenumberDefaultSafetyConnection(uint32_t oldN, uint32_t newN)
{
    // The new number takes the place of the old one, so the order of the list stays; a number not
    // listed changes nothing.
    const std::string newText = NumberText(newN);
    m_strDefaultSafetyConnections = ReplaceListedNumber(m_strDefaultSafetyConnections, NumberText(oldN), &newText);
}

// Gives the ConnectionN entries of the main section the numbers 1, 2, 3 in list order and returns
// the pairs of old and new numbers. Numbered sections are left alone and return no pairs.
std::vector<std::pair<uint32_t, uint32_t>> ConnSection::RenumberConnections()
{
    std::vector<std::pair<uint32_t, uint32_t>> changes;
    if (m_nInstance != 0)
        return changes;
    std::unordered_map<std::string, std::string> safetyNumbers;
    uint32_t counter = 0;
    for (ConnEntry* connection : Connections()) {
        ++counter;
        if (connection->m_nNumber == counter)
            continue;
        // The new numbers, and the section's list of default safety connections, belong to the
        // step of the act that renumbers.
        if (changes.empty())
            GetDocument().NoteChanging(*this);
        // Noted before SetEntryNumber, while the old number can still be read. With Connection1
        // gone, 2 becomes 1 and 3 becomes 2, so the list "2,3" ends as "1,2".
        if (connection->m_bDefaultSafety)
            safetyNumbers[NumberText(connection->m_nNumber)] = NumberText(counter);
        changes.emplace_back(connection->m_nNumber, counter);
        SetEntryNumber(GetDocument(), *connection, counter);
    }
    // One pass over the list: a number written for one connection is never replaced again.
    std::vector<std::string> numbers = SplitNumbers(m_strDefaultSafetyConnections);
    for (std::string& number : numbers)
        if (auto found = safetyNumbers.find(number); found != safetyNumbers.end())
            number = found->second;
    // The list of default safety connections is written anew; a list that reads the same is no
    // change (the load renumbers too).
    if (std::string joined = JoinNumbers(numbers); joined != m_strDefaultSafetyConnections) {
        GetDocument().NoteChanging(*this);
        m_strDefaultSafetyConnections = std::move(joined);
    }
    if (!changes.empty())
        EntriesChanged();
    return changes;
}

// dragged and hit count rows of ConnectionN entries, not places in m_entries. False means nothing
// was touched: not the main section, or no such row.
bool ConnSection::MoveConnection(int dragged, int hit)
{
    std::vector<ConnEntry*> connections = Connections();
    const int count = static_cast<int>(connections.size());
    if (m_nInstance != 0 || dragged < 0 || dragged >= count)
        return false;
    // The range test above rules out an empty list, so front() exists. If the first connection is
    // at place 1, row 2 is at place 3.
    const int first = IndexOfEntry(connections.front());
    // The move and the renumbering that follows it are one step of the act that moves.
    GetDocument().NoteReordering(*this);
    // The ConnectionN of the section stand together: rows and list places differ by first.
    MoveEntry(first + dragged, first + DropPlace(dragged, hit, count));
    EntriesChanged();
    // Numbers follow position, so the move would leave them out of order. This step also carries
    // the default safety list over to the new numbers.
    RenumberConnections();
    GetDocument().CountEdit();
    return true;
}

// Makes one record for each ConnectionN, in section order, from the values the connections hold.
// With the section's switch off the records are just emptied. MatchExcludeAggregation goes the
// other way.
void ConnSection::RebuildExcludeAggregationRecords()
{
    m_excludeAggregation.clear();
    if (!m_bExcludeAggregation)
        return;
    for (const ConnEntry* connection : Connections())
        m_excludeAggregation.push_back({fmt::sprintf("Exclude_Aggregation%u", connection->m_nNumber),
                                        connection->m_bExcludeAggregation, connection->m_nNumber});
}

// Compares the list with the connections in the document, flags those that match and drops numbers
// without a safety connection. To be called on the main section, because it reads this section's
// list and then looks through the numbered ones. With "4,2,9" and safety connections 2 and 4 in
// that order, the list becomes "2,4" and 9 is reported.
void ConnSection::CheckDefaultSafetyConnections()
{
    std::vector<std::string> listed = SplitNumbers(m_strDefaultSafetyConnections);
    std::unordered_set<std::string> pending(listed.begin(), listed.end());
    std::unordered_set<std::string> found;
    std::vector<std::string> kept;
    auto take = [&](const ConnSection& section) {
        for (ConnEntry* connection : section.Connections()) {
            if (!connection->m_bSafety)
                continue;
            const std::string n = NumberText(connection->m_nNumber);
            // The first connection with a number wins: if the main section and a numbered one both
            // have a safety Connection3, only the main section's is flagged, and 3 is listed once.
            if (pending.count(n) == 0 || found.count(n) != 0)
                continue;
            found.insert(n);
            connection->m_bDefaultSafety = 1;
            kept.push_back(n);
        }
    };
    // The main section goes before the numbered ones, which settles both the order of the list and
    // who wins a shared number.
    take(*this);
    for (const auto& section : GetDocument().m_sections) {
        // Stopping here relies on the sections being sorted by kind; a numbered section behind one
        // of a higher kind would not be seen.
        if (!section || section->GetSectionKind() > kSectionKindConnectionManager)
            break;
        if (section->GetSectionKind() == kSectionKindConnectionManager && section->m_nInstance != 0)
            if (const auto* numbered = dynamic_cast<const ConnSection*>(section.get()))
                take(*numbered);
    }
    // Stored before the message is shown, so the section already holds the corrected list while
    // the box is open.
    m_strDefaultSafetyConnections = JoinNumbers(kept);
    std::vector<std::string> left;
    for (const std::string& n : listed)
        if (found.count(n) == 0)
            left.push_back(n);
    if (!left.empty())
        GetHost().ShowMessage(ObjectClassTexts::Prefix(m_strSectionKeyword, "DefaultSafetyConnections") +
                                  " - The following references have been removed from the entry, as the "
                                  "corresponding ConnectionN entries do not exist or are not safety connections: " +
                                  JoinNumbers(left) + ".",
                              MB_OK);
}

// Hands the values of the records to the connections of the same number. emplace keeps the first
// of two records with one number, negative numbers are skipped, and a connection without a record
// keeps the value it has.
void ConnSection::MatchExcludeAggregation()
{
    std::unordered_map<int64_t, int> values;
    for (const ExcludeAggregationRecord& record : m_excludeAggregation)
        if (record.number >= 0)
            values.emplace(record.number, record.value);
    for (ConnEntry* connection : Connections())
        if (auto found = values.find(connection->m_nNumber); found != values.end())
            connection->m_bExcludeAggregation = found->second;
}

// ---- Writing ----

void ConnSection::WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry)
{
    const auto* own = dynamic_cast<const ConnClassEntry*>(&entry);
    if (!own)
        return;
    // Each line goes out with the comments kept under its keyword index, so index and text must
    // name the same keyword.
    auto line = [&](int index, const std::string& text) {
        KeywordLines::WriteLine(file, own->m_keywordComments[static_cast<size_t>(index)].before, text,
                                own->m_keywordComments[static_cast<size_t>(index)].behind);
    };
    // -1 means the keyword is not set and gets no line; 1 is written as Yes and any other value as
    // No.
    if (own->m_nPITNS != -1)
        line(CCK_PITNS, own->m_nPITNS == 1 ? "        PITNS = Yes;" : "        PITNS = No;");
    if (own->m_nPITNSusec != -1)
        line(CCK_PITNSusec, own->m_nPITNSusec == 1 ? "        PITNS_usec = Yes;" : "        PITNS_usec = No;");
    if (!own->m_strMaxConnEstTime.empty())
        line(CCK_MaxConnEstTime, fmt::sprintf("        MaxConnEstTime = %s;", own->m_strMaxConnEstTime));
    if (!m_bExcludeAggregation)
        return;
    // Written from the connections and not from the records, so the lines carry the present
    // numbers even after a renumbering.
    for (const ConnEntry* connection : Connections())
        file->Write(fmt::sprintf("        Exclude_Aggregation%u = %s;\n", connection->m_nNumber,
                                 connection->m_bExcludeAggregation ? "Yes" : "No"));
}

// Writes the section in the same three parts that can also be called one by one; head, entries and
// tail must keep this order to form one section.
void ConnSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteHeadPart(file);
    for (const auto& entry : m_entries)
        if (entry)
            WriteEntryPart(file, *entry);
    WriteTailPart(file);
}

// Writes connections only and passes over entries of any other type without output. The exact type
// test makes the cast valid.
void ConnSection::WriteEntryPart(TextWriter* file, const Entry& entry)
{
    if (file && typeid(entry) == typeid(ConnEntry))
        static_cast<const ConnEntry&>(entry).Write(file);
}

void ConnSection::WriteTailPart(TextWriter* file)
{
    if (file)
        WriteClassTail(file);
}

void ConnSection::WriteHeadPart(TextWriter* file)
{
    if (!file)
        return;
    WriteClassHead(file);
    // An empty value gets no line, and its comments are left out with it.
    auto key = [&](int index, const std::string& keyword, const std::string& value) {
        if (!value.empty())
            KeywordLines::WriteLine(file, m_safetyComments[static_cast<size_t>(index)].before,
                                    fmt::sprintf("        %s = %s;", keyword, value),
                                    m_safetyComments[static_cast<size_t>(index)].behind);
    };
    key(SK_MaxSafetyConnections, "MaxSafetyConnections", m_strMaxSafetyConnections);
    key(SK_MaxSafetyInputCnxns, "MaxSafetyInputCnxns", m_strMaxSafetyInputCnxns);
    key(SK_MaxSafetyOutputCnxns, "MaxSafetyOutputCnxns", m_strMaxSafetyOutputCnxns);
    key(SK_DefaultSafetyConnections, "DefaultSafetyConnections", m_strDefaultSafetyConnections);
    // SafetyFormat in decimal when it reads as a number, else as it stands.
    bool ok = true;
    // An empty text is tested apart from ok so that it reaches key still empty and gives no line,
    // instead of being written as a number.
    uint32_t format = NumberParsing::ParseUInt32(m_strSafetyFormat, ok);
    key(SK_SafetyFormat, "SafetyFormat", ok && !m_strSafetyFormat.empty() ? NumberText(format) : m_strSafetyFormat);
}

// Saves the section's own fields for RestoreState. Both lists of members must name the same fields
// in the same order, and a new field that edits can change belongs in both, or restoring would
// leave it at its later value.
std::unique_ptr<ItemState> ConnSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&ConnSection::m_strSafetyFormat, &ConnSection::m_safetyComments, &ConnSection::m_strDefaultSafetyConnections, &ConnSection::m_strMaxSafetyOutputCnxns, &ConnSection::m_strMaxSafetyInputCnxns, &ConnSection::m_strMaxSafetyConnections, &ConnSection::m_bExcludeAggregation, &ConnSection::m_excludeAggregation));
}

void ConnSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&ConnSection::m_strSafetyFormat, &ConnSection::m_safetyComments, &ConnSection::m_strDefaultSafetyConnections, &ConnSection::m_strMaxSafetyOutputCnxns, &ConnSection::m_strMaxSafetyInputCnxns, &ConnSection::m_strMaxSafetyConnections, &ConnSection::m_bExcludeAggregation, &ConnSection::m_excludeAggregation));
}
