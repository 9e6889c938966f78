/*
 * Holds the single origination time of an ENetQCO entry and writes it with the shared single-field
 * writer.
 */
#include "sections/ethernetip/ENetQCOEntry.h"

#include "model/StateParts.h"
#include "sections/ethernetip/SingleFieldKeyword.h"

ENetQCOEntry::ENetQCOEntry() : QuickConnectEntry(EK_ENetQCO, "ENetQCO")
{
    m_timeComments.behind = "Accumulated Connection Origination Time";
}

void ENetQCOEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // Checked before the base copies anything, so a source of another class changes nothing at
    // all.
    const auto* entry = dynamic_cast<const ENetQCOEntry*>(source);
    if (!entry)
        return;
    QuickConnectEntry::Copy(source, doc);
    ENetQCOValues::operator=(*entry);
}

std::vector<QuickConnectEntry::Time> ENetQCOEntry::Times()
{
    return {{"Connection Origination Time", m_strOriginationTime, m_timeComments}};
}

void ENetQCOEntry::Write(TextWriter* file) const
{
    WriteSingleFieldKeyword(file, GetKeyword(), {m_keywordComments, m_timeComments},
                            [&](int) { return m_strOriginationTime; });
}

std::unique_ptr<ItemState> ENetQCOEntry::SaveState() const
{
    // The keyword comments are not part of ENetQCOValues and are named separately. RestoreState
    // must name the same member, or they would be missing after an undo.
    return SaveItemState<ENetQCOValues>(*this, std::tuple(&ENetQCOEntry::m_keywordComments));
}

void ENetQCOEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ENetQCOValues>(*this, state, std::tuple(&ENetQCOEntry::m_keywordComments));
}
