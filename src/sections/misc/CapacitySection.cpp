/*
 * Reads [Capacity] into one CapacityEntry for its fixed keywords and one TSpecEntry for each
 * accepted TSpec row, and writes them back. Parse hands each row to a CapacityReader, which fills
 * the CapacityEntry while Parse still owns it, but adds each TSpecEntry to the section at once.
 * The CapacityEntry joins the section after all rows are read, and only then are the keywords
 * foreign to its counting model removed. WriteKeywords relies on that clean-up when it decides
 * which counts to write.
 */
#include "sections/misc/CapacitySection.h"

#include "model/Host.h"
#include "model/ItemChanges.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/misc/NumberedKeywordReader.h"
#include "sections/misc/TSpecEntry.h"

#include <fmt/compile.h>
#include <fmt/printf.h>


namespace {

using KeywordLines::JoinComments;
using KeywordLines::kFieldIndent;
using KeywordLines::WriteLine;

constexpr const char* kSection = "Capacity";
constexpr size_t kReservedFields = 4;

// The Max... keywords in the order in which they are written and, when the counting model does
// not allow them, removed after reading.
constexpr std::array<CapacityKeyword, 9> kMaxKeywords = {
    CK_MaxCIPConnections, CK_MaxIOConnections,    CK_MaxMsgConnections,   CK_MaxIOProducers,       CK_MaxIOConsumers,
    CK_MaxIOProduceConsume, CK_MaxIOMcastProducers, CK_MaxIOMcastConsumers, CK_MaxConsumersPerMcast,
};

// The model that a model keyword sets when it is the first one met, or -1.
int ModelOf(CapacityKeyword keyword)
{
    // Only keywords that belong to a single model decide it. MaxMsgConnections and the multicast
    // keywords are allowed by several models, so they fall to -1.
    switch (keyword) {
    case CK_MaxCIPConnections:
        return CCM_CIPConnections;
    case CK_MaxIOConnections:
        return CCM_IOAndMessaging;
    case CK_MaxIOProduceConsume:
        return CCM_ProduceConsume;
    case CK_MaxIOProducers:
    case CK_MaxIOConsumers:
        return CCM_ProducersAndConsumers;
    default:
        return -1;
    }
}

// These three are optional: when empty, ReadKnown drops their comments and WriteKeywords leaves
// out their line.
bool IsMulticastKeyword(CapacityKeyword keyword)
{
    return keyword == CK_MaxConsumersPerMcast || keyword == CK_MaxIOMcastConsumers ||
           keyword == CK_MaxIOMcastProducers;
}

bool IsList(CapacityKeyword keyword)
{
    return keyword == CK_MaxReceiveLPacketsPerNUT || keyword == CK_MaxTransmitLPacketsPerNUT;
}

// The box of a Max... keyword that the counting model does not allow; the two multicast names
// are spelled "MCast" there.
std::string NotAllowedText(CapacityKeyword keyword)
{
    std::string name = CapacityEntry::KeywordName(keyword);
    if (keyword == CK_MaxIOMcastProducers || keyword == CK_MaxIOMcastConsumers)
        name = ReplaceAll(name, "Mcast", "MCast");
    return "WARNING: [Capacity] - " + name +
           " - This conditional Entry (with its comments) will be removed from the EDS,\nas only particular "
           "combinations of Capycity Keywords are allowed.";
}

void Append(std::string& comment, std::string_view more)
{
    comment = JoinComments(comment, more);
}

// A NUT as written: at least two digits behind its point.
std::string WrittenNut(const std::string& nut)
{
    // Works on the text, so further digits are kept: "5" and "5." become "5.00", "5.5" becomes
    // "5.50", and "5.125" stays.
    size_t point = nut.find('.');
    if (point == std::string::npos)
        return nut + ".00";
    if (point + 1 == nut.size())
        return nut + "00";
    if (point + 2 == nut.size())
        return nut + "0";
    return nut;
}

class CapacityReader {
public:
    CapacityReader(Host& host, CapacityEntry& entry) : m_host(host), m_entry(entry) {}

