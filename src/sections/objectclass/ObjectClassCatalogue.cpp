#include "sections/objectclass/ObjectClassCatalogue.h"

#include "model/TextUtil.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned kKeeper = OCR_DropEmptyCounts;

constexpr ObjectClassRow Row(int kind, std::string_view objectName, std::string_view classCode,
                             unsigned rules = OCR_None, std::string_view ownKeywords = {})
{
    return {kind, objectName, classCode, rules, ownKeywords};
}

constexpr std::array<ObjectClassRow, 93> kRows = {
    Row(19, "ControlNet Keeper Object", "0xF1", kKeeper),
    Row(20, "ControlNet Scheduling Object", "0xF2", kKeeper),
    Row(27, "Identity Object", "0x01"),
    Row(28, "Message Router Object", "0x02"),
    Row(29, "DeviceNet Object", "0x03"),
    Row(30, "Connection Object", "0x05"),
    Row(31, "Register Object", "0x07"),
    Row(32, "Discrete Input Point Object", "0x08"),
    Row(33, "Discrete Output Point Object", "0x09"),
    Row(34, "Analog Input Point Object", "0x0A"),
    Row(35, "Analog Output Point Object", "0x0B"),
    Row(36, "Presence Sensing Object", "0x0E"),
    Row(37, "Parameter Group Object", "0x10"),
    Row(38, "Group Object", "0x12"),
    Row(39, "Discrete Input Group Object", "0x1D"),
    Row(40, "Discrete Output Group Object", "0x1E"),
    Row(41, "Discrete Group Object", "0x1F"),
    Row(42, "Analog Input Group Object", "0x20"),
    Row(43, "Analog Output Group Object", "0x21"),
    Row(44, "Analog Group Object", "0x22"),
    Row(45, "Position Sensor Object", "0x23"),
    Row(46, "Position Controller Supervisor Object", "0x24"),
    Row(47, "Position Controller Object", "0x25"),
    Row(48, "Block Sequencer Object", "0x26"),
    Row(49, "Command Block Object", "0x27"),
    Row(50, "Motor Data Object", "0x28"),
    Row(51, "Control Supervisor Object", "0x29"),
    Row(52, "AC/DC Drive Object", "0x2A"),
    Row(53, "Acknowledge Handler Object", "0x2B"),
    Row(54, "Overload Object", "0x2C"),
    Row(55, "Softstart Object", "0x2D"),
    Row(56, "Selection Object", "0x2E"),
    Row(57, "S-Device Supervisor Object", "0x30"),
    Row(58, "S-Analog Sensor Object", "0x31"),
    Row(59, "S-Analog Actuator Object", "0x32"),
    Row(60, "S-Single Stage Object", "0x33"),
    Row(61, "S-Gas Calibration Object", "0x34"),
    Row(62, "Trip Point Object", "0x35"),
    Row(63, "Drive Data Object", "N/A", OCR_NoClassCodeCheck),
    Row(64, "File Object", "0x37"),
    Row(65, "S-Partial Pressure Object", "0x38"),
    Row(66, "Safety Supervisor Object", "0x39"),
    Row(67, "Safety Validator Object", "0x3A"),
    Row(68, "Safety Discrete Output Point Object", "0x3B"),
    Row(69, "Safety Discrete Output Group Object", "0x3C"),
    Row(70, "Safety Discrete Input Point Object", "0x3D"),
    Row(71, "Safety Discrete Input Group Object", "0x3E"),
    Row(72, "Safety Dual Channel Output Object", "0x3F"),
    Row(73, "Safety Analog Input Point Object", "0x49"),
    Row(74, "Safety Analog Input Group Object", "0x4A"),
    Row(75, "Safety Dual Channel Analog Input Object", "0x4B"),
    Row(76, "SERCOS III Link Object", "0x4C"),
    Row(77, "Target Connection List Object", "0x4D"),
    Row(78, "Base Energy Object", "0x4E"),
    Row(79, "Electrical Energy Object", "0x4F"),
    Row(80, "Non-Electrical Energy Object", "0x50"),
    Row(81, "S-Sensor Calibration Object", "0x40"),
    Row(82, "Event Log Object", "0x41"),
    Row(83, "Motion Axis Object", "0x42"),
    Row(84, "Time Sync Object", "0x43", OCR_None, "AssociatedInterfaceObjects"),
    Row(85, "Modbus Object", "0x44", OCR_ModbusPassthrough),
    Row(86, "Originator Connection List Object", "0x45"),
    Row(87, "Modbus Serial Link Object", "0x46"),
    Row(88, "QoS Object", "0x48"),
    Row(89, "Base Switch Object", "0x51"),
    Row(90, "ControlNet Object", "0xF0"),
    Row(91, "CompoNet Link Object", "0xF7"),
    Row(92, "CompoNet Repeater Object", "0xF8"),
    Row(93, "CIP Security Object", "0x5D", OCR_None, "Object_Authorization"),
    Row(94, "EtherNet/IP Security Object", "0x5E"),
    Row(95, "Certificate Management Object", "0x5F"),
    Row(96, "PRP Nodes Table Object", "0x57"),
    Row(97, "Parallel Redundancy Protocol Object", "0x56", OCR_ObjectNameFromSection,
     "Proxy_Table_Support Nodes_Table_Support"),
    Row(98, "RSTP Bridge Object", "0x54"),
    Row(99, "RSTP Port Object", "0x55"),
    Row(100, "SNMP Object", "0x52"),
    Row(101, "Power Management Object", "0x53"),
    Row(103, "HART Master Port Object", "0xF9"),
    Row(104, "HART Process Device Object", "0x107"),
    Row(105, "I/O Aggregation Object", "0xFA"),
    Row(106, "Select Line Link Object", "0x10F"),
    Row(107, "In-Cabinet Actual Topology Object", "0x110"),
    Row(108, "In-Cabinet Commissioning Object", "0x111"),
    Row(109, "LLDP Management Object", "0x109"),
    Row(110, "LLDP Data Table Object", "0x10A"),
    Row(111, "Pilot Light Supervisor Object", "0x10E"),
    Row(112, "Process Measurement Value Object", "0x112"),
    Row(113, "Process Totalized Value Object", "0x113"),
    Row(114, "Process Device Diagnostics Object", "0x108"),
    Row(115, "Ingress Egress Object", "0x63", OCR_None, "Maintain_Existing_Connection"),
    Row(116, "Authority Object", "0x60"),
    Row(117, "Password Authentication Object", "0x61"),
    Row(118, "Certificate Authentication Object", "0x62"),
};

