#pragma once
// The one place where text changes encoding. The model keeps the bytes of the file; whatever
// the user sees or types passes through the Windows-1252 table (model/Windows1252.h), which maps
// each of the 256 byte values to its own character and back, so no byte is lost on the way to a
// widget and back.

#include <QFile>
#include <QString>

#include <string>
#include <string_view>

class Cp1252Text {
public:
    // Bytes to the text a widget shows.
    static QString ToUi(std::string_view bytes);
    // A widget's text to bytes; a character the table does not hold becomes '?'.
    static std::string FromUi(const QString& text);

    // The character of one byte, and the byte of one character (-1 when none).
    static char16_t CharOf(unsigned char byte);
    static int ByteOf(char32_t character);
};

// Short forms for the many places that convert one text.
inline QString ToUi(std::string_view bytes)
{
    return Cp1252Text::ToUi(bytes);
}
inline std::string FromUi(const QString& text)
{
    return Cp1252Text::FromUi(text);
}

// Text of several lines: the file ends its lines with CR LF, a widget with a line feed alone.
// These convert the bytes and the line ends at once, both ways.
QString LinesToUi(std::string_view bytes);
std::string LinesFromUi(const QString& text);

// File paths are not EDS text: they keep the file system's own encoding.
inline QString PathToUi(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
inline std::string PathFromUi(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
