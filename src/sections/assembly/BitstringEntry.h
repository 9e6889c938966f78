#pragma once
// A BitStringVariantN of [Assembly]: the selection of entries by the value of single bits. A
// selection is the comment before, Bit Selection Value, Bit Set Selection Entry, Bit Reset
// Selection Entry and the comment behind.

#include "sections/assembly/SelectorEntry.h"

class BitstringEntry : public SelectorEntry {
public:
    static constexpr size_t kWidth = 5;

    // An empty entry whose kind word holds [Assembly]'s section kind only.
    BitstringEntry();

    // Name and Help String; the selector and the selection entries must name entries of
    // [Params] or [Assembly], and be written as read.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
};
