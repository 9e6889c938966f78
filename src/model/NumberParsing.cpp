#include "model/NumberParsing.h"

#include "model/DataTypes.h"

#include "model/PlainNumbers.h"
#include "model/TextUtil.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Words that stand for a real value that has no digits; they are valid wherever a real is.
constexpr std::array<std::string_view, 5> kRealSpecialWords = {
    "QUIET-NAN", "SIGNAL-NAN", "INFINITY", "+INFINITY", "-INFINITY",
};

bool IsRealSpecialWord(std::string_view upperText)
{
    for (std::string_view word : kRealSpecialWords)
        if (upperText == word)
            return true;
    return false;
}

// Writes the failure into ok and hands back the 0 that every failed parse returns.
template <typename T>
T Fail(bool& ok)
{
    ok = false;
    return T{};
}

// Reads decimal digits into T. The value grows away from zero in the direction of the sign,
// so the most negative value of a signed type is reached without passing through an
// overflow, and nothing beyond the limit of T is accepted.
template <typename T>
T ParseDecimalDigits(std::string_view digits, bool negative, bool& ok)
{
    // The limit of T is its tens and its last digit: value * 10 +- digit passes it when value
    // is beyond the tens, or at them with a larger last digit.
    constexpr T kMaxTens = std::numeric_limits<T>::max() / 10;
    constexpr int kMaxLastDigit = static_cast<int>(std::numeric_limits<T>::max() % 10);
    constexpr T kMinTens = std::numeric_limits<T>::min() / 10;
    constexpr int kMinLastDigit = -static_cast<int>(std::numeric_limits<T>::min() % 10);
    T value = 0;
    for (char c : digits) {
        int digit = NumberParsing::DecimalDigitValue(c);
        if (digit < 0)
            return Fail<T>(ok);
        if (negative) {
            if (value < kMinTens || (value == kMinTens && digit > kMinLastDigit))
                return Fail<T>(ok);
            value = static_cast<T>(value * 10 - digit);
        } else {
            if (value > kMaxTens || (value == kMaxTens && digit > kMaxLastDigit))
                return Fail<T>(ok);
            value = static_cast<T>(value * 10 + digit);
        }
    }
    return value;
}

// Reads hexadecimal (4 bits a digit) or binary (1 bit a digit) digits as a bit pattern of
// `width` bits. Leading zeros cost nothing; a significant digit that does not fit fails.
uint64_t ParsePatternDigits(std::string_view digits, int bitsPerDigit, int width, bool& ok)
{
    uint64_t value = 0;
    int usedBits = 0;
    for (char c : digits) {
        int digit = bitsPerDigit == 4 ? NumberParsing::HexDigitValue(c) : NumberParsing::BinaryDigitValue(c);
        if (digit < 0)
            return Fail<uint64_t>(ok);
        if (value == 0 && digit == 0)
            continue;
        usedBits += bitsPerDigit;
        if (usedBits > width)
            return Fail<uint64_t>(ok);
        value = (value << bitsPerDigit) | static_cast<uint64_t>(digit);
    }
    return value;
}

bool HasPrefixNoCase(std::string_view text, char letter)
{
    return text.size() >= 2 && text[0] == '0' && ToUpperAscii(text[1]) == letter;
}

// The shared path of the signed parsers: "-" and decimal digits, decimal digits, or "0x"
// and a bit pattern of the type's width read as two's complement.
template <typename T>
T ParseSigned(std::string_view input, bool& ok)
{
    using Unsigned = std::make_unsigned_t<T>;
    ok = true;
    const std::string_view view = PlainNumbers::Trimmed(input);
    if (view.empty())
        return 0;
    // A plain number is positive and within 31 bits; a narrower type reads it fully.
    if constexpr (sizeof(T) >= 4) {
        uint32_t plain = 0;
        if (PlainNumbers::Read(view, plain))
            return static_cast<T>(plain);
    }
    if (view[0] == '-')
        return ParseDecimalDigits<T>(view.substr(1), true, ok);
    if (HasPrefixNoCase(view, 'X')) {
        uint64_t pattern = ParsePatternDigits(view.substr(2), 4, sizeof(T) * 8, ok);
        return ok ? static_cast<T>(static_cast<Unsigned>(pattern)) : T{};
    }
    return ParseDecimalDigits<T>(view, false, ok);
}

