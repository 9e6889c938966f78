#pragma once
// The part of an entry's state that every entry has (see ItemState): kind word, keyword stem,
// N, name, service descriptions, and the entry's links. An entry class adds its own values to
// it through the helpers of StateParts.h.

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
};

// The links of an entry alone, kept for an act that changes nothing else of it (an entry that
// loses its link to one that leaves the document, see EditStep::TouchLinks): putting it back
// relinks the entry as it was and leaves its values as they are.
class EntryLinksState final : public ItemState {
public:
    using ItemState::ItemState;

    size_t Bytes() const override { return sizeof(EntryLinksState) + links.Bytes(); }
    bool Equals(const ItemState& other) const override;
    const EntryLinkState* Links() const override { return &links; }

    EntryLinkState links;
};
