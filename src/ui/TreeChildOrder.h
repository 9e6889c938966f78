#pragma once
// The order of a section's entry nodes in the navigation tree, and the order of entry rows in
// the forms' list controls. Every order here is a strict weak order meant for
// std::stable_sort, so entries that compare equal keep their insertion order.
//
// Each section kind names its order and its rank list in its record (SectionKindInfo::treeOrder
// and rankList); vendor-specific entries always come last.

#include "model/SectionKinds.h"

#include <span>
#include <unordered_map>
#include <vector>

class Entry;
class Section;

class TreeChildOrder {
public:
    // The order of the entry nodes of a section of that section kind. For an order by list
    // position the positions come from the section (see Sort).
    explicit TreeChildOrder(int sectionKind, const SectionKindRegistry& kinds = SectionKindRegistry::Standard());

    // Whether the section's children are sorted at all.
    bool Sorts() const { return m_order != TreeOrder::Insertion; }
    TreeOrder Order() const { return m_order; }
    bool operator()(const Entry* a, const Entry* b) const;

    // Sorts children (the entry nodes of section, in their current order) stably. An order by
    // list position takes the positions from the section's list while it sorts: they are the
    // sort's own and stay out of the model, so that no display writes an item behind the
    // history's back (alone, this order keeps such children as they are).
    static void Sort(const Section& section, std::vector<Entry*>& children,
                     const SectionKindRegistry& kinds = SectionKindRegistry::Standard());

private:
    TreeOrder m_order = TreeOrder::Insertion;
    std::span<const int> m_ranks;
    // The 1-based places in the section's list, while Sort sorts by them.
    const std::unordered_map<const Entry*, int>* m_positions = nullptr;
};

// The order of entry rows in the forms' list controls: Normal entries first, Proxied last,
// Proxy and other kinds between them (by kind value), within one kind by N; vendor-specific
// entries last.
bool ListEntryLess(const Entry* a, const Entry* b);
