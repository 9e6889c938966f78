#pragma once
// The comments of an EDS that silence findings of its entries, as "# noqa" does in Python:
//
//     Param1 = 0, , "", 0x0000, ...;   $ tarno-check: ignore W202, E1
//
// A comment of the form "$ tarno-check: ignore CODES" (codes or prefixes, separated by commas
// or blanks) silences the findings of those rules that belong to the entry (or section header)
// on whose lines it stands: from the line the finding names to the line that ends its entry.
// The comment is part of the file like any other and is kept when the file is saved.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IgnoreComments {
public:
    // Looks through the bytes of a file once; a file without such a comment costs one search.
    explicit IgnoreComments(std::string_view bytes);

    bool Empty() const { return m_codes.empty(); }
    // Whether a comment silences code for the finding at line (from 1).
    bool Ignores(uint32_t line, std::string_view code) const;

private:
    // The last line of the entry or section header that begins at line.
    uint32_t EntryEnd(uint32_t line) const;

    std::string_view m_bytes;
    // Where each line begins, when there is a comment.
    std::vector<size_t> m_lineStarts;
    // The codes each line's comment names.
    std::unordered_map<uint32_t, std::vector<std::string>> m_codes;
};
