#pragma once
// What a new translation of [Internationalization] translates: the N and kind word of the
// item (byte 0 its section kind, byte 1 its entry kind) and, for a Service_DescriptionN of an
// object class section, the mark and the position of the record in the list of that
// section's keyword entry.

#include "model/ItemKind.h"

#include <cstdint>

struct InternationalizationTarget {
    uint32_t m_nNumber = 0;
    ItemKind m_dwKind = 0;
    int m_nServiceDescriptionMark = 0;
    int m_nServiceDescriptionIndex = -1;
};
