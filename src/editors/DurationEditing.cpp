/*
 * Converts a duration between one integer and its texts, with a table row per type supplying
 * units, hex width and message. Init and the Edited methods parse a text through Check,
 * ParseDecimal or ParseHex and pass the value to Show, which rewrites the notations chosen by its
 * flags. m_bValid records whether an edit parsed, and FillIn depends on it. The decimal text acts
 * as the store between edits: FillIn reads the value back from it, so a successful edit of another
 * notation has to refresh it.
 */
#include "editors/DurationEditing.h"

#include "model/DateTimeValues.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <limits>

namespace {

// The texts of the messages are the program's own, "35m.47" and "4h0m." included.
constexpr DurationForm kForms[] = {
    {DurationType::TIME,
     "Edit TIME",
     "Formatted Notation (xxdyyhzzmaa.aaas):",
     5,
     {"d", "h", "m", ".", "s"},
     {3, 2, 2, 2, 3},
     {"d(ays)", "h(ours)", "m(inutes)", ".", "s(econds)"},
     8,
     "Please enter a valid TIME value:\n\nFormatted Notation: -24d20h31m23.648s to 24d20h31m23.647s\nDecimal "
     "Notation: -2147483648 to 2147483647\nHexadecimal Notation: 0x80000000 to 0x7FFFFFFF"},
    {DurationType::FTIME,
     "Edit FTIME",
     "Formatted Notation (xxmyy.yyyyyys):",
     3,
     {"m", ".", "s"},
     {3, 2, 6},
     {"m(inutes)", ".", "s(econds)"},
     8,
     "Please enter a valid FTIME value:\n\nFormatted Notation: -35m47.483648s to 35m.47.483647s\nDecimal Notation: "
     "-2147483648 to 2147483647\nHexadecimal Notation: 0x80000000 to 0x7FFFFFFF"},
    {DurationType::ITIME,
     "Edit ITIME",
     "Formatted Notation (xxsyyyms):",
     2,
     {"s", "ms"},
     {3, 3},
     {"s(econds)", "m(illi)s(econds)"},
     4,
     "Please enter a valid ITIME value:\n\nFormatted Notation: -32s768ms to 32s767ms\nDecimal Notation: -32768 to "
     "32767\nHexadecimal Notation: 0x8000 to 0x7FFF"},
    {DurationType::LTIME,
     "Edit LTIME",
     "Formatted Notation (aaaaaaaaadbbhccmdd.dddddds):",
     5,
     {"d", "h", "m", ".", "s"},
     {10, 2, 2, 2, 6},
     {"d(ays)", "h(ours)", "m(inutes)", ".", "s(econds)"},
     16,
     "Please enter a valid LTIME value:\n\nFormatted Notation: -106751991d4h0m54.775808s to "
     "106751991d4h0m.54.775807s\nDecimal Notation: -9223372036854775808 to 9223372036854775807\nHexadecimal "
     "Notation: 0x8000000000000000 to 0x7FFFFFFFFFFFFFFF"},
};

}  // namespace

const DurationForm& DurationForm::Of(DurationType type)
{
    // The enum value is the row index, so the rows of kForms have to stay in the order of
    // DurationType; TIME is 0 and LTIME is 3.
    return kForms[static_cast<int>(type)];
}

DurationEditing::DurationEditing(Host& host, DurationType type) : m_host(&host), m_pForm(&DurationForm::Of(type))
{
    m_fields.resize(static_cast<size_t>(m_pForm->fieldCount));
}

int64_t DurationEditing::Check(const std::string& text, bool& ok) const
{
    std::string message;
    switch (m_pForm->type) {
    case DurationType::TIME:
        return DateTimeValues::CheckTIME(text, ok, message);
    case DurationType::FTIME:
        return DateTimeValues::CheckFTIME(text, ok, message);
    case DurationType::ITIME:
        return DateTimeValues::CheckITIME(text, ok, message);
    case DurationType::LTIME:
        return DateTimeValues::CheckLTIME(text, ok, message);
    }
    return 0;
}

int64_t DurationEditing::ParseDecimal(const std::string& text, bool& ok) const
{
    if (m_pForm->type == DurationType::LTIME)
        return NumberParsing::ParseInt64(text, ok);
    // ITIME is read as 32 bits first and then held to 16, so 40000 parses but exceeds 32767 and
    // clears ok. A failed read returns 0.
    const int32_t value = NumberParsing::ParseInt32(text, ok);
    if (m_pForm->type == DurationType::ITIME &&
        (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()))
        ok = false;
    return ok ? value : 0;
}

int64_t DurationEditing::ParseHex(const std::string& text, bool& ok) const
{
    // The hex field carries no prefix, so it is added here for the parser; FillIn adds it again on
    // the way out.
    const std::string hex = "0x" + text;
    switch (m_pForm->type) {
    case DurationType::ITIME:
        // Four digits are the 16-bit pattern: 8000 is -32768.
        return NumberParsing::ParseInt16(hex, ok);
    case DurationType::LTIME:
        return NumberParsing::ParseInt64(hex, ok);
    default:
        return NumberParsing::ParseInt32(hex, ok);
    }
}

