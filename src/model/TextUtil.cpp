/*
 * Trims, compares, searches, replaces and splits 8-bit texts. Trimming narrows a view first and
 * copies only the result. EqualsNoCase folds words of eight bytes with UpperWord, which must agree
 * byte for byte with the ToUpperAscii that HashNoCase uses, or equal texts would hash apart. The
 * other functions that ignore case slice the text and leave the comparison to EqualsNoCase.
 */
#include "model/TextUtil.h"

#include <cstdint>
#include <cstring>

namespace {

uint64_t LoadWord(const char* at)
{
    uint64_t word;
    // Copied, since at may have any alignment; byte order does not matter when two words loaded
    // alike are compared.
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The eight bytes of word with a to z made upper case, as ToUpperAscii does each: a byte is a
// lower-case letter when its high bit is clear and its low seven bits lie from 'a' to 'z'.
// The sums stay within each byte (at most 0x7F + 0x1F), so no byte carries into the next.
uint64_t UpperWord(uint64_t word)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    const uint64_t low = word & ~kHigh;
    const uint64_t fromA = low + kOnes * (0x80 - 'a');
    const uint64_t pastZ = low + kOnes * (0x80 - 'z' - 1);
    // For 'a', 0x61 + 0x1F = 0x80 sets the high bit in fromA and 0x61 + 5 = 0x66 leaves it clear
    // in pastZ, so lower holds 0x80; shifted by two that is 0x20, and 0x61 becomes 0x41. For '{',
    // 0x7B + 5 = 0x80 rules the byte out.
    const uint64_t lower = fromA & ~pastZ & ~word & kHigh;
    return word ^ (lower >> 2);
}

bool SameWordNoCase(uint64_t a, uint64_t b)
{
    return a == b || UpperWord(a) == UpperWord(b);
}

// The white space at the start and at the end of text, dropped from the view.
std::string_view DropLeadingWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view DropTrailingWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

std::string ReplaceTrimmed(std::string_view text, std::string_view with)
{
    const std::string_view trimmed = TrimView(text);
    if (trimmed.empty())
        return std::string(with);
    // trimmed is a view into text, so the pointer difference counts the leading blanks: " abc "
    // with "X" gives " X ".
    const size_t head = static_cast<size_t>(trimmed.data() - text.data());
    std::string result;
    result.reserve(text.size() - trimmed.size() + with.size());
    result.append(text.substr(0, head));
    result.append(with);
    result.append(text.substr(head + trimmed.size()));
    return result;
}

std::string TrimLeft(std::string_view text)
{
    return std::string(DropLeadingWhiteSpace(text));
}

std::string TrimRight(std::string_view text)
{
    return std::string(DropTrailingWhiteSpace(text));
}

void TrimInPlace(std::string& text)
{
    const std::string_view trimmed = TrimView(text);
    if (trimmed.size() == text.size())
        return;
    const size_t leading = static_cast<size_t>(trimmed.data() - text.data());
    const size_t length = trimmed.size();
    // The tail goes first, while leading + length is still the right position; a blank text has
    // length 0 and ends empty.
    text.erase(leading + length);
    text.erase(0, leading);
}

std::string ToUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToUpperAscii(c);
    return out;
}

std::string ToLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToLowerAscii(c);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Eight bytes at a time (the last eight overlapping those before them), then the bytes of
    // a shorter text one by one.
    const size_t size = a.size();
    if (size >= 8) {
        // With 11 bytes the loop compares bytes 0 to 7 and the last load 3 to 10; with 8 the loop
        // does not run.
        for (size_t i = 0; i + 8 < size; i += 8)
            if (!SameWordNoCase(LoadWord(a.data() + i), LoadWord(b.data() + i)))
                return false;
        return SameWordNoCase(LoadWord(a.data() + size - 8), LoadWord(b.data() + size - 8));
    }
    for (size_t i = 0; i < size; ++i)
        if (ToUpperAscii(a[i]) != ToUpperAscii(b[i]))
            return false;
    return true;
}

uint64_t HashNoCase(std::string_view text, uint64_t start)
{
    uint64_t hash = start;
    for (char c : text) {
        // Without the unsigned cast, a byte from 0x80 up would sign-extend where char is signed
        // and change the hash.
        hash ^= static_cast<unsigned char>(ToUpperAscii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    // The size is tested first, as the subtraction would wrap for a suffix longer than text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::string_view text, std::string_view needle, size_t from)
{
    if (needle.empty())
        return from <= text.size() ? from : std::string_view::npos;
    // Adding needle's size, not subtracting it from text's, keeps the bound from wrapping when
    // needle is the longer.
    for (size_t i = from; i + needle.size() <= text.size(); ++i)
        if (EqualsNoCase(text.substr(i, needle.size()), needle))
            return i;
    return std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    // find would hit an empty what at pos each time, and the loop would not move on.
    if (what.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(what, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(with);
        // Goes on behind the hit in text, so the inserted text is not searched: "aaa" with "aa"
        // replaced by "a" gives "aa".
        pos = hit + what.size();
    }
    out.append(text.substr(pos));
    return out;
}

bool ContainsOnly(int mode, std::string_view text, std::string_view extra)
{
    for (char c : text) {
        bool inClass = (mode == 1) ? IsLetter(c) : IsDigit(c);
        if (!inClass && extra.find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find("\r\n", pos);
        // What follows the last CR LF is a line even when empty: "a\r\n" gives "a" and "", and an
        // empty text gives one empty line.
        if (hit == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            return lines;
        }
        lines.emplace_back(text.substr(pos, hit - pos));
        pos = hit + 2;
    }
}
