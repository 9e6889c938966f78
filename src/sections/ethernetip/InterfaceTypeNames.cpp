#include "sections/ethernetip/InterfaceTypeNames.h"

#include <fmt/printf.h>

#include <iterator>

namespace {

// The types the format names, by number, as the type form shows them.
constexpr const char* kTypeNames[] = {
    "Unknown",
    "Internal to the device",
    "Twisted-pair",
    "Optical fiber",
    "In-Cabinet EtherNet/IP Usage Profile ribbon cable and 10BASE-T1S",
};
constexpr uint32_t kNamedTypes = static_cast<uint32_t>(std::size(kTypeNames));
// The interface list names the first four and calls the rest Reserved.
constexpr uint32_t kListNamedTypes = 4;

}  // namespace

namespace InterfaceTypeNames {

std::string TypeItemText(int type)
{
    if (type >= 0 && static_cast<uint32_t>(type) < kNamedTypes)
        return fmt::sprintf("%d - %s", type, kTypeNames[type]);
    return fmt::sprintf("%d - reserved", type);
}

std::string ListText(uint32_t type)
{
    return fmt::sprintf("%u - %s", type, type < kListNamedTypes ? kTypeNames[type] : "Reserved");
}

}  // namespace InterfaceTypeNames
