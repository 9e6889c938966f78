/*
 * Collects one text row per referring entry, from the document's answer when there is a document
 * and otherwise from the entry's own links; both ways word the row through LinkListRow.
 */
#include "ui/LinkListRows.h"

#include "model/EDSDocument.h"
#include "model/Entry.h"
#include "model/SectionKinds.h"

#include <unordered_set>

std::string LinkListRow(const Entry& item, const Entry& referrer)
{
    // The families say how their sections are named there (ReferencesRule of each kind).
    return SectionKindRegistry::Standard().ReferencesRow(item, referrer);
}

LinkListContent BuildLinkListRows(const Entry* item, const EDSDocument* doc)
{
    LinkListContent content;
    if (!item)
        return content;
    content.keyword = item->GetKeyword();
    if (doc) {
        for (const Entry* referrer : doc->Referrers(*item))
            content.rows.push_back(LinkListRow(*item, *referrer));
        return content;
    }
    std::unordered_set<const Entry*> listed;
    // Null links are skipped and repeats dropped with the order kept: links A, B, A give rows A,
    // B.
    for (const Entry* referrer : item->m_links)
        if (referrer && listed.insert(referrer).second)
            content.rows.push_back(LinkListRow(*item, *referrer));
    return content;
}
