/*
 * Loads and writes the [Modular] section, whose known keywords all end up in a single ModEntry.
 * Parse creates that entry without a mode and lets a ModReader fill it row by row; the first
 * chassis or module keyword sets the mode, and a later one of the other sort ends the load. The
 * entry joins the section only after every row was read and a mode was found. ModWriter does the
 * reverse, putting out the keywords of the entry's mode in a fixed order. Reader and writer share
 * the field order and the service names of Query, so they must be changed together.
 */
#include "sections/misc/ModSection.h"

#include "model/EDSDocument.h"
#include "model/Host.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/misc/EntryReference.h"
#include "sections/misc/NumberedKeywordReader.h"

#include <fmt/compile.h>
#include <fmt/printf.h>

#include <iterator>

namespace {

using KeywordLines::JoinCommentOnto;
using KeywordLines::kFieldIndent;
using KeywordLines::Unquote;
using KeywordLines::WriteLine;

constexpr const char* kSection = "Modular";
constexpr int kChassis = 1;
constexpr int kModule = 0;
// Stands for an undecided mode while the section is read. Finish refuses it, so an entry that
// Parse has added is either a chassis or a module.
constexpr int kNoMode = -1;
// Rack fields: five identity fields, three reserved fields, then the legal slots.
constexpr int kRackIdentityFields = 5;
// Field numbers count from 1: fields 1 to 5 are identity, 6 to 8 reserved, and 9 onwards each hold
// one legal slot.
constexpr int kFirstLegalSlotField = 9;

// Indexed by ModKeyword and therefore in its order: Width takes 2 fields, Query 4, the others 1. A
// keyword added to the enum without a limit here would get 0, and a row with even one field would
// be reported.
constexpr std::array<int, MK_Count> kFieldLimits = {2, 4, 1, 1, 1, 1, 1};

// Whatever is not listed here counts as a module keyword, so a new chassis keyword has to be
// added.
bool IsChassisKeyword(ModKeyword keyword)
{
    return keyword == MK_DefineSlotsInRack || keyword == MK_SlotDisplayRule;
}

bool IsRackKeyword(const std::string& keyword)
{
    // The keyword is raised to upper case first, so rack1 is taken as well. ReadRack relies on
    // this test when it skips the four letters of the stem.
    return IsNumberedKeyword(ToUpper(keyword), "RACK");
}

// Whether a SlotDisplayRule may name target: a ParamN, or a keyword [Params] keeps whole that
// spells one.
bool IsParamN(const Entry& target, const Section& params)
{
    if (!target.IsVendorSpecific())
        return StartsWith(target.GetKeyword(), "Param");
    std::string stem;
    uint32_t number = 0;
    return params.KeepsEntriesWhole() && EntryReference::StemAndNumber(target, stem, number) &&
           EqualsNoCase(stem, "Param");
}

// Fills one ModEntry from the rows of the section. A method that returns false has already shown
// its message, and the caller then gives up the load. The reader holds references and a [Params]
// pointer that may be null, so it must not outlive the Parse call that made it.
class ModReader {
public:
    ModReader(Host& host, ModEntry& entry, Section* params) : m_host(host), m_entry(entry), m_pParams(params) {}

