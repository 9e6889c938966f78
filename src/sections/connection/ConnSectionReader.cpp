// The readers of [Connection Manager] and [Connection ManagerN]: every row of the section, the
// fields of each connection entry with the corrections that follow them, and what the main
// section does after its last row (default safety connections, Exclude_AggregationN values, the
// numbering of its ConnectionN).

#include "sections/connection/ConnSection.h"

#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"
#include "sections/assembly/AssemSection.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnReferences.h"
#include "sections/connection/ConnSectionTexts.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <unordered_set>

namespace {

using ConnSectionTexts::ConnectionForm;
using ObjectClassTexts::Prefix;

// CorrectSafetyFields chooses between the two words by bit 31 of the word read. Bit 31 is set in
// this one and clear in the next, so a corrected word leads to the same choice when it is read
// again.
constexpr uint32_t kSafetyServerWord = 0x84040001;
constexpr uint32_t kSafetyClientWord = 0x02040001;
// Sets bits 16 and 20 alone, which gives the value 1 in both four-bit groups that
// CorrectPingAndConfigureOnly tests. A word set to this is therefore recognised as the same mode
// at the next reading.
constexpr uint32_t kNullConnectionTypes = 0x00110000;
// Compared character for character with the path of the entry; another spacing makes the
// connection 'Configure only'.
constexpr std::string_view kPingPath = "20 01 24 01";

// The pointer to member lets ReadSafetyCount serve all three keys: it says which text of the
// section receives the value.
struct SafetyCountKey {
    std::string_view upper;
    std::string_view keyword;
    SafetyKey key;
    std::string ConnSection::*text;
};

constexpr std::array<SafetyCountKey, 3> kSafetyCountKeys = {{
    {"MAXSAFETYCONNECTIONS", "MaxSafetyConnections", SK_MaxSafetyConnections, &ConnSection::m_strMaxSafetyConnections},
    {"MAXSAFETYINPUTCNXNS", "MaxSafetyInputCnxns", SK_MaxSafetyInputCnxns, &ConnSection::m_strMaxSafetyInputCnxns},
    {"MAXSAFETYOUTPUTCNXNS", "MaxSafetyOutputCnxns", SK_MaxSafetyOutputCnxns, &ConnSection::m_strMaxSafetyOutputCnxns},
}};

// Where field f (from 1) of a connection entry goes: its slot (-1 for none), its comment group,
// and whether its comments join those of the fields before it on the same line.
struct FieldPlace {
    int slot;
    int group;
    bool joined;
};

// Indexed by the CEF_ number of the field, so the rows must keep that order. A row with slot -1
// needs its own case in ReadFields, because the default case there uses the slot as an index.
constexpr std::array<FieldPlace, 17> kFieldPlaces = {{
    {-1, CCG_TriggerAndTransport, false},
    {-1, CCG_ConnectionParameters, false},
    {CRS_OTRpi, CCG_OTLine, false},
    {CRS_OTSize, CCG_OTLine, true},
    {CRS_OTFormat, CCG_OTLine, true},
    {CRS_TORpi, CCG_TOLine, false},
    {CRS_TOSize, CCG_TOLine, true},
    {CRS_TOFormat, CCG_TOLine, true},
    {CRS_ProxyConfigSize, CCG_ProxyConfigLine, false},
    {CRS_ProxyConfigFormat, CCG_ProxyConfigLine, true},
    {CRS_TargetConfigSize, CCG_TargetConfigLine, false},
    {CRS_TargetConfigFormat, CCG_TargetConfigLine, true},
    {-1, CCG_Name, false},
    {-1, CCG_Help, false},
    {-1, CCG_Path, false},
    {-1, CCG_Async, false},
    {-1, CCG_MaxConsumerNumber, false},
}};

// The slots a Ping-a-device or Configure-only connection empties, with the names of their
// fields in the boxes; the sizes become "0".
struct ModeSlot {
    int slot;
    const char* label;
    bool size;
};

// The order of the rows is the order in which the boxes appear.
constexpr std::array<ModeSlot, 6> kModeSlots = {{
    {CRS_OTRpi, "O->T RPI", false},
    {CRS_OTSize, "O->T Size", true},
    {CRS_OTFormat, "O->T Format", false},
    {CRS_TORpi, "T->O RPI", false},
    {CRS_TOSize, "T->O Size", true},
    {CRS_TOFormat, "T->O Format", false},
}};

// The configuration slots, in the order of their corrections, with the names of their fields.
struct ConfigSlot {
    int slot;
    const char* label;
    bool size;
};

constexpr std::array<ConfigSlot, 4> kConfigSlots = {{
    {CRS_ProxyConfigSize, "Proxy Config Size", true},
    {CRS_ProxyConfigFormat, "Proxy Config Format", false},
    {CRS_TargetConfigSize, "Target Config Size", true},
    {CRS_TargetConfigFormat, "Target Config Format", false},
}};

constexpr const char* kCorrected = "This field value has been corrected.";

bool IsUnsigned(const std::string& text, uint32_t value)
{
    // The parse stands left of &&, so ok already holds its result when it is read. A text that is
    // no number gives false even when the value returned equals the one wanted.
    bool ok = true;
    return NumberParsing::ParseUInt32(text, ok) == value && ok;
}

}  // namespace

