/*
 * Supplies the defaults that derived items inherit, with hooks chosen through the kind word.
 */
#include "model/EDSItem.h"

#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"

void EDSItem::Copy(const EDSItem* source, EDSDocument* /*doc*/)
{
    if (!source)
        return;
    m_dwKind = source->m_dwKind;
    m_nInstance = source->m_nInstance;
}

void EDSItem::Validate(CErrorLog* /*log*/, EDSDocument* /*doc*/)
{
}

const SectionKindHooks& EDSItem::KindHooks() const
{
    // Looked up anew on each call, so a kind changed by Copy counts at once.
    return SectionKindRegistry::Standard().HooksOfKind(GetSectionKind());
}
