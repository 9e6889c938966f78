/*
 * Saves and restores the entry through the shared state helpers, both instantiated with
 * ObjectClassValues so the two directions agree.
 */
#include "sections/assembly/AssemblyClassEntry.h"

#include "model/StateParts.h"

std::unique_ptr<ItemState> AssemblyClassEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues>(*this);
}

void AssemblyClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues>(*this, state);
}
