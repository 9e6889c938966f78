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

#include <string_view>

bool IsOneLexicalField(std::string_view text);

// Whether text is one plain token as the reader reads it: no blank, line break, separator,
// quote, backslash or comment sign. Written without quotes, it reads back as itself.
bool IsPlainToken(std::string_view text);
