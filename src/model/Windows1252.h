#pragma once
// The Windows-1252 table through which the program shows the bytes of a file as text: each of
// the 256 byte values stands for its own character, so no byte is lost. The five byte values
// that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number.

#include <string>
#include <string_view>

// The character of one byte.
char16_t Windows1252Char(unsigned char byte);

// Bytes as the UTF-8 text of their characters.
std::string Windows1252ToUtf8(std::string_view bytes);
