#include "document/SectionNameMap.h"

#include "model/TextUtil.h"

#include <array>

namespace {

struct SectionName {
    int kind;
    std::string_view name;
};

constexpr std::array<SectionName, 118> kSectionNames = {{
    {1, "File"},
    {2, "Device"},
    {3, "Device Classification"},
    {4, "CompoNet_Device"},
    {5, "CompoNet_IO"},
    {6, "IO_Info"},
    {7, "Variant_IO_Info"},
    {8, "SymbolicTranslation"},
    {9, "ParamClass"},
    {10, "Params"},
    {11, "Groups"},
    {12, "Assembly"},
    {13, "Connection Manager"},
    {15, "Port"},
    {16, "Modular"},
    {17, "Capacity"},
    {18, "ControlNet Physical Layer"},
    {19, "Keeper"},
    {20, "Scheduling"},
    {21, "EventEnum"},
    {22, "Connection Configuration"},
    {23, "DLR Class"},
    {24, "TCP/IP Interface Class"},
    {25, "Ethernet Link Class"},
    {26, "Internationalization"},
    {27, "Identity Class"},
    {28, "Message Router Class"},
    {29, "DeviceNet Class"},
    {30, "Connection Class"},
    {31, "Register Class"},
    {32, "Discrete Input Class"},
    {33, "Discrete Output Class"},
    {34, "Analog Input Class"},
    {35, "Analog Output Class"},
    {36, "Presence Sensing Class"},
    {37, "Parameter Group Class"},
    {38, "Group Class"},
    {39, "Discrete Input Group Class"},
    {40, "Discrete Output Group Class"},
    {41, "Discrete Group Class"},
    {42, "Analog Input Group Class"},
    {43, "Analog Output Group Class"},
    {44, "Analog Group Class"},
    {45, "Position Sensor Class"},
    {46, "Position Controller Supervisor Class"},
    {47, "Position Controller Class"},
    {48, "Block Sequencer Class"},
    {49, "Command Block Class"},
    {50, "Motor Data Class"},
    {51, "Control Supervisor Class"},
    {52, "AC/DC Drive Class"},
    {53, "Acknowledge Handler Class"},
    {54, "Overload Class"},
    {55, "Softstart Class"},
    {56, "Selection Class"},
    {57, "S-Device Supervisor Class"},
    {58, "S-Analog Sensor Class"},
    {59, "S-Analog Actuator Class"},
    {60, "S-Single Stage Class"},
    {61, "S-Gas Calibration Class"},
    {62, "Trip Point Class"},
    {63, "Drive Data Class"},
    {64, "File Class"},
    {65, "S-Partial Pressure Class"},
    {66, "Safety Supervisor Class"},
    {67, "Safety Validator Class"},
    {68, "Safety Discrete Output Point Class"},
    {69, "Safety Discrete Output Group Class"},
    {70, "Safety Discrete Input Point Class"},
    {71, "Safety Discrete Input Group Class"},
    {72, "Safety Dual Channel Output Class"},
    {73, "Safety Analog Input Point Class"},
    {74, "Safety Analog Input Group Class"},
    {75, "Safety Dual Channel Analog Input Class"},
    {76, "SERCOS III Link Class"},
    {77, "Target Connection List Class"},
    {78, "Base Energy Class"},
    {79, "Electrical Energy Class"},
    {80, "Non-Electrical Energy Class"},
    {81, "S-Sensor Calibration Class"},
    {82, "Event Log Class"},
    {83, "Motion Axis Class"},
    {84, "Time Sync Class"},
    {85, "Modbus Class"},
    {86, "Originator Connection List Class"},
    {87, "Modbus Serial Link Class"},
    {88, "QoS Class"},
    {89, "Base Switch Class"},
    {90, "ControlNet Class"},
    {91, "CompoNet Link Class"},
    {92, "CompoNet Repeater Class"},
    {93, "CIP Security Class"},
    {94, "EtherNet/IP Security Class"},
    {95, "Certificate Management Class"},
    {96, "PRP Nodes Table Class"},
    {97, "PRP Class"},
    {98, "RSTP Bridge Class"},
    {99, "RSTP Port Class"},
    {100, "SNMP Class"},
    {101, "Power Management Class"},
    {102, "Modbus Mapper"},
    {103, "HART Master Port Class"},
    {104, "HART Process Device Class"},
    {105, "I/O Aggregation Class"},
    {106, "SELECT LINE LINK Class"},
    {107, "In-Cabinet Actual Topology Class"},
    {108, "In-Cabinet Commissioning Class"},
    {109, "LLDP Management Class"},
    {110, "LLDP Data Table Class"},
    {111, "Pilot Light Supervisor Class"},
    {112, "Process Measurement Value Object"},
    {113, "Process Totalized Value Object"},
    {114, "Process Device Diagnostics Object"},
    {115, "Ingress Egress Class"},
    {116, "Authority Class"},
    {117, "Password Authenticator Class"},
    {118, "Certificate Authenticator Class"},
    {120, "End Comment"},
}};

}  // namespace

int SectionNameMap::Find(std::string_view name)
{
    for (const auto& row : kSectionNames)
        if (row.name.size() == name.size() && EqualsNoCase(row.name, name))
            return row.kind;
    return -1;
}

std::string_view SectionNameMap::NameOf(int kind)
{
    for (const auto& row : kSectionNames)
        if (row.kind == kind)
            return row.name;
    return {};
}

bool SectionNameMap::IsNumberedConnectionManager(std::string_view name)
{
    return name.size() > kConnectionManagerStem.size() && StartsWithNoCase(name, kConnectionManagerStem) &&
           IsDigit(name[kConnectionManagerStem.size()]);
}