// Reads one connection manager section into a ConnSection.
class ConnSectionReader {
public:
    ConnSectionReader(ConnSection& section, NewEDSParser* parser)
        : m_section(section), m_parser(parser), m_doc(section.GetDocument()), m_host(section.GetHost()),
          m_sec(section.m_strSectionKeyword), m_entry(MakeClassEntry(section)),
          m_classReader(section, *m_entry, section.GetRow().rules)
    {
    }

    // Connection entries are collected in m_read while the rows are read and move to the section
    // only after the last row. A false result at any step ends the load of the section.
    bool Read()
    {
        const bool main = m_section.m_nInstance == 0;
        // Tested before any row is read, so a numbered section without its port reports that one
        // thing and nothing about its entries.
        if (!main && !PortIsThere())
            return false;
        bool read = ObjectClassReader::ReadRows(m_parser, m_section, m_entry->m_sectionComments,
                                                [&](KeywordRow& row) { return ReadRow(row, main); });
        if (!read)
            return false;
        // Gives the list order that the later numbering relies on: by kind, then by number as a
        // number, so Connection2 stands before Connection10. ReadConnection has refused a second
        // entry of the same kind and number, so no two entries compare equal.
        std::stable_sort(m_read.begin(), m_read.end(), [](const auto& a, const auto& b) {
            return a->GetEntryKindValue() != b->GetEntryKindValue() ? a->GetEntryKindValue() < b->GetEntryKindValue()
                                                                    : a->m_nNumber < b->m_nNumber;
        });
        for (auto& entry : m_read)
            m_section.AddEntry(std::move(entry), nullptr);
        m_read.clear();
        // The values go by the numbers as read, before the ConnectionN are numbered anew.
        if (main)
            m_section.MatchExcludeAggregation();
        // Needs the connections in the section already, as it checks, renumbers and marks them
        // there.
        if (main && !FinishMain())
            return false;
        // The section takes the keyword entry over last. Until then the reader owns it, so it goes
        // with the reader when a load fails. Only the ownership moves, so the reference given to
        // m_classReader still names the same object.
        m_section.AddEntry(std::move(m_entry), nullptr);
        return true;
    }

private:
    static std::unique_ptr<ConnClassEntry> MakeClassEntry(ConnSection& section)
    {
        // Relies on MakeEntry of this section making a ConnClassEntry: static_cast does not check
        // it. The released pointer goes straight into the new unique_ptr, so the entry has an
        // owner throughout.
        return std::unique_ptr<ConnClassEntry>(static_cast<ConnClassEntry*>(section.MakeEntry().release()));
    }

    void Box(const std::string& text) { m_host.ShowMessage(text, MB_OK); }

    // A numbered section belongs to the PortN of its N.
    bool PortIsThere()
    {
        // [Port] must have been read before this section, otherwise it counts as missing.
        Section* port = m_doc.FindSection(kSectionKindPort, 0);
        if (!port) {
            Box("[" + m_sec + "] - [Port] section is missing.");
            return false;
        }
        // The instance number is the number of the port: [Connection Manager2] needs Port2.
        if (!port->FindEntry(EntryKindValue(EK_Normal), m_section.m_nInstance)) {
            Box("[" + m_sec + "] - Corresponding " + fmt::sprintf("Port%u", static_cast<unsigned>(m_section.m_nInstance)) +
                " entry is missing.");
            return false;
        }
        return true;
    }

    RowResult ReadRow(KeywordRow& row, bool main)
    {
        // The upper-case copy is for comparing alone; the boxes show the keyword as the file has
        // it.
        const std::string upper = ToUpper(row.keyword);
        if (main) {
            // The main section's own keywords come first, object class keywords included. NotRead
            // lets the row go on to the keywords that both kinds of section share.
            RowResult result = ReadMainKeyword(row, upper);
            if (result != RowResult::NotRead)
                return result;
        }
        if (upper == "PITNS")
            return ReadYesNo(row, m_entry->m_nPITNS, CCK_PITNS);
        if (upper == "PITNS_USEC")
            return ReadYesNo(row, m_entry->m_nPITNSusec, CCK_PITNSusec);
        if (upper == "MAXCONNESTTIME")
            return ReadOptionalValue(row);
        for (const ConnectionForm& form : ConnSectionTexts::kConnectionForms)
            if (form.entryKind != EK_Test && IsNumberedKeyword(upper, form.upperStem))
                return ReadConnection(row, form, upper.substr(form.upperStem.size()));
        if (main && upper == ConnSectionTexts::kConnectivityTestKeyword)
            return ReadConnection(row, ConnSectionTexts::kConnectionForms[3], "1");
        return RowResult::NotRead;
    }

    // The keywords of the main section alone: the safety keys, the object class keywords and
    // the Exclude_AggregationN values.
    RowResult ReadMainKeyword(const KeywordRow& row, const std::string& upper)
    {
        for (const SafetyCountKey& key : kSafetyCountKeys)
            if (upper == key.upper)
                return ReadSafetyCount(row, key);
        if (upper == "DEFAULTSAFETYCONNECTIONS")
            return ReadDefaultSafetyConnections(row);
        if (upper == "SAFETYFORMAT")
            return ReadSafetyFormat(row);
        // Tested before the object class reader gets the row, and by prefix alone, so a keyword
        // without a valid N is taken here too.
        if (StartsWith(upper, "EXCLUDE_AGGREGATION"))
            return ReadExcludeAggregation(row, upper);
        return m_classReader.Read(row);
    }

