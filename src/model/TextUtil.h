#pragma once
// Byte-string helpers shared by the whole model. Text is 8-bit and never re-encoded;
// case folding and character classes are ASCII only, whatever the locale.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The white space that the EDS format trims: blank, tab, line feed, vertical tab,
// form feed and carriage return.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Blank, or tab to carriage return: the characters of kWhiteSpace.
inline bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// The part of text without the white space at both ends, as a view into text.
inline std::string_view TrimView(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Trims text where it stands; a text without white space at its ends is left untouched.
void TrimInPlace(std::string& text);
// text with the part without white space at its ends replaced by with (of an empty or blank
// text, with alone): a name changed inside a value keeps the blanks around it.
std::string ReplaceTrimmed(std::string_view text, std::string_view with);

inline char ToUpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
// A hash of text that EqualsNoCase keeps: FNV-1a over the upper-cased bytes. A hash may be
// carried on over a further text by passing it as start.
inline constexpr uint64_t kHashNoCaseStart = 14695981039346656037ull;
uint64_t HashNoCase(std::string_view text, uint64_t start = kHashNoCaseStart);
bool StartsWith(std::string_view text, std::string_view prefix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// Position of needle in text compared without regard to case, or npos.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from = 0);

// Replaces every occurrence of what by with; an empty what changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// TRUE for the 52 ASCII letters only.
inline bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// TRUE when every character is of the class (mode 1: a letter; any other mode: a decimal
// digit) or one of the extra characters. An empty text is TRUE.
bool ContainsOnly(int mode, std::string_view text, std::string_view extra = {});

// Splits at every CR LF; a text without CR LF is one line. Used for multi-line comments.
std::vector<std::string> SplitLines(std::string_view text);
