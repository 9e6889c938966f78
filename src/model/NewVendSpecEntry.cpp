#include "model/NewVendSpecEntry.h"

#include "model/CErrorLog.h"
#include "model/LexicalField.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The names under which vendor-specific entries are reported when their section gives none.
constexpr std::array<std::pair<int, std::string_view>, 92> kVendorSectionNames = {{
    {1, "[File]"},
    {2, "[Device]"},
    {3, "[Device Classification]"},
    {4, "[CompoNet_Device]"},
    {5, "[CompoNet_IO]"},
    {6, "[IO_Info]"},
    {7, "[Variant_IO_Info]"},
    {8, "[SymbolicTranslation]"},
    {9, "[ParamClass]"},
    {10, "[Params]"},
    {11, "[Groups]"},
    {12, "[Assembly]"},
    {13, "[Connection Manager]"},
    {15, "[Port]"},
    {16, "[Modular]"},
    {17, "[Capacity]"},
    {18, "[ControlNet Physical Layer]"},
    {19, "[Keeper]"},
    {20, "[Scheduling]"},
    {21, "[EventEnum]"},
    {22, "[Connection Configuration]"},
    {23, "[DLR Class]"},
    {24, "[TCP/IP Interface Class]"},
    {25, "[Ethernet Link Class]"},
    {26, "[Internationalization]"},
    {27, "[Identity Class]"},
    {28, "[Message Router Class]"},
    {29, "[DeviceNet Class]"},
    {30, "[Connection Class]"},
    {31, "[Register Class]"},
    {32, "[Discrete Input Class]"},
    {33, "[Discrete Output Class]"},
    {34, "[Analog Input Class]"},
    {35, "[Analog Output Class]"},
    {36, "[Presence Sensing Class]"},
    {37, "[Parameter Group Class]"},
    {38, "[Group Class]"},
    {39, "[Discrete Input Group Class]"},
    {40, "[Discrete Output Group Class]"},
    {41, "[Discrete Group Class]"},
    {42, "[Analog Input Group Class]"},
    {43, "[Analog Output Group Class]"},
    {44, "[Analog Group Class]"},
    {45, "[Position Sensor Class]"},
    {46, "[Position Controller Supervisor Class]"},
    {47, "[Position Controller Class]"},
    {48, "[Block Sequencer Class]"},
    {49, "[Command Block Class]"},
    {50, "[Motor Data Class]"},
    {51, "[Control Supervisor Class]"},
    {52, "[AC/DC Drive Class]"},
    {53, "[Acknowledge Handler Class]"},
    {54, "[Overload Class]"},
    {55, "[Softstart Class]"},
    {56, "[Selection Class]"},
    {57, "[S-Device Supervisor Class]"},
    {58, "[S-Analog Sensor Class]"},
    {59, "[S-Analog Actuator Class]"},
    {60, "[S-Single Stage Class]"},
    {61, "[S-Gas Calibration Class]"},
    {62, "[Trip Point Class]"},
    {63, "[Drive Data Class]"},
    {64, "[File Class]"},
    {65, "[S-Partial Pressure Class]"},
    {66, "[Safety Supervisor Class]"},
    {67, "[Safety Validator Class]"},
    {68, "[Safety Discrete Output Point Class]"},
    {69, "[Safety Discrete Output Group Class]"},
    {70, "[Safety Discrete Input Point Class]"},
    {71, "[Safety Discrete Input Group Class]"},
    {72, "[Safety Dual Channel Output Class]"},
    {73, "[Safety Analog Input Point Class]"},
    {74, "[Safety Analog Input Group Class]"},
    {75, "[Safety Dual Channel Analog Input Class]"},
    {76, "[SERCOS III Link Class]"},
    {77, "[Target Connection List Class]"},
    {78, "[Base Energy Class]"},
    {79, "[Electrical Energy Class]"},
    {80, "[Non-Electrical Energy Class]"},
    {81, "[S-Sensor Calibration Class]"},
    {82, "[Event Log Class]"},
    {83, "[Motion Axis Class]"},
    {84, "[Time Sync Class]"},
    {85, "[Modbus Class]"},
    {86, "[Originator Connection List Class]"},
    {87, "[Modbus Serial Link Class]"},
    {88, "[QoS Class]"},
    {89, "[Base Switch Class]"},
    {90, "[ControlNet Class]"},
    {91, "[CompoNet Link Class]"},
    {92, "[CompoNet Repeater Class]"},
    {105, "[I/O Aggregation Class]"},
}};
static_assert(std::none_of(kVendorSectionNames.begin(), kVendorSectionNames.end(),
                           [](const auto& row) { return row.first == 0; }),
              "every row of the name table is filled");

}  // namespace

std::string VendorSectionNameOfKind(int sectionKind)
{
    // A vendor-specific section has no fixed name; its entries are reported by the section
    // itself, with its name.
    if (sectionKind == kSectionKindVendorSpecific)
        return "[]";
    for (const auto& [kind, name] : kVendorSectionNames)
        if (kind == sectionKind)
            return std::string(name);
    return "Unknown Section";
}

NewVendSpecEntry::NewVendSpecEntry(int vendorId) : NewVendSpecEntry(fmt::sprintf("%d_Vendor_Specific", vendorId))
{
}

NewVendSpecEntry::NewVendSpecEntry(const std::string& keyword)
{
    m_dwKind = EntryKindValue(EK_VendorSpecific);
    m_strKeywordStem = keyword;
}

void NewVendSpecEntry::Copy(const EDSItem* source, CTARNODoc* /*doc*/)
{
    const auto* entry = dynamic_cast<const NewVendSpecEntry*>(source);
    if (!entry)
        return;
    m_strKeywordStem = entry->m_strKeywordStem;
    m_fields = entry->m_fields;
}

int NewVendSpecEntry::GetFieldCount() const
{
    if (m_fields.size() < 2)
        return 0;
    return static_cast<int>((m_fields.size() - 2) / 3);
}

std::string NewVendSpecEntry::GetFieldValue(int k) const
{
    if (k < 0 || k >= GetFieldCount())
        return {};
    return m_fields[3 + 3 * static_cast<size_t>(k)];
}

void NewVendSpecEntry::ReportUnknownKeyword(CErrorLog* log, CTARNODoc* /*doc*/,
                                            const std::string& sectionName) const
{
    if (!log)
        return;
    std::string name = sectionName.empty() ? VendorSectionNameOfKind(GetSectionKind()) : sectionName;
    std::string keyword = GetKeyword();
    std::string message;
    int severity = CheckEntryKeyword(keyword, message, true);
    if (severity != -1)
        log->AddMessage(severity, name + message, 0);
    if (m_fields.size() == 2)
        log->AddMessage(ES_Error, name + " - " + keyword + " - Does not contain any field.", 0);
    // The entry is written back as it stands: a value that the reader would split, join or
    // refuse cannot be written as read.
    for (int k = 0; k < GetFieldCount(); ++k) {
        if (IsOneLexicalField(GetFieldValue(k)))
            continue;
        log->AddMessage(ES_Error,
                        fmt::sprintf("%s - %s - Field %d: Invalid Field Value. It cannot be written as read.", name,
                                     keyword, k + 1),
                        0);
    }
}
