#pragma once
// [SymbolicTranslation]: symbolic names and the entries they stand for, one SymbolicEntry per
// SymbolicN, followed by the keywords the section does not know.

#include "sections/misc/NumberedEntrySection.h"
#include "sections/misc/SymbolicEntry.h"

class SymbolicTransSection : public NumberedEntrySection<SymbolicEntry> {
public:
    explicit SymbolicTransSection(EDSDocument& document);

protected:
    bool ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row) override;
    // Symbolic1, unless an id says otherwise.
    int NewEntryNumber() override { return 1; }
    int HeaderCommentColumn() const override { return 24; }
};