    bool ReadKnown(const KeywordRow& row, CapacityKeyword keyword)
    {
        // Noted before the value is looked at, so that RemoveNotAllowed also reports a keyword
        // whose value is empty.
        m_present[keyword] = true;
        if (IsList(keyword))
            return ReadList(row, keyword);
        const RowFields& fields = row.fields;
        // Built only for a message.
        auto prefix = [&] { return "[Capacity] - " + row.keyword; };
        // Only the first field is read below, so the others are lost once the message is shown.
        if (fields.GetCount() > 1)
            m_host.ShowMessage(prefix() + " - Too many fields. They will be removed.");
        const std::string_view value = fields.GetText(1);
        const CommentPair comments = row.JoinedComments();
        if (keyword == CK_ConnOverhead) {
            // Neither value nor comments have been stored yet, so returning here is what drops the
            // entry. The answer is true because an empty overhead is no reading error.
            if (value.empty()) {
                m_host.ShowMessage("WARNING: [Capacity] - ConnOverhead - This optional Entry (with its comments) will "
                                   "be removed from the EDS,\nas no Connection Overhead is specified.");
                return true;
            }
            m_entry.m_values[keyword] = CapacityEntry::FractionToPercent(std::string(value));
            m_entry.m_comments[keyword] = comments;
            return true;
        }
        int model = ModelOf(keyword);
        // The first model keyword wins. If MaxCIPConnections comes before MaxIOConnections, the
        // model stays CCM_CIPConnections, and the second value is stored for now and removed by
        // RemoveNotAllowed.
        if (model >= 0 && m_entry.m_nCountingModel == CCM_None)
            m_entry.m_nCountingModel = model;
        m_entry.m_values[keyword] = value;
        if (IsMulticastKeyword(keyword) && value.empty()) {
            m_host.ShowMessage(std::string("WARNING: [Capacity] - ") + CapacityEntry::KeywordName(keyword) +
                               " - This conditional Entry (with its comments) will be removed from the EDS,\nas it "
                               "is empty.");
            return true;
        }
        m_entry.m_comments[keyword] = comments;
        return true;
    }

    bool ReadTSpec(const KeywordRow& row, NumberedKeywordReader& numbers, CapacitySection& section)
    {
        const std::string& keyword = row.keyword;
        // Built only for a message.
        auto prefix = [&] { return "[Capacity] - " + keyword; };
        // Without an entry for this row there is nothing to fill, and the failure goes back to
        // ReadKeywords.
        auto entry = numbers.NewEntry<TSpecEntry>(row);
        if (!entry)
            return false;
        const RowFields& fields = row.fields;
        if (fields.GetCount() > TSpecEntry::kFieldCount)
            m_host.ShowMessage(prefix() + " - Too many fields. They will be removed.");

        const std::string direction = fields.TakeText(1);
        static constexpr std::array<const char*, 3> kDirections = {"Tx", "Rx", "TxRx"};
        // Case is ignored in reading, but the spelling of the table is stored: "txrx" becomes
        // "TxRx". TxRxIndex depends on this, as it compares exactly.
        for (const char* name : kDirections)
            if (EqualsNoCase(direction, name))
                entry->m_strTxRx = name;
        // An empty direction also ends here. Only the direction is dropped; the entry is still
        // added with its other fields.
        if (entry->m_strTxRx.empty())
            m_host.ShowMessage("Unknown Field Keyword in [Capacity]:\n\n" + keyword + " = " + direction +
                               ",...\n\nIt has been deleted.");

        // An empty size is allowed and stays empty. Any other text must parse as a number and is
        // stored in plain decimal, whatever its notation was; a text that does not parse fails the
        // row before the entry is added.
        const std::string size = fields.TakeText(2);
        if (!size.empty()) {
            bool ok = true;
            uint32_t value = EDSItem::ParseUInt32(size, ok);
            if (!ok) {
                m_host.ShowMessage(prefix() + " - ConnSize: Field value has wrong data type.");
                return false;
            }
            entry->m_strConnSize = fmt::sprintf("%u", value);
        }
        entry->m_strPacketsPerSecond = fields.GetText(3);
        // Row fields count from 1 and the comment slots from 0, so slot 0 takes the comments of
        // field 1, the direction.
        for (int k = 0; k < TSpecEntry::kFieldCount; ++k)
            entry->m_fieldComments[static_cast<size_t>(k)] = fields.TakeComments(k + 1);
        section.AddEntry(std::move(entry), nullptr);
        return true;
    }

