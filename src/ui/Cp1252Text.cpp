#include "ui/Cp1252Text.h"

#include "model/TextUtil.h"
#include "model/Windows1252.h"

char16_t Cp1252Text::CharOf(unsigned char byte)
{
    return Windows1252Char(byte);
}

int Cp1252Text::ByteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte)
        if (Windows1252Char(static_cast<unsigned char>(byte)) == character)
            return static_cast<int>(byte);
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
    return ReplaceAll(FromUi(text), "\n", "\r\n");
}
