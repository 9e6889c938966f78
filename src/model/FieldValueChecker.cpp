#include "model/FieldValueChecker.h"

#include "model/FieldGlance.h"

#include "model/ByteScan.h"
#include "model/DataTypes.h"
#include "model/DateTimeValues.h"
#include "model/ErrorLogMessage.h"
#include "model/NumberParsing.h"
#include "model/PlainNumbers.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>

namespace {

constexpr int kValid = FieldValueChecker::kValid;

// Writes the one message of a check and hands back its severity.
int Report(std::string& message, const char* text, int severity = ES_Error)
{
    message = text;
    return severity;
}

// ---------------------------------------------------------------------------------------
// Integers

enum class IntegerParser { UInt32, Int32, Int64, UInt64 };

// How a parsed integer is held against the type's range.
enum class IntegerRange {
    None,         // the parser's own range is the type's range
    UnsignedMax,  // at most `max`
    SignedWidth,  // decimal within the signed range of `bits`, "0x" text within its unsigned pattern
    NoMinus,      // the parser reads "-1" as a bit pattern; the type has no sign
};

struct IntegerRule {
    CheckTypeCode type;
    IntegerParser parser;
    bool refusesBinary;
    IntegerRange range;
    uint64_t max;  // UnsignedMax: the largest value; SignedWidth: the width in bits
    const char* wrongType;
    const char* outOfRange;     // for SignedWidth: the decimal text's message
    const char* hexOutOfRange;  // SignedWidth only
};

constexpr std::array<IntegerRule, 14> kIntegerRules = {{
    {CipType::kBOOL, IntegerParser::UInt32, true, IntegerRange::UnsignedMax, 1,
     "Field value has wrong data type (0 to 1 or 0x0 to 0x1).", "Field value is out of range (0-1).", nullptr},
    {CipType::kSINT, IntegerParser::Int32, false, IntegerRange::SignedWidth, 8,
     "Field value has wrong data type (-128 to 127 or 0x80 to 0x7F).", "Field value is out of range (-128 to 127).",
     "Field value is out of range (0x80 to 0x7F)."},
    {CipType::kINT, IntegerParser::Int32, false, IntegerRange::SignedWidth, 16,
     "Field value has wrong data type (-32768 to 32767 or 0x8000 to 0x7FFF).",
     "Field value is out of range (-32768 to 32767).", "Field value is out of range (0x8000 to 0x7FFF)."},
    {CipType::kDINT, IntegerParser::Int32, false, IntegerRange::None, 0,
     "Field value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to 0x7FFFFFFF).", nullptr, nullptr},
    {CipType::kSTIME, IntegerParser::Int32, false, IntegerRange::None, 0,
     "Field value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to 0x7FFFFFFF).", nullptr, nullptr},
    {CipType::kLINT, IntegerParser::Int64, false, IntegerRange::None, 0,
     "Field value has wrong data type (-9223372036854775808 to 9223372036854775807 or 0x8000000000000000 to "
     "0x7FFFFFFFFFFFFFFF).",
     nullptr, nullptr},
    {CipType::kUSINT, IntegerParser::UInt32, true, IntegerRange::UnsignedMax, 255,
     "Field value has wrong data type (0 to 255 or 0x0 to 0xFF).", "Field value is out of range (0-255).", nullptr},
    {CipType::kUINT, IntegerParser::UInt32, true, IntegerRange::UnsignedMax, 65535,
     "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).", "Field value is out of range (0-65535).",
     nullptr},
    {CipType::kUDINT, IntegerParser::UInt32, true, IntegerRange::None, 0,
     "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF).", nullptr, nullptr},
    {CipType::kULINT, IntegerParser::UInt64, true, IntegerRange::NoMinus, 0,
     "Field value has wrong data type (0-18446744073709551615 or 0x0 to 0xFFFFFFFFFFFFFFFF).",
     "Field value is out of range (0-18446744073709551615).", nullptr},
    {CipType::kBYTE, IntegerParser::UInt32, false, IntegerRange::UnsignedMax, 255, "Field value has wrong data type (0-255).",
     "Field value is out of range (0-255).", nullptr},
    {CipType::kWORD, IntegerParser::UInt32, false, IntegerRange::UnsignedMax, 65535,
     "Field value has wrong data type (0-65535).", "Field value is out of range (0-65535).", nullptr},
    {CipType::kDWORD, IntegerParser::UInt32, false, IntegerRange::None, 0, "Field value has wrong data type (0-4294967295).",
     nullptr, nullptr},
    {CipType::kLWORD, IntegerParser::UInt64, false, IntegerRange::NoMinus, 0,
     "Field value has wrong data type (0-18446744073709551615).",
     "Field value is out of range (0-18446744073709551615).", nullptr},
}};

// The small integer of the port routing capabilities.
constexpr IntegerRule kSmallIntegerRule = {0xF5, IntegerParser::UInt32, false, IntegerRange::UnsignedMax, 127,
                                           "Field value has wrong data type (0-127).",
                                           "Field value is out of range (0-127).", nullptr};

// The rule of each type code, or null. Every numeric field asks, so the answer is a lookup.
using IntegerRuleIndex = std::array<const IntegerRule*, 256>;

constexpr IntegerRuleIndex MakeIntegerRuleIndex()
{
    IntegerRuleIndex index{};
    for (const IntegerRule& rule : kIntegerRules)
        index[static_cast<size_t>(rule.type)] = &rule;
    index[static_cast<size_t>(kSmallIntegerRule.type)] = &kSmallIntegerRule;
    return index;
}

constexpr IntegerRuleIndex kIntegerRuleIndex = MakeIntegerRuleIndex();

const IntegerRule* FindIntegerRule(CheckTypeCode type)
{
    const auto at = static_cast<size_t>(type);
    return type >= 0 && at < kIntegerRuleIndex.size() ? kIntegerRuleIndex[at] : nullptr;
}

bool HasPrefix(std::string_view text, char lower)
{
    return text.size() >= 2 && text[0] == '0' && (text[1] == lower || text[1] == ToUpperAscii(lower));
}

// The parsed value as the range tests see it: the unsigned parsers' result, or the signed
// parsers' result widened with its sign.
struct ParsedInteger {
    bool ok = true;
    uint64_t bits = 0;
    int64_t value = 0;
};

ParsedInteger ParseInteger(IntegerParser parser, std::string_view text)
{
    ParsedInteger result;
    switch (parser) {
    case IntegerParser::UInt32:
        result.bits = NumberParsing::ParseUInt32(text, result.ok);
        result.value = static_cast<int64_t>(result.bits);
        break;
    case IntegerParser::UInt64:
        result.bits = NumberParsing::ParseUInt64(text, result.ok);
        result.value = static_cast<int64_t>(result.bits);
        break;
    case IntegerParser::Int32: {
        int32_t value = NumberParsing::ParseInt32(text, result.ok);
        result.value = value;
        result.bits = static_cast<uint32_t>(value);
        break;
    }
    case IntegerParser::Int64:
        result.value = NumberParsing::ParseInt64(text, result.ok);
        result.bits = static_cast<uint64_t>(result.value);
        break;
    }
    return result;
}

int CheckInteger(const IntegerRule& rule, std::string_view text, std::string& message, uint64_t* number)
{
    // An empty number is 0, which every integer type holds.
    if (text.empty())
        return kValid;
    // A plain number reads the same with every parser, and nearly every number is one.
    ParsedInteger parsed;
    if (uint32_t plain = 0; PlainNumbers::Read(text, plain)) {
        parsed.bits = plain;
        parsed.value = plain;
    } else {
        parsed = ParseInteger(rule.parser, text);
    }
    if (number)
        *number = static_cast<uint64_t>(parsed.value);
    if (!parsed.ok)
        return Report(message, rule.wrongType);
    if (rule.range == IntegerRange::NoMinus && !text.empty() && text[0] == '-')
        return Report(message, rule.outOfRange);
    if (rule.refusesBinary && HasPrefix(text, 'b'))
        return Report(message, rule.wrongType);
    switch (rule.range) {
    case IntegerRange::UnsignedMax:
        if (parsed.bits > rule.max)
            return Report(message, rule.outOfRange);
        break;
    case IntegerRange::SignedWidth: {
        // "0x" text is the type's bit pattern, decimal text its signed value.
        if (HasPrefix(text, 'x'))
            return parsed.bits >> rule.max ? Report(message, rule.hexOutOfRange) : kValid;
        int64_t half = int64_t{1} << (rule.max - 1);
        if (parsed.value < -half || parsed.value >= half)
            return Report(message, rule.outOfRange);
        break;
    }
    case IntegerRange::None:
    case IntegerRange::NoMinus:
        break;
    }
    return kValid;
}

// ---------------------------------------------------------------------------------------
// Engineering units

constexpr const char* kEngUnitWrongType = "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).";
constexpr const char* kEngUnitOutOfRange = "Field value is out of range (0-65535).";
constexpr const char* kEngUnitSemi =
    "Specified Engineering Unit is reserved to prevent overlap with the SEMI Standard.";
constexpr const char* kEngUnitVendor = "Specified Engineering Unit is reserved for vendor specific enumerations.";
constexpr const char* kEngUnitFuture = "Specified Engineering Unit is reserved for future standardization.";

// The assigned unit codes of each group of 256 from 0x1000 to 0x2FFF run from the group's
// first code up to (not including) this low byte; the rest of the group is reserved.
constexpr uint16_t kFirstEngUnitGroup = 0x10;
constexpr std::array<uint8_t, 32> kFirstReservedEngUnitLowByte = {
    0x08, 0x0A, 0x08, 0x0E, 0x15, 0x05, 0x02, 0x06,  // 0x10 - 0x17
    0x07, 0x07, 0x08, 0x06, 0x0B, 0x11, 0x05, 0x12,  // 0x18 - 0x1F
    0x07, 0x02, 0x11, 0x05, 0x03, 0x07, 0x0F, 0x08,  // 0x20 - 0x27
    0x0A, 0x08, 0x09, 0x08, 0x03, 0x0A, 0x0E, 0x13,  // 0x28 - 0x2F
};

bool IsEngUnitReservedForStandard(uint32_t code)
{
    if (code >= 0x3000 || code == 0x2E00 || code == 0x2F00)
        return true;
    uint32_t group = code >> 8;
    uint32_t lowByte = code & 0xFF;
    return lowByte >= kFirstReservedEngUnitLowByte[group - kFirstEngUnitGroup];
}

int CheckEngUnit(std::string_view text, std::string& message)
{
    bool ok = true;
    uint32_t code = NumberParsing::ParseUInt32(text, ok);
    if (!ok || HasPrefix(text, 'b'))
        return Report(message, kEngUnitWrongType);
    if (code > 0xFFFF)
        return Report(message, kEngUnitOutOfRange);
    if (code < 0x800)
        return Report(message, kEngUnitSemi, ES_Warning);
    if (code < 0x1000)
        return Report(message, kEngUnitVendor, ES_Warning);
    if (IsEngUnitReservedForStandard(code))
        return Report(message, kEngUnitFuture, ES_Warning);
    return kValid;
}

// ---------------------------------------------------------------------------------------
// Reals. The texts are 8-bit Windows-1252 like every text of the program: "\xB1" is the
// plus-minus sign.

struct RealRule {
    int size;  // the type's width picks its rule
    double (*parse)(std::string_view, bool&);
    double largest;
    const char* wrongType;
    const char* outOfRange;
};

constexpr RealRule kRealRule = {
    4, NumberParsing::ParseReal, FLT_MAX,
    "Field value has wrong data type (-16777216 to 16777216, 0.0 to \xB1"
    "999999999999999.9 (16 digits) or -3.4028234663E+38 to 3.4028234663E+38).",
    "Field value is out of range (\xB1"
    "3.4028234663E+38).",
};

constexpr RealRule kLRealRule = {
    8, NumberParsing::ParseLReal, DBL_MAX,
    "Field value has wrong data type (-9007199254740992 to 9007199254740992, 0.0 to \xB1"
    "999999999999999.9 (16 digits) or -1.797693134862315E+308 to 1.797693134862315E+308).",
    "Field value is out of range (\xB1"
    "1.797693134862315E+308).",
};

int CheckReal(const RealRule& rule, std::string_view text, std::string& message)
{
    bool ok = true;
    double value = rule.parse(text, ok);
    if (!ok)
        return Report(message, rule.wrongType);
    if (value > rule.largest || value < -rule.largest)
        return Report(message, rule.outOfRange);
    return kValid;
}

// ---------------------------------------------------------------------------------------
// CIP dates and times: a number, or the readable text form of the type

constexpr const char* kDateOutOfRange = "Field value is out of range (0 to 65535 or 0x0 to 0xFFFF).";
constexpr const char* kTimeOfDayOutOfRange = "Field value is out of range (0 to 86399999 or 0x0 to 0x05265BFF).";

// Numbers of DATE and TIME_OF_DAY are read unsigned, so a negative one is out of range.
int CheckDayNumberOrText(std::string_view text, uint32_t max, const char* outOfRange,
                         uint32_t (*checkText)(std::string_view, bool&, std::string&), std::string& message)
{
    bool ok = true;
    uint32_t number = static_cast<uint32_t>(NumberParsing::ParseInt32(text, ok));
    if (ok)
        return number <= max ? kValid : Report(message, outOfRange);
    checkText(text, ok, message);
    return ok ? kValid : ES_Error;
}

// Durations of any number within the parser's range are valid.
template <typename Number, typename Parsed>
int CheckDurationNumberOrText(std::string_view text, Parsed (*parse)(std::string_view, bool&),
                              Number (*checkText)(std::string_view, bool&, std::string&), std::string& message)
{
    bool ok = true;
    parse(text, ok);
    if (ok)
        return kValid;
    checkText(text, ok, message);
    return ok ? kValid : ES_Error;
}

int CheckDateAndTimeField(std::string_view text, std::string& message)
{
    if (ReplaceAll(text, " ", "") == "{,}")
        return Report(message, DateTimeValues::kDateAndTimeOutOfRangeMessage);
    bool ok = true;
    uint32_t date = 0;
    uint32_t timeOfDay = 0;
    // The pair check holds the pair to the ranges of DATE and TIME_OF_DAY itself.
    DateTimeValues::CheckDateAndTimeStruct(text, ok, message, date, timeOfDay);
    if (ok)
        return kValid;
    std::string pairMessage = message;
    DateTimeValues::CheckDateAndTime(text, ok, message, date, timeOfDay);
    if (ok)
        return kValid;
    message = pairMessage + " OR: " + message;
    return ES_Error;
}

// ---------------------------------------------------------------------------------------
// Strings

// The letters that may follow a backslash in a string escape sequence (a backslash itself is
// one too, taken in pairs from the left).
constexpr std::string_view kStringEscapeLetters = "ntvbrfa?0\"'xu";

constexpr bool IsStringType(CheckTypeCode type)
{
    const TypeNotation notation = DataTypeOfCipCode(type).notation;
    return notation == TypeNotation::String || notation == TypeNotation::String2;
}


} // namespace