    void TooManyFields(const KeywordRow& row, int allowed)
    {
        // Only announces the surplus. The callers go on with the fields they allow, and the rest
        // is not taken over.
        if (row.fields.GetCount() > allowed)
            Box(ObjectClassTexts::TooManyFields(m_sec, row.keyword));
    }

    // "... will be removed from the EDS, as it is empty." of a safety key.
    void SafetyKeyRemoved(std::string_view keyword)
    {
        Box("WARNING: " + Prefix(m_sec, keyword) +
            " - This optional Entry (with its comments) will be removed from the EDS, as it is empty.");
    }

    void SetSafetyComments(SafetyKey key, const CommentPair& comments) { m_section.m_safetyComments[key] = comments; }

    RowResult ReadSafetyCount(const KeywordRow& row, const SafetyCountKey& key)
    {
        TooManyFields(row, 1);
        std::string& text = m_section.*key.text;
        // Kept as written, whatever it holds; whether it is a number in range is judged later by
        // ValidateConnectionManager. An empty value leaves the comments of the key unset, since
        // the key goes.
        text = row.fields.GetText(1);
        if (text.empty())
            SafetyKeyRemoved(key.keyword);
        else
            SetSafetyComments(key.key, row.JoinedComments());
        return RowResult::Read;
    }

    RowResult ReadDefaultSafetyConnections(const KeywordRow& row)
    {
        std::string& list = m_section.m_strDefaultSafetyConnections;
        // The list is built anew from numbers, which keeps its form of commas without blanks:
        // fields 3, x and 5 give "3,5" and a box that names field 2. Whether the numbers name
        // safety connections is checked by FinishMain, once all connections are known.
        list.clear();
        bool emptyField = false;
        CommentPair comments = row.JoinedComments();
        // Runs at least once, so a row without any field still passes through the test of field 1
        // and ends in the removal below.
        for (int i = 1; i <= std::max(1, row.fields.GetCount()); ++i) {
            const std::string text = row.fields.TakeText(i);
            bool ok = true;
            uint32_t n = NumberParsing::ParseUInt32(text, ok);
            if (!ok)
                Box((i == 1 ? "" : "WARNING: ") + Prefix(m_sec, row.keyword) +
                    fmt::sprintf(" - Value in field %i has wrong data type and is removed.", i));
            else if (Trim(text).empty())
                emptyField = true;
            else
                list += (list.empty() ? "" : ",") + fmt::sprintf("%u", n);
            // The comments of the later fields are gathered behind the row, those of dropped
            // fields too, as the list is written as one value.
            if (i > 1) {
                comments.behind = KeywordLines::JoinComments(comments.behind, row.fields.GetCommentBefore(i));
                comments.behind = KeywordLines::JoinComments(comments.behind, row.fields.GetCommentAfter(i));
            }
        }
        SetSafetyComments(SK_DefaultSafetyConnections, comments);
        // Told once for the row, however many fields were empty, whereas each field of a wrong
        // type has its own box.
        if (emptyField)
            Box("WARNING: " + Prefix(m_sec, row.keyword) + " - Empty fields have been removed.");
        // Nothing usable was left, so the comments stored just above are taken back: a key that is
        // not written must not keep any.
        if (list.empty()) {
            SafetyKeyRemoved("DefaultSafetyConnections");
            SetSafetyComments(SK_DefaultSafetyConnections, {});
        }
        return RowResult::Read;
    }

    RowResult ReadSafetyFormat(const KeywordRow& row)
    {
        TooManyFields(row, 1);
        std::string& text = m_section.m_strSafetyFormat;
        text = row.fields.GetText(1);
        if (text.empty()) {
            SafetyKeyRemoved("SafetyFormat");
            return RowResult::Read;
        }
        bool ok = true;
        uint32_t format = NumberParsing::ParseUInt32(text, ok);
        // Comments are stored for a valid value only. Any other text is cleared below, so the key
        // is dropped and the load goes on.
        if (ok && format >= 1 && format <= 3) {
            SetSafetyComments(SK_SafetyFormat, row.JoinedComments());
            return RowResult::Read;
        }
        text.clear();
        Box(Prefix(m_sec, row.keyword) +
            " - Invalid field value (1=Base Only, 2=Extended Only, 3=Base and Extended). This optional Entry (with "
            "its comments) will be removed from the EDS.");
        return RowResult::Read;
    }

    RowResult ReadYesNo(const KeywordRow& row, int& value, int index)
    {
        TooManyFields(row, 1);
        const CommentPair comments = row.JoinedComments();
        // The two parts are assigned one by one, so anything else held in the comment record of
        // the keyword stays as it is.
        m_entry->m_keywordComments[static_cast<size_t>(index)].before = comments.before;
        m_entry->m_keywordComments[static_cast<size_t>(index)].behind = comments.behind;
        const std::string text = row.fields.TakeText(1);
        // Unlike a bad safety value, which is dropped with a box, a text other than Yes or No ends
        // the load.
        if (!ReadYesNoValue(text, value)) {
            Box(ObjectClassTexts::UnknownFieldKeyword(m_sec, row.keyword, text));
            return RowResult::EndLoad;
        }
        return RowResult::Read;
    }

