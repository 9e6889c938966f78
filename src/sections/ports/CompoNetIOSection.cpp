/*
 * Reads the input and output infos, repairs them by the device category, and writes them back. The
 * flow in Parse is fixed: the category comes from the file first, then the unit is repaired by the
 * category, then the length by category and repaired unit. One rule table drives both the repair
 * of a length and the list LegalLengths offers, so the two agree. Lengths are kept as text, and a
 * legal one passes through unchanged.
 */
#include "sections/ports/CompoNetIOSection.h"

#include "document/NewEDSParser.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "sections/ports/CompoNetDevEntry.h"

#include <fmt/printf.h>

#include <array>
#include <optional>

namespace {

// A category number above the last one counts as a category without infos.
constexpr int kNoInfoCategory = CDC_Repeater + 1;
constexpr uint32_t kLastUnit = CLU_Words;

// The legal lengths of a slave kind and unit: alone, and from to to in steps of step; the
// replacement of any other length.
struct LengthRule {
    bool bitSlave;
    int unit;
    // A length allowed beside the stepped range. It may equal from, as in the rows for words, and
    // is never above it.
    uint32_t alone;
    uint32_t from;
    uint32_t to;
    // Must not be 0: IsLegal divides by it, and the loop in LegalLengths advances by it.
    uint32_t step;
    // Kept as text because it becomes the length of the entry; in each row it is the same number
    // as alone.
    const char* replacement;

    // For a word slave in bits, 8 is legal as alone, 48 because 48 - 16 = 32 is a multiple of 16,
    // but 24 is not, as 8 is left over. Testing n >= from first keeps the unsigned subtraction
    // from wrapping.
    bool IsLegal(uint32_t n) const { return n == alone || (n >= from && n <= to && (n - from) % step == 0); }
};

// One row for each pair of slave kind and unit. The upper limits of a word slave are the same size
// in each unit: 256 bits, 32 bytes, 16 words.
constexpr std::array<LengthRule, 6> kLengthRules = {{
    {false, CLU_Bits, 8, 16, 256, 16, "8"},
    {false, CLU_Bytes, 1, 2, 32, 2, "1"},
    {false, CLU_Words, 1, 1, 16, 1, "1"},
    {true, CLU_Bits, 2, 4, 4, 1, "2"},
    {true, CLU_Bytes, 1, 1, 1, 1, "1"},
    {true, CLU_Words, 1, 1, 1, 1, "1"},
}};

// Indexed by the unit, so the order must follow CompoNetLengthUnit.
constexpr std::array<const char*, 3> kUnitWords = {"bits", "bytes", "words"};

// Null for an unspecified unit. A category that is no slave at all would get the word slave rows,
// so callers first ask NeedsInput or NeedsOutput.
const LengthRule* FindLengthRule(int category, int unit)
{
    const bool bitSlave = CompoNetCategories::IsBitSlave(category);
    for (const LengthRule& rule : kLengthRules)
        if (rule.bitSlave == bitSlave && rule.unit == unit)
            return &rule;
    return nullptr;
}

}  // namespace

std::vector<uint32_t> CompoNetIOSection::LegalLengths(CompoNetIOKeyword keyword, int category, int unit)
{
    const bool hasInfo = keyword == CIK_InputInfo ? CompoNetCategories::NeedsInput(category)
                                                  : CompoNetCategories::NeedsOutput(category);
    const LengthRule* rule = hasInfo ? FindLengthRule(category, unit) : nullptr;
    // The same cases in which CorrectLength gives "0".
    if (!rule)
        return {0};
    std::vector<uint32_t> lengths = {rule->alone};
    // Starting with alone and skipping it here keeps the list sorted and without duplicates. An
    // input info of category 4 in bits gives 2 and 4; a word slave in bytes gives 1, 2, 4 and so
    // on up to 32.
    for (uint32_t n = rule->from; n <= rule->to; n += rule->step)
        if (n != rule->alone)
            lengths.push_back(n);
    return lengths;
}

