#include "sections/ethernetip/InterfaceEntry.h"

#include "document/KeywordRows.h"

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

void InterfaceEntry::ReadComments(const KeywordRow& row)
{
    m_strKeywordCommentBefore = row.comments.before;
    m_strKeywordCommentBehind = row.comments.behind;
    m_strValueCommentBefore = row.fields.GetCommentBefore(1);
    m_strValueCommentBehind = row.fields.GetCommentAfter(1);
}
