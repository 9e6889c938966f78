/*
 * Copies, saves and restores the object class values together with the DLR capabilities; SaveState
 * and RestoreState must name the same value structs in the same order.
 */
#include "sections/ethernetip/DLRClassEntry.h"

#include "model/StateParts.h"

void DLRClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    ObjectClassEntry::Copy(source, doc);
    if (const auto* entry = dynamic_cast<const DLRClassEntry*>(source))
        DLRClassValues::operator=(*entry);
}

std::unique_ptr<ItemState> DLRClassEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues, DLRClassValues>(*this);
}

void DLRClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues, DLRClassValues>(*this, state);
}
