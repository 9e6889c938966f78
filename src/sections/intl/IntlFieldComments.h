#pragma once
// The comments before (or behind) the fields of a translation, one text per field slot. Most
// translations have none, and nearly all have at most Common fields, so the texts take room only
// once one of them is set, and the slots from Common on (a constructed parameter's) only once
// one of those is: a large file holds thousands of translations.
//
// A slot changed through the non-const operator[] stays where it is for as long as its owner
// lives (the forms keep places of the slots they show), and so do the others.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

template <size_t Slots, size_t Common>
class IntlFieldComments {
    static_assert(Common > 0 && Common < Slots);

public:
    IntlFieldComments() = default;
    IntlFieldComments(const IntlFieldComments& other) { *this = other; }
    IntlFieldComments(IntlFieldComments&&) noexcept = default;
    // Slot by slot, into the room this one has: a slot held by reference stays where it is.
    IntlFieldComments& operator=(const IntlFieldComments& other)
    {
        if (this != &other)
            for (size_t slot = 0; slot < Slots; ++slot)
                Set(slot, other[slot]);
        return *this;
    }
    IntlFieldComments& operator=(IntlFieldComments&&) noexcept = default;
    ~IntlFieldComments() = default;

    // Slot by slot: a slot whose room was made but left empty equals one never set.
    bool operator==(const IntlFieldComments& other) const
    {
        for (size_t slot = 0; slot < Slots; ++slot)
            if (std::as_const(*this)[slot] != other[slot])
                return false;
        return true;
    }

    // The text of slot (below Slots); empty for a slot never set.
    const std::string& operator[](size_t slot) const
    {
        static const std::string none;
        if (slot < Common)
            return m_common ? (*m_common)[slot] : none;
        return m_further ? (*m_further)[slot - Common] : none;
    }
    // The text of slot, to change it: the texts of its block are made (all empty) at the first
    // such access.
    std::string& operator[](size_t slot)
    {
        if (slot < Common)
            return (*Made(m_common))[slot];
        return (*Made(m_further))[slot - Common];
    }
    // Sets slot to text; an empty text costs no room in a block that has none yet.
    void Set(size_t slot, std::string_view text)
    {
        if (!text.empty() || (slot < Common ? m_common != nullptr : m_further != nullptr))
            (*this)[slot] = text;
    }

private:
    template <typename Block>
    static Block* Made(std::unique_ptr<Block>& block)
    {
        if (!block)
            block = std::make_unique<Block>();
        return block.get();
    }

    std::unique_ptr<std::array<std::string, Common>> m_common;
    std::unique_ptr<std::array<std::string, Slots - Common>> m_further;
};
