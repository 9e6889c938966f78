#pragma once
// The short forms nearly every number of a file takes, read in one pass: a few decimal digits,
// or "0x" and a few hexadecimal digits. Such a text fits every integer type the parsers read
// (at most 30 bits, never negative), so any parser gives it this value; every other text is
// left to the parsers, which read it fully.

#include "model/TextUtil.h"

#include <cstdint>
#include <string_view>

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

// One to nine decimal digits and nothing else.
inline bool ReadDecimal(std::string_view text, uint32_t& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    uint32_t read = 0;
    for (char c : text) {
        const auto digit = static_cast<uint32_t>(static_cast<unsigned char>(c)) - '0';
        if (digit > 9)
            return false;
        read = read * 10 + digit;
    }
    value = read;
    return true;
}

// "0x" or "0X" and zero to seven hexadecimal digits ("0x" alone is 0, as the parsers read it).
inline bool ReadHex(std::string_view text, uint32_t& value)
{
    if (text.size() < 2 || text.size() > 9 || text[0] != '0' || (text[1] | 0x20) != 'x')
        return false;
    uint32_t read = 0;
    for (char c : text.substr(2)) {
        const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(c));
        uint32_t digit = byte - '0';
        if (digit > 9) {
            // Lower case and upper case letters differ in one bit.
            digit = (byte | 0x20) - 'a';
            if (digit > 5)
                return false;
            digit += 10;
        }
        read = (read << 4) | digit;
    }
    value = read;
    return true;
}

// Either form.
inline bool Read(std::string_view text, uint32_t& value)
{
    return ReadDecimal(text, value) || ReadHex(text, value);
}

}  // namespace PlainNumbers
