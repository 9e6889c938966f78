#pragma once
// InterfaceTypeN of [Ethernet Link Class]: the medium of link interface N, 0 to 255 (0 Unknown,
// 1 Internal, 2 Twisted-pair, 3 Optical fiber, 4 In-Cabinet ribbon cable and 10BASE-T1S, the
// rest reserved).

#include "sections/ethernetip/InterfaceEntry.h"

#include <cstdint>

// The type, copied by one assignment.
struct InterfaceTypeValues {
    uint32_t m_nType = 0;
};

class InterfaceTypeEntry : public InterfaceEntry, public InterfaceTypeValues {
public:
    InterfaceTypeEntry();

    // The name, the type and the comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // A type above 4 is reserved (a warning).
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void Write(TextWriter* file) const;
};
