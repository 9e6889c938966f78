#pragma once
// [EventEnum]: the events a device reports, one EventEntry per EventN, followed by the keywords
// the section does not know.

#include "sections/misc/EventEntry.h"
#include "sections/misc/NumberedEntrySection.h"

#include <memory>

class EventEnumSection : public NumberedEntrySection<EventEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit EventEnumSection(EDSDocument& document);

protected:
    bool ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row) override;
    // Event1, unless an id says otherwise.
    int NewEntryNumber() override { return 1; }

private:
    bool Fail(const std::string& text);
    // The code row whose Event Code is field n.
    bool ReadRow(EventEntry& entry, const std::string& keyword, const RowFields& fields, int n);
};
