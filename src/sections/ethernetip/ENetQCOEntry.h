#pragma once
// ENetQCON of [TCP/IP Interface Class]: the Quick Connect originator time in milliseconds,
// Accumulated Connection Origination Time. A new entry carries the field's name as its comment
// behind.

#include "sections/ethernetip/QuickConnectEntry.h"

#include <memory>
#include <string>

// The time and its comments, copied whole by one assignment.
struct ENetQCOValues {
    CommentPair m_timeComments;
    std::string m_strOriginationTime;

    bool operator==(const ENetQCOValues&) const = default;
};

class ENetQCOEntry : public QuickConnectEntry, public ENetQCOValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    ENetQCOEntry();

    // The name, the time and every comment.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Write(TextWriter* file) const override;

protected:
    std::vector<Time> Times() override;
};