// The glance of each type, from the same rules as the full checks: a plain number (no sign, no
// blank, at most 2^31 - 1) passes an integer check when it is within the type's own range, and
// within the signed range of a narrow signed type also as "0x" text, whose full range is wider.
constinit const std::array<uint32_t, 256> FieldGlance::kLimits = [] {
    std::array<uint32_t, 256> limits{};
    for (int type = 0; type < 256; ++type) {
        if (IsStringType(type)) {
            limits[static_cast<size_t>(type)] = FieldGlance::kString;
            continue;
        }
        const IntegerRule* rule = kIntegerRuleIndex[static_cast<size_t>(type)];
        if (!rule)
            continue;
        uint64_t limit = 0x7FFFFFFF;
        if (rule->range == IntegerRange::UnsignedMax)
            limit = rule->max;
        else if (rule->range == IntegerRange::SignedWidth)
            limit = (uint64_t{1} << (rule->max - 1)) - 1;
        limits[static_cast<size_t>(type)] = static_cast<uint32_t>(limit);
    }
    return limits;
}();

namespace {

constexpr const char* kLoneBackslash = "Do not use \\ as a simple character, but only in String Escape Sequences.";
// A string is written between quotes on its lines, and a line break between quotes does not
// read back: only a form can have put one there.
constexpr const char* kLineBreakInString = "Invalid Field Value. It cannot be written as read.";

// The place of the first byte below a blank or of DEL, npos for none. One branchless pass: the
// texts are short, and the compiler turns it into block compares.
size_t FirstControlCharacter(std::string_view text)
{
    unsigned found = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        found |= static_cast<unsigned>(byte < 0x20) | static_cast<unsigned>(byte == 0x7F);
    }
    if (found == 0)
        return std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return i;
    }
    return std::string_view::npos;
}

