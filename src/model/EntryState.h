#pragma once
// The part of an entry's state that every entry has (see ItemState): kind word, keyword stem,
// N, name, service descriptions, and the entry's links. An entry class adds its own values to
// it through the helpers of StateParts.h.

#include "model/HeapBytes.h"
#include "model/ItemKind.h"
#include "model/ItemState.h"
#include "model/OwnedCopies.h"
#include "model/ServiceDescription.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Entry;

// An entry's links at one moment: the entries it holds (its link list, in order) and every
// place where another entry's link list holds it. Both sides, so that putting the entry back
// relinks the others as they were without their own states.
struct EntryLinkState {
    std::vector<Entry*> links;
    // (other entry, position in its link list), ordered by entry, then position.
    std::vector<std::pair<Entry*, uint32_t>> heldBy;

    bool operator==(const EntryLinkState&) const = default;
    size_t Bytes() const { return links.capacity() * sizeof(Entry*) + heldBy.capacity() * sizeof(heldBy[0]); }
};

// The values of an entry class that name the entries it links to, where its RemoveLink empties
// them (see Entry::SaveReferenceValues): kept beside the entry's links, so that an act that cuts
// links keeps nothing else of the entry.
class ReferenceValues {
public:
    virtual ~ReferenceValues() = default;
    virtual size_t Bytes() const = 0;
    virtual bool Equals(const ReferenceValues& other) const = 0;
};

// The reference values of a class, held as one value that compares with ==.
template <class Values>
class ReferenceValuesOf final : public ReferenceValues {
public:
    explicit ReferenceValuesOf(Values kept) : values(std::move(kept)) {}

    size_t Bytes() const override { return sizeof(*this) + HeapBytesOf::Of(values); }
    bool Equals(const ReferenceValues& other) const override
    {
        const auto* same = dynamic_cast<const ReferenceValuesOf*>(&other);
        return same && values == same->values;
    }

    Values values;
};

class EntryState : public ItemState {
public:
    using ItemState::ItemState;

    size_t Bytes() const override;
    // The same class and the same values of Entry; a class's own values are compared by the
    // class's state.
    bool Equals(const ItemState& other) const override;
    // Links that the change left as they were are dropped from both ends.
    void DropCommon(ItemState& after) override;
    bool Partial() const override { return !links; }
    const EntryLinkState* Links() const override { return links ? &*links : nullptr; }

    int instance = 0;
    uint32_t line = 0;
    ItemKind kind = 0;
    std::string name;
    uint32_t number = 0;
    std::string keywordStem;
    OwnedList<ServiceDescription> serviceDescriptions;
    int serviceDescriptionMark = 0;
    int serviceDescriptionIndex = -1;
    bool renumbered = false;
    // Null once dropped as the same at both ends of a change: putting the state back then leaves
    // the links as they are.
    std::optional<EntryLinkState> links;
    // Reference values older than the class's values of this state, put back after them: a
    // step kept an entry's links with these first and its whole state only later, when the links
    // it lost had emptied them already (see EditStep::TouchLinks).
    std::unique_ptr<ReferenceValues> referenceValues;
};

// The links of an entry alone, kept for an act that changes nothing else of it (an entry that
// loses its link to one that leaves the document, see EditStep::TouchLinks): putting it back
// relinks the entry as it was and leaves its values as they are, but for the reference values
// that losing a link empties (Entry::SaveReferenceValues), which come back with the links.
class EntryLinksState final : public ItemState {
public:
    using ItemState::ItemState;

    size_t Bytes() const override { return sizeof(EntryLinksState) + links.Bytes() + (values ? values->Bytes() : 0); }
    bool Equals(const ItemState& other) const override;
    const EntryLinkState* Links() const override { return &links; }

    EntryLinkState links;
    // Null for a class whose RemoveLink changes no value.
    std::unique_ptr<ReferenceValues> values;
};
