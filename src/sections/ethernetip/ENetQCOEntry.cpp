#include "sections/ethernetip/ENetQCOEntry.h"

#include "sections/ethernetip/QuickConnectTime.h"
#include "sections/ethernetip/SingleFieldKeyword.h"

ENetQCOEntry::ENetQCOEntry() : m_commentBehind("Accumulated Connection Origination Time")
{
    m_dwKind = static_cast<ItemKind>(EntryKindValue(EK_ENetQCO)) | kSectionKindTCPIPInterface;
    m_strKeywordStem = "ENetQCO";
}

void ENetQCOEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    const auto* entry = dynamic_cast<const ENetQCOEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    m_commentBehind = entry->m_commentBehind;
    m_commentBefore = entry->m_commentBefore;
    m_keywordCommentBehind = entry->m_keywordCommentBehind;
    m_keywordCommentBefore = entry->m_keywordCommentBefore;
    m_strOriginationTime = entry->m_strOriginationTime;
}

void ENetQCOEntry::Validate(CErrorLog* log, CTARNODoc* /*doc*/)
{
    CheckQuickConnectTime(log, *this, "Connection Origination Time", m_strOriginationTime);
}

void ENetQCOEntry::Write(TextWriter* file) const
{
    WriteSingleFieldKeyword(file, GetKeyword(),
                            {m_keywordCommentBefore, m_keywordCommentBehind, m_commentBefore, m_commentBehind},
                            [&](int) { return m_strOriginationTime; });
}
