#include "model/NetworkType.h"

#include <cstddef>
#include <ostream>

namespace NetworkTypes {

namespace {

// What each type is called where the program names it, in the order of the enum; a document
// without a type is named as a Generic one.
struct Names {
    std::string_view indicator;       // the status bar
    std::string_view classification;  // the network a ClassN of [Device Classification] names
    std::string_view portType;        // the Port Type of a new PortN
};

constexpr Names kNames[] = {
    {"CompoNet", "CompoNet", "CompoNet"},
    {"ControlNet", "ControlNet", "ControlNet"},
    {"DeviceNet", "DeviceNet", "DeviceNet"},
    {"EtherNet/IP", "EtherNetIP", "TCP"},
    {"Generic", {}, "ControlNet"},
};

const Names& NamesOf(NetworkType type)
{
    return kNames[static_cast<size_t>(ToNumber(IsKnown(type) ? type : NetworkType::Generic))];
}

}  // namespace

std::string_view IndicatorName(NetworkType type)
{
    return NamesOf(type).indicator;
}

std::string_view ClassificationName(NetworkType type)
{
    return NamesOf(type).classification;
}

std::string_view PortTypeName(NetworkType type)
{
    return NamesOf(type).portType;
}

}  // namespace NetworkTypes

std::ostream& operator<<(std::ostream& out, NetworkType type)
{
    return out << NetworkTypes::ToNumber(type);
}