namespace {

// The device category as the file gives it in [CompoNet_Device], read without range test.
int CategoryInFile(const NewEDSParser& parser)
{
    std::string text;
    // A missing keyword, an empty field and, below, a text that is no number all count as not
    // specified.
    if (!parser.KeywordExists("CompoNet_Device", "Device_Category") ||
        !parser.GetField(0, "CompoNet_Device", "Device_Category", text) || text.empty())
        return CDC_NotSpecified;
    bool ok = true;
    uint32_t category = NumberParsing::ParseUInt32(text, ok);
    if (!ok)
        return CDC_NotSpecified;
    // A number such as 12 becomes 8, which is neither a word nor a bit slave. It stays apart from
    // not specified, so the user is not told that the category is missing when it is only out of
    // range.
    return category > static_cast<uint32_t>(CDC_Repeater) ? kNoInfoCategory : static_cast<int>(category);
}

}  // namespace

CompoNetIOSection::CompoNetIOSection(EDSDocument& document) : KeywordEntrySection(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindCompoNetIO, document);
    m_strSectionKeyword = "CompoNet_IO";
    // The comment behind the header starts 8 columns in, whatever the header's length.
    m_nHeaderStartColumn = 8;
}

std::unique_ptr<CompoNetIOEntry> CompoNetIOSection::MakeKeywordEntry()
{
    return std::make_unique<CompoNetIOEntry>();
}

bool CompoNetIOSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    auto entry = MakeKeywordEntry();
    const int category = CategoryInFile(*parser);
    GetKeywordComments(parser, m_strSectionKeyword, &entry->m_headerComments.before, &entry->m_headerComments.behind);
    bool read = ReadKeywords(parser, CIK_Count, [&](const KeywordRow& row, CompoNetIOKeyword keyword) {
        const std::string prefix = "[" + m_strSectionKeyword + "] - " + row.keyword;
        const RowFields& f = row.fields;
        CompoNetIOEntry::Info info = entry->InfoOf(keyword);
        // Set before the fields are looked at: a keyword without fields still counts as present,
        // with its unit unspecified and its length "0".
        info.present = 1;
        info.keywordComments = row.comments;
        if (f.GetCount() == 0)
            return true;
        if (f.GetCount() > 2)
            GetHost().ShowMessage(prefix + " - Too many fields. They will be removed.");
        info.unitComments = f.TakeComments(1);
        // The unit must be settled before the length. For a bit slave with unit 1 and length 4,
        // the unit becomes bits, and 4 is then legal; judged in bytes it would be replaced by 1.
        info.unit = ReadUnit(prefix, category, f.TakeText(1));
        if (f.GetCount() >= 2)
            info.lengthComments = f.TakeComments(2);
        info.length = CorrectLength(keyword, category, info.unit, f.TakeText(2));
        return true;
    });
    if (!read)
        return false;
    AddEntry(std::move(entry), nullptr);
    return true;
}

int32_t CompoNetIOSection::ReadUnit(const std::string& prefix, int category, const std::string& text)
{
    if (text.empty())
        return CLU_NotSpecified;
    auto deleted = [&](const char* reason) {
        GetHost().ShowMessage(prefix + " - Length Unit: " + reason);
        return CLU_NotSpecified;
    };
    bool ok = true;
    uint32_t unit = NumberParsing::ParseUInt32(text, ok);
    if (!ok)
        return deleted("Field value has wrong data type. It has been deleted.");
    if (unit > kLastUnit)
        return deleted("Field value is out of range (0-2). It has been deleted.");
    // Even a valid unit is dropped here, and CorrectLength sets the length to "0" for the same
    // reason.
    if (category == CDC_NotSpecified)
        return deleted("It has been deleted, as the Device_Category is not specified in [CompoNet_Device].");
    // Only bit slaves are forced to a unit; categories without infos keep the unit that was read.
    if (CompoNetCategories::IsBitSlave(category) && unit != CLU_Bits) {
        GetHost().ShowMessage(prefix + " - Length Unit: It has been set to 'bits', as only 'bits' is allowed for bit "
                                       "slaves.");
        return CLU_Bits;
    }
    return static_cast<int32_t>(unit);
}