    static bool ReadYesNoValue(const std::string& text, int& value)
    {
        const std::string upper = ToUpper(text);
        // The value is left untouched when the text is neither word, so the caller's default
        // survives. Case does not matter.
        if (upper != "YES" && upper != "NO")
            return false;
        value = upper == "YES" ? 1 : 0;
        return true;
    }

    // MaxConnEstTime: kept as written; an empty one goes with its comments.
    RowResult ReadOptionalValue(const KeywordRow& row)
    {
        TooManyFields(row, 1);
        m_entry->m_strMaxConnEstTime = row.fields.GetText(1);
        CommentPair comments = row.JoinedComments();
        if (m_entry->m_strMaxConnEstTime.empty()) {
            Box(ObjectClassTexts::OptionalEntryRemoved(m_sec, row.keyword, false));
            comments = {};
        }
        m_entry->m_keywordComments[CCK_MaxConnEstTime] = comments;
        return RowResult::Read;
    }

    // Exclude_AggregationN: the N is taken only when decimal digits alone follow the prefix.
    RowResult ReadExcludeAggregation(const KeywordRow& row, const std::string& upper)
    {
        TooManyFields(row, 1);
        // Set by the first such keyword, even one whose N turns out unusable: from then on every
        // ConnectionN writes its value.
        m_section.m_bExcludeAggregation = 1;
        ExcludeAggregationRecord record;
        record.keyword = upper;
        const std::string text = row.fields.TakeText(1);
        if (!ReadYesNoValue(text, record.value)) {
            Box(ObjectClassTexts::UnknownFieldKeyword(m_sec, row.keyword, text));
            return RowResult::EndLoad;
        }
        std::string_view digits = std::string_view(upper).substr(std::string_view("EXCLUDE_AGGREGATION").size());
        // all_of is true for an empty range, so the bare prefix has to be excluded by itself.
        bool ok = !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
        uint32_t n = ok ? NumberParsing::ParseUDecimal(digits, ok) : 0;
        // EXCLUDE_AGGREGATION12 gives 12. For EXCLUDE_AGGREGATION1A, or digits that do not parse,
        // number stays -1 and the record is kept under its keyword without the test for
        // duplicates.
        if (ok) {
            record.number = n;
            // The numbers are compared, not the spellings: N written as 1 and as 01 is a
            // duplicate.
            if (!m_excludeNumbers.insert(n).second) {
                Box(DuplicateKeywordText(m_sec, row.keyword));
                return RowResult::EndLoad;
            }
        }
        m_section.m_excludeAggregation.push_back(std::move(record));
        return RowResult::Read;
    }

    // The entry takes the row's texts over.
    RowResult ReadConnection(KeywordRow& row, const ConnectionForm& form, std::string_view numberText)
    {
        bool ok = true;
        // An N that is missing, holds other characters or does not parse ends the load: without a
        // number the entry can be neither sorted nor registered.
        uint32_t n = NumberParsing::ParseUDecimal(numberText, ok);
        if (!ok) {
            Box(Prefix(m_sec, row.keyword) + " - N of " + std::string(form.stem) +
                "N is missing or has wrong Data Type.");
            return RowResult::EndLoad;
        }
        // Connection1 and Connection01 are one entry.
        if (!m_numbers.insert((static_cast<uint64_t>(form.entryKind) << 32) | n).second) {
            Box(DuplicateKeywordText(m_sec, row.keyword));
            return RowResult::EndLoad;
        }
        // Connection keywords are unique over every connection manager section of the document.
        if (!m_doc.m_strConnectionKeywords.insert(fmt::format("{} {}", form.upperStem, n)).second) {
            Box(Prefix(m_sec, row.keyword) +
                " - Duplicate connection entry keyword in [Connection Manager(N)] sections.");
            return RowResult::EndLoad;
        }
        auto entry = std::make_unique<ConnEntry>(ConnEntry::WithoutLegends{});
        entry->m_nInstance = m_section.m_nInstance;
        // Joined with |= so that the bits the constructor put into m_dwKind remain. ReadFields
        // asks for the kind, so it must be set before that call.
        entry->m_dwKind |= static_cast<ItemKind>(EntryKindValue(form.entryKind));
        entry->m_strKeywordStem = std::string(form.stem);
        entry->m_nNumber = n;
        // Moved out of the row, so row.comments must not be used after this; ReadFields needs the
        // fields alone.
        entry->m_keywordComments = std::move(row.comments);
        // The entry is dropped on failure, but its keyword stays in the document's register; the
        // load ends here anyway.
        if (!ReadFields(*entry, row))
            return RowResult::EndLoad;
        m_read.push_back(std::move(entry));
        return RowResult::Read;
    }

