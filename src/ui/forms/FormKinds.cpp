/*
 * Decides whether an item belongs to a form by testing its kind word against the section and entry
 * kinds the form was declared with.
 */
#include "ui/forms/FormKinds.h"

#include "model/EDSItem.h"

#include <algorithm>

bool FormKinds::Matches(ItemKind kind) const
{
    const auto listed = [](const auto& kinds, int count, int kind) {
        // Looks at the first count places only: the unused ones hold 0, which would otherwise
        // match a kind of 0.
        return std::find(kinds.begin(), kinds.begin() + count, kind) != kinds.begin() + count;
    };
    const int entryKind = EntryKindValueOf(kind) >> 8;
    switch (m_what) {
    case What::Any:
        return true;
    case What::VendorEntries:
        return IsVendorSpecificWord(kind);
    case What::Sections:
        return IsSectionWord(kind) && listed(m_sectionKinds, m_sectionCount, SectionKindOf(kind));
    case What::SectionRange:
        // Here the list holds the exceptions, so being listed rules a section out.
        return IsSectionWord(kind) && SectionKindOf(kind) >= m_first && SectionKindOf(kind) <= m_last &&
               !listed(m_sectionKinds, m_sectionCount, SectionKindOf(kind));
    case What::Entries:
        if (IsSectionWord(kind) || !listed(m_sectionKinds, m_sectionCount, SectionKindOf(kind)))
            return false;
        // An empty list of entry kinds means all but the two excluded below.
        if (m_entryCount > 0)
            return listed(m_entryKinds, m_entryCount, entryKind);
        return entryKind != EK_KeywordEntry && entryKind != EK_VendorSpecific;
    }
    return false;
}

bool FormKinds::Matches(const EDSItem& item) const
{
    return Matches(item.m_dwKind);
}
