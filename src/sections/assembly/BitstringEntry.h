#pragma once
// A BitStringVariantN of [Assembly]: the selection of entries by the value of single bits. A
// selection is the comment before, Bit Selection Value, Bit Set Selection Entry, Bit Reset
// Selection Entry and the comment behind.

#include "sections/assembly/SelectorEntry.h"

#include <memory>

class BitstringEntry : public SelectorEntry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    static constexpr size_t kWidth = 5;

    // An empty entry whose kind word holds [Assembly]'s section kind only.
    BitstringEntry();

    // Name and Help String; the selector and the selection entries must name entries of
    // [Params] or [Assembly], and be written as read.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
};
