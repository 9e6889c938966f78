/*
 * Sorts entries by looking up the position of their kind in one table, then by number within equal
 * positions.
 */
#include "sections/params/ParamListOrder.h"

#include "model/Entry.h"
#include "model/ItemKind.h"

#include <iterator>

namespace {

// The index is the rank, so moving a line here changes the sort: EK_Normal gives 0, EK_Proxied 5.
constexpr int kOrder[] = {
    EntryKindValue(EK_Normal),
    EntryKindValue(EK_Proxy),
    EntryKindValue(EK_ConstructedParam),
    EntryKindValue(EK_ProxyConstructedParam),
    EntryKindValue(EK_ProxiedConstructedParam),
    EntryKindValue(EK_Proxied),
};

}  // namespace

int ParamListRank(int kind)
{
    for (size_t i = 0; i < std::size(kOrder); ++i)
        if (kOrder[i] == kind)
            return static_cast<int>(i);
    // One past the last index, here 6.
    return static_cast<int>(std::size(kOrder));
}

bool ParamListLess(const Entry& a, const Entry& b)
{
    const int rankA = ParamListRank(a.GetEntryKindValue());
    const int rankB = ParamListRank(b.GetEntryKindValue());
    if (rankA != rankB)
        return rankA < rankB;
    // Kinds outside the table share a rank and so mix by number; equal numbers compare false both
    // ways.
    return a.m_nNumber < b.m_nNumber;
}
