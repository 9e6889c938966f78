#pragma once
// The comments of a parameter's comment slots, its fields' and its keywords' (see
// ParamEntryFields.h). Most parameters have none, and a commented one mostly has a comment on
// each of its dozen lines, not on every slot: a slot's comments are made when a comment is
// first set there, reading a slot never makes them, and a slot without them reads as empty
// comments. A comment as read is a place in the text its document keeps, like the fields.
//
// The forms change comments in place, as strings of their own (Edit): the first such change
// makes those strings for every slot at once, the slot's comments move into them, and they
// stay where they are until the parameter goes (the forms hold two of them at once while
// others are edited). A copy holds every comment as a text of its own, and none edited.

#include "model/FieldString.h"
#include "model/KeywordLines.h"
#include "sections/params/ParamEntryFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class ParamFieldComments {
public:
    // The two comments of a slot as they read; valid until the slot changes.
    struct Views {
        std::string_view before;
        std::string_view behind;

        bool operator==(const Views&) const = default;
    };

    ParamFieldComments() = default;
    ParamFieldComments(const ParamFieldComments& other);
    ParamFieldComments& operator=(const ParamFieldComments& other);
    // What is moved from reads as a parameter without comments.
    ParamFieldComments(ParamFieldComments&& other) noexcept;
    ParamFieldComments& operator=(ParamFieldComments&& other) noexcept;
    ~ParamFieldComments() = default;

    // The comments of slot 0 to kParamAllCommentSlots - 1; empty ones while the slot was not set.
    Views operator[](size_t slot) const
    {
        const uint8_t at = m_at[slot];
        if (at == kEdited) {
            const CommentPair& pair = (*m_edited)[slot];
            return {pair.before, pair.behind};
        }
        if (at == 0)
            return {};
        const Pair& pair = PairAt(at - 1u);
        return {pair.before.View(), pair.behind.View()};
    }
    // Sets the comments of a slot as places in a text that stays where it is for as long as
    // the parameter lives (the text its document keeps, or a literal); empty ones make nothing.
    void Keep(size_t slot, std::string_view before, std::string_view behind)
    {
        // Inline: the reader offers every slot of a parameter, and most have no comments.
        if (before.empty() && behind.empty() && m_at[slot] == 0)
            return;
        KeepMade(slot, before, behind);
    }
    // Sets one comment of a slot to a copy of text; an empty text makes nothing.
    void SetBefore(size_t slot, std::string_view text) { Set(slot, &Pair::before, &CommentPair::before, text); }
    void SetBehind(size_t slot, std::string_view text) { Set(slot, &Pair::behind, &CommentPair::behind, text); }
    // Both comments of a slot, to be changed in place.
    CommentPair& Edit(size_t slot);
    // Empties the comments of a slot; a slot without them stays so.
    void Clear(size_t slot);

    // Equal when every slot holds the same comments, whether or not they were made.
    bool operator==(const ParamFieldComments& other) const;

private:
    struct Pair {
        FieldString before;
        FieldString behind;
    };
    static constexpr size_t kSlots = kParamAllCommentSlots;
    static constexpr size_t kBlocks = 3;
    // m_at of a slot whose comments are in m_edited.
    static constexpr uint8_t kEdited = 0xFF;
    // Block b starts at pair 4 * (2^b - 1); the first two hold 4 << b pairs, the last the rest:
    // one pair for every slot.
    static constexpr size_t BlockOf(size_t n) { return n < 4 ? 0 : n < 12 ? 1 : 2; }
    static constexpr size_t BlockStart(size_t block) { return 4 * ((size_t{1} << block) - 1); }
    static constexpr size_t BlockSize(size_t block) { return block < 2 ? size_t{4} << block : kSlots - 12; }

    const Pair& PairAt(size_t n) const
    {
        const size_t block = BlockOf(n);
        return m_blocks[block][n - BlockStart(block)];
    }
    // The pair of a slot that is not edited, made when it has none.
    Pair& Made(size_t slot);
    void Set(size_t slot, FieldString Pair::*side, std::string CommentPair::*editedSide, std::string_view text);
    void CopyFrom(const ParamFieldComments& other);
    // Keep, for a slot that has comments or is given some.
    void KeepMade(size_t slot, std::string_view before, std::string_view behind);

    // For each slot 0, 1 + the number of its pair in the order the pairs were made, or kEdited.
    std::array<uint8_t, kSlots> m_at{};
    uint8_t m_count = 0;
    std::array<std::unique_ptr<Pair[]>, kBlocks> m_blocks;
    // Made by the first Edit.
    std::unique_ptr<std::array<CommentPair, kSlots>> m_edited;
};
