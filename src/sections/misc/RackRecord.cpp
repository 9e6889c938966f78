/*
 * Finds slot 0 as a whole piece of the comma-joined list, so "10,20" does not match.
 */
#include "sections/misc/RackRecord.h"

#include "model/TextUtil.h"

bool RackRecord::AllowsSlotZero() const
{
    const std::string& slots = m_strLegalSlots;
    return slots == "0" || StartsWith(slots, "0,") || EndsWith(slots, ",0") || slots.find(",0,") != std::string::npos;
}
