#pragma once
// The part of a section's state that every section has (see ItemState): kind word, instance,
// its names and the counters with which it numbers entries. Not its entry list: adding, removing
// and reordering entries are changes of their own. A section class adds its own values to it
// through the helpers of StateParts.h.

#include "model/ItemKind.h"
#include "model/ItemState.h"

#include <cstdint>
#include <string>

class Entry;

class SectionState : public ItemState {
public:
    using ItemState::ItemState;

    size_t Bytes() const override;
    // The same class and the same values of Section; a class's own values are compared by the
    // class's state.
    bool Equals(const ItemState& other) const override;

    int instance = 0;
    uint32_t line = 0;
    ItemKind kind = 0;
    Entry* classEntry = nullptr;
    int entryCount = 0;
    int proxiedCount = 0;
    int proxyCount = 0;
    int normalCount = 0;
    std::string keywordStem;
    std::string sectionKeyword;
    std::string objectName;
    std::string objectClassCode;
};
