#pragma once
// The comments of a parameter's comment slots, its fields' and its keywords' (see
// ParamEntryFields.h). Most parameters have none, and a commented one mostly has one comment
// on each of its dozen lines (behind it, or before it), not on every slot nor on both sides: a
// comment is made when it is first set, reading a slot never makes one, and a comment not made
// reads as empty. A comment as read is a place in the text its document keeps, like the fields.
//
// The forms change comments in place, as strings of their own (Edit): the first such change
// makes those strings for every slot at once, the slot's comments move into them, and they
// stay where they are until the parameter goes (the forms hold two of them at once while
// others are edited). A copy holds its comments in one text of its own, one after the other, and
// none edited.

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
        const uint8_t before = m_at[Before(slot)];
        if (before == kEdited) {
            const CommentPair& pair = (*m_edited)[slot];
            return {pair.before, pair.behind};
        }
        return {TextAt(before), TextAt(m_at[Behind(slot)])};
    }
    // Sets the comments of a slot as places in a text that stays where it is for as long as
    // the parameter lives (the text its document keeps, or a literal); empty ones make nothing.
    void Keep(size_t slot, std::string_view before, std::string_view behind)
    {
        // Inline: the reader offers every slot of a parameter, and most have no comments.
        if (before.empty() && behind.empty() && m_at[Before(slot)] == 0 && m_at[Behind(slot)] == 0)
            return;
        KeepMade(slot, before, behind);
    }
    // Sets one comment of a slot to a copy of text; an empty text makes nothing.
    void SetBefore(size_t slot, std::string_view text) { Set(slot, Before(slot), &CommentPair::before, text); }
    void SetBehind(size_t slot, std::string_view text) { Set(slot, Behind(slot), &CommentPair::behind, text); }
    // Both comments of a slot, to be changed in place.
    CommentPair& Edit(size_t slot);
    // Empties the comments of a slot; a slot without them stays so.
    void Clear(size_t slot);

    // Equal when every slot holds the same comments, whether or not they were made.
    bool operator==(const ParamFieldComments& other) const;

private:
    static constexpr size_t kSlots = kParamAllCommentSlots;
    // Each comment of a slot is kept on its own (most slots have one side only, the comment
    // behind a field): the comment before slot s is comment 2s, the one behind it 2s + 1.
    static constexpr size_t kComments = 2 * kSlots;
    static constexpr size_t kBlocks = 4;
    // m_at of both comments of a slot whose comments are in m_edited.
    static constexpr uint8_t kEdited = 0xFF;
    static_assert(kComments < kEdited);
    static constexpr size_t Before(size_t slot) { return 2 * slot; }
    static constexpr size_t Behind(size_t slot) { return 2 * slot + 1; }
    // Block b starts at text 4 * (2^b - 1); the first three hold 4 << b texts, the last the
    // rest: one text for every comment.
    static constexpr size_t BlockOf(size_t n) { return n < 4 ? 0 : n < 12 ? 1 : n < 28 ? 2 : 3; }
    static constexpr size_t BlockStart(size_t block) { return 4 * ((size_t{1} << block) - 1); }
    static constexpr size_t BlockSize(size_t block) { return block < 3 ? size_t{4} << block : kComments - 28; }

    const FieldString& TextOf(size_t n) const
    {
        const size_t block = BlockOf(n);
        return m_blocks[block][n - BlockStart(block)];
    }
    std::string_view TextAt(uint8_t at) const { return at == 0 ? std::string_view() : TextOf(at - 1u).View(); }
    // The text of a comment (Before or Behind of a slot that is not edited), made when it has
    // none.
    FieldString& Made(size_t comment);
    void Set(size_t slot, size_t comment, std::string CommentPair::*editedSide, std::string_view text);
    void CopyFrom(const ParamFieldComments& other);
    // Keep, for a slot that has comments or is given some.
    void KeepMade(size_t slot, std::string_view before, std::string_view behind);

    // For each comment 0, 1 + the number of its text in the order the texts were made, or
    // kEdited.
    std::array<uint8_t, kComments> m_at{};
    uint8_t m_count = 0;
    std::array<std::unique_ptr<FieldString[]>, kBlocks> m_blocks;
    // Made by the first Edit.
    std::unique_ptr<std::array<CommentPair, kSlots>> m_edited;
    // The comments of a copy, which its texts view until they are set anew.
    std::unique_ptr<char[]> m_copied;
};
