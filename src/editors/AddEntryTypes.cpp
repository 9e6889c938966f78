/*
 * Builds the list of entry types for the Add Entry dialog from fixed tables keyed by section kind.
 * The list is first filled as for adding; when an entry is being pasted, it is then narrowed to
 * one type chosen by the copied entry's section and entry kind. The two number fields start
 * enabled and are switched off or on along the way, so the order of these steps decides their
 * final state. A separate function gives the field states again when the type changes in the main
 * [Connection Manager].
 */
#include "editors/AddEntryTypes.h"

#include <array>
#include <string_view>

namespace {

struct TypeRow {
    int sectionKind;
    std::string_view label;
    int code;
};

// The types offered when adding, by section kind, in list order.
constexpr TypeRow kAddRows[] = {
    {3, "Class", 0x0600},
    {8, "Symbolic", 0x0F00},
    {10, "Normal", 0x0200},
    {10, "Proxy", 0x0300},
    {10, "Proxied", 0x0400},
    {10, "ConstructedParam", 0x1D00},
    {10, "ProxyConstructedParam", 0x1E00},
    {10, "ProxiedConstructedParam", 0x1F00},
    {11, "Group", 0x0200},
    {12, "Assem", 0x0200},
    {12, "AssemExa", 0x1600},
    {12, "ProxyAssem", 0x0300},
    {12, "ProxyAssemExa", 0x1700},
    {12, "ProxiedAssem", 0x0400},
    {12, "ProxiedAssemExa", 0x1800},
    {12, "Variant", 0x0B00},
    {12, "VariantExa", 0x1500},
    {12, "Array", 0x1A00},
    {12, "BitStringVariant", 0x1B00},
    {13, "Normal", 0x0200},
    {13, "Proxy", 0x0300},
    {13, "Proxied", 0x0400},
    {17, "TSpec", 0x0C00},
    {21, "Event", 0x0E00},
    {22, "ConnectionTarget", 0x1000},
    {24, "ENetQCT(arget)", 0x1300},
    {24, "ENetQCO(riginator)", 0x1400},
    {24, "IANA_Port_AdminN", 0x2400},
    {25, "InterfaceLabel", 0x1100},
    {25, "InterfaceType", 0x1200},
    {102, "ModbusMapper", 0x0200},
};

// Section kinds whose "Starting with" is disabled when adding (the main [Connection
// Manager] is decided by its instance number).
constexpr std::array<int, 5> kFixedStartKinds = {3, 6, 11, 17, 102};

constexpr TypeRow kIOInfoRows[] = {
    {6, "Input", 0x0700},
    {6, "Output", 0x0800},
    {6, "InputExa", 0x0900},
    {6, "OutputExa", 0x0A00},
};

// The single type offered when pasting, by the copied entry's section kind and entry kind
// (entry kind 0: any kind that the section has no row of its own for).
struct PasteRow {
    int sectionKind;
    int entryKind;
    std::string_view label;
    int code;
};

// Rows are searched from the top and the first match wins. A row with entry kind 0 matches
// whatever entry is copied, so it must stay the single row of its section kind.
constexpr PasteRow kPasteRows[] = {
    {6, 0x07, "Input", 0x0700},
    {6, 0x08, "Output", 0x0800},
    {7, 0, "Selection", 0x0200},
    {8, 0, "Symbolic", 0x0F00},
    {10, 0x02, "Param", 0x0200},
    {10, 0x03, "ProxyParam", 0x0300},
    {10, 0x04, "ProxiedParam", 0x0400},
    {10, 0x1D, "ConstructedParam", 0x1D00},
    {12, 0x02, "Assem", 0x0200},
    {12, 0x0B, "Variant", 0x0B00},
    {12, 0x03, "ProxyAssem", 0x0300},
    {12, 0x04, "ProxiedAssem", 0x0400},
    {12, 0x1A, "Array", 0x1A00},
    {12, 0x1B, "BitStringVariant", 0x1B00},
    {13, 0x02, "Connection", 0x0200},
    {13, 0x03, "ProxyConnect", 0x0300},
    {13, 0x04, "ProxiedConnect", 0x0400},
    {13, 0x05, "Test", 0x0500},
    {15, 0, "Port", 0x0200},
    {21, 0, "Event", 0x0E00},
    {22, 0, "ConnectionTarget", 0x1000},
    {24, 0x13, "ENetQCT(arget)", 0x1300},
    {24, 0x14, "ENetQCO(riginator)", 0x1400},
    {25, 0x11, "InterfaceLabel", 0x1100},
    {25, 0x12, "InterfaceType", 0x1200},
};

bool IsMainConnectionManager(int sectionKind, int instance)
{
    return sectionKind == kSectionKindConnectionManager && instance == 0;
}

void FillForAdding(AddEntryTypeList& list, int sectionKind, int instance, const std::string& keyword)
{
    if (sectionKind == kSectionKindIOInfo) {
        for (const TypeRow& row : kIOInfoRows) {
            // "Standard" leaves Input and Output, "Exa" leaves InputExa and OutputExa, and any
            // other qualifier, the empty one included, leaves all four. The comparison is
            // case-sensitive.
            bool exa = row.code == 0x0900 || row.code == 0x0A00;
            if ((keyword == "Standard" && exa) || (keyword == "Exa" && !exa))
                continue;
            list.items.push_back({std::string(row.label), row.code});
        }
    } else {
        for (const TypeRow& row : kAddRows)
            if (row.sectionKind == sectionKind)
                list.items.push_back({std::string(row.label), row.code});
        // Added behind the table rows, so that Normal stays first and remains the type the dialog
        // selects.
        if (IsMainConnectionManager(sectionKind, instance))
            list.items.push_back({"ConnectivityTestConnect", 0x0500});
        // The list must not stay empty: BuildAddEntryTypeList reads its first item without a
        // check.
        if (list.items.empty())
            list.items.push_back({"Normal", 0x0200});
    }
    for (int kind : kFixedStartKinds)
        if (kind == sectionKind)
            list.startEnabled = false;
    if (IsMainConnectionManager(sectionKind, instance))
        list.startEnabled = false;
}

// Narrows the list to the copied entry's type; false when the table leaves the list as it is.
bool FillForPasting(AddEntryTypeList& list, ItemKind pasteKind)
{
    int sectionKind = SectionKindOf(pasteKind);
    // The paste table holds entry kinds unshifted, so 0x0700 is looked up as 0x07.
    int entryKind = EntryKindValueOf(pasteKind) >> 8;
    // This choice stands for a copied vendor-specific entry, and also where the section has rows
    // but none for the entry kind: kind 0x16 in section kind 12 ends up here.
    AddEntryType chosen{"<Vendor Specific>", kVendorSpecificCode};
    bool sectionListed = false;
    if (entryKind != EK_VendorSpecific) {
        for (const PasteRow& row : kPasteRows) {
            if (row.sectionKind != sectionKind)
                continue;
            sectionListed = true;
            if (row.entryKind == 0 || row.entryKind == entryKind) {
                chosen = {std::string(row.label), row.code};
                break;
            }
        }
        // A section kind without any row, such as 3, keeps the whole list made for adding.
        if (!sectionListed)
            return false;
    }
    list.items = {chosen};
    if (sectionKind == kSectionKindConnectionManager) {
        // FillForAdding has switched the start number off for the main [Connection Manager].
        // Pasted proxy and proxied connections need it, so it is switched on again here, which
        // works only after that step.
        if (chosen.code == 0x0300 || chosen.code == 0x0400)
            list.startEnabled = true;
        if (chosen.code == 0x0500)
            list.countEnabled = false;
    }
    return true;
}

}  // namespace

AddEntryTypeList BuildAddEntryTypeList(ItemKind sectionWord, int instance, const std::string& keyword,
                                       ItemKind pasteKind)
{
    AddEntryTypeList list;
    FillForAdding(list, SectionKindOf(sectionWord), instance, keyword);
    if (pasteKind != 0)
        FillForPasting(list, pasteKind);
    // Checked last, because pasting may just have made vendor-specific the first item.
    if (list.items.front().code == kVendorSpecificCode)
        list.startEnabled = false;
    return list;
}

bool AddEntryControlsForType(int sectionKind, int instance, int code, bool& startEnabled, bool& countEnabled)
{
    if (!IsMainConnectionManager(sectionKind, instance))
        return false;
    if (code == 0x0200 || code == kVendorSpecificCode) {
        startEnabled = false;
        countEnabled = true;
    } else if (code == 0x0500) {
        startEnabled = false;
        countEnabled = false;
    } else {
        // Of the types listed for section kind 13, this leaves Proxy and Proxied, the same two
        // that get a start number when pasted.
        startEnabled = true;
        countEnabled = true;
    }
    return true;
}
