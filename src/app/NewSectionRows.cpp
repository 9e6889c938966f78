#include "app/NewSectionRows.h"

#include "model/TextUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Network types for which a row group is listed.
enum TypeMask : unsigned {
    TM_CompoNet = 1u << 0,
    TM_ControlNet = 1u << 1,
    TM_DeviceNet = 1u << 2,
    TM_EtherNetIP = 1u << 3,
    TM_Generic = 1u << 4,   // every type other than 0 to 3, the unset type included
    TM_Generic4 = 1u << 5,  // the Generic type itself (4), not the unset type
    TM_All = TM_CompoNet | TM_ControlNet | TM_DeviceNet | TM_EtherNetIP | TM_Generic,
};

// Under which filter a group is listed, and for which types.
struct RowGroup {
    char name;
    unsigned typesAll;             // types listed under "All"
    unsigned typesOnlyObject;      // under "Only Object Class"
    unsigned typesWithoutCommon;   // under "Without Common Object Class"
    bool safetyOnly;
};

constexpr unsigned CN = TM_CompoNet, CTL = TM_ControlNet, DN = TM_DeviceNet, EIP = TM_EtherNetIP,
                   GEN = TM_Generic, ALL = TM_All;

constexpr std::array<RowGroup, 17> kGroups = {{
    {'A', ALL, 0, ALL, false},
    {'B', ALL, ALL, ALL, false},
    {'C', CN | GEN, 0, CN | GEN, false},
    {'D', CN | GEN, CN | GEN, 0, false},
    {'E', CTL | GEN, 0, CTL | GEN, false},
    {'F', CTL | GEN, CTL | GEN, CTL | GEN, false},
    {'G', CTL | GEN, CTL | GEN, 0, false},
    {'H', DN | GEN, 0, DN | GEN, false},
    {'I', DN | GEN, DN | GEN, 0, false},
    {'J', DN | EIP | GEN, DN | EIP | GEN, DN | EIP | GEN, false},
    {'K', EIP | GEN, EIP | GEN, EIP | GEN, false},
    {'L', EIP | GEN, EIP | GEN, 0, false},
    {'M', GEN, GEN, 0, false},
    {'N', TM_Generic4, TM_Generic4, 0, true},
    {'O', GEN, 0, ALL, false},
    {'P', ALL, ALL, 0, true},
    {'Q', ALL, ALL, 0, false},
}};

struct RowDef {
    char group;
    std::string_view text;
    int kind;
};

