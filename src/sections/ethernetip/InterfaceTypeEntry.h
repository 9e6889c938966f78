#pragma once
// InterfaceTypeN of [Ethernet Link Class]: the medium of link interface N, 0 to 255 (0 Unknown,
// 1 Internal, 2 Twisted-pair, 3 Optical fiber, 4 In-Cabinet ribbon cable and 10BASE-T1S, the
// rest reserved).

#include "sections/ethernetip/InterfaceEntry.h"

#include <cstdint>
#include <memory>

// The type, copied by one assignment.
struct InterfaceTypeValues {
    uint32_t m_nType = 0;

    bool operator==(const InterfaceTypeValues&) const = default;
};

class InterfaceTypeEntry : public InterfaceEntry, public InterfaceTypeValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    InterfaceTypeEntry();

    // The name, the type and the comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // A type above 4 is reserved (a warning).
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void Write(TextWriter* file) const;
};