    bool ReadFields(ConnEntry& entry, KeywordRow& row)
    {
        const RowFields& fields = row.fields;
        // An entry without fields keeps its initial values, and none of the corrections below are
        // applied to it.
        if (fields.GetCount() == 0)
            return true;
        const bool safetyConnection = m_doc.m_bSafety && entry.GetEntryKindValue() == EntryKindValue(EK_Normal);
        // The CEF_ numbers count from 0 and fields from 1, hence the + 1. ASYNC and
        // MaxConsumerNumber are read only for a ConnectionN of a safety document; for any other
        // entry the fields end with the path.
        const int limit = safetyConnection ? CEF_MaxConsumerNumber + 1 : CEF_Path + 1;
        if (fields.GetCount() > limit)
            Box(ObjectClassTexts::TooManyFields(m_sec, row.keyword));
        const bool proxy = entry.GetEntryKindValue() == EntryKindValue(EK_Proxy);
        // Built only for a box.
        auto prefix = [&] { return Prefix(m_sec, row.keyword); };

        for (int f = 1; f <= std::min(fields.GetCount(), limit); ++f) {
            const int field = f - 1;
            const FieldPlace& place = kFieldPlaces[static_cast<size_t>(field)];
            // Most connections have no comments: their lines take no room for them.
            if (entry.m_lineComments.IsMade() || !fields.GetCommentBefore(f).empty() ||
                !fields.GetCommentAfter(f).empty())
                ObjectClassReader::TakeFieldComments(fields, f, entry.m_lineComments[static_cast<size_t>(place.group)],
                                                     place.joined);
            std::string text = fields.TakeText(f);
            // In a ProxyConnectN the word MODULE may stand in place of a word or a quoted string.
            // In any other kind it is an ordinary text and fails the tests below.
            const bool module = proxy && EqualsNoCase(text, "MODULE");
            switch (field) {
            case CEF_TriggerAndTransport:
            case CEF_ConnectionParameters: {
                const bool tt = field == CEF_TriggerAndTransport;
                uint32_t& word = tt ? entry.m_dwTriggerAndTransport : entry.m_dwConnectionParameters;
                uint32_t& marks = tt ? entry.m_dwTriggerAndTransportMarks : entry.m_dwConnectionParametersMarks;
                if (module) {
                    // One bit for each field, at its CEF_ number. The stored value is emptied, so
                    // this bit alone says that the field held MODULE.
                    entry.m_dwModuleFields |= 1u << field;
                    word = 0;
                } else if (!ReadWord(text, proxy, word, marks)) {
                    Box(prefix() + (tt ? " - Trigger and Transport has wrong data type."
                                     : " - Connection Parameters have wrong data type."));
                    return false;
                }
                // The sub-fields are derived from the word, so they are decoded each time it is
                // stored, here and after every correction. The section does it for Trigger and
                // Transport because it may have to show a box.
                if (tt)
                    m_section.DecodeTriggerAndTransport(entry, row.keyword);
                else
                    entry.DecodeConnectionParameters();
                break;
            }
            case CEF_Name:
            case CEF_Help:
            case CEF_Path: {
                std::string& target = field == CEF_Name ? entry.m_strName : field == CEF_Help ? entry.m_strHelp : entry.m_strPath;
                if (module) {
                    entry.m_dwModuleFields |= 1u << field;
                    target.clear();
                } else if (KeywordLines::UnquoteInPlace(text)) {
                    target = std::move(text);
                } else {
                    // Picked by the distance from CEF_Name, so name, help and path must keep
                    // consecutive CEF_ numbers in this order.
                    static constexpr std::array<const char*, 3> kLabels = {"Connection Name String", "Help String", "Path"};
                    Box(prefix() + " - " + kLabels[static_cast<size_t>(field - CEF_Name)] +
                        ": Field value has wrong data type (enclosing double quotes are missing).");
                    return false;
                }
                break;
            }
            case CEF_Async:
                entry.m_strAsync = std::move(text);
                break;
            case CEF_MaxConsumerNumber:
                entry.m_strMaxConsumerNumber = std::move(text);
                break;
            default: {
                std::string& slotText = entry.m_strSlotTexts[static_cast<size_t>(place.slot)];
                // The slot text is stored first, and the lookup then works from the stored copy.
                // The text stays as written even when it names no entry.
                slotText = std::move(text);
                ResolveReference(entry, place.slot, slotText);
                break;
            }
            }
        }

        // The corrections wait until all fields are in, because they compare fields with each
        // other: the path, for example, tells the two NULL connection modes apart.
        if (m_doc.m_bSafety)
            CorrectSafetyFields(entry, row.keyword);
        CorrectPingAndConfigureOnly(entry, row.keyword);
        CorrectConnectivityTestConnect(entry, row.keyword);
        return true;
    }

    // What ConnSection::ResolveFieldReference makes of a slot that names nothing yet, each text
    // looked up once: most connections name the same few parameters.
    void ResolveReference(ConnEntry& entry, int slot, const std::string& text)
    {
        // The short way serves an empty slot whose text points to [Params] or [Assembly].
        // Everything else goes to the section, which also undoes a former reference.
        const int kind = ConnReferences::TargetSectionKind(text);
        if (entry.m_pReferences[static_cast<size_t>(slot)] ||
            (kind != kSectionKindParams && kind != kSectionKindAssembly)) {
            m_section.ResolveFieldReference(entry, slot, text);
            return;
        }
        const AssemblyReferences::Target target =
            (kind == kSectionKindParams ? m_paramTargets : m_assemblyTargets).Find(text);
        // A vendor-specific entry is named only while its section keeps its entries whole.
        Entry* named = target.entry;
        // No entry found is no error here: the slot keeps its text without a reference.
        if (!named || (named->IsVendorSpecific() && !target.standIn))
            return;
        // The pointer and the link back belong together: a slot with a reference needs its entry
        // registered at the target, and ClearReference is the way to undo it.
        entry.m_pReferences[static_cast<size_t>(slot)] = named;
        named->AddLink(&entry);
    }

