#include "sections/params/ParamFieldComments.h"

#include <utility>

const CommentPair ParamFieldComments::kNone;

ParamFieldComments::ParamFieldComments(const ParamFieldComments& other)
{
    CopyFrom(other);
}

ParamFieldComments& ParamFieldComments::operator=(const ParamFieldComments& other)
{
    if (this != &other) {
        m_at = {};
        m_count = 0;
        for (auto& block : m_blocks)
            block.reset();
        CopyFrom(other);
    }
    return *this;
}

ParamFieldComments::ParamFieldComments(ParamFieldComments&& other) noexcept
    : m_at(other.m_at), m_count(other.m_count), m_blocks(std::move(other.m_blocks))
{
    other.m_at = {};
    other.m_count = 0;
}

ParamFieldComments& ParamFieldComments::operator=(ParamFieldComments&& other) noexcept
{
    if (this != &other) {
        m_at = other.m_at;
        m_count = other.m_count;
        m_blocks = std::move(other.m_blocks);
        other.m_at = {};
        other.m_count = 0;
    }
    return *this;
}

void ParamFieldComments::CopyFrom(const ParamFieldComments& other)
{
    // The copy makes the slots that hold a comment, in slot order.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const CommentPair& pair = other[slot];
        if (!pair.before.empty() || !pair.behind.empty())
            Edit(slot) = pair;
    }
}

CommentPair& ParamFieldComments::Edit(size_t slot)
{
    if (m_at[slot] != 0)
        return Pair(m_at[slot] - 1u);
    const size_t n = m_count++;
    const size_t block = BlockOf(n);
    if (!m_blocks[block])
        m_blocks[block] = std::make_unique<CommentPair[]>(BlockSize(block));
    m_at[slot] = static_cast<uint8_t>(n + 1);
    return Pair(n);
}

bool ParamFieldComments::operator==(const ParamFieldComments& other) const
{
    for (size_t slot = 0; slot < kSlots; ++slot)
        if ((*this)[slot] != other[slot])
            return false;
    return true;
}
