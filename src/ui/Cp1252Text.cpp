/*
 * Converts between the bytes of the model and the text of widgets, one character for each byte.
 * Windows1252Char is the single source of the mapping: ToUi reads it through a table built on
 * first use, and ByteOf searches it backwards for FromUi. The two Lines functions add the change
 * of line ends on top.
 */
#include "ui/Cp1252Text.h"

#include "model/TextUtil.h"
#include "model/Windows1252.h"

#include <array>

char16_t Cp1252Text::CharOf(unsigned char byte)
{
    return Windows1252Char(byte);
}

int Cp1252Text::ByteOf(char32_t character)
{
    // In these ranges the byte equals the character's code, so only 0x80 to 0x9F needs the search
    // below: the euro sign, U+20AC, is found there at 0x80.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte)
        if (Windows1252Char(static_cast<unsigned char>(byte)) == character)
            return static_cast<int>(byte);
    return -1;
}

QString Cp1252Text::ToUi(std::string_view bytes)
{
    // Every byte is one character: the text is written in place from a table of all 256.
    static const std::array<char16_t, 256> kChars = [] {
        std::array<char16_t, 256> chars{};
        for (unsigned byte = 0; byte < chars.size(); ++byte)
            chars[byte] = CharOf(static_cast<unsigned char>(byte));
        return chars;
    }();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // The cast to unsigned char matters: where char is signed, byte 0xE9 would otherwise be a
    // negative index.
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(kChars[static_cast<unsigned char>(bytes[i])]);
    return text;
}

std::string Cp1252Text::FromUi(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    // UCS-4 joins surrogate pairs, so a character such as an emoji becomes one '?' and not two.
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
    // Expects bare line feeds, as a widget gives them: a CR LF already in the text would gain a
    // second CR.
    return ReplaceAll(FromUi(text), "\n", "\r\n");
}