std::string CompoNetIOSection::CorrectInputLength(int category, int unit, const std::string& length)
{
    return CorrectLength(CIK_InputInfo, category, unit, length);
}

std::string CompoNetIOSection::CorrectOutputLength(int category, int unit, const std::string& length)
{
    return CorrectLength(CIK_OutputInfo, category, unit, length);
}

std::string CompoNetIOSection::CorrectLength(CompoNetIOKeyword keyword, int category, int unit,
                                             const std::string& length)
{
    // These texts name the keyword in its own spelling, whatever the file wrote.
    const std::string prefix =
        "[" + m_strSectionKeyword + "] - " + CompoNetIOEntry::KeywordName(keyword) + " - Length: ";
    auto box = [&](const std::string& text) { GetHost().ShowMessage(prefix + text); };
    // Stays empty for a missing or unreadable text, which is not the same as a written 0.
    std::optional<uint32_t> n;
    if (length.empty()) {
        box("Field value is empty. It will be set to the minimum allowed value.");
    } else {
        bool ok = true;
        uint32_t value = NumberParsing::ParseUInt32(length, ok);
        if (ok)
            n = value;
        else
            box("Field value has wrong data type. It will be set to the minimum allowed value.");
    }
    // Where the result is "0" anyway, a box is shown only if a number above 0 is lost.
    const bool dropped = n && *n > 0;
    if (category == CDC_NotSpecified) {
        if (dropped)
            box("It is set to 0, as the Device_Category is not specified in [CompoNet_Device].");
        return "0";
    }
    const bool hasInfo =
        keyword == CIK_InputInfo ? CompoNetCategories::NeedsInput(category) : CompoNetCategories::NeedsOutput(category);
    if (!hasInfo) {
        if (dropped)
            box("Invalid field value. It is set to 0.");
        return "0";
    }
    // From here on the category has this info, so a missing rule means the unit is unspecified.
    const LengthRule* rule = FindLengthRule(category, unit);
    if (!rule) {
        if (dropped)
            box("It is set to 0, as the Length Unit is not specified.");
        return "0";
    }
    // The box for an empty or unreadable text was already shown above, so no second one follows.
    if (!n)
        return rule->replacement;
    if (rule->IsLegal(*n))
        return length;
    // For example, 3 bytes for a word slave is neither 1 nor an even number from 2 to 32, so it
    // becomes 1. The index into kUnitWords is in range, because rules exist only for units 0 to 2.
    box(fmt::sprintf("Invalid field value (%s %s). It is set to %s.", length, kUnitWords[static_cast<size_t>(unit)],
                     rule->replacement));
    return rule->replacement;
}

void CompoNetIOSection::WriteKeywords(TextWriter* file, const CompoNetIOEntry& entry)
{
    using KeywordLines::kCommentBehindColumn;
    using KeywordLines::kFieldIndent;
    // Input is written before output, whatever order the file had.
    for (CompoNetIOKeyword keyword : {CIK_InputInfo, CIK_OutputInfo}) {
        const CompoNetIOEntry::Info info = entry.InfoOf(keyword);
        // The present flag alone decides; unit and length of an absent info may still hold values,
        // which are not written.
        if (!info.present)
            continue;
        KeywordLines::WriteLine(file, info.keywordComments.before,
                                std::string("        ") + CompoNetIOEntry::KeywordName(keyword) + " =",
                                info.keywordComments.behind);
        // Written as a signed number, since an unspecified unit is -1.
        KeywordLines::WriteLine(file, info.unitComments.before, fmt::sprintf("                %i,", info.unit),
                                info.unitComments.behind, kFieldIndent, kCommentBehindColumn);
        KeywordLines::WriteLine(file, info.lengthComments.before, fmt::sprintf("                %s;", info.length),
                                info.lengthComments.behind, kFieldIndent, kCommentBehindColumn);
    }
}

std::unique_ptr<ItemState> CompoNetIOSection::SaveState() const
{
    return SaveItemState(*this);
}

void CompoNetIOSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