    // Handles a row in a fixed order: note that the keyword is present, report surplus fields,
    // settle the mode, then store comments and values. A conflict of modes thus ends the load
    // before any value of the row is stored.
    bool ReadKnown(const KeywordRow& row, ModKeyword keyword)
    {
        const std::string& kw = row.keyword;
        const RowFields& fields = row.fields;
        const std::string f1 = fields.TakeText(1);
        // Built only for a message.
        auto prefix = [&] { return "[Modular] - " + kw; };
        // Presence is kept apart from the value, so ModWriter still writes a keyword whose value
        // is empty. A SlotDisplayRule with a refused reference is written as "SlotDisplayRule =
        // ;".
        switch (keyword) {
        case MK_ExternalID:
            m_entry.m_bHasExternalID = true;
            break;
        case MK_GenericID:
            m_entry.m_bHasGenericID = true;
            break;
        case MK_Query:
            m_entry.m_bHasQuery = true;
            break;
        case MK_SlotDisplayRule:
            m_entry.m_bHasSlotDisplayRule = true;
            break;
        default:
            break;
        }
        // Surplus fields cost only a message. The cases below read no further than the limit, so a
        // third field of Width is left out of the entry.
        if (fields.GetCount() > kFieldLimits[static_cast<size_t>(keyword)])
            m_host.ShowMessage(prefix() + " - Too many fields. They will be removed.");
        if (!SetMode(IsChassisKeyword(keyword) ? kChassis : kModule))
            return false;

        CommentPair& comments = m_entry.m_keywordComments[keyword];
        // Keywords with one value keep the comments of the whole row as one pair. Width and Query
        // keep the keyword line's comments here and those of their fields in m_fieldComments.
        switch (keyword) {
        case MK_DefineSlotsInRack: {
            comments.before = row.JoinedComments().before;
            bool ok = true;
            m_entry.m_nSlotsInRack = EDSItem::ParseUInt32(f1, ok);
            if (!ok)
                return Fail(prefix() + " - Field value has wrong data type.");
            comments.behind = row.JoinedComments().behind;
            return true;
        }
        case MK_SlotDisplayRule:
            comments = row.JoinedComments();
            // A missing [Params] section ends the load, whereas a name that cannot be referenced
            // only drops the value.
            if (!m_pParams)
                return Fail("[Modular] - [Params] section is missing.");
            ReadSlotDisplayRule(kw, f1);
            return true;
        case MK_Width:
            comments = row.comments;
            m_entry.m_fieldComments[MF_SlotsConsumed] = fields.TakeComments(1);
            m_entry.m_strSlotsConsumed = f1;
            // The flag, not the text, tells whether a second field was there: with one field the
            // connecting slot keeps its default "0" but is not written.
            if (fields.GetCount() >= 2) {
                m_entry.m_bHasConnectingSlot = true;
                m_entry.m_fieldComments[MF_ConnectingSlot] = fields.TakeComments(2);
                m_entry.m_strConnectingSlot = fields.GetText(2);
            }
            return true;
        case MK_GenericID:
        case MK_ExternalID:
            comments = row.JoinedComments();
            if (!Unquote(f1, keyword == MK_GenericID ? m_entry.m_strGenericID : m_entry.m_strExternalID))
                return Fail(prefix() + " - Field value has wrong data type (enclosing double quotes are missing).");
            return true;
        case MK_Query:
            return ReadQuery(row);
        case MK_ExternalIDExactMatch: {
            comments = row.JoinedComments();
            // Compared without regard to case, so yes and YES are both stored as 1 and written
            // back as Yes. Any other text ends the load.
            const std::string upper = ToUpper(f1);
            if (upper != "YES" && upper != "NO")
                return Fail("Unknown Field Keyword in [Modular]:\n\n" + kw + " = " + f1 + ";");
            m_entry.m_nExactMatch = upper == "NO" ? 2 : 1;
            return true;
        }
        default:
            return true;
        }
    }

