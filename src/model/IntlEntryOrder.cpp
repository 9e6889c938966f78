/*
 * Both comparisons reduce an entry to five numbers, compared from left to right, so an earlier
 * number outweighs all later ones.
 */
#include "model/IntlEntryOrder.h"

#include "model/Entry.h"
#include "model/SectionKindHooks.h"

#include <array>

namespace {

using OrderKey = std::array<unsigned, 5>;

OrderKey KeyOf(const Entry& e)
{
    // The leading 1 exceeds every translation's 0; vendor-specific entries all tie.
    if (e.IsVendorSpecific())
        return {1, 0, 0, 0, 0};
    ItemKind translated = HooksOf(e).translatedKind(e);
    auto sectionKind = static_cast<unsigned>(SectionKindOf(translated));
    auto entryKind = static_cast<unsigned>(EntryKindValueOf(translated) >> 8);
    unsigned block = sectionKind == kSectionKindIOInfo && entryKind != 0 ? HooksOf(e).selectionNumber(e) : 0;
    unsigned last = e.m_nNumber;
    // Here 0 or 1 replaces N, so other texts of one entry kind tie whatever their N.
    if (sectionKind == kSectionKindDevice && entryKind != 0)
        last = e.m_strKeywordStem == "ProdName" ? 1 : 0;
    return {0, sectionKind, block, entryKind, last};
}

}  // namespace

bool IntlEntryLess(const Entry& a, const Entry& b)
{
    return KeyOf(a) < KeyOf(b);
}

bool IntlListLess(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b)
{
    // Two nulls compare false, as a strict order needs.
    if (!a || !b)
        return a != nullptr && b == nullptr;
    return IntlEntryLess(*a, *b);
}
