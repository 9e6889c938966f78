#pragma once
// [SymbolicTranslation]: symbolic names and the entries they stand for, one SymbolicEntry per
// SymbolicN, followed by the keywords the section does not know.

#include "sections/misc/NumberedEntrySection.h"
#include "sections/misc/SymbolicEntry.h"

#include <memory>

class SymbolicTransSection : public NumberedEntrySection<SymbolicEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit SymbolicTransSection(EDSDocument& document);

protected:
    bool ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row) override;
    // Symbolic1, unless an id says otherwise.
    int NewEntryNumber() override { return 1; }
    int HeaderCommentColumn() const override { return 24; }
};