// The shared path of the unsigned parsers that know "0x" and "0b".
template <typename T>
T ParseUnsigned(std::string_view view, bool& ok)
{
    constexpr int width = sizeof(T) * 8;
    if (view.size() >= 2 && view[0] == '0') {
        const char letter = ToUpperAscii(view[1]);
        if (letter == 'X')
            return static_cast<T>(ParsePatternDigits(view.substr(2), 4, width, ok));
        if (letter == 'B')
            return static_cast<T>(ParsePatternDigits(view.substr(2), 1, width, ok));
    }
    return ParseDecimalDigits<T>(view, false, ok);
}

// Limits of one real type as the checks of its text apply them.
struct RealLimits {
    size_t maxMantissaDigits;                // without an exponent
    size_t maxMantissaDigitsWithExponent;
    size_t maxExponentDigits;
    int64_t largestExactInteger;             // a text without a point must stay within +-this
};

constexpr RealLimits kRealLimits = {16, 11, 2, 16777216};
constexpr RealLimits kLRealLimits = {16, 16, 3, 9007199254740992};

double ParseRealText(std::string_view input, const RealLimits& limits, bool& ok)
{
    ok = true;
    std::string normalised = NumberParsing::FormatReal(input, ok);
    if (!ok)
        return Fail<double>(ok);
    std::string text = ToUpper(Trim(normalised));
    if (text.empty())
        return 0.0;

    size_t mantissaDigits = 0;
    size_t exponentDigits = 0;
    bool seenPoint = false;
    bool seenExponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            ++(seenExponent ? exponentDigits : mantissaDigits);
            continue;
        }
        if (c == '-' && i == 0)
            continue;
        if (IsRealSpecialWord(text))
            return 0.0;
        if (c == '.' && !seenPoint && !seenExponent) {
            seenPoint = true;
            continue;
        }
        if (c != 'E' || seenExponent || i + 1 >= text.size())
            return Fail<double>(ok);
        seenExponent = true;
        char next = text[i + 1];
        if (next == '+' || next == '-') {
            if (i + 2 >= text.size())
                return Fail<double>(ok);
            ++i;
        } else if (!IsDigit(next)) {
            return Fail<double>(ok);
        }
    }

    if (seenExponent) {
        if (mantissaDigits > limits.maxMantissaDigitsWithExponent || exponentDigits > limits.maxExponentDigits)
            return Fail<double>(ok);
    } else if (mantissaDigits > limits.maxMantissaDigits) {
        return Fail<double>(ok);
    }

    double value = 0.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // The conversion leaves the value alone here; an overflow must still read as an
        // infinity so that the range check of the type reports it, an underflow as zero.
        bool negative = text[0] == '-';
        size_t exponentAt = text.find('E');
        bool positiveExponent = exponentAt != std::string::npos && text[exponentAt + 1] != '-';
        value = positiveExponent ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative)
            value = -value;
    } else if (error != std::errc()) {
        value = 0.0;  // a lone "-": nothing to convert
    }

    if (!seenPoint) {
        int64_t integer = NumberParsing::ParseInt64(text, ok);
        if (!ok || integer < -limits.largestExactInteger || integer > limits.largestExactInteger)
            return Fail<double>(ok);
    }
    return value;
}

} // namespace

uint32_t NumberParsing::ParseUDecimal(std::string_view text, bool& ok)
{
    ok = true;
    const std::string_view view = PlainNumbers::Trimmed(text);
    uint32_t plain = 0;
    if (PlainNumbers::ReadDecimal(view, plain))
        return plain;
    return ParseDecimalDigits<uint32_t>(view, false, ok);
}

int16_t NumberParsing::ParseInt16(std::string_view text, bool& ok)
{
    return ParseSigned<int16_t>(text, ok);
}

