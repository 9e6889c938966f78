#pragma once
// The comments of a parameter's comment slots, its fields' and its keywords' (see
// ParamEntryFields.h). Most parameters have none, and a commented one mostly has a comment on
// each of its dozen lines, not on every slot: a slot's comments are made when a comment is
// first set there, reading a slot never makes them, and a slot without them reads as empty
// comments.
//
// The comments made stay where they are until the parameter goes (the forms hold two of them
// at once while others are made): they are kept in blocks of 4, 8 and 17 pairs, which are
// never moved.

#include "model/KeywordLines.h"
#include "sections/params/ParamEntryFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class ParamFieldComments {
public:
    ParamFieldComments() = default;
    ParamFieldComments(const ParamFieldComments& other);
    ParamFieldComments& operator=(const ParamFieldComments& other);
    // What is moved from reads as a parameter without comments.
    ParamFieldComments(ParamFieldComments&& other) noexcept;
    ParamFieldComments& operator=(ParamFieldComments&& other) noexcept;
    ~ParamFieldComments() = default;

    // The comments of slot 0 to kParamAllCommentSlots - 1; empty ones while the slot was not set.
    const CommentPair& operator[](size_t slot) const
    {
        const uint8_t at = m_at[slot];
        return at == 0 ? kNone : Pair(at - 1u);
    }
    // The comments of a slot, to be changed; they are made on first use.
    CommentPair& Edit(size_t slot);
    // Empties the comments of a slot; a slot without them stays so.
    void Clear(size_t slot)
    {
        if (m_at[slot] != 0)
            Pair(m_at[slot] - 1u) = {};
    }

    // Equal when every slot holds the same comments, whether or not they were made.
    bool operator==(const ParamFieldComments& other) const;

private:
    static constexpr size_t kSlots = kParamAllCommentSlots;
    static constexpr size_t kBlocks = 3;
    // Block b starts at pair 4 * (2^b - 1); the first two hold 4 << b pairs, the last the rest:
    // one pair for every slot.
    static constexpr size_t BlockOf(size_t n) { return n < 4 ? 0 : n < 12 ? 1 : 2; }
    static constexpr size_t BlockStart(size_t block) { return 4 * ((size_t{1} << block) - 1); }
    static constexpr size_t BlockSize(size_t block) { return block < 2 ? size_t{4} << block : kSlots - 12; }

    CommentPair& Pair(size_t n) const
    {
        const size_t block = BlockOf(n);
        return m_blocks[block][n - BlockStart(block)];
    }
    void CopyFrom(const ParamFieldComments& other);

    static const CommentPair kNone;
    // For each slot 0, or 1 + the number of its pair in the order the pairs were made.
    std::array<uint8_t, kSlots> m_at{};
    uint8_t m_count = 0;
    std::array<std::unique_ptr<CommentPair[]>, kBlocks> m_blocks;
};
