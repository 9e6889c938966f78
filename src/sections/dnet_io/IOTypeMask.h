#pragma once
// The I/O connection type mask of DeviceNet I/O, and the ten info lines that carry one. The
// mask is the Default mask of an [IO_Info] body, the Compatible I/O Type Mask of each info line
// and of each Input/Output entry. Five bits are known; the readers refuse a mask with any other
// bit set, so a stored mask never exceeds 0x001F. A mask is written as "0x%04X".

#include <array>
#include <cstdint>
#include <string_view>

using IOTypeMask = uint16_t;

namespace IOTypeBits {
inline constexpr IOTypeMask kPoll = 0x0001;
inline constexpr IOTypeMask kStrobe = 0x0002;
inline constexpr IOTypeMask kChangeOfState = 0x0004;
inline constexpr IOTypeMask kCyclic = 0x0008;
inline constexpr IOTypeMask kMulticastPoll = 0x0010;
// Every bit this program handles.
inline constexpr IOTypeMask kKnown = 0x001F;
}  // namespace IOTypeBits

// One info line of a body: its keyword, the bit its own mask should carry (with the name the
// messages give it), and for an Exa line the standard line it needs.
struct IOInfoLineRow {
    std::string_view keyword;
    IOTypeMask bit;
    std::string_view bitName;
    bool exa;
    // Index (in kIOInfoLines) of the standard line an Exa line needs; -1 for a standard line.
    int baseLine;
};

// The info lines in the order in which they are written.
inline constexpr std::array<IOInfoLineRow, 10> kIOInfoLines = {{
    {"PollInfo", IOTypeBits::kPoll, "Poll", false, -1},
    {"StrobeInfo", IOTypeBits::kStrobe, "Strobe", false, -1},
    {"MulticastPollInfo", IOTypeBits::kMulticastPoll, "Multicast Poll", false, -1},
    {"COSInfo", IOTypeBits::kChangeOfState, "Change of State", false, -1},
    {"CyclicInfo", IOTypeBits::kCyclic, "Cyclic", false, -1},
    {"PollInfoExa", IOTypeBits::kPoll, "Poll", true, 0},
    {"StrobeInfoExa", IOTypeBits::kStrobe, "Strobe", true, 1},
    {"MulticastPollInfoExa", IOTypeBits::kMulticastPoll, "Multicast Poll", true, 2},
    {"COSInfoExa", IOTypeBits::kChangeOfState, "Change of State", true, 3},
    {"CyclicInfoExa", IOTypeBits::kCyclic, "Cyclic", true, 4},
}};

// The order in which the readers read the lines and the checks judge them: Poll, Strobe,
// COS, Cyclic, MulticastPoll, then the Exa lines in the same order. The messages of a load and
// of a check come in this order.
inline constexpr std::array<int, 10> kIOInfoLineReadOrder = {0, 1, 3, 4, 2, 5, 6, 8, 9, 7};
