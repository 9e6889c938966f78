/*
 * Holds the two times of an ENetQCT entry, each paired by index with its comments: 0 is the ready
 * time, 1 the CIP connection time. Times, Write and the constructor all depend on that pairing.
 */
#include "sections/ethernetip/ENetQCTEntry.h"

#include "model/KeywordLines.h"
#include "model/StateParts.h"

#include <fmt/printf.h>

ENetQCTEntry::ENetQCTEntry() : QuickConnectEntry(EK_ENetQCT, "ENetQCT")
{
    m_timeComments[0].behind = "Ready for Connection Time";
    m_timeComments[1].behind = "Accumulated CIP Connection Time";
}

void ENetQCTEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A source of another class is turned away before the base copy, so no half-copied entry can
    // result.
    const auto* entry = dynamic_cast<const ENetQCTEntry*>(source);
    if (!entry)
        return;
    QuickConnectEntry::Copy(source, doc);
    ENetQCTValues::operator=(*entry);
}

std::vector<QuickConnectEntry::Time> ENetQCTEntry::Times()
{
    return {{"Ready for Connection Time", m_strReadyTime, m_timeComments[0]},
            {"CIP Connection Time", m_strCipTime, m_timeComments[1]}};
}

// The keyword line ends in "=", and each time follows on its own line. Times of 100 and 250 give
// "100," and then "250;", so the order of the two calls decides which field is which.
void ENetQCTEntry::Write(TextWriter* file) const
{
    using KeywordLines::WriteLine;
    WriteLine(file, m_keywordComments.before, "        " + GetKeyword() + " =", m_keywordComments.behind);
    WriteLine(file, m_timeComments[0].before, fmt::sprintf("                %s,", m_strReadyTime),
              m_timeComments[0].behind, KeywordLines::kFieldIndent);
    WriteLine(file, m_timeComments[1].before, fmt::sprintf("                %s;", m_strCipTime),
              m_timeComments[1].behind, KeywordLines::kFieldIndent);
}

std::unique_ptr<ItemState> ENetQCTEntry::SaveState() const
{
    return SaveItemState<ENetQCTValues>(*this, std::tuple(&ENetQCTEntry::m_keywordComments));
}

void ENetQCTEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ENetQCTValues>(*this, state, std::tuple(&ENetQCTEntry::m_keywordComments));
}