    bool ReadRack(const KeywordRow& row)
    {
        const std::string& kw = row.keyword;
        // Built only for a message.
        auto prefix = [&] { return "[Modular] - " + kw; };
        bool ok = true;
        // Skips the four letters of "Rack". The result is judged only after the mode, so in a
        // chassis the mixed modes are reported rather than a bad number.
        uint32_t number = EDSItem::ParseUDecimal(std::string_view(kw).substr(4), ok);
        if (!SetMode(kModule))
            return false;
        if (!ok || number == 0)
            return Fail(NumberedKeywordReader::MissingNumberText(kSection, kw, "Rack"));
        // Racks must come in sequence without gaps or repeats: after two racks only Rack3 is
        // accepted. Their place in the vector therefore gives their number, and ModWriter counts
        // it anew from there.
        if (number != m_entry.m_racks.size() + 1)
            return Fail(prefix() + " - N of RackN shall start at 1 for the first chassis, and shall be incremented for "
                                 "each additional chassis.");

        // Filled where it stays: a rack that fails ends the load, and the entry with it.
        RackRecord& rack = m_entry.m_racks.emplace_back();
        // Nothing more is appended to m_racks before this method returns, so the reference stays
        // valid throughout.
        rack.m_keywordComments = row.comments;
        const RowFields& fields = row.fields;
        // Targets in field order, matching the first five places of rack.m_comments.
        // ModWriter::Rack writes them in the same order.
        std::array<std::string*, kRackIdentityFields> identity = {&rack.m_strVendorID, &rack.m_strProductType,
                                                                  &rack.m_strProductCode, &rack.m_strMajorRevision,
                                                                  &rack.m_strMinorRevision};
        // A row with fewer fields is accepted, and what it lacks keeps the values of a new
        // RackRecord.
        for (int n = 1; n <= fields.GetCount(); ++n) {
            const RowFields::Parts parts = fields.PartsOf(n);
            const std::string_view text = parts.text;
            if (n <= kRackIdentityFields) {
                *identity[static_cast<size_t>(n - 1)] = text;
                CommentPair& comments = rack.m_comments[static_cast<size_t>(n - 1)];
                comments.before = parts.before;
                comments.behind = parts.after;
                continue;
            }
            // The three reserved fields share one pair of comments and all legal slots another, so
            // their comments are joined instead of assigned.
            const auto place = n < kFirstLegalSlotField ? RackRecord::kReserved : RackRecord::kLegalSlots;
            CommentPair& comments = rack.m_comments[place];
            // Most fields have no comments; an empty one changes nothing.
            if (!parts.before.empty())
                JoinCommentOnto(comments.before, std::string(parts.before));
            if (!parts.after.empty())
                JoinCommentOnto(comments.behind, std::string(parts.after));
            if (place == RackRecord::kReserved) {
                if (!text.empty())
                    m_host.ShowMessage("WARNING: " + prefix() +
                                       " - The reserved fields shall be empty. The field value is removed from the EDS.");
                continue;
            }
            // An empty legal slot stays an empty piece: it is no slot 0.
            const bool empty = TrimView(text).empty();
            // An empty piece does not touch ok, which is still true here because each earlier
            // failure has returned.
            uint32_t value = empty ? 0 : EDSItem::ParseUInt32(text, ok);
            if (!ok)
                return Fail(prefix() + " - Legal Slots - Field value has wrong data type.");
            // The separator depends on the field's position and not on the text so far, so empty
            // pieces survive: fields 9 to 11 holding 1, nothing and 3 give "1,,3". Numbers are
            // stored in decimal.
            if (n > kFirstLegalSlotField)
                rack.m_strLegalSlots += ',';
            if (!empty)
                fmt::format_to(std::back_inserter(rack.m_strLegalSlots), "{}", value);
        }
        return true;
    }

    // Called once all rows are read. A section that holds nothing but unknown keywords never set a
    // mode and is refused here.
    bool Finish()
    {
        if (m_entry.m_nChassis == kNoMode)
            return Fail("[Modular] - The device seems to be neither a Chassis nor a Module.");
        return true;
    }

private:
    bool Fail(const std::string& text)
    {
        m_host.ShowMessage(text);
        return false;
    }

    // The first call decides the mode, and later calls must agree with it. Width after
    // DefineSlotsInRack fails, for example, while a second module keyword in a module passes.
    bool SetMode(int mode)
    {
        if (m_entry.m_nChassis != kNoMode && m_entry.m_nChassis != mode)
            return Fail("[Modular] - Contains entries for both Chassis and Module.");
        m_entry.m_nChassis = mode;
        return true;
    }