    // The Max... keywords that the counting model does not allow go, each with its box.
    void RemoveNotAllowed()
    {
        // This can run only after the last row, since the keyword that sets the model may follow
        // the ones it rules out. With MaxMsgConnections alone the model stays CCM_None, which
        // allows nothing, so that value is removed as well.
        for (CapacityKeyword keyword : kMaxKeywords) {
            if (!m_present[keyword] || CapacityEntry::IsAllowed(keyword, m_entry.m_nCountingModel))
                continue;
            m_host.ShowMessage(NotAllowedText(keyword));
            m_entry.m_values[keyword].clear();
            m_entry.m_comments[keyword] = {};
        }
    }

private:
    bool ReadList(const KeywordRow& row, CapacityKeyword keyword)
    {
        const RowFields& fields = row.fields;
        // Built only for a message.
        auto prefix = [&] { return "[Capacity] - " + row.keyword; };
        const int count = fields.GetCount();
        // The four reserved fields and the pairs of two add up to an even count; an odd one would
        // leave an LPackets without its NUT. The check comes before the list is touched.
        if (count % 2 != 0) {
            m_host.ShowMessage(prefix() + " - Number of fields must be even.");
            return false;
        }
        LPacketsNutList& list = m_entry.List(keyword);
        // Set even when no pair follows, so that Validate can report the empty list.
        list.present = true;
        m_entry.m_comments[keyword].before = row.comments.before;
        list.keywordCommentBehind = row.comments.behind;
        // The reserved fields are written back as one line, so the comments of all four are
        // gathered into one text above it and one behind it. The test against count covers a row
        // with fewer than four fields.
        for (int n = 1; n <= count && n <= static_cast<int>(kReservedFields); ++n) {
            if (!fields.GetText(n).empty())
                m_host.ShowMessage("WARNING: " + prefix() +
                                   " - The reserved fields shall be empty. The field value is removed from the EDS.");
            Append(list.reservedCommentBefore, fields.GetCommentBefore(n));
            Append(m_entry.m_comments[keyword].behind, fields.GetCommentAfter(n));
        }
        // Pairs start at field 5: a count of 8 gives fields 5 and 6, then 7 and 8. The comments of
        // both fields are joined because a pair is written on one line.
        for (int n = static_cast<int>(kReservedFields) + 1; n + 1 <= count; n += 2) {
            LPacketsNutPair pair;
            pair.lpackets = fields.GetText(n);
            pair.nut = fields.GetText(n + 1);
            pair.comments = {JoinComments(fields.GetCommentBefore(n), fields.GetCommentBefore(n + 1)),
                             JoinComments(fields.GetCommentAfter(n), fields.GetCommentAfter(n + 1))};
            list.pairs.push_back(std::move(pair));
        }
        return true;
    }

    Host& m_host;
    CapacityEntry& m_entry;
    std::array<bool, CK_Count> m_present{};
};

}  // namespace

CapacitySection::CapacitySection(EDSDocument& document) : KeywordEntrySection(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindCapacity, document);
    m_strSectionKeyword = kSection;
}

std::unique_ptr<CapacityEntry> CapacitySection::MakeKeywordEntry()
{
    return std::make_unique<CapacityEntry>();
}

Entry* CapacitySection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    // The first CapacityEntry becomes the keyword entry, and a null entry means that a default one
    // is to be made: the keyword entry while there is none, a TSpecEntry afterwards.
    if (!GetKeywordEntry()) {
        if (!entry)
            entry = MakeKeywordEntry();
        // While Parse runs, TSpec entries arrive before the CapacityEntry; they are added as
        // ordinary entries and must not take its place in m_pClassEntry.
        if (!dynamic_cast<CapacityEntry*>(entry.get()))
            return Section::AddEntry(std::move(entry), nullptr);
        m_pClassEntry = Section::AddEntry(std::move(entry), nullptr);
        return m_pClassEntry;
    }
    if (entry)
        return Section::AddEntry(std::move(entry), nullptr);
    auto tspec = std::make_unique<TSpecEntry>();
    // The number comes from id if one is given, otherwise the next number of the section is used.
    tspec->m_nNumber = static_cast<uint32_t>(id ? id->m_nNumber : GetNextEntryNumber());
    return Section::AddEntry(std::move(tspec), id);
}

bool CapacitySection::RenumberEntries()
{
    uint32_t next = 0;
    bool changed = false;
    // Numbers run from 1 in the order of the section: TSpec2 followed by TSpec5 become 1 and 2.
    // The keyword entry and vendor-specific entries are passed over and use up no number.
    for (const auto& entry : m_entries) {
        if (entry->IsVendorSpecific() || !dynamic_cast<const TSpecEntry*>(entry.get()))
            continue;
        if (SetEntryNumber(GetDocument(), *entry, ++next))
            changed = true;
    }
    // Announced once after the loop, and not at all when every number was already right.
    if (changed)
        EntriesChanged();
    return true;
}

