/*
 * Finds texts by linear probing in an array of cells, each used one holding a hash and a position
 * in one shared string. Insert grows the array before it searches, and Find serves both adding and
 * looking up. The number of cells is zero or a power of two.
 */
#include "model/TextSet.h"

#include "model/TextUtil.h"

#include <functional>
#include <stdexcept>

uint64_t TextSet::Hash(std::string_view text) const
{
    return m_case == Case::Ignored ? HashNoCase(text) : std::hash<std::string_view>()(text);
}

bool TextSet::Equal(const Cell& cell, std::string_view text) const
{
    std::string_view held(m_texts.data() + cell.offset, cell.sizePlusOne - 1);
    return m_case == Case::Ignored ? EqualsNoCase(held, text) : held == text;
}

size_t TextSet::Find(std::string_view text, uint64_t hash) const
{
    // Needs cells to exist: the mask wraps rightly only for a power of two, and the search ends
    // because at least half the cells are free.
    const size_t mask = m_cells.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Cell& cell = m_cells[i];
        if (cell.sizePlusOne == 0 || (cell.hash == hash && Equal(cell, text)))
            return i;
    }
}

bool TextSet::Insert(std::string_view text)
{
    // Eight texts fit in 16 cells; the next call grows first, since growing moves the cells.
    if (2 * (m_size + 1) > m_cells.size())
        Grow();
    const uint64_t hash = Hash(text);
    Cell& cell = m_cells[Find(text, hash)];
    if (cell.sizePlusOne != 0)
        return false;
    if (m_texts.size() + text.size() >= UINT32_MAX)
        throw std::length_error("TextSet: more text than a set holds");
    cell.hash = hash;
    cell.offset = static_cast<uint32_t>(m_texts.size());
    cell.sizePlusOne = static_cast<uint32_t>(text.size() + 1);
    m_texts.append(text);
    ++m_size;
    return true;
}

bool TextSet::Contains(std::string_view text) const
{
    return m_size != 0 && m_cells[Find(text, Hash(text))].sizePlusOne != 0;
}

void TextSet::Clear()
{
    m_texts.clear();
    m_cells.assign(m_cells.size(), Cell{});
    m_size = 0;
}

void TextSet::Grow()
{
    std::vector<Cell> old = std::move(m_cells);
    m_cells.assign(old.empty() ? 16 : 2 * old.size(), Cell{});
    const size_t mask = m_cells.size() - 1;
    for (const Cell& cell : old) {
        if (cell.sizePlusOne == 0)
            continue;
        // The texts held are distinct, so the kept hash alone leads to a free cell.
        size_t i = cell.hash & mask;
        while (m_cells[i].sizePlusOne != 0)
            i = (i + 1) & mask;
        m_cells[i] = cell;
    }
}