constexpr RowDef kRows[] = {
    {'A', "[Device Classification]", 3},
    {'A', "[SymbolicTranslation]", 8},
    {'A', "[Params]", 10},
    {'A', "[Groups]", 11},
    {'A', "[Connection ManagerN]", 14},
    {'A', "[Modular]", 16},
    {'A', "[Capacity]", 17},
    {'A', "[EventEnum]", 21},
    {'A', "[Internationalization]", 26},
    {'A', "[Vendor Specific]", 119},
    {'B', "[ParamClass] (0x0F)", 9},
    {'B', "[Assembly] (0x04)", 12},
    {'B', "[Connection Manager] (0x06)", 13},
    {'B', "[Port] (0xF4)", 15},
    {'B', "[Connection Configuration] (0xF3)", 22},
    {'C', "[CompoNet_Device]", 4},
    {'C', "[CompoNet_IO]", 5},
    {'D', "[CompoNet Link Class] (0xF7)", 91},
    {'D', "[CompoNet Repeater Class] (0xF8)", 92},
    {'E', "[ControlNet Physical Layer]", 18},
    {'F', "[Keeper] (0xF1)", 19},
    {'F', "[Scheduling] (0xF2)", 20},
    {'G', "[ControlNet Class] (0xF0)", 90},
    {'H', "[IO_Info]", 6},
    {'H', "[Variant_IO_Info]", 7},
    {'I', "[DeviceNet Class] (0x03)", 29},
    {'J', "[I/O Aggregation Class] (0xFA)", 105},
    {'K', "[DLR Class] (0x47)", 23},
    {'K', "[TCP/IP Interface Class] (0xF5)", 24},
    {'K', "[Ethernet Link Class] (0xF6)", 25},
    {'L', "[QoS Class] (0x48)", 88},
    {'L', "[Base Switch Class] (0x51)", 89},
    {'L', "[CIP Security Class] (0x5D)", 93},
    {'L', "[EtherNet/IP Security Class] (0x5E)", 94},
    {'L', "[Certificate Managment Class] (0x5F)", 95},
    {'L', "[PRP Nodes Table Class] (0x57)", 96},
    {'L', "[PRP Class] (0x56)", 97},
    {'L', "[RSTP Bridge Class] (0x54)", 98},
    {'L', "[RSTP Port Class] (0x55)", 99},
    {'L', "[SNMP Class] (0x52)", 100},
    {'L', "[Select Line Link Class] (0x10F)", 106},
    {'L', "[In-Cabinet Actual Topology Class] (0x110)", 107},
    {'L', "[In-Cabinet Commissioning Class] (0x101)", 108},
    {'L', "[LLDP Management Class] (0x109)", 109},
    {'L', "[LLDP Data Table Class] (0x10A)", 110},
    {'L', "[Process Measurement Value Object] (0x112)", 112},
    {'L', "[Process Totalized Value Object] (0x113)", 113},
    {'L', "[Process Device Diagnostics Object] (0x108)", 114},
    {'L', "[Ingress Egress Class] (0x63)", 115},
    {'L', "[Authority Class] (0x60)", 116},
    {'L', "[Password Authentication Object] (0x61)", 117},
    {'L', "[Certificate Authentication Object] (0x62)", 118},
    {'M', "[Modbus Class] (0x44)", 85},
    {'M', "[Modbus Serial Link Class] (0x46)", 87},
    {'N', "[SERCOS III Link Class] (0x4C)", 76},
    {'O', "[Modbus Mapper]", 102},
    {'P', "[Safety Supervisor Class] (0x39)", 66},
    {'P', "[Safety Validator Class] (0x3A)", 67},
    {'P', "[Safety Discrete Output Point Class] (0x3B)", 68},
    {'P', "[Safety Discrete Output Group Class] (0x3C)", 69},
    {'P', "[Safety Discrete Input Point Class] (0x3D)", 70},
    {'P', "[Safety Discrete Input Group Class] (0x3E)", 71},
    {'P', "[Safety Dual Channel Output Class] (0x3F)", 72},
    {'P', "[Safety Analog Input Point Class] (0x49)", 73},
    {'P', "[Safety Analog Input Group Class] (0x4A)", 74},
    {'P', "[Safety Dual Channel Analog Input Class] (0x4B)", 75},
    {'Q', "[Identity Class] (0x01)", 27},
    {'Q', "[Message Router Class] (0x02)", 28},
    {'Q', "[Connection Class] (0x05)", 30},
    {'Q', "[Register Class] (0x07)", 31},
    {'Q', "[Discrete Input Class] (0x08)", 32},
    {'Q', "[Discrete Output Class] (0x09)", 33},
    {'Q', "[Analog Input Class] (0x0A)", 34},
    {'Q', "[Analog Output Class] (0x0B)", 35},
    {'Q', "[Presence Sensing Class] (0x0E)", 36},
    {'Q', "[Group Class] (0x12)", 38},
    {'Q', "[Discrete Input Group Class] (0x1D)", 39},
    {'Q', "[Discrete Output Group Class] (0x1E)", 40},
    {'Q', "[Discrete Group Class] (0x1F)", 41},
    {'Q', "[Analog Input Group Class] (0x20)", 42},
    {'Q', "[Analog Output Group Class] (0x21)", 43},
    {'Q', "[Analog Group Class] (0x22)", 44},
    {'Q', "[Position Sensor Class] (0x23)", 45},
    {'Q', "[Position Controller Supervisor Class] (0x24)", 46},
    {'Q', "[Position Controller Class] (0x25)", 47},
    {'Q', "[Block Sequencer Class] (0x26)", 48},
    {'Q', "[Command Block Class] (0x27)", 49},
    {'Q', "[Motor Data Class] (0x28)", 50},
    {'Q', "[Control Supervisor Class] (0x29)", 51},
    {'Q', "[AC/DC Drive Class] (0x2A)", 52},
    {'Q', "[Acknowledge Handler Class] (0x2B)", 53},
    {'Q', "[Overload Class] (0x2C)", 54},
    {'Q', "[Softstart Class] (0x2D)", 55},
    {'Q', "[Selection Class] (0x2E)", 56},
    {'Q', "[S-Device Supervisor Class] (0x30)", 57},
    {'Q', "[S-Analog Sensor Class] (0x31)", 58},
    {'Q', "[S-Analog Actuator Class] (0x32)", 59},
    {'Q', "[S-Single Stage Class] (0x33)", 60},
    {'Q', "[S-Gas Calibration Class] (0x34)", 61},
    {'Q', "[Trip Point Class] (0x35)", 62},
    {'Q', "[Drive Data Class] (n/a)", 63},
    {'Q', "[File Class] (0x37)", 64},
    {'Q', "[S-Partial Pressure Class] (0x38)", 65},
    {'Q', "[Target Connection List Class] (0x4D)", 77},
    {'Q', "[Base Energy Class] (0x4E)", 78},
    {'Q', "[Electrical Energy Class] (0x4F)", 79},
    {'Q', "[Non-Electrical Energy Class] (0x50)", 80},
    {'Q', "[S-Sensor Calibration Class] (0x40)", 81},
    {'Q', "[Event Log Class] (0x41)", 82},
    {'Q', "[Motion Axis Class] (0x42)", 83},
    {'Q', "[Time Sync Class] (0x43)", 84},
    {'Q', "[Originator Connection List Class] (0x45)", 86},
    {'Q', "[Power Management Class] (0x53)", 101},
    {'Q', "[HART Master Port Class] (0xF9)", 103},
    {'Q', "[HART Process Device Class] (0x107)", 104},
    {'Q', "[Pilot Light Supervisor Class] (0x10E)", 111},
};