    // Sets the rule only if the name leads to a ParamN of [Params]; otherwise the rule stays as it
    // was and the load goes on. An empty name is passed over without a message. The caller has
    // made sure that m_pParams is not null.
    void ReadSlotDisplayRule(const std::string& kw, const std::string& f1)
    {
        Entry* target = m_pParams->FindEntryByKeyword(f1);
        if (target && IsParamN(*target, *m_pParams)) {
            m_entry.SetSlotDisplayRule(target);
            return;
        }
        if (target)
            m_host.ShowMessage("WARNING: [Modular] - " + kw + " - " + f1 +
                               ": Only ParamN shall be referenced. This field value will be deleted.");
        else if (!f1.empty())
            m_host.ShowMessage("[Modular] - " + kw + " - " + f1 +
                               " cannot be referenced. This field value will be deleted.");
    }

    bool ReadQuery(const KeywordRow& row)
    {
        // Built only for a message.
        auto prefix = [&] { return "[Modular] - " + row.keyword; };
        const RowFields& fields = row.fields;
        m_entry.m_keywordComments[MK_Query] = row.comments;
        // Relies on the first four ModField values standing in the order of Query's fields: value
        // k belongs to field k + 1.
        for (int k = 0; k <= MF_EmptySlotID; ++k)
            m_entry.m_fieldComments[static_cast<size_t>(k)] = fields.TakeComments(k + 1);
        if (!Unquote(fields.GetText(1), m_entry.m_strQueryPath))
            return Fail(prefix() + " - Query Path has wrong data type (enclosing double quotes are missing).");
        bool ok = true;
        // The code is kept as a name, which ModWriter::Query turns back into the code by comparing
        // the same strings. A spelling changed in one place only would write an empty field.
        switch (EDSItem::ParseUInt32(fields.GetText(2), ok)) {
        case 0x01:
            m_entry.m_strQueryService = "Get_Attributes_All";
            break;
        case 0x0E:
            m_entry.m_strQueryService = "Get_Attribute_Single";
            break;
        default:
            m_entry.m_strQueryService = "<none>";
            break;
        }
        m_entry.m_strModuleIDLength = fields.GetText(3);
        if (!Unquote(fields.GetText(4), m_entry.m_strEmptySlotID))
            return Fail(prefix() + " - Query ID Value has wrong data type (enclosing double quotes are missing).");
        return true;
    }

    Host& m_host;
    ModEntry& m_entry;
    Section* m_pParams;
};

// Writes the keywords of a ModEntry in their fixed order.
class ModWriter {
public:
    ModWriter(TextWriter* file, const ModEntry& entry) : m_file(file), m_entry(entry) {}

    // A chassis returns early, so module values that the entry may still hold are not written. Any
    // mode other than chassis is written as a module.
    void Write()
    {
        const ModEntry& e = m_entry;
        if (e.m_nChassis == kChassis) {
            Line(MK_DefineSlotsInRack, fmt::format(FMT_COMPILE("        DefineSlotsInRack = {};"), e.m_nSlotsInRack));
            if (e.m_bHasSlotDisplayRule) {
                // The keyword is fetched at writing time, so a renamed parameter is followed.
                // Without a rule the value is empty.
                const Entry* rule = e.GetSlotDisplayRule();
                Line(MK_SlotDisplayRule, fmt::format(FMT_COMPILE("        SlotDisplayRule = {};"), rule ? rule->GetKeyword() : ""));
            }
            return;
        }
        // Width is written for every module, even with an empty value, while the keywords after
        // the racks depend on their flags.
        Width();
        for (size_t i = 0; i < e.m_racks.size(); ++i)
            Rack(e.m_racks[i], i + 1);
        // The last argument is the column of the opening quote: 8 blanks, 10 letters and 3
        // characters for " = " make 21. GenericID is one letter shorter, hence 20.
        if (e.m_bHasExternalID)
            Line(MK_ExternalID, QuotedLine("ExternalID", e.m_strExternalID, 21));
        if (e.m_bHasGenericID)
            Line(MK_GenericID, QuotedLine("GenericID", e.m_strGenericID, 20));
        if (e.m_nExactMatch != -1)
            Line(MK_ExternalIDExactMatch,
                 fmt::format(FMT_COMPILE("        ExternalIDExactMatch = {};"), e.m_nExactMatch == 2 ? "No" : "Yes"));
        if (e.m_bHasQuery)
            Query();
    }

private:
    static std::string QuotedLine(const char* keyword, const std::string& value, int indent)
    {
        // An empty value is written without quotes, as "ExternalID = ;", not as an empty pair of
        // them.
        if (value.empty())
            return fmt::format(FMT_COMPILE("        {} = ;"), keyword);
        return fmt::format(FMT_COMPILE("        {} = \"{}\";"), keyword, Section::EscapeForWrite(value, indent));
    }