std::string ControlCharacterWarning(char c)
{
    const auto byte = static_cast<unsigned>(static_cast<unsigned char>(c));
    const std::string name = byte == 0x09 ? "TAB (0x09)" : fmt::format("the control character 0x{:02X}", byte);
    return "Do not use " + name + " as a simple character, but only in String Escape Sequences.";
}

// One pass from the left: a backslash begins a sequence with the byte after it; one that has
// no byte of a sequence after it stands alone, and so does the one of a \x without a hexadecimal
// digit after it.
int CheckString(std::string_view text, std::string& message)
{
    // Nearly every string holds none of them: one look tells.
    const size_t control = FirstControlCharacter(text);
    if (control == std::string_view::npos && !ByteScan::HoldsAny<'\\'>(text))
        return kValid;
    if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos)
        return Report(message, kLineBreakInString);
    // A TAB pasted into a form stays the user's text, but no reader of the file expects it.
    if (control != std::string_view::npos) {
        message = ControlCharacterWarning(text[control]);
        return ES_Warning;
    }
    for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
        bool escape = at + 1 < text.size() &&
                      (text[at + 1] == '\\' || kStringEscapeLetters.find(text[at + 1]) != std::string_view::npos);
        if (escape && text[at + 1] == 'x')
            escape = at + 2 < text.size() && NumberParsing::HexDigitValue(text[at + 2]) >= 0;
        if (!escape)
            return Report(message, kLoneBackslash, ES_Warning);
    }
    return kValid;
}

