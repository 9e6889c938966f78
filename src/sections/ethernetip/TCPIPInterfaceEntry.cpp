/*
 * Turns the Revision text into a number for the section's revision rules and saves or restores the
 * entry's object class values. Text that does not parse counts as revision 0, so it fails a test
 * for revision 2.
 */
#include "sections/ethernetip/TCPIPInterfaceEntry.h"

#include "model/NumberParsing.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

uint32_t TCPIPInterfaceEntry::RevisionNumber(std::string_view text)
{
    std::string trimmed = Trim(text);
    // Decimal or hexadecimal only: "0b10" is no revision.
    if (StartsWithNoCase(trimmed, "0b"))
        return 0;
    bool ok = true;
    uint32_t value = NumberParsing::ParseUInt32(trimmed, ok);
    return ok ? value : 0;
}

std::unique_ptr<ItemState> TCPIPInterfaceEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues>(*this);
}

void TCPIPInterfaceEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues>(*this, state);
}
