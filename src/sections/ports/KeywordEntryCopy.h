#pragma once
// The common start of Copy for the one keyword entry of [CompoNet_Device], [CompoNet_IO] and
// [ControlNet Physical Layer]: a pasted section takes its entry whole, keyword stem and number
// included; each class then copies its values.

#include "model/Entry.h"

// The source as an entry of class TEntry, after its name, kind word, keyword stem and number
// were copied to to; null, and nothing copied, for an entry of another class.
template <class TEntry>
const TEntry* CopyKeywordEntry(TEntry& to, const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const TEntry*>(source);
    if (!from)
        return nullptr;
    to.Entry::Copy(source, doc);
    to.m_strKeywordStem = from->m_strKeywordStem;
    to.m_nNumber = from->m_nNumber;
    return from;
}
