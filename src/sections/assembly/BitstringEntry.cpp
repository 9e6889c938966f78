/*
 * Checks a bit selection entry and saves or restores its values; storage, copying and renaming
 * come from SelectorEntry, which is given the width of five strings per selection.
 */
#include "sections/assembly/BitstringEntry.h"

#include "model/EDSDocument.h"
#include "model/StateParts.h"
#include "sections/assembly/AssemblyChecks.h"

BitstringEntry::BitstringEntry() : SelectorEntry(kWidth)
{
}

void BitstringEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    CheckNameAndHelp(log);
    // The selector and the selection entries are kept as text: a deleted entry leaves them
    // naming nothing.
    const std::string keyword = GetKeyword();
    // A nested reference names no entry by keyword, so only CheckWritable below looks at it.
    if (m_strSwitchSelector != kNested)
        AssemblyChecks::CheckNamesEntry(log, doc, keyword, "Bit Switch Selector", m_strSwitchSelector, true);
    for (size_t k = 0; k < SelectionCount(); ++k) {
        // Offsets 2 and 3 skip the leading comment and the bit value: selection 1 has its entries
        // at 7 and 8.
        AssemblyChecks::CheckNamesEntry(log, doc, keyword, "Bit Set Selection Entry", m_selections[k * kWidth + 2]);
        AssemblyChecks::CheckNamesEntry(log, doc, keyword, "Bit Reset Selection Entry", m_selections[k * kWidth + 3]);
    }
    CheckWritable(log, true);
}

std::unique_ptr<ItemState> BitstringEntry::SaveState() const
{
    return SaveItemState<SelectorEntryValues>(*this);
}

void BitstringEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<SelectorEntryValues>(*this, state);
}
