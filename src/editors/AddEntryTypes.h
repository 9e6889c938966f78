#pragma once
// The entry types that the Add Entry dialog offers for a section, and which of its two
// number fields can be edited. Pure logic, so the lists can be checked without a window.

#include "model/ItemKind.h"

#include <string>
#include <vector>

struct AddEntryType {
    std::string label;
    int code = 0;  // the entry kind shifted left by 8: 0x0200 Normal, 0x1900 vendor-specific
};

struct AddEntryTypeList {
    std::vector<AddEntryType> items;
    bool startEnabled = true;  // "Starting with"
    bool countEnabled = true;  // "Items to Add"
};

inline constexpr int kVendorSpecificCode = 0x1900;

// The list for a receiving section. sectionWord is the kind word whose section kind selects
// the list (the copied entry's word when pasting), instance the receiving section's instance
// number (0 for the main [Connection Manager]), keyword the [IO_Info] qualifier ("Standard",
// "Exa" or empty) and pasteKind the copied entry's kind word (0 when adding). The
// enablement is that of the first item, which the dialog selects.
AddEntryTypeList BuildAddEntryTypeList(ItemKind sectionWord, int instance, const std::string& keyword,
                                       ItemKind pasteKind);

// After the user picks another type in the main [Connection Manager] (section kind 13,
// instance 0), the number fields follow the type. Answers false for any other section,
// whose fields stay as they are.
bool AddEntryControlsForType(int sectionKind, int instance, int code, bool& startEnabled, bool& countEnabled);
