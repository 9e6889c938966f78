#include "sections/ethernetip/InterfaceEntry.h"

InterfaceEntry::InterfaceEntry(int entryKind, const char* stem)
{
    m_dwKind = static_cast<ItemKind>(EntryKindValue(entryKind)) | static_cast<ItemKind>(kSectionKindEthernetLink);
    m_strKeywordStem = stem;
}

void InterfaceEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    const auto* entry = dynamic_cast<const InterfaceEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    m_strValueCommentBehind = entry->m_strValueCommentBehind;
    m_strValueCommentBefore = entry->m_strValueCommentBefore;
    m_strKeywordCommentBehind = entry->m_strKeywordCommentBehind;
    m_strKeywordCommentBefore = entry->m_strKeywordCommentBefore;
}
