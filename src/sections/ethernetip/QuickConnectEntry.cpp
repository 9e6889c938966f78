/*
 * Holds what the Quick Connect entries have in common, working on the times only through Times(),
 * which a derived class supplies in field order. Each Time carries references, so what Read
 * assigns lands directly in the members of the derived entry, and Validate sees the same members.
 */
#include "sections/ethernetip/QuickConnectEntry.h"

#include "document/KeywordRows.h"
#include "model/CErrorLog.h"
#include "sections/objectclass/ValueCheck.h"

QuickConnectEntry::QuickConnectEntry(int entryKind, const char* stem)
{
    m_dwKind = static_cast<ItemKind>(EntryKindValue(entryKind)) | kSectionKindTCPIPInterface;
    m_strKeywordStem = stem;
}

void QuickConnectEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The cast comes first, so a source of another class leaves this entry wholly unchanged, its
    // base values included.
    const auto* entry = dynamic_cast<const QuickConnectEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    m_keywordComments = entry->m_keywordComments;
}

void QuickConnectEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    for (const Time& time : Times()) {
        const std::string prefix = "[TCP/IP Interface Class] - " + GetKeyword() + " - " + time.name + ": ";
        if (time.value.empty())
            log->AddMessage(ES_Error, prefix + "This required field is empty.", 0);
        else
            LogValueCheck(log, prefix, time.value, kCheckUINT);
    }
}

void QuickConnectEntry::Read(const KeywordRow& row)
{
    m_keywordComments = row.comments;
    const RowFields& f = row.fields;
    int k = 1;
    for (const Time& time : Times()) {
        // Fields count from 1: with two times and a row of one field, the second time is not
        // touched.
        if (k > f.GetCount())
            break;
        time.value = f.GetText(k);
        time.comments = f.TakeComments(k);
        ++k;
    }
}
