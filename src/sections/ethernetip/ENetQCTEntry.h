#pragma once
// ENetQCTN of [TCP/IP Interface Class]: the Quick Connect target times in milliseconds, Ready
// for Connection Time and Accumulated CIP Connection Time, always written over three lines. A
// new entry carries the names of its two fields as their comments behind.

#include "sections/ethernetip/QuickConnectEntry.h"

#include <array>
#include <memory>
#include <string>

// The times and their comments, copied whole by one assignment.
struct ENetQCTValues {
    // [0] field 1 (Ready for Connection Time), [1] field 2.
    std::array<CommentPair, 2> m_timeComments;
    std::string m_strCipTime;
    std::string m_strReadyTime;

    bool operator==(const ENetQCTValues&) const = default;
};

class ENetQCTEntry : public QuickConnectEntry, public ENetQCTValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    ENetQCTEntry();

    // The name, both times and every comment.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Write(TextWriter* file) const override;

protected:
    std::vector<Time> Times() override;
};
