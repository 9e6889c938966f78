#pragma once
// The short forms nearly every number of a file takes, read in one pass: a few decimal digits,
// or "0x" and a few hexadecimal digits. Such a text fits every integer type of 32 bits or more
// that the parsers read (at most 31 bits, never negative), so any of those parsers gives it this
// value; every other text is left to the parsers, which read it fully.

#include "model/TextUtil.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace PlainNumbers {

// text without the white space at its ends. Most texts have none: both their ends are above
// the blank, which every white space character is not, and they are handed back at once.
inline std::string_view Trimmed(std::string_view text)
{
    if (!text.empty() && static_cast<unsigned char>(text.front()) > ' ' &&
        static_cast<unsigned char>(text.back()) > ' ')
        return text;
    return TrimView(text);
}

// One to mostDigits decimal digits and nothing else, read into an unsigned Value wide enough
// for them.
template <size_t mostDigits, typename Value>
inline bool ReadDecimalDigits(std::string_view text, Value& value)
{
    static_assert(std::is_unsigned_v<Value> && mostDigits <= std::numeric_limits<Value>::digits10);
    if (text.empty() || text.size() > mostDigits)
        return false;
    Value read = 0;
    for (char c : text) {
        // Below '0' the difference wraps round to a large value.
        const auto digit = static_cast<Value>(static_cast<unsigned char>(c) - '0');
        if (digit > 9)
            return false;
        read = static_cast<Value>(read * 10 + digit);
    }
    value = read;
    return true;
}

// One to nine decimal digits and nothing else.
inline bool ReadDecimal(std::string_view text, uint32_t& value)
{
    return ReadDecimalDigits<9>(text, value);
}

// The value of each byte as a hexadecimal digit; 16 for any other byte.
inline constexpr std::array<uint8_t, 256> kHexDigitValues = [] {
    std::array<uint8_t, 256> values{};
    for (int c = 0; c < 256; ++c)
        values[static_cast<size_t>(c)] = c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
                                         : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
                                         : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
                                                                : 16;
    return values;
}();

// "0x" or "0X" and up to eight hexadecimal digits whose value stays within 31 bits ("0x"
// alone is 0, as the parsers read it).
inline bool ReadHex(std::string_view text, uint32_t& value)
{
    if (text.size() < 2 || text.size() > 10 || text[0] != '0' || (text[1] | 0x20) != 'x')
        return false;
    uint32_t read = 0;
    for (char c : text.substr(2)) {
        const uint32_t digit = kHexDigitValues[static_cast<unsigned char>(c)];
        if (digit > 15)
            return false;
        read = (read << 4) | digit;
    }
    if (read > 0x7FFFFFFF)
        return false;
    value = read;
    return true;
}

// Either form; the second byte tells which it can be.
inline bool Read(std::string_view text, uint32_t& value)
{
    if (text.size() >= 2 && (text[1] | 0x20) == 'x')
        return ReadHex(text, value);
    return ReadDecimal(text, value);
}

}  // namespace PlainNumbers
