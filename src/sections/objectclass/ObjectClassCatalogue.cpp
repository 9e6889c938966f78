/*
 * Holds the object class sections as a constant table in kind order and answers from it: the row
 * of a kind, what the checks require for a kind, and which keywords are public. Find does a binary
 * search, so lookups by kind rest on the sort order, which is checked at compile time. CheckRules
 * joins two sources, the small exemption table and the rule bits of the row that Find returns. The
 * tables never change at run time, so the spans and row pointers handed out stay valid and are not
 * to be freed.
 */
#include "sections/objectclass/ObjectClassCatalogue.h"

#include "model/TextUtil.h"

#include <algorithm>
#include <array>

namespace {

using G = AddSectionGroup;

// Used by kinds 19 and 20 together with kOlder, which gives them the bits 0, 7 and 8, or 0x181.
constexpr unsigned kKeeper = OCR_DropEmptyCounts;
// The object classes up to [CompoNet Repeater Class].
constexpr unsigned kOlder = OCR_NotCopied | OCR_NamedInVendorMessages;

// Maps the argument order of the table to the field order of ObjectClassRow, where name and
// addGroup come after ownKeywords. The row is filled by position, so a field moved in the struct
// has to move here too. The fields listedAs, network and marksSafety keep their defaults until
// ListedAs or Tells returns a changed copy. The views point to the string literals of the table;
// no text is copied.
constexpr ObjectClassRow Row(int kind, std::string_view name, AddSectionGroup addGroup, std::string_view objectName,
                             std::string_view classCode, unsigned rules = OCR_None, std::string_view ownKeywords = {})
{
    return {kind, objectName, classCode, rules, ownKeywords, name, addGroup};
}

// The size is fixed: kinds 19 and 20, and 27 to 118 without 102, make 2 + 92 - 1 = 93 rows. A new
// row goes to its place in kind order and raises the size by one. With too large a size the rest
// is filled with rows of kind 0, which the sort check below refuses; with too many rows the table
// does not compile. Tells(NetworkType::Unknown, true) marks Safety without naming a network.
constexpr std::array<ObjectClassRow, 93> kRows = {
    Row(19, "Keeper", G::ControlNetClass, "ControlNet Keeper Object", "0xF1", kKeeper | kOlder).Tells(NetworkType::ControlNet),
    Row(20, "Scheduling", G::ControlNetClass, "ControlNet Scheduling Object", "0xF2", kKeeper | kOlder).Tells(NetworkType::ControlNet),
    Row(27, "Identity Class", G::CommonClass, "Identity Object", "0x01", kOlder),
    Row(28, "Message Router Class", G::CommonClass, "Message Router Object", "0x02", kOlder),
    Row(29, "DeviceNet Class", G::DeviceNetCommonClass, "DeviceNet Object", "0x03", kOlder).Tells(NetworkType::DeviceNet),
    Row(30, "Connection Class", G::CommonClass, "Connection Object", "0x05", kOlder),
    Row(31, "Register Class", G::CommonClass, "Register Object", "0x07", kOlder),
    Row(32, "Discrete Input Class", G::CommonClass, "Discrete Input Point Object", "0x08", kOlder),
    Row(33, "Discrete Output Class", G::CommonClass, "Discrete Output Point Object", "0x09", kOlder),
    Row(34, "Analog Input Class", G::CommonClass, "Analog Input Point Object", "0x0A", kOlder),
    Row(35, "Analog Output Class", G::CommonClass, "Analog Output Point Object", "0x0B", kOlder),
    Row(36, "Presence Sensing Class", G::CommonClass, "Presence Sensing Object", "0x0E", kOlder),
    Row(37, "Parameter Group Class", G::None, "Parameter Group Object", "0x10", kOlder),
    Row(38, "Group Class", G::CommonClass, "Group Object", "0x12", kOlder),
    Row(39, "Discrete Input Group Class", G::CommonClass, "Discrete Input Group Object", "0x1D", kOlder),
    Row(40, "Discrete Output Group Class", G::CommonClass, "Discrete Output Group Object", "0x1E", kOlder),
    Row(41, "Discrete Group Class", G::CommonClass, "Discrete Group Object", "0x1F", kOlder),
    Row(42, "Analog Input Group Class", G::CommonClass, "Analog Input Group Object", "0x20", kOlder),
    Row(43, "Analog Output Group Class", G::CommonClass, "Analog Output Group Object", "0x21", kOlder),
    Row(44, "Analog Group Class", G::CommonClass, "Analog Group Object", "0x22", kOlder),
    Row(45, "Position Sensor Class", G::CommonClass, "Position Sensor Object", "0x23", kOlder),
    Row(46, "Position Controller Supervisor Class", G::CommonClass, "Position Controller Supervisor Object", "0x24", kOlder),
    Row(47, "Position Controller Class", G::CommonClass, "Position Controller Object", "0x25", kOlder),
    Row(48, "Block Sequencer Class", G::CommonClass, "Block Sequencer Object", "0x26", kOlder),
    Row(49, "Command Block Class", G::CommonClass, "Command Block Object", "0x27", kOlder),
    Row(50, "Motor Data Class", G::CommonClass, "Motor Data Object", "0x28", kOlder),
    Row(51, "Control Supervisor Class", G::CommonClass, "Control Supervisor Object", "0x29", kOlder),
    Row(52, "AC/DC Drive Class", G::CommonClass, "AC/DC Drive Object", "0x2A", kOlder),
    Row(53, "Acknowledge Handler Class", G::CommonClass, "Acknowledge Handler Object", "0x2B", kOlder),
    Row(54, "Overload Class", G::CommonClass, "Overload Object", "0x2C", kOlder),
    Row(55, "Softstart Class", G::CommonClass, "Softstart Object", "0x2D", kOlder),
    Row(56, "Selection Class", G::CommonClass, "Selection Object", "0x2E", kOlder),
    Row(57, "S-Device Supervisor Class", G::CommonClass, "S-Device Supervisor Object", "0x30", kOlder),
    Row(58, "S-Analog Sensor Class", G::CommonClass, "S-Analog Sensor Object", "0x31", kOlder),
    Row(59, "S-Analog Actuator Class", G::CommonClass, "S-Analog Actuator Object", "0x32", kOlder),
    Row(60, "S-Single Stage Class", G::CommonClass, "S-Single Stage Object", "0x33", kOlder),
    Row(61, "S-Gas Calibration Class", G::CommonClass, "S-Gas Calibration Object", "0x34", kOlder),
    Row(62, "Trip Point Class", G::CommonClass, "Trip Point Object", "0x35", kOlder),
    Row(63, "Drive Data Class", G::CommonClass, "Drive Data Object", "N/A", OCR_NoClassCodeCheck | kOlder).ListedAs("[Drive Data Class] (n/a)"),
    Row(64, "File Class", G::CommonClass, "File Object", "0x37", kOlder),
    Row(65, "S-Partial Pressure Class", G::CommonClass, "S-Partial Pressure Object", "0x38", kOlder),
    Row(66, "Safety Supervisor Class", G::SafetyCommonClass, "Safety Supervisor Object", "0x39", kOlder).Tells(NetworkType::Unknown, true),
    Row(67, "Safety Validator Class", G::SafetyCommonClass, "Safety Validator Object", "0x3A", kOlder).Tells(NetworkType::Unknown, true),
    Row(68, "Safety Discrete Output Point Class", G::SafetyCommonClass, "Safety Discrete Output Point Object", "0x3B", kOlder).Tells(NetworkType::Unknown, true),
    Row(69, "Safety Discrete Output Group Class", G::SafetyCommonClass, "Safety Discrete Output Group Object", "0x3C", kOlder).Tells(NetworkType::Unknown, true),
    Row(70, "Safety Discrete Input Point Class", G::SafetyCommonClass, "Safety Discrete Input Point Object", "0x3D", kOlder).Tells(NetworkType::Unknown, true),
    Row(71, "Safety Discrete Input Group Class", G::SafetyCommonClass, "Safety Discrete Input Group Object", "0x3E", kOlder).Tells(NetworkType::Unknown, true),
    Row(72, "Safety Dual Channel Output Class", G::SafetyCommonClass, "Safety Dual Channel Output Object", "0x3F", kOlder).Tells(NetworkType::Unknown, true),
    Row(73, "Safety Analog Input Point Class", G::SafetyCommonClass, "Safety Analog Input Point Object", "0x49", kOlder).Tells(NetworkType::Unknown, true),
    Row(74, "Safety Analog Input Group Class", G::SafetyCommonClass, "Safety Analog Input Group Object", "0x4A", kOlder).Tells(NetworkType::Unknown, true),
    Row(75, "Safety Dual Channel Analog Input Class", G::SafetyCommonClass, "Safety Dual Channel Analog Input Object", "0x4B", kOlder).Tells(NetworkType::Unknown, true),
    Row(76, "SERCOS III Link Class", G::GenericSafetyCommonClass, "SERCOS III Link Object", "0x4C", kOlder).Tells(NetworkType::Generic, true),
    Row(77, "Target Connection List Class", G::CommonClass, "Target Connection List Object", "0x4D", kOlder),
    Row(78, "Base Energy Class", G::CommonClass, "Base Energy Object", "0x4E", kOlder),
    Row(79, "Electrical Energy Class", G::CommonClass, "Electrical Energy Object", "0x4F", kOlder),
    Row(80, "Non-Electrical Energy Class", G::CommonClass, "Non-Electrical Energy Object", "0x50", kOlder),
    Row(81, "S-Sensor Calibration Class", G::CommonClass, "S-Sensor Calibration Object", "0x40", kOlder),
    Row(82, "Event Log Class", G::CommonClass, "Event Log Object", "0x41", kOlder),
    Row(83, "Motion Axis Class", G::CommonClass, "Motion Axis Object", "0x42", kOlder),
    Row(84, "Time Sync Class", G::CommonClass, "Time Sync Object", "0x43", kOlder, "AssociatedInterfaceObjects"),
    Row(85, "Modbus Class", G::GenericCommonClass, "Modbus Object", "0x44", OCR_ModbusPassthrough | kOlder).Tells(NetworkType::Generic),
    Row(86, "Originator Connection List Class", G::CommonClass, "Originator Connection List Object", "0x45", kOlder),
    Row(87, "Modbus Serial Link Class", G::GenericCommonClass, "Modbus Serial Link Object", "0x46", kOlder).Tells(NetworkType::Generic),
    Row(88, "QoS Class", G::EtherNetIPCommonClass, "QoS Object", "0x48", kOlder).Tells(NetworkType::EtherNetIP),
    Row(89, "Base Switch Class", G::EtherNetIPCommonClass, "Base Switch Object", "0x51", kOlder).Tells(NetworkType::EtherNetIP),
    Row(90, "ControlNet Class", G::ControlNetCommonClass, "ControlNet Object", "0xF0", kOlder).Tells(NetworkType::ControlNet),
    Row(91, "CompoNet Link Class", G::CompoNetCommonClass, "CompoNet Link Object", "0xF7", kOlder).Tells(NetworkType::CompoNet),
    Row(92, "CompoNet Repeater Class", G::CompoNetCommonClass, "CompoNet Repeater Object", "0xF8", kOlder).Tells(NetworkType::CompoNet),
    Row(93, "CIP Security Class", G::EtherNetIPCommonClass, "CIP Security Object", "0x5D", OCR_None, "Object_Authorization"),
    Row(94, "EtherNet/IP Security Class", G::EtherNetIPCommonClass, "EtherNet/IP Security Object", "0x5E"),
    Row(95, "Certificate Management Class", G::EtherNetIPCommonClass, "Certificate Management Object", "0x5F").ListedAs("[Certificate Managment Class] (0x5F)"),
    Row(96, "PRP Nodes Table Class", G::EtherNetIPCommonClass, "PRP Nodes Table Object", "0x57"),
    Row(97, "PRP Class", G::EtherNetIPCommonClass, "Parallel Redundancy Protocol Object", "0x56", OCR_ObjectNameFromSection, "Proxy_Table_Support Nodes_Table_Support"),
    Row(98, "RSTP Bridge Class", G::EtherNetIPCommonClass, "RSTP Bridge Object", "0x54"),
    Row(99, "RSTP Port Class", G::EtherNetIPCommonClass, "RSTP Port Object", "0x55"),
    Row(100, "SNMP Class", G::EtherNetIPCommonClass, "SNMP Object", "0x52"),
    Row(101, "Power Management Class", G::CommonClass, "Power Management Object", "0x53"),
    Row(103, "HART Master Port Class", G::CommonClass, "HART Master Port Object", "0xF9"),
    Row(104, "HART Process Device Class", G::CommonClass, "HART Process Device Object", "0x107"),
    Row(105, "I/O Aggregation Class", G::DeviceNetOrEtherNetIPClass, "I/O Aggregation Object", "0xFA", OCR_NamedInVendorMessages | OCR_UnnamedInReferences),
    Row(106, "SELECT LINE LINK Class", G::EtherNetIPCommonClass, "Select Line Link Object", "0x10F").ListedAs("[Select Line Link Class] (0x10F)"),
    Row(107, "In-Cabinet Actual Topology Class", G::EtherNetIPCommonClass, "In-Cabinet Actual Topology Object", "0x110"),
    Row(108, "In-Cabinet Commissioning Class", G::EtherNetIPCommonClass, "In-Cabinet Commissioning Object", "0x111").ListedAs("[In-Cabinet Commissioning Class] (0x101)"),
    Row(109, "LLDP Management Class", G::EtherNetIPCommonClass, "LLDP Management Object", "0x109"),
    Row(110, "LLDP Data Table Class", G::EtherNetIPCommonClass, "LLDP Data Table Object", "0x10A"),
    Row(111, "Pilot Light Supervisor Class", G::CommonClass, "Pilot Light Supervisor Object", "0x10E"),
    Row(112, "Process Measurement Value Object", G::EtherNetIPCommonClass, "Process Measurement Value Object", "0x112"),
    Row(113, "Process Totalized Value Object", G::EtherNetIPCommonClass, "Process Totalized Value Object", "0x113"),
    Row(114, "Process Device Diagnostics Object", G::EtherNetIPCommonClass, "Process Device Diagnostics Object", "0x108"),
    Row(115, "Ingress Egress Class", G::EtherNetIPCommonClass, "Ingress Egress Object", "0x63", OCR_None, "Maintain_Existing_Connection"),
    Row(116, "Authority Class", G::EtherNetIPCommonClass, "Authority Object", "0x60"),
    Row(117, "Password Authenticator Class", G::EtherNetIPCommonClass, "Password Authentication Object", "0x61").ListedAs("[Password Authentication Object] (0x61)"),
    Row(118, "Certificate Authenticator Class", G::EtherNetIPCommonClass, "Certificate Authentication Object", "0x62").ListedAs("[Certificate Authentication Object] (0x62)"),
};

// The binary search in Find needs this order; a misplaced row could be missed at run time without
// any message. Equal neighbours pass the check, so a kind entered twice would compile, and Find
// would return the first of the two rows.
static_assert(std::is_sorted(kRows.begin(), kRows.end(),
                             [](const ObjectClassRow& a, const ObjectClassRow& b) { return a.kind < b.kind; }),
              "the rows stand in kind order");

// The sections outside the catalogue whose keyword entry is an object class entry, and the
// values their entries need not have.
struct Exemption {
    int kind;
    // True means that the value is still required, as in ObjectClassCheckRules; a row with three
    // times false lifts all three requirements.
    bool revisionRequired;
    bool maxInstRequired;
    bool countsRequired;
};

// [ParamClass] still needs a MaxInst and [Connection Configuration] a Revision; the other four
// kinds need none of the three values. The table is walked from front to back, so its rows need no
// order.
constexpr std::array<Exemption, 6> kExemptions = {{
    {kSectionKindParamClass, false, true, false},
    {kSectionKindGroups, false, false, false},
    {kSectionKindAssembly, false, false, false},
    {kSectionKindConnectionManager, false, false, false},
    {kSectionKindPort, false, false, false},
    {kSectionKindConnectionConfiguration, true, false, false},
}};

// The index of a keyword is its comment slot, with Revision at 4 and MaxInst at 5; another order
// would tie comments to the wrong keywords.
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
    // Gives the first row whose kind is not below the one asked for: for 102, which has no row,
    // that is the row of 103, and for 119 it is the end.
    auto found = std::lower_bound(kRows.begin(), kRows.end(), kind,
                                  [](const ObjectClassRow& row, int k) { return row.kind < k; });
    // The end has to be ruled out before the row is read. The kind is compared because a gap lands
    // on the next row, so 102 gives null instead of the row of 103.
    return found != kRows.end() && found->kind == kind ? &*found : nullptr;
}