constexpr const char* kCannotCheck = "Field value cannot be checked by this version of TARNO.";

// ---------------------------------------------------------------------------------------
// Base64

// The 64 characters of the alphabet: letters, digits, "+" and "/".
bool IsBase64Character(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '+' || c == '/';
}

constexpr const char* kBase64Length =
    "The encoded data is invalid. It does not consist of a multiple of 4 characters.";
constexpr const char* kBase64Characters = "The encoded data is invalid. It includes illegal characters.";

// The length of the run of alphabet characters that text begins with, in whole blocks of
// sixteen: an icon's data runs to many thousands of characters, looked at sixteen at a time.
// The bytes from the length on are left to the byte-by-byte look.
size_t Base64BlocksAtStart(std::string_view text)
{
    size_t at = 0;
#if defined(__SSE2__)
    const auto within = [](__m128i bytes, char first, char last) {
        // Signed comparison: bytes above 0x7F are below every character of the alphabet.
        return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(first - 1))),
                             _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(last + 1))));
    };
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        __m128i valid = _mm_or_si128(within(bytes, 'A', 'Z'), within(bytes, 'a', 'z'));
        valid = _mm_or_si128(valid, within(bytes, '0', '9'));
        valid = _mm_or_si128(valid, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')));
        valid = _mm_or_si128(valid, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('/')));
        if (_mm_movemask_epi8(valid) != 0xFFFF)
            break;
    }