std::string DurationEditing::Formatted(int64_t value) const
{
    switch (m_pForm->type) {
    case DurationType::TIME:
        return DateTimeValues::FormatTIME(static_cast<int32_t>(value));
    case DurationType::FTIME:
        return DateTimeValues::FormatFTIME(static_cast<int32_t>(value));
    case DurationType::ITIME:
        return DateTimeValues::FormatITIME(static_cast<int32_t>(value));
    case DurationType::LTIME:
        return DateTimeValues::FormatLTIME(value);
    }
    return {};
}

std::string DurationEditing::DecimalText(int64_t value) const
{
    return fmt::format("{}", value);
}

std::string DurationEditing::HexText(int64_t value) const
{
    // The bit pattern of the type's width.
    const int bits = m_pForm->hexDigits * 4;
    // A shift of a 64-bit one by 64 is undefined in C++, so LTIME skips the mask. For ITIME the
    // mask is 0xFFFF: -1 becomes FFFF, and 5 is padded to 0005.
    const uint64_t pattern = bits == 64 ? static_cast<uint64_t>(value)
                                        : static_cast<uint64_t>(value) & ((uint64_t{1} << bits) - 1);
    return fmt::format("{:0{}X}", pattern, m_pForm->hexDigits);
}

void DurationEditing::Show(int64_t value, bool formatted, bool decimal, bool hex)
{
    if (formatted) {
        // Cut the formatted value at its unit letters, each searched behind the one before.
        const std::string text = ToUpper(Formatted(value));
        // For ITIME, 32S767MS gives 32 up to the S at index 2; the search then goes on from 3,
        // finds MS at 6 and cuts out 767. Both sides are in upper case so that letter case cannot
        // matter.
        size_t start = 0;
        for (int k = 0; k < m_pForm->fieldCount; ++k) {
            const std::string unit = ToUpper(m_pForm->units[k]);
            size_t at = text.find(unit, start);
            if (at == std::string::npos) {
                // A unit that is absent empties its field and leaves start alone, so later units
                // are still searched from the same place.
                m_fields[k].clear();
                continue;
            }
            m_fields[k] = text.substr(start, at - start);
            start = at + unit.size();
        }
    }
    if (decimal)
        m_strDecimal = DecimalText(value);
    if (hex)
        m_strHex = HexText(value);
}

void DurationEditing::Init()
{
    bool ok = true;
    int64_t value = Check(m_strValue, ok);
    if (!ok) {
        // A number as the value checks read one: ITIME as a 16-bit number, so 0x8000 is -32768.
        if (m_pForm->type == DurationType::ITIME)
            value = NumberParsing::ParseInt16(m_strValue, ok);
        else
            value = ParseDecimal(m_strValue, ok);
    }
    if (!ok) {
        for (std::string& field : m_fields)
            field.clear();
        m_strDecimal.clear();
        m_strHex.clear();
        m_bValid = false;
        return;
    }
    Show(value, true, true, true);
}

void DurationEditing::EditedFormatted()
{
    // Each field adds its unit even when it is empty, so ITIME fields 1 and 500 join to 1s500ms,
    // and an empty first field leaves a bare s for Check to judge.
    std::string joined;
    for (int k = 0; k < m_pForm->fieldCount; ++k)
        joined += m_fields[k] + m_pForm->units[k];
    bool ok = true;
    const int64_t value = Check(joined, ok);
    if (ok)
        Show(value, false, true, true);
    // After a failed parse the other notations keep their earlier texts, so this flag is what
    // tells FillIn that they no longer match the edit.
    m_bValid = ok;
}

void DurationEditing::EditedDecimal()
{
    bool ok = true;
    const int64_t value = ParseDecimal(m_strDecimal, ok);
    // ParseDecimal alone does not settle it: text that looks hexadecimal is refused in this field,
    // while Init lets such text through to the same parser.
    ok = ok && !LooksHexadecimal(m_strDecimal);
    if (ok)
        Show(value, true, false, true);
    m_bValid = ok;
}

void DurationEditing::EditedHex()
{
    bool ok = true;
    const int64_t value = ParseHex(m_strHex, ok);
    if (ok)
        Show(value, true, true, false);
    m_bValid = ok;
}

bool DurationEditing::FillIn(ValueNotation notation)
{
    bool ok = true;
    const int64_t value = ParseDecimal(m_strDecimal, ok);
    // A bad edit in the formatted or hex field leaves a decimal text that still parses, so the
    // earlier flag has to be part of the test. It stays false until an edit succeeds.
    m_bValid = m_bValid && ok;
    if (!m_bValid) {
        m_host->ShowMessage(m_pForm->message);
        return false;
    }
    switch (notation) {
    case ValueNotation::Formatted:
        m_strValue = Formatted(value);
        break;
    case ValueNotation::Decimal:
        m_strValue = DecimalText(value);
        break;
    case ValueNotation::Hex:
        m_strValue = "0x" + HexText(value);
        break;
    }
    return true;
}