    // A word of a ProxyConnectN may mark bits M; any other is a number.
    static bool ReadWord(const std::string& text, bool proxy, uint32_t& word, uint32_t& marks)
    {
        bool ok = true;
        // Here the marks are not touched, so they keep the value of the new entry.
        if (!proxy) {
            word = NumberParsing::ParseUInt32(text, ok);
            return ok;
        }
        std::string value;
        // Splits the text into the 32 bits of the word and the mask of the bits marked M; the
        // value text then parses like any other number.
        if (!Section::ParseBinaryMask(text, 32, &value, &marks))
            return false;
        word = NumberParsing::ParseUInt32(value, ok);
        return ok;
    }

    void CorrectSafetyFields(ConnEntry& entry, const std::string& keyword)
    {
        auto prefix = [&] { return Prefix(m_sec, keyword); };
        // The mask picks bits 8 to 10 and 12 to 14, and both groups must be 5: 0x5544 gives 0x5500
        // and makes a safety connection, 0x5444 gives 0x5400 and does not.
        if (entry.GetEntryKindValue() == EntryKindValue(EK_Normal) && (entry.m_dwConnectionParameters & 0x7700u) == 0x5500u)
            entry.m_bSafety = 1;
        if (entry.m_bSafety) {
            // Only bit 31 of the word read survives: 0x80000000 becomes 0x84040001, and 0 becomes
            // 0x02040001.
            const uint32_t wanted = (entry.m_dwTriggerAndTransport >> 31) != 0 ? kSafetyServerWord : kSafetyClientWord;
            if (entry.m_dwTriggerAndTransport != wanted) {
                entry.m_dwTriggerAndTransport = wanted;
                m_section.DecodeTriggerAndTransport(entry, keyword);
                Box(prefix() + " - Trigger and Transport: Specific Transport Class, Trigger and Application Type shall be "
                             "set for safety connections. " + kCorrected);
            }
            bool ok = true;
            uint32_t async = NumberParsing::ParseUInt32(entry.m_strAsync, ok);
            // The connection stays and only the ASYNC text is emptied, so a bad value here does
            // not end the load.
            if (!ok || async > 1) {
                entry.m_strAsync.clear();
                Box(prefix() + " - ASYNC: Invalid field value (0=synchronous, 1=asynchronous). ASYNC is set to '<Not "
                             "Specified>'.");
            }
            // A safety connection keeps ASYNC and MaxConsumerNumber; the removal below is for the
            // others.
            return;
        }
        auto drop = [&](std::string& text, int group, const char* label) {
            // Read through the const view so that merely looking does not make comment lines for
            // an entry that has none. A field with a comment but no text is still announced.
            const CommentPair& comments = std::as_const(entry.m_lineComments)[static_cast<size_t>(group)];
            if (text.empty() && comments == CommentPair())
                return;
            text.clear();
            if (entry.m_lineComments.IsMade())
                entry.m_lineComments[static_cast<size_t>(group)] = {};
            Box("WARNING: " + prefix() + " - " + label +
                ": This field (with its comments) has been removed, as it is not a safety connection.");
        };
        drop(entry.m_strAsync, CCG_Async, "ASYNC");
        drop(entry.m_strMaxConsumerNumber, CCG_MaxConsumerNumber, "MaxConsumerNumber");
    }

    void CorrectPingAndConfigureOnly(ConnEntry& entry, const std::string& keyword)
    {
        auto prefix = [&] { return Prefix(m_sec, keyword); };
        const uint32_t cp = entry.m_dwConnectionParameters;
        if (entry.GetEntryKindValue() == EntryKindValue(EK_Normal)) {
            // Both four-bit groups, at bits 16 and 20, must be exactly 1, as in 0x00110000. The
            // path then decides between the two modes.
            if (((cp >> 16) & 0xFu) == 1 && ((cp >> 20) & 0xFu) == 1)
                entry.m_nConnectionMode = entry.m_strPath == kPingPath ? CM_PingDevice : CM_ConfigureOnly;
            // Reached with other type bits beside the two: 0x00330000 has bits 16 and 20 set and
            // allows reconfiguration, 0x00210000 lacks bit 20 and does not.
            if (entry.m_nConnectionMode == CM_Normal && (cp & (1u << 16)) && (cp & (1u << 20)))
                entry.m_bAllowReconfiguration = 1;
        }
        if (entry.m_nConnectionMode != CM_PingDevice && entry.m_nConnectionMode != CM_ConfigureOnly)
            return;
        const std::string mode = entry.m_nConnectionMode == CM_PingDevice ? "'Ping a device'" : "'Configure only'";
        if (entry.m_dwTriggerAndTransport != 0) {
            entry.m_dwTriggerAndTransport = 0;
            m_section.DecodeTriggerAndTransport(entry, keyword);
            Box(prefix() + " - Trigger and Transport: Shall be 0 for " + mode + ". " + kCorrected);
        }
        // Everything but the two type bits goes: 0x00110044 becomes 0x00110000. The mode was
        // chosen from the word as read, so this does not change it.
        if (entry.m_dwConnectionParameters != kNullConnectionTypes) {
            entry.m_dwConnectionParameters = kNullConnectionTypes;
            entry.DecodeConnectionParameters();
            Box(prefix() + " - Connection Parameters: For " + mode +
                " just connection type NULL bits shall be set for both directions. " + kCorrected);
        }
        for (const ModeSlot& slot : kModeSlots) {
            std::string& text = entry.m_strSlotTexts[static_cast<size_t>(slot.slot)];
            if (slot.size) {
                // Asked before the text is replaced. Another spelling of zero becomes "0" without
                // a box, while any other size also loses its reference and is announced.
                const bool zero = IsUnsigned(text, 0);
                text = "0";
                if (zero)
                    continue;
                ConnSection::ClearReference(entry, slot.slot);
                Box(prefix() + " - " + slot.label + ": Shall be 0 for " + mode + ". " + kCorrected);
            } else if (!text.empty()) {
                text.clear();
                ConnSection::ClearReference(entry, slot.slot);
                Box(prefix() + " - " + slot.label + ": Shall be empty for " + mode + ". " + kCorrected);
            }
        }
        // A 'Configure only' connection keeps its configuration slots as read; they are emptied
        // for 'Ping a device' alone.
        if (entry.m_nConnectionMode != CM_PingDevice)
            return;
        for (const ConfigSlot& slot : kConfigSlots) {
            std::string& text = entry.m_strSlotTexts[static_cast<size_t>(slot.slot)];
            if (text.empty())
                continue;
            // A zero size is accepted and written as "0". Any other size ends up empty instead of
            // 0, which is why its box adds that it is empty now.
            if (slot.size && IsUnsigned(text, 0)) {
                text = "0";
                continue;
            }
            text.clear();
            ConnSection::ClearReference(entry, slot.slot);
            Box(prefix() + " - " + slot.label + (slot.size ? ": Shall be empty or 0 for " : ": Shall be empty for ") +
                mode + ". " + kCorrected + (slot.size ? " It is empty now." : ""));
        }
    }

