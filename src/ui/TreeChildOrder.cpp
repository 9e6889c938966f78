/*
 * Orders the entries below a section by a rule looked up for the section's kind. The comparison
 * turns each entry into a key of three numbers and compares the keys from left to right, after
 * null and vendor-specific entries have been dealt with. Sort builds the comparison, adds a table
 * of list positions when the rule needs one, and sorts stably, so entries with equal keys stay as
 * they were. A separate comparison, ListEntryLess, uses one fixed rule for all sections.
 */
#include "ui/TreeChildOrder.h"

#include "model/Section.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Where a kind stands in a list of kinds; kinds not in the list follow it by kind value.
long long RankOf(int entryKind, std::span<const int> order)
{
    // With order {5, 2}, kind 2 gets rank 1 and the unlisted kind 7 gets 2 + 7 = 9.
    long long rank = 0;
    for (int kind : order) {
        if (kind == entryKind)
            return rank;
        ++rank;
    }
    return rank + entryKind;
}

using Key = std::array<long long, 3>;

}  // namespace

TreeChildOrder::TreeChildOrder(int sectionKind, const SectionKindRegistry& kinds)
{
    if (const SectionKindInfo* info = kinds.Find(sectionKind)) {
        m_order = info->treeOrder;
        m_ranks = info->rankList;
    }
}

bool TreeChildOrder::operator()(const Entry* a, const Entry* b) const
{
    // Null goes last, and two nulls count as equal, as a strict ordering requires.
    if (!a || !b)
        return a != nullptr && b == nullptr;
    // Vendor-specific entries come last; among themselves they keep their order.
    if (a->IsVendorSpecific() || b->IsVendorSpecific())
        return !a->IsVendorSpecific() && b->IsVendorSpecific();

    auto key = [this](const Entry* e) -> Key {
        // The low 8 bits of the value play no part in the order.
        int kind = e->GetEntryKindValue() >> 8;
        long long n = e->m_nNumber;
        switch (m_order) {
        case TreeOrder::Number:
            return {n, 0, 0};
        case TreeOrder::RankThenNumber:
            return {RankOf(kind, m_ranks), n, 0};
        case TreeOrder::KindThenNumber:
            return {kind, n, 0};
        case TreeOrder::NumberThenRank:
            return {n, RankOf(kind, m_ranks), 0};
        case TreeOrder::ListPosition:
            if (m_positions)
                if (auto found = m_positions->find(e); found != m_positions->end())
                    return {found->second, 0, 0};
            break;
        case TreeOrder::Insertion:
            break;
        }
        // Equal keys leave the order to the stable sort. Under ListPosition, an entry without a
        // position lands here too and precedes the listed ones, which count from 1.
        return {0, 0, 0};
    };
    return key(a) < key(b);
}

void TreeChildOrder::Sort(const Section& section, std::vector<Entry*>& children, const SectionKindRegistry& kinds)
{
    TreeChildOrder order(section.GetSectionKind(), kinds);
    if (!order.Sorts())
        return;
    // The comparison holds only a pointer to this map, so the map must outlive the sort below.
    std::unordered_map<const Entry*, int> positions;
    if (order.m_order == TreeOrder::ListPosition) {
        positions.reserve(static_cast<size_t>(section.GetEntryListSize()));
        for (int i = 0; i < section.GetEntryListSize(); ++i)
            if (const Entry* entry = section.GetEntry(i))
                positions.emplace(entry, i + 1);
        order.m_positions = &positions;
    }
    // Entries mostly stand in the file in their tree order already.
    if (!std::is_sorted(children.begin(), children.end(), order))
        std::stable_sort(children.begin(), children.end(), order);
}

bool ListEntryLess(const Entry* a, const Entry* b)
{
    if (!a || !b)
        return a != nullptr && b == nullptr;
    if (a->IsVendorSpecific() || b->IsVendorSpecific())
        return !a->IsVendorSpecific() && b->IsVendorSpecific();
    auto key = [](const Entry* e) -> Key {
        int kind = e->GetEntryKindValue() >> 8;
        // Shared by every section: Normal entries first, Proxied last.
        long long rank = kind == EK_Normal ? 0 : kind == EK_Proxied ? 2 : 1;
        // The kind separates entries of the middle rank before the number does: kind 3 number 9
        // precedes kind 4 number 1 when neither is Normal or Proxied.
        return {rank, kind, e->m_nNumber};
    };
    return key(a) < key(b);
}
