#pragma once
// The network type of an EDS and everything the program asks of it. The type is stored and
// shown as a number (the recovery file's header, the order of the EDS type dialog's radios);
// those places convert with ToNumber and FromNumber, and nothing else sees the number.

#include <cstdint>
#include <iosfwd>
#include <string_view>

enum class NetworkType : int8_t {
    // No type yet: a document being read, or one that is no EDS (yet).
    Unknown = -1,
    CompoNet = 0,
    ControlNet = 1,
    DeviceNet = 2,
    EtherNetIP = 3,
    // A device on several networks, or on one the program has no type for.
    Generic = 4,
};

namespace NetworkTypes {

// The types a user chooses among, in the order of the EDS type dialog.
inline constexpr NetworkType kAll[] = {NetworkType::CompoNet, NetworkType::ControlNet, NetworkType::DeviceNet,
                                      NetworkType::EtherNetIP, NetworkType::Generic};

// The stored number of a type: 0 to 4, and -1 for Unknown. Old recovery files hold these.
constexpr int ToNumber(NetworkType type)
{
    return static_cast<int>(type);
}

// The type of a stored number; a number outside 0 to 4 is Unknown.
constexpr NetworkType FromNumber(int number)
{
    return number >= ToNumber(NetworkType::CompoNet) && number <= ToNumber(NetworkType::Generic)
               ? static_cast<NetworkType>(number)
               : NetworkType::Unknown;
}

constexpr bool IsKnown(NetworkType type)
{
    return type != NetworkType::Unknown;
}

// Whether the type is that of one network (not Generic, not Unknown).
constexpr bool IsSingleNetwork(NetworkType type)
{
    return IsKnown(type) && type != NetworkType::Generic;
}

// Whether a document of the type may hold the parts of network: those of its own network, and
// those of every network in a Generic document or one without a type.
constexpr bool OffersPartsOf(NetworkType type, NetworkType network)
{
    return type == network || !IsSingleNetwork(type);
}

// The status bar's name of the type; a document without one works as a Generic one.
std::string_view IndicatorName(NetworkType type);

// The network's keyword in a ClassN of [Device Classification]; empty for Generic and Unknown.
std::string_view ClassificationName(NetworkType type);

// The port type of a new PortN in a document of the type; a Generic document, or one without
// a type, gets a ControlNet port, as the port form lists that first.
std::string_view PortTypeName(NetworkType type);

// Whether [Device Classification] is required in a document of the type (Safety requires it
// of every type).
constexpr bool RequiresDeviceClassification(NetworkType type)
{
    return type == NetworkType::CompoNet || type == NetworkType::ControlNet || type == NetworkType::EtherNetIP;
}

}  // namespace NetworkTypes

// The stored number, for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, NetworkType type);