    void CorrectConnectivityTestConnect(ConnEntry& entry, const std::string& keyword)
    {
        auto prefix = [&] { return Prefix(m_sec, keyword); };
        if (entry.GetEntryKindValue() != EntryKindValue(EK_Test))
            return;
        uint32_t& tt = entry.m_dwTriggerAndTransport;
        // Replaces the low 16 bits and keeps the rest: 0x84030001 becomes 0x84030002.
        if ((tt & 0xFFFFu) != 0x0002u) {
            tt = (tt & ~0xFFFFu) | 0x0002u;
            Box(prefix() + " - Trigger and Transport: Transport Class shall be 1. " + kCorrected);
        }
        // Bits 24 to 27 must hold 4, which is bit 26 alone: 0x82030002 becomes 0x84030002. Bits 28
        // to 31 stay as read.
        if (((tt >> 24) & 0xFu) != 0x4u) {
            tt = (tt & ~0x0F000000u) | (1u << 26);
            Box(prefix() + " - Trigger and Transport: Application Type shall be Exclusive Owner. " + kCorrected);
        }
        // Decoded once, after both corrections, so that the sub-fields match the final word.
        m_section.DecodeTriggerAndTransport(entry, keyword);

        uint32_t& cp = entry.m_dwConnectionParameters;
        struct Bits {
            int shift;
            uint32_t mask;
            uint32_t value;
            const char* text;
        };
        static constexpr std::array<Bits, 3> kBits = {{
            {0, 0xF, 5, " - Connection Parameters: Fixed size shall be supported for O->T and T->O. "},
            {8, 0x7, 4, " - Connection Parameters: O->T Real time transfer format shall be Run/Idle header. "},
            {12, 0x7, 0, " - Connection Parameters: T->O Real time transfer format shall be Modeless. "},
        }};
        for (const Bits& bits : kBits) {
            // Each group is judged and announced by itself. A low half of 0x3244 turns into
            // 0x3245, then 0x3445, then 0x0445, with three boxes; bits outside the masks stay.
            if (((cp >> bits.shift) & bits.mask) == bits.value)
                continue;
            cp = (cp & ~(bits.mask << bits.shift)) | (bits.value << bits.shift);
            Box(prefix() + bits.text + kCorrected);
        }
        entry.DecodeConnectionParameters();

        struct Size {
            int slot;
            uint32_t bytes;
            const char* label;
        };
        for (const Size& size : {Size{CRS_OTSize, 8, "O->T Size"}, Size{CRS_TOSize, 12, "T->O Size"}}) {
            std::string& text = entry.m_strSlotTexts[static_cast<size_t>(size.slot)];
            // A blank text does not count as right, whatever the parser makes of it.
            const bool right = !Trim(text).empty() && IsUnsigned(text, size.bytes);
            // Written in either case, so a right size in another spelling gets the plain decimal
            // form without a box.
            text = fmt::sprintf("%u", size.bytes);
            if (right)
                continue;
            ConnSection::ClearReference(entry, size.slot);
            Box(prefix() + " - " + size.label + fmt::sprintf(": Shall be %u bytes. ", size.bytes) + kCorrected);
        }
        for (const ConfigSlot& slot : kConfigSlots) {
            std::string& text = entry.m_strSlotTexts[static_cast<size_t>(slot.slot)];
            // Stricter than for 'Ping a device': here a size of 0 is removed too.
            if (text.empty())
                continue;
            text.clear();
            ConnSection::ClearReference(entry, slot.slot);
            Box(prefix() + " - " + slot.label + ": Shall be empty. " + kCorrected);
        }
        // A name that differs in case alone is replaced without a box; the constant's spelling is
        // stored either way. The path below follows the same rule.
        if (!EqualsNoCase(entry.m_strName, ConnSectionTexts::kConnectivityTestName))
            Box(prefix() + " - Connection Name: Shall be \"" + ConnSectionTexts::kConnectivityTestName + "\". " + kCorrected);
        entry.m_strName = ConnSectionTexts::kConnectivityTestName;
        if (!EqualsNoCase(entry.m_strPath, ConnSectionTexts::kConnectivityTestPath))
            Box(prefix() + " - Path: Shall be \"" + ConnSectionTexts::kConnectivityTestPath + "\". " + kCorrected);
        entry.m_strPath = ConnSectionTexts::kConnectivityTestPath;
    }

