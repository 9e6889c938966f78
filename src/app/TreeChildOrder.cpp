/*
 * Turns a section kind into a mode once, then orders entries by a key of three numbers which that
 * mode selects, smaller keys first. Sort builds the comparator, leaves the children alone when the
 * mode is Insertion, and in Position mode numbers the section's entries before sorting, since the
 * comparison reads those numbers. ListEntryLess is an order of its own with another key; it shares
 * only the treatment of null and vendor-specific entries. Both must answer false for equal entries
 * in either direction, or std::stable_sort has no valid order to work with.
 */
#include "app/TreeChildOrder.h"

#include "model/Section.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Where a kind stands in a list of kinds; kinds not in the list follow it by kind value.
long long RankOf(int entryKind, std::initializer_list<int> order)
{
    long long rank = 0;
    for (int kind : order) {
        if (kind == entryKind)
            return rank;
        ++rank;
    }
    // Listed kinds take the ranks from 0, and the others start at the length of the list: with
    // four kinds listed, kind value 7 gets 4 + 7 = 11. This keeps them behind as long as kind
    // values are not negative.
    return rank + entryKind;
}

using Key = std::array<long long, 3>;

}  // namespace

TreeChildOrder::TreeChildOrder(int sectionKind)
{
    switch (sectionKind) {
    case kSectionKindDeviceClassification:
    case kSectionKindVariantIOInfo:
    case kSectionKindSymbolicTranslation:
    case kSectionKindGroups:
    case kSectionKindPort:
    case kSectionKindCapacity:
    case kSectionKindEventEnum:
    case kSectionKindConnectionConfiguration:
        // The kind plays no part in this mode: two entries of different kinds with the same number
        // compare equal and stay as they were.
        m_mode = Mode::Number;
        break;
    case kSectionKindIOInfo:
        m_mode = Mode::IOInfo;
        break;
    case kSectionKindParams:
    case kSectionKindConnectionManager:
        m_mode = Mode::ParamsOrConnections;
        break;
    case kSectionKindAssembly:
        m_mode = Mode::Assembly;
        break;
    case kSectionKindTCPIPInterface:
        m_mode = Mode::KindThenNumber;
        break;
    case kSectionKindEthernetLink:
        m_mode = Mode::EthernetLink;
        break;
    case kSectionKindInternationalization:
        m_mode = Mode::Position;
        break;
    default:
        m_mode = Mode::Insertion;
        break;
    }
}

bool TreeChildOrder::operator()(const Entry* a, const Entry* b) const
{
    // Null goes behind any entry and two nulls are equal; the calls below would otherwise go
    // through a null pointer.
    if (!a || !b)
        return a != nullptr && b == nullptr;
    // Vendor-specific entries come last; among themselves they keep their order.
    if (a->IsVendorSpecific() || b->IsVendorSpecific())
        return !a->IsVendorSpecific() && b->IsVendorSpecific();

    auto key = [this](const Entry* e) -> Key {
        // The low eight bits are dropped, so entries that differ only there count as one kind. The
        // EK_ constants are compared in this shifted form.
        int kind = e->GetEntryKindValue() >> 8;
        long long n = e->m_nNumber;
        switch (m_mode) {
        case Mode::Number:
            return {n, 0, 0};
        case Mode::IOInfo:
            return {RankOf(kind, {EK_Input, EK_Output, EK_InputExa, EK_OutputExa}), n, 0};
        case Mode::ParamsOrConnections:
            // A FixedN entry goes after Normal and before Proxied: behind the Proxy entries.
            return {RankOf(kind, {EK_Normal, EK_Proxy, EK_Fixed, EK_Proxied, EK_Test, EK_ConstructedParam,
                                  EK_ProxyConstructedParam, EK_ProxiedConstructedParam}),
                    n, 0};
        case Mode::Assembly:
            return {RankOf(kind, {EK_Normal, EK_Proxy, EK_Proxied, EK_Variant, EK_Array, EK_BitStringVariant}), n,
                    0};
        case Mode::KindThenNumber:
            return {kind, n, 0};
        case Mode::EthernetLink:
            // The number leads here, unlike in the modes that group by kind: label 1, type 1,
            // label 2, type 2 have the keys {1,0}, {1,1}, {2,0}, {2,1}.
            return {n, RankOf(kind, {EK_InterfaceLabel, EK_InterfaceType}), 0};
        case Mode::Position:
            return {e->m_nTreePosition, 0, 0};
        case Mode::Insertion:
            break;
        }
        return {0, 0, 0};
    };
    // Arrays compare from the front, so a later number counts only when the earlier ones are
    // equal: {0, 9, 0} comes before {1, 2, 0}.
    return key(a) < key(b);
}

void TreeChildOrder::Sort(const Section& section, std::vector<Entry*>& children)
{
    TreeChildOrder order(section.GetSectionKind());
    if (!order.Sorts())
        return;
    // The numbers are written anew at each sort, so they follow the list after entries were added
    // or moved. A child not in the list would be compared by whatever number it already holds.
    if (order.m_mode == Mode::Position)
        for (int i = 0; i < section.GetEntryListSize(); ++i)
            if (Entry* entry = section.GetEntry(i))
                entry->m_nTreePosition = i + 1;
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
        // The middle kinds share rank 1, so the kind stands next in the key to keep them apart
        // before the number counts.
        long long rank = kind == EK_Normal ? 0 : kind == EK_Proxied ? 2 : 1;
        return {rank, kind, e->m_nNumber};
    };
    return key(a) < key(b);
}