#endif
    return at;
}

int CheckBase64(std::string_view text, std::string& message)
{
    if (text.size() % 4 != 0)
        return Report(message, kBase64Length);
    for (size_t i = Base64BlocksAtStart(text); i < text.size(); ++i) {
        if (IsBase64Character(text[i]))
            continue;
        // Padding: one or two "=" that end the text.
        if (text[i] == '=' && text.back() == '=' && i + 2 >= text.size())
            return kValid;
        return Report(message, kBase64Characters);
    }
    return kValid;
}

// ---------------------------------------------------------------------------------------
// The dates, times, revisions and network update times of the program's own sections

constexpr const char* kFileDateForm = "Field value is invalid. It must be mm-dd-yy or mm-dd-yyyy.";
constexpr const char* kFileDateMonth = "Field value is invalid (mm = 01 through 12).";
constexpr const char* kFileDateShortYear = "Field value is invalid (yy = 94 through 99).";
constexpr const char* kFileDateLongYear = "Field value is invalid (yyyy = 1994 through 9999).";
constexpr const char* kFileDateDay = "Field value is invalid (dd = 01 through 31 (depending upon the month and year)).";
constexpr const char* kFileDateFourDigits = "Four digit year is recommended.";

// Reads the decimal digits of a part at a fixed position.
uint32_t ReadPart(std::string_view text, size_t at, size_t length, bool& ok)
{
    return NumberParsing::ParseUDecimal(text.substr(at, length), ok);
}