    // After the last row of the main section: the default safety connections, then the ConnectionN
    // numbered 1, 2, ... in list order.
    bool FinishMain()
    {
        // Has to come before the renumbering: the list still holds the numbers of the file, and
        // RenumberConnections then changes the list and the connections together.
        if (!m_section.m_strDefaultSafetyConnections.empty())
            m_section.CheckDefaultSafetyConnections();
        const auto changes = m_section.RenumberConnections();
        // No number changed, so the keywords that ReadConnection registered still hold.
        if (changes.empty())
            return true;
        // Every old keyword leaves the register before the new ones join it: only a keyword of
        // another section can collide.
        auto key = [](uint32_t n) { return fmt::sprintf("CONNECTION %u", n); };
        // key must build the same text that ReadConnection registered, the upper-case stem, a
        // blank and the number. Otherwise the old keywords would stay in the register.
        for (const auto& change : changes)
            m_doc.m_strConnectionKeywords.erase(key(change.first));
        for (const auto& change : changes) {
            // With Connection1 and Connection3 here and Connection2 already registered by a
            // numbered section, the pair (3, 2) fails and the load ends.
            if (!m_doc.m_strConnectionKeywords.insert(key(change.second)).second) {
                Box(Prefix(m_sec, fmt::sprintf("Connection%u", change.second)) +
                    " - Duplicate connection entry keyword in [Connection Manager(N)] sections after renumbering "
                    "ConnectionNs.");
                return false;
            }
        }
        // The changed connections are found again by their new numbers. That is unambiguous, as
        // each number from 1 on now stands for one ConnectionN of the section.
        std::unordered_set<uint32_t> renumbered;
        for (const auto& change : changes)
            renumbered.insert(change.second);
        for (ConnEntry* connection : m_section.Connections())
            if (renumbered.count(connection->m_nNumber) != 0)
                connection->m_bRenumbered = true;
        // One box for the whole section, shown after the register has accepted every new number.
        Box(Prefix(m_sec, "ConnectionNs have been renumbered as the N must start at one and increment for each "
                          "additional ConnectionN."));
        return true;
    }

    ConnSection& m_section;
    NewEDSParser* m_parser;
    EDSDocument& m_doc;
    Host& m_host;
    const std::string m_sec;
    // Must stay declared before m_classReader, which is built from *m_entry: members are
    // initialised in the order of their declaration.
    std::unique_ptr<ConnClassEntry> m_entry;
    ObjectClassReader m_classReader;
    // The connection entries read, added once every row is read; their kinds and numbers.
    std::vector<std::unique_ptr<ConnEntry>> m_read;
    // The kind stands in the upper 32 bits and N in the lower, so Connection1 and ProxyConnect1 do
    // not collide.
    std::unordered_set<uint64_t> m_numbers;
    std::unordered_set<uint32_t> m_excludeNumbers;
    // The entries the slots name; [Params] and [Assembly] do not change while the section is read.
    // [Params] is looked in through the lookups that the reading of [Assembly] kept while they
    // still hold (most of its keywords are looked up there already), else through its own.
    Section* m_params = m_doc.FindSection(kSectionKindParams, 0);
    // Filled by ParamTargets when no kept lookups can be used; otherwise it stays empty.
    std::optional<AssemblyReferences::Lookups> m_ownParamTargets;
    // Initialised by a call of ParamTargets, which uses m_doc, m_params and m_ownParamTargets, so
    // these three must be declared above it.
    AssemblyReferences::Lookups& m_paramTargets = ParamTargets();
    AssemblyReferences::Lookups m_assemblyTargets{m_doc.FindSection(kSectionKindAssembly, 0)};

    AssemblyReferences::Lookups& ParamTargets()
    {
        // Stays null when the document has no [Assembly]; the reader then uses its own lookups.
        const auto* assembly = dynamic_cast<const AssemSection*>(m_doc.FindSection(kSectionKindAssembly, 0));
        if (AssemblyReferences::Lookups* kept = assembly ? assembly->KeptParamTargets(m_params) : nullptr)
            return *kept;
        // The reference returned points into this reader, so it holds only as long as the reader
        // stays in place.
        return m_ownParamTargets.emplace(m_params);
    }
};

bool ConnSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    // The reader lives for this one call. Connection entries and a keyword entry that a failed
    // load did not hand over are destroyed with it.
    ConnSectionReader reader(*this, parser);
    return reader.Read();
}
