/*
 * Reduces a message to a key that is equal for messages differing only in their values. The place
 * in front is cut off first, then the fixed beginnings are tried, and only a message matching none
 * of them is scanned character by character. For example, "Field value is out of range (1-20)."
 * becomes "Field value is out of range (#-#).".
 */
#include "MessageFamily.h"

#include "model/CheckRules.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace {

// Messages that name what varies in their middle (the place the reader stopped at, a file's
// path, a keyword and its values) are a family by how they begin.
struct FamilyByStart {
    std::string_view start;
    std::string_view family;
};
// The first match wins, so "The file is empty." must stand before the shorter "The file ".
constexpr FamilyByStart kFamiliesByStart[] = {
    {"Error while reading", "Error while reading"},
    {"UNICODE in field ", "UNICODE in field # will be converted into a normal String."},
    {"The file is empty.", "The file is empty."},
    {"The file ", "The file * could not be read."},
    {"Enumeration for ", "Enumeration for * in [Params] and [EnumPar]"},
    {"Error opening file for write", "Error opening file for write"},
    {"internal error", "internal error"},
};

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string MessageFamily(const std::string& message)
{
    std::string_view text = MessageWithoutPlace(message);
    for (const FamilyByStart& known : kFamiliesByStart)
        if (text.starts_with(known.start))
            return std::string(known.family);
    std::string family;
    family.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            size_t close = text.find('"', i + 1);
            // A quote that is never closed keeps the rest of the text as it is, digits included.
            if (close == std::string_view::npos) {
                family += text.substr(i);
                break;
            }
            family += "\"*\"";
            i = close + 1;
            continue;
        }
        if (IsDigit(c)) {
            // A hexadecimal digit must follow the x: "0x1F" gives "#", but "0xZ" gives "#xZ".
            if (c == '0' && i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') && IsHexDigit(text[i + 2])) {
                i += 2;
                while (i < text.size() && IsHexDigit(text[i]))
                    ++i;
            } else {
                while (i < text.size() && IsDigit(text[i]))
                    ++i;
            }
            family += '#';
            continue;
        }
        family += c;
        ++i;
    }
    return family;
}
