#pragma once
// The comments before and behind each of a fixed number of lines of an entry. Most entries of
// a file have none, and a large file holds thousands of entries: the pairs take room only once
// one of them is changed through the non-const operator[] (or set by an assignment from slots
// that have some), and reading a slot never makes them.
//
// Once made, the pairs stay where they are for as long as their owner lives (the forms keep
// places of the comments they show): an assignment copies slot by slot into them, and an
// assignment from slots without room empties them in place.

#include "model/KeywordLines.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

template <size_t Slots>
class CommentPairSlots {
public:
    CommentPairSlots() = default;
    CommentPairSlots(const CommentPairSlots& other) { *this = other; }
    CommentPairSlots(CommentPairSlots&&) noexcept = default;
    CommentPairSlots& operator=(const CommentPairSlots& other)
    {
        if (this == &other)
            return *this;
        if (other.m_pairs)
            *Made() = *other.m_pairs;
        else if (m_pairs)
            Clear();
        return *this;
    }
    // Into the room this one has, when it has some, as a copy does.
    CommentPairSlots& operator=(CommentPairSlots&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (!m_pairs)
            m_pairs = std::move(other.m_pairs);
        else if (other.m_pairs)
            *m_pairs = std::move(*other.m_pairs);
        else
            Clear();
        return *this;
    }
    ~CommentPairSlots() = default;

    // Slot by slot: slots whose room was made but left empty equal slots never made.
    bool operator==(const CommentPairSlots& other) const
    {
        for (size_t slot = 0; slot < Slots; ++slot)
            if ((*this)[slot] != other[slot])
                return false;
        return true;
    }

    // The comments of slot (below Slots); empty ones while no slot was made.
    const CommentPair& operator[](size_t slot) const
    {
        static const CommentPair none;
        return m_pairs ? (*m_pairs)[slot] : none;
    }
    // The comments of slot, to change them: the pairs are made (all empty) at the first such
    // access.
    CommentPair& operator[](size_t slot) { return (*Made())[slot]; }

    // Whether the pairs were made (a slot may still be empty).
    bool IsMade() const { return m_pairs != nullptr; }
    // Empties every slot, in place.
    void Clear()
    {
        if (m_pairs)
            m_pairs->fill({});
    }

private:
    std::array<CommentPair, Slots>* Made()
    {
        if (!m_pairs)
            m_pairs = std::make_unique<std::array<CommentPair, Slots>>();
        return m_pairs.get();
    }

    std::unique_ptr<std::array<CommentPair, Slots>> m_pairs;
};
