#pragma once
// The Entry Properties dialog without its window: what it shows for an entry (the group box
// text, the type rows and the row selected, whether the number can be edited), which entries
// it refuses, the check of its OK button, and how the answer is written into the entry. The
// dialog only lets the user change the number: the type list stays disabled. The rows, the
// stems and the refusals of each section kind are in its record (SectionKindInfo::entryProps).

#include "model/ItemKind.h"
#include "model/SectionKinds.h"

#include <cstdint>
#include <string>
#include <vector>

class Entry;
class Host;

// The refusal box shown instead of the dialog for entry, or an empty text when the dialog
// may be shown: own keyword entries, vendor-specific entries and the entries its section kind
// refuses.
std::string EntryPropRefusal(const Entry& entry, const SectionKindRegistry& kinds = SectionKindRegistry::Standard());

// What the dialog shows for entry.
EntryPropLayout BuildEntryPropLayout(const Entry& entry,
                                     const SectionKindRegistry& kinds = SectionKindRegistry::Standard());

// The OK button's check of the number: false after the box "Please enter a positive
// integer." for 0 (the dialog stays open).
bool CheckEntryPropNumber(uint32_t number, Host& host);

// Writes the confirmed number, and the keyword stem and kind word that follow from the kind,
// into entry. False for a kind the dialog does not handle; the number has been written then.
bool ApplyEntryProp(Entry& entry, uint32_t number, int kind,
                    const SectionKindRegistry& kinds = SectionKindRegistry::Standard());