    void Line(ModKeyword keyword, const std::string& line)
    {
        const CommentPair& comments = m_entry.m_keywordComments[keyword];
        WriteLine(m_file, comments.before, line, comments.behind);
    }

    void Field(const CommentPair& comments, const std::string& line)
    {
        WriteLine(m_file, comments.before, line, comments.behind, kFieldIndent);
    }

    void Field(ModField field, const std::string& line) { Field(m_entry.m_fieldComments[field], line); }

    void Width()
    {
        const ModEntry& e = m_entry;
        const CommentPair& keyword = e.m_keywordComments[MK_Width];
        const CommentPair& first = e.m_fieldComments[MF_SlotsConsumed];
        // One line is possible when there is a single field and no comment between the equals sign
        // and the value. The comment behind the value then ends up behind the whole line.
        if (!e.m_bHasConnectingSlot && keyword.behind.empty() && first.before.empty()) {
            WriteLine(m_file, keyword.before, fmt::format(FMT_COMPILE("        Width = {};"), e.m_strSlotsConsumed), first.behind);
            return;
        }
        Line(MK_Width, "        Width =");
        // The semicolon belongs to the last field, so the first one ends in ";" when alone and in
        // "," when a connecting slot follows: 2 and 0 give "2," and "0;".
        if (!e.m_bHasConnectingSlot) {
            Field(MF_SlotsConsumed, fmt::format(FMT_COMPILE("                {};"), e.m_strSlotsConsumed));
            return;
        }
        Field(MF_SlotsConsumed, fmt::format(FMT_COMPILE("                {},"), e.m_strSlotsConsumed));
        Field(MF_ConnectingSlot, fmt::format(FMT_COMPILE("                {};"), e.m_strConnectingSlot));
    }

    void Rack(const RackRecord& rack, size_t n)
    {
        WriteLine(m_file, rack.m_keywordComments.before, fmt::format(FMT_COMPILE("        Rack{} ="), static_cast<unsigned>(n)),
                  rack.m_keywordComments.behind);
        const auto& c = rack.m_comments;
        // The eight leading fields fit on one line unless a comment stands between two of them.
        // The one above the first field and the one behind the reserved fields lie at the ends and
        // do no harm.
        bool compact = c[RackRecord::kReserved].before.empty();
        for (size_t k = 0; k < kRackIdentityFields; ++k)
            compact = compact && c[k].behind.empty() && (k == 0 || c[k].before.empty());
        if (compact) {
            // Of the four closing commas the first ends the minor revision and the other three are
            // the empty reserved fields. Values 1, 12, 55, 2 and 1 give "1,12,55,2,1,,,,", which
            // makes the legal slots start at field 9 again.
            WriteLine(m_file, c[0].before,
                      fmt::format(FMT_COMPILE("                {},{},{},{},{},,,,"), rack.m_strVendorID, rack.m_strProductType,
                                   rack.m_strProductCode, rack.m_strMajorRevision, rack.m_strMinorRevision),
                      c[RackRecord::kReserved].behind, kFieldIndent);
        } else {
            const std::array<const std::string*, kRackIdentityFields> identity = {
                &rack.m_strVendorID, &rack.m_strProductType, &rack.m_strProductCode, &rack.m_strMajorRevision,
                &rack.m_strMinorRevision};
            for (size_t k = 0; k < identity.size(); ++k)
                Field(c[k], fmt::format(FMT_COMPILE("                {},"), *identity[k]));
            Field(c[RackRecord::kReserved], "                ,,,");
        }
        Field(c[RackRecord::kLegalSlots], fmt::format(FMT_COMPILE("                {};"), rack.m_strLegalSlots));
    }

