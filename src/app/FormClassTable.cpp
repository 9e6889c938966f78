#include "app/FormClassTable.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kObjectClassForm = "ObjectClassForm";

// Sections with a form of their own, by section kind. Kind 13 is decided by the instance.
constexpr std::array<std::pair<int, std::string_view>, 26> kSectionForms = {{
    {1, "FileForm"},
    {2, "DeviceForm"},
    {3, "DevClassForm"},
    {4, "CompoNetDevSectionForm"},
    {5, "CompoNetDevSectionForm"},
    {6, "IOInfoForm"},
    {7, "VariantIOInfoSecForm"},
    {8, "SymbolicTransSecForm"},
    {9, "ParamClassEntryForm"},
    {10, "ParamSectionForm"},
    {11, "GroupSecForm"},
    {12, "AssemSecForm"},
    {14, FormClassTable::kPlaceholder},
    {15, "PortSecForm"},
    {16, "ModForm"},
    {17, "CapacityForm"},
    {18, "CNetPLForm"},
    {21, "EventEnumSecForm"},
    {22, "ConnConfigSectionForm"},
    {23, "DLRClassForm"},
    {24, "TCPIPInterfaceForm"},
    {25, "EthernetLinkForm"},
    {26, "InternationalizationSecForm"},
    {97, "PRPClassForm"},
    {102, "ModMapperClassForm"},
    {119, "VendSpecSecForm"},
}};

struct EntryForm {
    int sectionKind;
    int entryKind;  // -1: any entry kind
    std::string_view form;
};

// Entries by their section kind and, where it matters, their entry kind; the first row that
// matches wins, so the rows of one section kind end with its "any" row.
constexpr EntryForm kEntryForms[] = {
    {3, -1, "DevClassEntryForm"},
    {6, -1, "IOInfoEntryForm"},
    {7, -1, "VariantIOInfoEntryForm"},
    {8, -1, "SymbolicEntryForm"},
    {10, EK_Fixed, "FixedEntryForm"},
    {10, EK_ConstructedParam, "ConstructedParamEntryForm"},
    {10, EK_ProxyConstructedParam, "ConstructedParamEntryForm"},
    {10, EK_ProxiedConstructedParam, "ConstructedParamEntryForm"},
    {10, -1, "ParamEntryForm"},
    {11, -1, "GroupEntryForm"},
    {12, EK_Variant, "VariantEntryForm"},
    {12, EK_Array, "ArrayEntryForm"},
    {12, EK_BitStringVariant, "BitstringEntryForm"},
    {12, -1, "AssemEntryForm"},
    {13, -1, "ConnEntryForm2"},
    {15, -1, "PortEntryForm"},
    {17, -1, "TSpecEntryForm"},
    {21, -1, "EventEnumEntryForm"},
    {22, -1, "ConnTargetEntryForm"},
    {24, EK_ENetQCT, "ENetQCTEntryForm"},
    {24, EK_ENetQCO, "ENetQCOEntryForm"},
    {24, -1, "IanaPortAdminEntryForm"},
    {25, EK_InterfaceLabel, "InterfaceLabelEntryForm"},
    {25, -1, "InterfaceTypeEntryForm"},
    {26, -1, "InternationalizationEntryForm"},
    {102, -1, "ModMapperEntryForm"},
    // A vendor-specific section holds vendor-specific entries only, and they have one form.
    {119, -1, "NewVendSpecEntryForm"},
};

std::string_view SectionForm(int sectionKind, int instance)
{
    if (sectionKind == kSectionKindConnectionManager)
        return instance == 0 ? "ConnSectionForm" : "ConnNSectionForm";
    for (const auto& [kind, form] : kSectionForms)
        if (kind == sectionKind)
            return form;
    if (sectionKind < 1 || sectionKind > kSectionKindEndComment)
        return FormClassTable::kPlaceholder;
    if (sectionKind == kSectionKindEndComment)
        return "EndCommentForm";
    // Every other kind is an object class section without a form of its own.
    return kObjectClassForm;
}

std::string_view EntryFormOf(int sectionKind, int entryKind)
{
    if (entryKind == EK_VendorSpecific)
        return "NewVendSpecEntryForm";
    for (const EntryForm& row : kEntryForms)
        if (row.sectionKind == sectionKind && (row.entryKind < 0 || row.entryKind == entryKind))
            return row.form;
    return FormClassTable::kPlaceholder;
}

}  // namespace

std::string_view FormClassTable::FormFor(ItemKind kind, int instance)
{
    int sectionKind = SectionKindOf(kind);
    int entryKind = EntryKindValueOf(kind) >> 8;
    if (entryKind != 0)
        return EntryFormOf(sectionKind, entryKind);
    return SectionForm(sectionKind, instance);
}
