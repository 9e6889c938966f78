#pragma once
// The Entry Properties dialog without its window: what it shows for an entry (the group box
// text, the type rows and the row selected, whether the number can be edited), which entries
// it refuses, the check of its OK button, and how the answer is written into the entry. The
// dialog only lets the user change the number: the type list stays disabled.

#include "model/ItemKind.h"

#include <cstdint>
#include <string>
#include <vector>

class Entry;
class Host;

struct EntryPropRow {
    std::string text;  // "Proxy"
    int kind = 0;      // the entry kind shifted left by 8
};

struct EntryPropLayout {
    std::string groupText;  // "Entry: ProxyParam4"
    std::vector<EntryPropRow> rows;
    int selectedRow = -1;   // -1: none
    bool numberEnabled = true;
    // In: the entry's N and kind; out: what the user confirmed.
    uint32_t number = 0;
    int kind = 0;
};

// The refusal box shown instead of the dialog for entry, or an empty text when the dialog
// may be shown: [Internationalization] entries of entry kind 2, own keyword entries and
// vendor-specific entries.
std::string EntryPropRefusal(const Entry& entry);

// What the dialog shows for entry.
EntryPropLayout BuildEntryPropLayout(const Entry& entry);

// The OK button's check of the number: false after the box "Please enter a positive
// integer." for 0 (the dialog stays open).
bool CheckEntryPropNumber(uint32_t number, Host& host);

// Writes the confirmed number, and the keyword stem and kind word that follow from the kind,
// into entry. False for a kind the dialog does not handle; the number has been written then.
bool ApplyEntryProp(Entry& entry, uint32_t number, int kind);
