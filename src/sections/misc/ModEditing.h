#pragma once
// The edits of the [Modular] form that need no widget. A section is either a chassis or a
// module, and the identification keywords of a module depend on whether it may be placed into
// slot 0: then it has no ExternalID; otherwise it has no Query, GenericID or
// ExternalIDExactMatch. The form keeps both rules when the user edits the section.

#include <string>
#include <vector>

class ModEntry;

namespace ModEditing {

// Whether a rack record of the module allows slot 0.
bool MayGoIntoSlotZero(const ModEntry& entry);

// Each keyword of its own: its value, its presence and its comments go.
void ClearSlotDisplayRule(ModEntry& entry);
void ClearConnectingSlot(ModEntry& entry);
void ClearExternalID(ModEntry& entry);
void ClearGenericID(ModEntry& entry);
void ClearExactMatch(ModEntry& entry);
void ClearQuery(ModEntry& entry);

// The section becomes a chassis (chassis) or a module; the values, rack records and comments
// of the other mode go.
void SetMode(ModEntry& entry, bool chassis);

// Removes from a module the identification keywords that the slot-0 rule does not allow, with
// their comments. Answers the notice of each keyword that was present, in the order ExternalID,
// or Query, GenericID, ExternalIDExactMatch.
std::vector<std::string> ApplySlotZeroRule(ModEntry& entry);

// What the form makes of the section when the user stores the first edit after it was shown:
// the other mode's values and the comments of absent keywords go, and the slot-0 rule holds.
// Answers the notices of the keywords removed, in order.
std::vector<std::string> Normalise(ModEntry& entry);

// The legal slots as the rack dialog's Edit stores them: without any blank.
std::string WithoutBlanks(const std::string& slots);

}  // namespace ModEditing
