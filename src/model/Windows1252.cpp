/*
 * Maps single bytes to Windows-1252 characters and whole byte strings to UTF-8. The string
 * conversion sends every byte through the one-byte function, so both follow the same table. Each
 * input byte yields one character of one, two or three UTF-8 bytes.
 */
#include "model/Windows1252.h"

#include <array>

namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is the character of its value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

char16_t Windows1252Char(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlRange[byte - 0x80];
    return byte;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        char16_t character = Windows1252Char(static_cast<unsigned char>(c));
        if (character < 0x80) {
            text += static_cast<char>(character);
        } else if (character < 0x800) {
            // Byte 0xE9 is character 0xE9 and becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (character >> 6));
            text += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            // Only characters from the table reach this branch: byte 0x80 is 0x20AC and becomes
            // 0xE2 0x82 0xAC.
            text += static_cast<char>(0xE0 | (character >> 12));
            text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return text;
}