bool CapacitySection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    auto entry = std::make_unique<CapacityEntry>();
    GetKeywordComments(parser, kSection, &entry->m_headerComments.before, &entry->m_headerComments.behind);
    CapacityReader reader(GetHost(), *entry);
    // Lives as long as the whole read, so one object sees all TSpec rows.
    NumberedKeywordReader tspecs(*this, "TSpec");
    bool read = ReadKeywords(
        parser, CK_Count, [&](const KeywordRow& row, CapacityKeyword known) { return reader.ReadKnown(row, known); },
        [&](const KeywordRow& row) {
            // Rows that are neither a known keyword nor a numbered TSpec are kept as vendor
            // entries.
            if (tspecs.IsNumbered(row.keyword))
                return reader.ReadTSpec(row, tspecs, *this);
            tspecs.KeepVendorEntry(parser, row);
            return true;
        });
    // The CapacityEntry is still owned here, so a failed read discards it instead of adding it
    // half filled.
    if (!read)
        return false;
    // Ownership moves to the section, but the object stays where it is, so the reference held by
    // reader is still good for the next call.
    AddEntry(std::move(entry), nullptr);
    reader.RemoveNotAllowed();
    return true;
}

void CapacitySection::WriteKeywords(TextWriter* file, const CapacityEntry& entry)
{
    auto line = [&](CapacityKeyword keyword, const std::string& value) {
        const CommentPair& comments = entry.m_comments[keyword];
        WriteLine(file, comments.before,
                  fmt::format(FMT_COMPILE("        {} = {};"), CapacityEntry::KeywordName(keyword), value), comments.behind);
    };
    const std::string& overhead = entry.m_values[CK_ConnOverhead];
    // The entry holds percent and the file a fraction, so "33" is written as ".33".
    if (!overhead.empty())
        line(CK_ConnOverhead, CapacityEntry::PercentToFraction(overhead));
    for (CapacityKeyword keyword : kMaxKeywords) {
        // The multicast keywords are written by their value alone, without asking the model. This
        // works because RemoveNotAllowed and ApplyCountingModel empty those that the model does
        // not allow.
        const std::string& value = entry.m_values[keyword];
        // A model keyword is written for its model even when it is empty.
        bool written = IsMulticastKeyword(keyword) ? !value.empty()
                                                   : CapacityEntry::IsAllowed(keyword, entry.m_nCountingModel);
        if (written)
            line(keyword, value);
    }
    for (CapacityKeyword keyword : {CK_MaxReceiveLPacketsPerNUT, CK_MaxTransmitLPacketsPerNUT}) {
        const LPacketsNutList& list = entry.List(keyword);
        // A list that is present but has no pairs is not written, so its keyword is gone when the
        // file is read again.
        if (!list.present || list.pairs.empty())
            continue;
        const CommentPair& comments = entry.m_comments[keyword];
        WriteLine(file, comments.before, fmt::format(FMT_COMPILE("        {} ="), CapacityEntry::KeywordName(keyword)),
                  list.keywordCommentBehind);
        // Four commas stand for the four empty reserved fields, which puts the first pair at field
        // 5, where ReadList looks for it.
        WriteLine(file, list.reservedCommentBefore, "                ,,,,", comments.behind, kFieldIndent);
        for (size_t i = 0; i < list.pairs.size(); ++i) {
            const LPacketsNutPair& pair = list.pairs[i];
            // A comma continues the row, and the semicolon behind the last pair ends it.
            const char* end = i + 1 < list.pairs.size() ? "," : ";";
            WriteLine(file, pair.comments.before,
                      fmt::format(FMT_COMPILE("                {},{}{}"), pair.lpackets, WrittenNut(pair.nut), end),
                      pair.comments.behind, kFieldIndent);
        }
    }
    // TSpec entries go out in the order of the section, not in the order by size that TSpecsBySize
    // gives the lists.
    for (const auto& item : m_entries)
        if (const auto* tspec = dynamic_cast<const TSpecEntry*>(item.get()))
            tspec->WriteEDS(file);
}

std::unique_ptr<ItemState> CapacitySection::SaveState() const
{
    return SaveItemState(*this);
}

void CapacitySection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
