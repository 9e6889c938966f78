/*
 * Keeps a parameter's comments in storage that grows only as comments are set. m_at leads from a
 * comment to its text: Made hands out text numbers in order and creates the block a number falls
 * in, and neither blocks nor texts move afterwards. Edit takes a slot out of this scheme into
 * m_edited, so every setter first looks for kEdited. Copying reads through operator[], which hides
 * where a comment is held.
 */
#include "sections/params/ParamFieldComments.h"

#include <cstring>

#include <utility>

ParamFieldComments::ParamFieldComments(const ParamFieldComments& other)
{
    CopyFrom(other);
}

ParamFieldComments& ParamFieldComments::operator=(const ParamFieldComments& other)
{
    if (this != &other) {
        // CopyFrom expects an object without comments: it returns early when there is nothing to
        // copy, and Made numbers on from m_count.
        m_at = {};
        m_count = 0;
        for (auto& block : m_blocks)
            block.reset();
        m_edited.reset();
        m_copied.reset();
        CopyFrom(other);
    }
    return *this;
}

ParamFieldComments::ParamFieldComments(ParamFieldComments&& other) noexcept
    : m_at(other.m_at), m_count(other.m_count), m_blocks(std::move(other.m_blocks)), m_edited(std::move(other.m_edited)),
      m_copied(std::move(other.m_copied))
{
    // The blocks have left the source, so a number remaining in its m_at would lead to a null
    // block.
    other.m_at = {};
    other.m_count = 0;
}

ParamFieldComments& ParamFieldComments::operator=(ParamFieldComments&& other) noexcept
{
    if (this != &other) {
        m_at = other.m_at;
        m_count = other.m_count;
        m_blocks = std::move(other.m_blocks);
        m_edited = std::move(other.m_edited);
        m_copied = std::move(other.m_copied);
        other.m_at = {};
        other.m_count = 0;
    }
    return *this;
}

void ParamFieldComments::CopyFrom(const ParamFieldComments& other)
{
    // The sizes are summed first because the texts view this one block, which therefore cannot
    // grow while it is filled.
    size_t total = 0;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Views views = other[slot];
        total += views.before.size() + views.behind.size();
    }
    if (total == 0)
        return;
    // The copy makes the comments that are not empty, in slot order, their texts in one block.
    m_copied = std::make_unique_for_overwrite<char[]>(total);
    char* at = m_copied.get();
    auto copy = [&](size_t comment, std::string_view text) {
        if (text.empty())
            return;
        std::memcpy(at, text.data(), text.size());
        Made(comment) = FieldString::Viewing(std::string_view(at, text.size()));
        at += text.size();
    };
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const Views views = other[slot];
        copy(Before(slot), views.before);
        copy(Behind(slot), views.behind);
    }
}

FieldString& ParamFieldComments::Made(size_t comment)
{
    if (m_at[comment] != 0)
        return const_cast<FieldString&>(TextOf(m_at[comment] - 1u));
    const size_t n = m_count++;
    // The 13th text has n = 12: block 2 is made with 16 texts, this one is its first, and m_at
    // holds 13.
    const size_t block = BlockOf(n);
    if (!m_blocks[block])
        m_blocks[block] = std::make_unique<FieldString[]>(BlockSize(block));
    m_at[comment] = static_cast<uint8_t>(n + 1);
    return const_cast<FieldString&>(TextOf(n));
}

void ParamFieldComments::KeepMade(size_t slot, std::string_view before, std::string_view behind)
{
    // Edit marks both comments of a slot together, so testing one is enough.
    if (m_at[Before(slot)] == kEdited) {
        (*m_edited)[slot] = {std::string(before), std::string(behind)};
        return;
    }
    // An empty comment must still replace one made earlier, or the old text would remain.
    if (!before.empty() || m_at[Before(slot)] != 0)
        Made(Before(slot)) = FieldString::Viewing(before);
    if (!behind.empty() || m_at[Behind(slot)] != 0)
        Made(Behind(slot)) = FieldString::Viewing(behind);
}

void ParamFieldComments::Set(size_t slot, size_t comment, std::string CommentPair::*editedSide, std::string_view text)
{
    if (m_at[comment] == kEdited)
        (*m_edited)[slot].*editedSide = text;
    else if (!text.empty() || m_at[comment] != 0)
        Made(comment) = text;
}

CommentPair& ParamFieldComments::Edit(size_t slot)
{
    if (!m_edited)
        m_edited = std::make_unique<std::array<CommentPair, kSlots>>();
    CommentPair& edited = (*m_edited)[slot];
    if (m_at[Before(slot)] != kEdited) {
        const Views views = (*this)[slot];
        // The strings are copied before the texts they view are cleared. Clearing must also
        // precede the mark, since Made would take kEdited for a text number.
        edited = {std::string(views.before), std::string(views.behind)};
        for (const size_t comment : {Before(slot), Behind(slot)}) {
            if (m_at[comment] != 0)
                Made(comment).clear();
            m_at[comment] = kEdited;
        }
    }
    return edited;
}

void ParamFieldComments::Clear(size_t slot)
{
    // The slot stays edited, so a reference obtained from Edit remains valid and reads empty.
    if (m_at[Before(slot)] == kEdited) {
        (*m_edited)[slot] = {};
        return;
    }
    for (const size_t comment : {Before(slot), Behind(slot)})
        if (m_at[comment] != 0)
            Made(comment).clear();
}

bool ParamFieldComments::operator==(const ParamFieldComments& other) const
{
    for (size_t slot = 0; slot < kSlots; ++slot)
        if ((*this)[slot] != other[slot])
            return false;
    return true;
}
