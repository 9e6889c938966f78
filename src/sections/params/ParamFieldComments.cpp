#include "sections/params/ParamFieldComments.h"

#include <algorithm>

const CommentPair ParamFieldComments::kNone;

ParamFieldComments::ParamFieldComments(const ParamFieldComments& other)
    : m_slots(other.m_slots ? std::make_unique<Slots>(*other.m_slots) : nullptr)
{
}

ParamFieldComments& ParamFieldComments::operator=(const ParamFieldComments& other)
{
    if (this != &other)
        m_slots = other.m_slots ? std::make_unique<Slots>(*other.m_slots) : nullptr;
    return *this;
}

CommentPair& ParamFieldComments::Edit(size_t slot)
{
    if (!m_slots)
        m_slots = std::make_unique<Slots>();
    return (*m_slots)[slot];
}

bool ParamFieldComments::operator==(const ParamFieldComments& other) const
{
    if (m_slots && other.m_slots)
        return *m_slots == *other.m_slots;
    const Slots* made = m_slots ? m_slots.get() : other.m_slots.get();
    return !made || std::all_of(made->begin(), made->end(), [](const CommentPair& pair) { return pair == kNone; });
}