int CheckFileDate(std::string_view text, std::string& message)
{
    const bool shortYear = text.size() == 8;
    if (!shortYear && text.size() != 10)
        return Report(message, kFileDateForm);
    if (DateTimeValues::ContainsBlank(text))
        return Report(message, DateTimeValues::kNoSpacesMessage);
    if (text[2] != '-' || text[5] != '-')
        return Report(message, kFileDateForm);
    bool ok = true;
    uint32_t month = ReadPart(text, 0, 2, ok);
    if (!ok || month < 1 || month > 12)
        return Report(message, kFileDateMonth);
    uint32_t year = ReadPart(text, 6, shortYear ? 2 : 4, ok);
    if (shortYear && (!ok || year < 94 || year > 99))
        return Report(message, kFileDateShortYear);
    if (!shortYear && (!ok || year < 1994))
        return Report(message, kFileDateLongYear);
    uint32_t day = ReadPart(text, 3, 2, ok);
    uint32_t fullYear = shortYear ? 1900 + year : year;
    if (!ok || day < 1 || day > DateTimeValues::DaysInMonth(fullYear, month))
        return Report(message, kFileDateDay);
    if (!shortYear)
        return kValid;
    return Report(message, kFileDateFourDigits, ES_Warning);
}

constexpr const char* kFileTimeForm = "Field value is invalid. It must be hh:mm:ss.";
constexpr const char* kFileTimeHours = "Field value is invalid (hh = 00 through 23).";
constexpr const char* kFileTimeMinutes = "Field value is invalid (mm = 00 through 59).";
constexpr const char* kFileTimeSeconds = "Field value is invalid (ss = 00 through 59).";

int CheckFileTime(std::string_view text, std::string& message)
{
    if (text.size() != 8)
        return Report(message, kFileTimeForm);
    if (DateTimeValues::ContainsBlank(text))
        return Report(message, DateTimeValues::kNoSpacesMessage);
    if (text[2] != ':' || text[5] != ':')
        return Report(message, kFileTimeForm);
    struct Part {
        size_t at;
        uint32_t max;
        const char* message;
    };
    constexpr Part parts[] = {{0, 23, kFileTimeHours}, {3, 59, kFileTimeMinutes}, {6, 59, kFileTimeSeconds}};
    for (const Part& part : parts) {
        bool ok = true;
        uint32_t value = ReadPart(text, part.at, 2, ok);
        if (!ok || value > part.max)
            return Report(message, part.message);
    }
    return kValid;
}

