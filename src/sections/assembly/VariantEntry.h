#pragma once
// A VariantN or VariantExaN of [Assembly] (the stem tells them apart; they share one number
// space): the selection of one entry by the value of the switch selector. A selection is the
// comment before, Selection Value, Selection Entry and the comment behind.

#include "sections/assembly/SelectorEntry.h"

#include <memory>

class VariantEntry : public SelectorEntry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    static constexpr size_t kWidth = 4;

    // An empty entry whose kind word holds [Assembly]'s section kind only.
    VariantEntry();

    // Name, Help String, the switch selector (trimmed in place) and the pairs.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    bool IsExa() const { return m_strKeywordStem == "VariantExa"; }

private:
    void ValidateSelector(CErrorLog* log, EDSDocument* doc);
    void ValidatePairs(CErrorLog* log, EDSDocument* doc) const;
};
