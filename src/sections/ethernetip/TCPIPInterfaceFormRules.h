#pragma once
// The rules of the [TCP/IP Interface Class] forms that need no widget: the revision number the
// form computes from the Revision text, which entries its Quick Connect list shows and which of
// them a lower revision removes, the texts of the list's rows, and what the dialog of one
// IANA_Port_AdminN port accepts.

#include "sections/ethernetip/IANAPORTADMIN.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Entry;
class Section;

namespace TCPIPInterfaceFormRules {

// The revision number of a Revision text as the form reads it: decimal, "0x" hexadecimal or
// "0b" binary; 0 for any other text. (The reader takes decimal and "0x" only.)
uint32_t RevisionNumber(std::string_view revision);
// Quick Connect and port entries need revision 2 or higher.
bool AllowsNumberedEntries(uint32_t revision);

// The entries of the Quick Connect list: every entry of the section but its keyword entry and
// the vendor-specific ones (ENetQCTN, ENetQCON and IANA_Port_AdminN).
bool IsListed(const Entry& entry);
// The entries that a Revision of this number removes, in list order: every listed entry while
// the number is below 2, none from 2 on.
std::vector<Entry*> EntriesRemovedByRevision(const Section& section, uint32_t revision);
// The question asked before they are removed; No puts the old Revision back.
inline constexpr const char* kRevisionWarning =
    "WARNING: The entered Revision does not allow ENetQCT, ENetQCO and IANA_Port_Admin entries\nThese entries will "
    "be deleted.\n\nDo you want to continue?";

// The four columns of a listed entry's row: its keyword, then the Ready for Connection Time and
// the CIP Connection Time of an ENetQCTN, the Connection Origination Time of an ENetQCON; an
// IANA_Port_AdminN shows its keyword only.
std::array<std::string, 4> RowTexts(const Entry& entry);

// The dialog of one port accepts its five texts trimmed (in place) and all present: the
// refusal when one is empty, else empty.
inline constexpr const char* kPortFieldsRequired = "All fields are required!";
std::string PortFieldsRefusal(std::array<std::string, IANAPortAdminSet::kFields>& texts);

}  // namespace TCPIPInterfaceFormRules