constexpr const char* kRevisionNonNumeric = "Revision contains non-numeric characters.";
constexpr const char* kMajorRevisionMissing = "Major Revision is missing.";
constexpr const char* kMinorRevisionMissing = "Minor Revision is missing.";
constexpr const char* kMajorRevisionInvalid = "Major Revision is invalid.";
constexpr const char* kMajorRevisionRange = "Major Revision is out of range (0 to 255).";
constexpr const char* kMinorRevisionInvalid = "Minor Revision is invalid.";
constexpr const char* kMinorRevisionRange = "Minor Revision is out of range (0 to 255).";
constexpr const char* kRevisionZero = "Revision 0.0 is not allowed.";

int CheckRevision(std::string_view text, std::string& message)
{
    if (!ContainsOnly(0, text, "."))
        return Report(message, kRevisionNonNumeric);
    size_t point = text.find('.');
    if (point == std::string_view::npos)
        return Report(message, kMinorRevisionMissing);
    if (point == 0)
        return Report(message, kMajorRevisionMissing);
    if (point == text.size() - 1)
        return Report(message, kMinorRevisionMissing);
    bool ok = true;
    uint32_t major = NumberParsing::ParseUDecimal(text.substr(0, point), ok);
    if (!ok)
        return Report(message, kMajorRevisionInvalid);
    if (major > 255)
        return Report(message, kMajorRevisionRange);
    uint32_t minor = NumberParsing::ParseUDecimal(text.substr(point + 1), ok);
    if (!ok)
        return Report(message, kMinorRevisionInvalid);
    if (minor > 255)
        return Report(message, kMinorRevisionRange);
    if (major == 0 && minor == 0)
        return Report(message, kRevisionZero);
    return kValid;
}

constexpr const char* kNutWrongType = "Field value has wrong data type.";
constexpr const char* kNutNonNumeric = "NUT contains non-numeric characters.";
constexpr const char* kNutOutOfRange = "NUT is out of range (2.00 to 100.00).";
constexpr const char* kNutFraction = "NUT is invalid (2.xx to 100.xx).";
constexpr const char* kNutInvalid = "NUT is invalid.";

int CheckNetworkUpdateTime(std::string_view text, std::string& message)
{
    size_t point = text.find('.');
    if (point != std::string_view::npos && text.find('.', point + 1) != std::string_view::npos)
        return Report(message, kNutWrongType);
    if (!ContainsOnly(0, text, "."))
        return Report(message, kNutNonNumeric);
    if (point == 0)
        return Report(message, kNutOutOfRange);
    std::string padded(text);
    if (point == std::string_view::npos) {
        point = padded.size();
        padded += ".00";
    }
    size_t fractionDigits = padded.size() - point - 1;
    if (fractionDigits > 2)
        return Report(message, kNutFraction);
    padded.append(2 - fractionDigits, '0');
    bool ok = true;
    uint32_t whole = NumberParsing::ParseUDecimal(padded.substr(0, point), ok);
    if (!ok)
        return Report(message, kNutInvalid);
    if (whole < 2 || whole > 100 || (whole == 100 && padded != "100.00"))
        return Report(message, kNutOutOfRange);
    return kValid;
}

constexpr const char* kHexPairCount =
    "The number of hexadecimal pairs (separated by spaces) shall range between 1 and 16.";
constexpr const char* kHexPairForm =
    "Field value shall be represented as groups of two adjacent hexadecimal characters separated by spaces.";

bool IsHexPairAt(std::string_view text, size_t at)
{
    return at + 2 <= text.size() && NumberParsing::HexDigitValue(text[at]) >= 0 &&
           NumberParsing::HexDigitValue(text[at + 1]) >= 0;
}

} // namespace

bool FieldGlance::PassesGiven(std::string_view text, CheckTypeCode type, uint64_t* number)
{
    const auto at = static_cast<size_t>(type);
    if (type < 0 || at >= kLimits.size())
        return false;
    const uint32_t limit = kLimits[at];
    uint32_t value = 0;
    if (limit == 0)
        return false;
    if (limit == kString) {
        // A line break is a control character too; any of them gets the full check's warning.
        if (ByteScan::HoldsAny<'\\'>(text) || FirstControlCharacter(text) != std::string_view::npos)
            return false;
    } else if (!PlainNumbers::Read(text, value) || value > limit) {
        return false;
    }
    if (number)
        *number = value;
    return true;
}

