#include "sections/ethernetip/ENetQCOEntry.h"

#include "sections/ethernetip/SingleFieldKeyword.h"

ENetQCOEntry::ENetQCOEntry()
    : QuickConnectEntry(EK_ENetQCO, "ENetQCO"), m_commentBehind("Accumulated Connection Origination Time")
{
}

void ENetQCOEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    const auto* entry = dynamic_cast<const ENetQCOEntry*>(source);
    if (!entry)
        return;
    QuickConnectEntry::Copy(source, doc);
    m_commentBehind = entry->m_commentBehind;
    m_commentBefore = entry->m_commentBefore;
    m_strOriginationTime = entry->m_strOriginationTime;
}

std::vector<QuickConnectEntry::Time> ENetQCOEntry::Times()
{
    return {{"Connection Origination Time", m_strOriginationTime, m_commentBefore, m_commentBehind}};
}

void ENetQCOEntry::Write(TextWriter* file) const
{
    WriteSingleFieldKeyword(file, GetKeyword(),
                            {m_keywordCommentBefore, m_keywordCommentBehind, m_commentBefore, m_commentBehind},
                            [&](int) { return m_strOriginationTime; });
}
