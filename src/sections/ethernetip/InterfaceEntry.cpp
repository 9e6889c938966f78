/*
 * Gives both interface keywords their kind word, stem and comments, which ReadComments takes from
 * a row and Copy hands on.
 */
#include "sections/ethernetip/InterfaceEntry.h"

#include "document/KeywordRows.h"

InterfaceEntry::InterfaceEntry(int entryKind, const char* stem)
{
    m_dwKind = static_cast<ItemKind>(EntryKindValue(entryKind)) | static_cast<ItemKind>(kSectionKindEthernetLink);
    m_strKeywordStem = stem;
}

void InterfaceEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source or an item of another class changes nothing.
    const auto* entry = dynamic_cast<const InterfaceEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    InterfaceValues::operator=(*entry);
}

void InterfaceEntry::ReadComments(const KeywordRow& row)
{
    m_keywordComments = row.comments;
    m_valueComments = row.fields.TakeComments(1);
}