unsigned TypeBits(int edsType)
{
    switch (edsType) {
    case 0:
        return TM_CompoNet;
    case 1:
        return TM_ControlNet;
    case 2:
        return TM_DeviceNet;
    case 3:
        return TM_EtherNetIP;
    case 4:
        return TM_Generic | TM_Generic4;
    default:
        return TM_Generic;
    }
}

const RowGroup* FindGroup(char name)
{
    for (const RowGroup& group : kGroups)
        if (group.name == name)
            return &group;
    return nullptr;
}

bool IsListed(const RowGroup& group, int filter, unsigned typeBits, bool safety)
{
    if (group.safetyOnly && !safety)
        return false;
    unsigned types = filter == NSF_All              ? group.typesAll
                     : filter == NSF_OnlyObjectClass ? group.typesOnlyObject
                                                     : group.typesWithoutCommon;
    return (types & typeBits) != 0;
}

// Case-insensitive order of the list box, a strict weak order on the ASCII-folded texts.
bool LessNoCase(const NewSectionRow& a, const NewSectionRow& b)
{
    return std::lexicographical_compare(a.text.begin(), a.text.end(), b.text.begin(), b.text.end(),
                                        [](char x, char y) {
                                            return static_cast<unsigned char>(ToLowerAscii(x))
                                                   < static_cast<unsigned char>(ToLowerAscii(y));
                                        });
}

}  // namespace

std::vector<NewSectionRow> BuildNewSectionRows(int filter, int edsType, bool safety)
{
    unsigned typeBits = TypeBits(edsType);
    std::vector<NewSectionRow> rows;
    for (const RowDef& def : kRows) {
        const RowGroup* group = FindGroup(def.group);
        if (group && IsListed(*group, filter, typeBits, safety))
            rows.push_back({std::string(def.text), def.kind});
    }
    std::stable_sort(rows.begin(), rows.end(), LessNoCase);
    return rows;
}
