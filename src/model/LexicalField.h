#pragma once
// Whether a field text is exactly one field as the EDS reader reads and stores it: a plain
// token, one quoted string (escapes kept, no line break), one brace group (nested groups,
// inner strings, line breaks and comments kept), a quoted string with the L prefix, or
// nothing. White space at both ends does not count: the writers trim it.
//
// The writers put such a text into the file as it is (a quoted string re-escaped, which
// leaves it unchanged), so reading the file gives the text back. A text that is not one field
// would be read differently - split at a separator, joined with a neighbour, or refused - and
// the checks report it instead of letting it be written.

#include "model/ByteScan.h"

#include <string_view>

// Whether text is one plain token as the reader reads it: no blank, line break, separator,
// quote, backslash or comment sign. Written without quotes, it reads back as itself.
inline bool IsPlainToken(std::string_view text)
{
    return !ByteScan::HoldsAny<' ', '\t', '\r', '\n', ',', ';', '"', '\\', '$'>(text);
}

namespace LexicalFieldDetail {

// IsOneLexicalField the long way: the field without its white space, by its first byte.
bool JudgeField(std::string_view text);

}  // namespace LexicalFieldDetail

inline bool IsOneLexicalField(std::string_view text)
{
    // Nearly every text is a plain token that begins with neither white space nor a brace, which
    // one scan tells: the checks and the writers ask of every member reference and field.
    if (!text.empty() && static_cast<unsigned char>(text.front()) > ' ' && text.front() != '{' &&
        IsPlainToken(text))
        return true;
    return LexicalFieldDetail::JudgeField(text);
}