    // All four fields are written even when empty, because ReadQuery finds them by position. A
    // service without a known code leaves its field blank.
    void Query()
    {
        const ModEntry& e = m_entry;
        Line(MK_Query, "        Query =");
        Field(MF_QueryPath, fmt::format(FMT_COMPILE("                \"{}\","), Section::EscapeForWrite(e.m_strQueryPath, kFieldIndent)));
        const char* service = e.m_strQueryService == "Get_Attributes_All"     ? "0x01"
                              : e.m_strQueryService == "Get_Attribute_Single" ? "0x0E"
                                                                              : "";
        Field(MF_QueryService, fmt::format(FMT_COMPILE("                {},"), service));
        Field(MF_ModuleIDLength, fmt::format(FMT_COMPILE("                {},"), e.m_strModuleIDLength));
        Field(MF_EmptySlotID,
              fmt::format(FMT_COMPILE("                \"{}\";"), Section::EscapeForWrite(e.m_strEmptySlotID, kFieldIndent)));
    }

    TextWriter* m_file;
    const ModEntry& m_entry;
};

}  // namespace

ModSection::ModSection(EDSDocument& document) : KeywordEntrySection(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindModular, document);
    m_strSectionKeyword = kSection;
}

std::unique_ptr<ModEntry> ModSection::MakeKeywordEntry()
{
    return std::make_unique<ModEntry>();
}

// Returns false for a null parser, a failed row or a section without a mode. The entry is then
// released with its unique_ptr and does not reach the section.
bool ModSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    auto entry = std::make_unique<ModEntry>();
    GetKeywordComments(parser, kSection, &entry->m_headerComments.before, &entry->m_headerComments.behind);
    // A new ModEntry carries the defaults of a fresh chassis. They are taken back so that they
    // cannot pass for values read: with the mode left at 1, the first module keyword would be
    // refused, and a module without Width would seem to have "1".
    entry->m_nChassis = kNoMode;
    entry->m_strSlotsConsumed.clear();
    entry->m_strModuleIDLength.clear();
    // Most entries of the section are racks: room for them all at once, where growing a rack at
    // a time copied them through several sizes.
    entry->m_racks.reserve(CountEntriesRead(parser, m_strSectionKeyword));
    // The [Params] section is looked up once and may be absent, which matters only if a
    // SlotDisplayRule appears. Its entries must already be there for the rule to find its target.
    ModReader reader(GetHost(), *entry, GetDocument().FindSection(kSectionKindParams, 0));
    bool read = ReadKeywords(
        parser, MK_Count, [&](const KeywordRow& row, ModKeyword known) { return reader.ReadKnown(row, known); },
        [&](const KeywordRow& row) {
            // Rows that are neither known keywords nor racks are kept as vendor-specific entries,
            // together with their position, and do not affect the mode.
            if (IsRackKeyword(row.keyword))
                return reader.ReadRack(row);
            AddVendSpecEntryFromParser(parser, row.keyword, std::string(), row.position);
            return true;
        });
    if (!read || !reader.Finish())
        return false;
    AddEntry(std::move(entry), nullptr);
    return true;
}

void ModSection::WriteKeywords(TextWriter* file, const ModEntry& entry)
{
    ModWriter(file, entry).Write();
}

std::unique_ptr<ItemState> ModSection::SaveState() const
{
    // Nothing is named beside the common state, because Parse puts the header comments into the
    // ModEntry and not into the section.
    return SaveItemState(*this);
}

void ModSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
