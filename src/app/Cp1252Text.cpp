/*
 * Translates between Windows-1252 bytes and Qt text, one byte to one character. CharOf and ByteOf
 * convert single characters through one shared table, ToUi and FromUi apply them to whole strings,
 * and LinesToUi and LinesFromUi also convert the line ends.
 */
#include "app/Cp1252Text.h"

#include "model/TextUtil.h"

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

char16_t Cp1252Text::CharOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlRange[byte - 0x80];
    return byte;
}

int Cp1252Text::ByteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    // Searches the table backwards from character to byte: a match at index 2 gives 0x82.
    for (size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == character)
            return static_cast<int>(0x80 + i);
    return -1;
}

QString Cp1252Text::ToUi(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        text.append(QChar(CharOf(static_cast<unsigned char>(c))));
    return text;
}

std::string Cp1252Text::FromUi(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    // UCS-4 joins surrogate pairs, so a character beyond 0xFFFF becomes one '?' and not two.
    for (char32_t character : text.toUcs4()) {
        int byte = ByteOf(character);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

QString LinesToUi(std::string_view bytes)
{
    return ToUi(ReplaceAll(bytes, "\r\n", "\n"));
}

std::string LinesFromUi(const QString& text)
{
    // Expects bare LF line ends in text, since a CR is put before each LF.
    return ReplaceAll(FromUi(text), "\n", "\r\n");
}
