#pragma once
// The names of the interface types of InterfaceTypeN: the 256 items of the type form's list,
// and the shorter names of the interface list of the [Ethernet Link Class] form, which call
// every type from 4 on "Reserved".

#include <cstdint>
#include <string>

namespace InterfaceTypeNames {

// How many items the type form's list holds: the index of an item is its type.
inline constexpr int kTypeCount = 256;

// The item of type (0 to 255) in the type form: "2 - Twisted-pair", "5 - reserved".
std::string TypeItemText(int type);
// The text of a type in the interface list: "2 - Twisted-pair", "4 - Reserved".
std::string ListText(uint32_t type);

}  // namespace InterfaceTypeNames
