#pragma once
// The comments of a parameter's comment slots (see ParamEntryFields.h). Most parameters have
// none, so the slots are made when a comment is first set: reading a slot never makes them,
// and a parameter without them reads as one whose every comment is empty.

#include "model/KeywordLines.h"
#include "sections/params/ParamEntryFields.h"

#include <array>
#include <cstddef>
#include <memory>

class ParamFieldComments {
public:
    ParamFieldComments() = default;
    ParamFieldComments(const ParamFieldComments& other);
    ParamFieldComments& operator=(const ParamFieldComments& other);
    ParamFieldComments(ParamFieldComments&&) noexcept = default;
    ParamFieldComments& operator=(ParamFieldComments&&) noexcept = default;
    ~ParamFieldComments() = default;

    // The comments of slot 0 to kParamCommentSlots - 1; empty ones while no slot was set.
    const CommentPair& operator[](size_t slot) const { return m_slots ? (*m_slots)[slot] : kNone; }
    // The comments of a slot, to be changed; the slots are made on first use.
    CommentPair& Edit(size_t slot);

    // Equal when every slot holds the same comments, whether or not the slots were made.
    bool operator==(const ParamFieldComments& other) const;

private:
    using Slots = std::array<CommentPair, kParamCommentSlots>;

    static const CommentPair kNone;
    std::unique_ptr<Slots> m_slots;
};