ObjectClassCheckRules ObjectClassCatalogue::CheckRules(int kind)
{
    // Starts with the defaults, which require Revision, MaxInst and the counts and have the class
    // code checked. A kind found in neither table keeps them.
    ObjectClassCheckRules rules;
    // The loop runs on after a match, so of two rows for one kind the later would win.
    for (const Exemption& exemption : kExemptions) {
        if (exemption.kind != kind)
            continue;
        rules.revisionRequired = exemption.revisionRequired;
        rules.maxInstRequired = exemption.maxInstRequired;
        rules.countsRequired = exemption.countsRequired;
    }
    // Finding no row is normal for the exempted kinds, which keep the class code check and get no
    // Modbus rule. Kind 63 turns the class code check off, as its code is the text "N/A", and kind
    // 85 turns the Modbus Passthrough rule on.
    if (const ObjectClassRow* row = Find(kind)) {
        rules.classCodeChecked = !row->Has(OCR_NoClassCodeCheck);
        rules.modbusPassthrough = row->Has(OCR_ModbusPassthrough);
    }
    return rules;
}

std::string ObjectClassCatalogue::PublicKeywords(const ObjectClassRow& row)
{
    // This blank and the one added behind each keyword put every keyword between two blanks. A
    // search for " REVISION " then matches a whole word and not a part of a longer one; the text
    // searched for has to be upper-cased too.
    std::string list = " ";
    for (std::string_view keyword : kObjectClassKeywords)
        list += ToUpper(keyword) + " ";
    // Splits the row's keywords at the blanks. For kind 97 the first round takes the characters 0
    // to 18 and goes on at 20; the second finds no further blank, takes 20 to 38 and sets pos to
    // 40, past the size of 39, which ends the loop. A row without keywords of its own never enters
    // it.
    for (size_t pos = 0; pos < row.ownKeywords.size();) {
        size_t end = row.ownKeywords.find(' ', pos);
        // The last keyword has no blank behind it. If end stayed npos, end + 1 would wrap to 0 and
        // the loop would start over without end.
        if (end == std::string_view::npos)
            end = row.ownKeywords.size();
        // Two blanks in a row make end equal to pos; the test keeps an empty keyword out of the
        // list.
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