int32_t NumberParsing::ParseInt32(std::string_view text, bool& ok)
{
    return ParseSigned<int32_t>(text, ok);
}

int64_t NumberParsing::ParseInt64(std::string_view text, bool& ok)
{
    return ParseSigned<int64_t>(text, ok);
}

uint32_t NumberParsing::ParseUInt32(std::string_view text, bool& ok)
{
    ok = true;
    const std::string_view view = PlainNumbers::Trimmed(text);
    if (uint32_t plain = 0; PlainNumbers::Read(view, plain))
        return plain;
    if (!view.empty() && view[0] == '-')
        return Fail<uint32_t>(ok);
    return ParseUnsigned<uint32_t>(view, ok);
}

uint64_t NumberParsing::ParseUInt64(std::string_view text, bool& ok)
{
    ok = true;
    const std::string_view view = PlainNumbers::Trimmed(text);
    if (uint32_t plain = 0; PlainNumbers::Read(view, plain))
        return plain;
    if (!view.empty() && view[0] == '-')
        return static_cast<uint64_t>(ParseDecimalDigits<int64_t>(view.substr(1), true, ok));
    return ParseUnsigned<uint64_t>(view, ok);
}

double NumberParsing::ParseReal(std::string_view text, bool& ok)
{
    return ParseRealText(text, kRealLimits, ok);
}

double NumberParsing::ParseLReal(std::string_view text, bool& ok)
{
    return ParseRealText(text, kLRealLimits, ok);
}

std::string NumberParsing::FormatReal(std::string_view text, bool& ok)
{
    ok = true;
    std::string copy = Trim(text);
    if (copy.empty())
        return copy;
    if (IsRealSpecialWord(ToUpper(copy)))
        return std::string(text);

    if (copy[0] == '.')
        copy.insert(0, "0");
    size_t point = copy.find('.');
    if (point != std::string::npos && point == copy.size() - 1)
        copy += '0';

    point = copy.find('.');
    if (point != std::string::npos) {
        if (point + 1 >= copy.size() || !IsDigit(copy[point + 1]))
            copy.insert(point + 1, "0");
        if (point > 0 && !IsDigit(copy[point - 1])) {
            copy.insert(point, "0");
            ++point;
        }
    }

    size_t exponent = ToUpper(copy).find('E');
    if (exponent == std::string::npos)
        return copy;
    if (exponent == 0) {
        ok = false;
        return std::string(text);
    }
    if (point == std::string::npos) {
        copy.insert(exponent, ".0");
        point = exponent;
        exponent += 2;
    }
    if (exponent < point || exponent == copy.size() - 1) {
        ok = false;
        return std::string(text);
    }

    size_t sign = exponent + 1;
    if (copy[sign] != '+' && copy[sign] != '-')
        copy.insert(sign, "+");
    size_t digits = sign + 1;
    size_t significant = copy.find_first_not_of('0', digits);
    copy.erase(digits, (significant == std::string::npos ? copy.size() : significant) - digits);
    if (digits >= copy.size())
        copy.erase(exponent);
    return copy;
}

int NumberParsing::BinaryDigitValue(char c)
{
    return c == '0' || c == '1' ? c - '0' : -1;
}

int NumberParsing::DecimalDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int NumberParsing::HexDigitValue(char c)
{
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return DecimalDigitValue(c);
}

int HighestSetBit64(uint64_t value)
{
    return value == 0 ? 0 : std::bit_width(value) - 1;
}

int HighestSetBitOfType(uint32_t value, int type)
{
    if (value == 0)
        return 0;
    // LWORD's bits do not fit the 32-bit value.
    const DataTypeRow& row = DataTypeOfCipCode(type);
    if (row.family != DataTypeFamily::BitString || row.fixedSize > 4)
        return 0;
    const auto mask = static_cast<uint32_t>(row.maximum);
    uint32_t bits = value & mask;
    return bits == 0 ? -1 : std::bit_width(bits) - 1;
}
