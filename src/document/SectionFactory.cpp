/*
 * Keeps one creator per section kind in an array indexed by the kind itself, so slot 0 stays
 * empty, and kinds outside 1 to kMaxKind are ignored when registering and give null when creating.
 */
#include "document/SectionFactory.h"

#include "model/Section.h"

void SectionFactory::Register(int kind, Creator creator)
{
    if (kind < 1 || kind > kMaxKind)
        return;
    m_creators[static_cast<size_t>(kind)] = std::move(creator);
}

bool SectionFactory::Knows(int kind) const
{
    return kind >= 1 && kind <= kMaxKind && m_creators[static_cast<size_t>(kind)];
}

std::unique_ptr<Section> SectionFactory::Create(int kind, CTARNODoc& doc, int n) const
{
    if (!Knows(kind))
        return nullptr;
    return m_creators[static_cast<size_t>(kind)](doc, n);
}

const SectionFactory& SectionFactory::Standard()
{
    // The families register once, on the first call, even if several threads arrive together.
    static const SectionFactory factory = [] {
        SectionFactory built;
        RegisterSectionFamilies(built);
        return built;
    }();
    return factory;
}
