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
    TM_Generic = 1u << 4,   // Generic and Unknown, a document without a type
    TM_Generic4 = 1u << 5,  // Generic itself, not Unknown
    TM_All = TM_CompoNet | TM_ControlNet | TM_DeviceNet | TM_EtherNetIP | TM_Generic,
};

// Under which filter a group is listed, and for which types.
struct GroupTypes {
    unsigned typesAll;             // types listed under "All"
    unsigned typesOnlyObject;      // under "Only Object Class"
    unsigned typesWithoutCommon;   // under "Without Common Object Class"
    bool safetyOnly;
};

constexpr unsigned CN = TM_CompoNet, CTL = TM_ControlNet, DN = TM_DeviceNet, EIP = TM_EtherNetIP,
                   GEN = TM_Generic, ALL = TM_All;

// By AddSectionGroup, in the order of its values.
constexpr std::array<GroupTypes, 18> kGroups = {{
    {0, 0, 0, false},                              // None
    {ALL, 0, ALL, false},                          // Section
    {ALL, ALL, ALL, false},                        // AnyNetworkClass
    {CN | GEN, 0, CN | GEN, false},                // CompoNetSection
    {CN | GEN, CN | GEN, 0, false},                // CompoNetCommonClass
    {CTL | GEN, 0, CTL | GEN, false},              // ControlNetSection
    {CTL | GEN, CTL | GEN, CTL | GEN, false},      // ControlNetClass
    {CTL | GEN, CTL | GEN, 0, false},              // ControlNetCommonClass
    {DN | GEN, 0, DN | GEN, false},                // DeviceNetSection
    {DN | GEN, DN | GEN, 0, false},                // DeviceNetCommonClass
    {DN | EIP | GEN, DN | EIP | GEN, DN | EIP | GEN, false},  // DeviceNetOrEtherNetIPClass
    {EIP | GEN, EIP | GEN, EIP | GEN, false},      // EtherNetIPClass
    {EIP | GEN, EIP | GEN, 0, false},              // EtherNetIPCommonClass
    {GEN, GEN, 0, false},                          // GenericCommonClass
    {TM_Generic4, TM_Generic4, 0, true},           // GenericSafetyCommonClass
    {GEN, 0, ALL, false},                          // GenericSection
    {ALL, ALL, 0, true},                           // SafetyCommonClass
    {ALL, ALL, 0, false},                          // CommonClass
}};
static_assert(static_cast<size_t>(AddSectionGroup::CommonClass) + 1 == kGroups.size(), "a row per group");

unsigned TypeBits(NetworkType type)
{
    switch (type) {
    case NetworkType::CompoNet:
        return TM_CompoNet;
    case NetworkType::ControlNet:
        return TM_ControlNet;
    case NetworkType::DeviceNet:
        return TM_DeviceNet;
    case NetworkType::EtherNetIP:
        return TM_EtherNetIP;
    case NetworkType::Generic:
        return TM_Generic | TM_Generic4;
    case NetworkType::Unknown:
        break;
    }
    return TM_Generic;
}

bool IsListed(const GroupTypes& group, int filter, unsigned typeBits, bool safety)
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

std::string NewSectionRowText(const SectionKindInfo& info)
{
    if (!info.addText.empty())
        return std::string(info.addText);
    std::string text = "[" + std::string(info.name) + "]";
    if (!info.classCode.empty())
        text += " (" + std::string(info.classCode) + ")";
    return text;
}

std::vector<NewSectionRow> BuildNewSectionRows(int filter, NetworkType type, bool safety, const SectionKindRegistry& kinds)
{
    unsigned typeBits = TypeBits(type);
    std::vector<NewSectionRow> rows;
    for (const SectionKindInfo* info : kinds.Records()) {
        if (info->addGroup == AddSectionGroup::None)
            continue;
        if (IsListed(kGroups[static_cast<size_t>(info->addGroup)], filter, typeBits, safety))
            rows.push_back({NewSectionRowText(*info), info->kind});
    }
    std::stable_sort(rows.begin(), rows.end(), LessNoCase);
    return rows;
}
