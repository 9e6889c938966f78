#pragma once
// The kind word of an entry, made from its entry kind and the kind of its section: an entry's
// word is never written as a number.

#include "model/ItemKind.h"

// The word of an entry of an entry kind (EK_...) in a section of a section kind, before its
// section adds anything (EntryWordInSection).
inline constexpr ItemKind EntryWord(int entryKind, int sectionKind)
{
    return static_cast<ItemKind>(EntryKindValue(entryKind)) | static_cast<ItemKind>(sectionKind);
}
