#pragma once
// A set of texts for the readers and checks, which note thousands of keywords and names and ask
// whether one was met before. The texts are copied one after another into one string and found
// through one array of cells (open addressing, at most half full): a text costs no allocation of
// its own, and a set that is cleared and filled again keeps its room.
//
// A set made with Case::Ignored compares texts without regard to ASCII case, as keywords are
// compared.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextSet {
public:
    enum class Case { Exact, Ignored };

    explicit TextSet(Case compare = Case::Exact) : m_case(compare) {}

    // Adds text; false when it was in the set already.
    bool Insert(std::string_view text);
    bool Contains(std::string_view text) const;
    size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    void Clear();

private:
    struct Cell {
        uint64_t hash = 0;
        // Where the text stands in m_texts; size + 1, so that 0 marks a free cell.
        uint32_t offset = 0;
        uint32_t sizePlusOne = 0;
    };

    uint64_t Hash(std::string_view text) const;
    bool Equal(const Cell& cell, std::string_view text) const;
    // The cell of text, or the free cell where it would go.
    size_t Find(std::string_view text, uint64_t hash) const;
    void Grow();

    Case m_case;
    std::string m_texts;
    std::vector<Cell> m_cells;
    size_t m_size = 0;
};