bool FieldValueChecker::TakesEmptyText(CheckTypeCode type)
{
    const auto at = static_cast<size_t>(type);
    return type >= 0 && at < FieldGlance::kLimits.size() && FieldGlance::kLimits[at] != 0;
}

void FieldValueChecker::CheckHexPairs(std::string_view text, bool& ok, std::string& message)
{
    ok = true;
    message.clear();
    if (text.size() < 2 || text.size() > 47) {
        ok = false;
        message = kHexPairCount;
        return;
    }
    for (size_t at = 0;; at += 3) {
        if (!IsHexPairAt(text, at))
            break;
        size_t end = at + 2;
        if (end == text.size())
            return;
        if (text[end] != ' ')
            break;
    }
    ok = false;
    message = kHexPairForm;
}

namespace {

// The types other than integers and strings, which few fields have: apart, so that the
// checks of the many integer and string fields stay short.
[[gnu::noinline]] int CheckOtherType(std::string_view value, CheckTypeCode type, std::string& message)
{
    // Base64 data and hexadecimal pairs are judged as they stand; numbers, dates, times,
    // revisions and update times ignore white space around them.
    switch (type) {
    case 0xF4: { // hexadecimal byte pairs
        bool ok = true;
        FieldValueChecker::CheckHexPairs(value, ok, message);
        return ok ? kValid : ES_Error;
    }
    case 0xFF: // base64
        return CheckBase64(value, message);
    default:
        break;
    }
    const std::string_view text = TrimView(value);
    const DataTypeRow& dataType = DataTypeOfCipCode(type);
    switch (dataType.notation) {
    case TypeNotation::Real:
        return CheckReal(dataType.fixedSize == kRealRule.size ? kRealRule : kLRealRule, text, message);
    case TypeNotation::Date:
        return CheckDayNumberOrText(text, DateTimeValues::kLastDate, kDateOutOfRange, DateTimeValues::CheckDate,
                                    message);
    case TypeNotation::TimeOfDay:
        return CheckDayNumberOrText(text, DateTimeValues::kLastTimeOfDay, kTimeOfDayOutOfRange,
                                    DateTimeValues::CheckTimeOfDay, message);
    case TypeNotation::DateAndTime:
        return CheckDateAndTimeField(text, message);
    case TypeNotation::FTime:
        return CheckDurationNumberOrText(text, NumberParsing::ParseInt32, DateTimeValues::CheckFTIME, message);
    case TypeNotation::LTime:
        return CheckDurationNumberOrText(text, NumberParsing::ParseInt64, DateTimeValues::CheckLTIME, message);
    case TypeNotation::ITime:
        return CheckDurationNumberOrText(text, NumberParsing::ParseInt16, DateTimeValues::CheckITIME, message);
    case TypeNotation::Time:
        return CheckDurationNumberOrText(text, NumberParsing::ParseInt32, DateTimeValues::CheckTIME, message);
    case TypeNotation::EngUnit:
        return CheckEngUnit(text, message);
    case TypeNotation::StringI: // its values have their own check
        return kValid;
    default:
        break;
    }
    switch (type) {
    case 0xF0: // date of [File]
        return CheckFileDate(text, message);
    case 0xF1: // time of [File]
        return CheckFileTime(text, message);
    case 0xF2: // revision "major.minor"
        return CheckRevision(text, message);
    case 0xF3: // network update time
        return CheckNetworkUpdateTime(text, message);
    default:
        return Report(message, kCannotCheck, ES_Warning);
    }
}

} // namespace

int FieldValueChecker::CheckFieldValue(std::string_view value, CheckTypeCode type, std::string& message,
                                       uint64_t* number)
{
    if (number)
        *number = 0;
    message.clear();
    // Integers ignore white space around them; strings are judged as they stand.
    if (const IntegerRule* rule = FindIntegerRule(type))
        return CheckInteger(*rule, PlainNumbers::Trimmed(value), message, number);
    if (IsStringType(type))
        return CheckString(value, message);
    return CheckOtherType(value, type, message);
}