static_assert(std::is_sorted(kRows.begin(), kRows.end(),
                             [](const ObjectClassRow& a, const ObjectClassRow& b) { return a.kind < b.kind; }),
              "the rows stand in kind order");

// The sections outside the catalogue whose keyword entry is an object class entry, and the
// values their entries need not have.
struct Exemption {
    int kind;
    bool revisionRequired;
    bool maxInstRequired;
    bool countsRequired;
};

constexpr std::array<Exemption, 6> kExemptions = {{
    {9, false, true, false},    // [ParamClass]
    {11, false, false, false},  // [Groups]
    {12, false, false, false},  // [Assembly]
    {13, false, false, false},  // [Connection Manager], [Connection ManagerN]
    {15, false, false, false},  // [Port]
    {22, true, false, false},   // [Connection Configuration]
}};

constexpr std::array<std::string_view, 10> kObjectClassKeywords = {
    "Class_Attributes", "Instance_Attributes", "Class_Services", "Instance_Services", "Revision",
    "MaxInst",          "Number_Of_Static_Instances", "Max_Number_Of_Dynamic_Instances", "Object_Name",
    "Object_Class_Code",
};

}  // namespace

std::span<const ObjectClassRow> ObjectClassCatalogue::Rows()
{
    return kRows;
}

const ObjectClassRow* ObjectClassCatalogue::Find(int kind)
{
    auto found = std::lower_bound(kRows.begin(), kRows.end(), kind,
                                  [](const ObjectClassRow& row, int k) { return row.kind < k; });
    return found != kRows.end() && found->kind == kind ? &*found : nullptr;
}

ObjectClassCheckRules ObjectClassCatalogue::CheckRules(int kind)
{
    ObjectClassCheckRules rules;
    for (const Exemption& exemption : kExemptions) {
        if (exemption.kind != kind)
            continue;
        rules.revisionRequired = exemption.revisionRequired;
        rules.maxInstRequired = exemption.maxInstRequired;
        rules.countsRequired = exemption.countsRequired;
    }
    if (const ObjectClassRow* row = Find(kind)) {
        rules.classCodeChecked = !row->Has(OCR_NoClassCodeCheck);
        rules.modbusPassthrough = row->Has(OCR_ModbusPassthrough);
    }
    return rules;
}

std::string ObjectClassCatalogue::PublicKeywords(const ObjectClassRow& row)
{
    std::string list = " ";
    for (std::string_view keyword : kObjectClassKeywords)
        list += ToUpper(keyword) + " ";
    for (size_t pos = 0; pos < row.ownKeywords.size();) {
        size_t end = row.ownKeywords.find(' ', pos);
        if (end == std::string_view::npos)
            end = row.ownKeywords.size();
        if (end > pos)
            list += ToUpper(row.ownKeywords.substr(pos, end - pos)) + " ";
        pos = end + 1;
    }
    return list;
}

std::span<const std::string_view> ObjectClassCatalogue::ObjectClassKeywords()
{
    return kObjectClassKeywords;
}
