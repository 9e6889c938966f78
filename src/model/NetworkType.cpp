#include "model/NetworkType.h"

#include <ostream>

namespace NetworkTypes {

std::string_view IndicatorName(NetworkType type)
{
    switch (type) {
    case NetworkType::CompoNet:
        return "CompoNet";
    case NetworkType::ControlNet:
        return "ControlNet";
    case NetworkType::DeviceNet:
        return "DeviceNet";
    case NetworkType::EtherNetIP:
        return "EtherNet/IP";
    case NetworkType::Generic:
    case NetworkType::Unknown:
        break;
    }
    return "Generic";
}

std::string_view ClassificationName(NetworkType type)
{
    switch (type) {
    case NetworkType::CompoNet:
        return "CompoNet";
    case NetworkType::ControlNet:
        return "ControlNet";
    case NetworkType::DeviceNet:
        return "DeviceNet";
    case NetworkType::EtherNetIP:
        return "EtherNetIP";
    case NetworkType::Generic:
    case NetworkType::Unknown:
        break;
    }
    return {};
}

std::string_view PortTypeName(NetworkType type)
{
    switch (type) {
    case NetworkType::CompoNet:
        return "CompoNet";
    case NetworkType::DeviceNet:
        return "DeviceNet";
    case NetworkType::EtherNetIP:
        return "TCP";
    case NetworkType::ControlNet:
    case NetworkType::Generic:
    case NetworkType::Unknown:
        break;
    }
    return "ControlNet";
}

}  // namespace NetworkTypes

std::ostream& operator<<(std::ostream& out, NetworkType type)
{
    return out << NetworkTypes::ToNumber(type);
}
