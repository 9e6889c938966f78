#pragma once
// Byte-string helpers shared by the whole model. Text is 8-bit and never re-encoded;
// case folding and character classes are ASCII only, whatever the locale.

#include <string>
#include <string_view>
#include <vector>

// The white space that the EDS format trims: blank, tab, line feed, vertical tab,
// form feed and carriage return.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsWhiteSpace(char c);
// The part of text without the white space at both ends, as a view into text.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Trims text where it stands; a text without white space at its ends is left untouched.
void TrimInPlace(std::string& text);

char ToUpperAscii(char c);
char ToLowerAscii(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// Position of needle in text compared without regard to case, or npos.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from = 0);

// Replaces every occurrence of what by with; an empty what changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

bool IsDigit(char c);
// TRUE for the 52 ASCII letters only.
bool IsLetter(char c);
// TRUE when every character is of the class (mode 1: a letter; any other mode: a decimal
// digit) or one of the extra characters. An empty text is TRUE.
bool ContainsOnly(int mode, std::string_view text, std::string_view extra = {});

// Splits at every CR LF; a text without CR LF is one line. Used for multi-line comments.
std::vector<std::string> SplitLines(std::string_view text);
