/*
 * Remembers one section or entry by pointer for a later paste, once its section kind's record has
 * been asked for a refusal text. CopyItem finds the owning section, gets the text from
 * CopyRefusal, and then either stores document, item and section together or empties the buffer
 * and shows the reason. An empty text means the copy is allowed. The notification methods only
 * compare addresses with the stored pointers and call Clear on a match.
 */
#include "document/CopyBuffer.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/ItemCommands.h"
#include "model/Section.h"

namespace {

// text with its "%s" replaced by what.
std::string Refusal(std::string_view text, const std::string& what)
{
    std::string refusal(text);
    // Only the first "%s" is replaced; an empty text stays empty and so still means no refusal.
    if (size_t at = refusal.find("%s"); at != std::string::npos)
        refusal.replace(at, 2, what);
    return refusal;
}

std::string SectionRefusal(const Section& section, const SectionKindRegistry& kinds)
{
    const SectionKindInfo* info = kinds.Find(section.GetSectionKind());
    if (!info)
        return {};
    // The numbered text needs both a non-zero instance and a text in the record; otherwise the
    // general one decides, and if that is empty the section may be copied.
    std::string_view text = section.m_nInstance != 0 && !info->copy.numberedSection.empty()
                                ? info->copy.numberedSection
                                : info->copy.section;
    return Refusal(text, section.m_strSectionKeyword);
}

std::string EntryRefusal(const Entry& entry, const Section* owner, const SectionKindRegistry& kinds)
{
    // Vendor-specific entries are accepted before their section kind is even looked up.
    if (entry.IsVendorSpecific())
        return {};
    const SectionKindInfo* info = kinds.Find(entry.GetSectionKind());
    if (!info)
        return {};
    // The owning section's instance wins; the entry's own number serves only when no owner is
    // given.
    int instance = owner ? owner->m_nInstance : entry.m_nInstance;
    std::string_view text =
        instance != 0 && !info->copy.numberedEntries.empty() ? info->copy.numberedEntries : info->copy.entries;
    return Refusal(text, entry.m_strKeywordStem);
}

}  // namespace

std::string CopyBuffer::CopyRefusal(const EDSItem& item, const Section* owner, const SectionKindRegistry& kinds)
{
    if (item.IsSection()) {
        const auto* section = dynamic_cast<const Section*>(&item);
        // A failed cast gives no refusal, but CopyItem still rejects the item, because its owner
        // is then null as well.
        return section ? SectionRefusal(*section, kinds) : std::string();
    }
    const auto* entry = dynamic_cast<const Entry*>(&item);
    return entry ? EntryRefusal(*entry, owner, kinds) : std::string();
}

bool CopyBuffer::CopyItem(CTARNODoc* doc, EDSItem* selected, Host& host)
{
    if (!doc || !selected) {
        Clear();
        host.ShowError("There isn't anything to copy.", 0);
        return false;
    }
    const Section* owner = nullptr;
    if (selected->IsSection()) {
        owner = dynamic_cast<const Section*>(selected);
    } else if (const auto* entry = dynamic_cast<const Entry*>(selected)) {
        owner = ItemCommands::FindOwningSection(*doc, *entry);
    }
    // Asked before the owner is tested, so a refused entry without a section still gets its
    // specific message.
    std::string refusal = CopyRefusal(*selected, owner);
    // An item that is no longer in its document cannot be remembered safely either.
    if (refusal.empty() && !owner) {
        Clear();
        host.ShowError("There isn't anything to copy.", 0);
        return false;
    }
    if (!refusal.empty()) {
        Clear();
        host.ShowError(refusal, 0);
        return false;
    }
    m_pDocument = doc;
    m_pItem = selected;
    m_pSection = owner;
    return true;
}

void CopyBuffer::Clear()
{
    m_pDocument = nullptr;
    m_pItem = nullptr;
    m_pSection = nullptr;
}

void CopyBuffer::OnItemDestroyed(const CTARNODoc& doc, const EDSItem* item)
{
    if (&doc != m_pDocument || !item)
        return;
    if (item == m_pItem || item == m_pSection)
        Clear();
}

void CopyBuffer::OnItemsRemoved(const CTARNODoc& doc, const DocumentChange& change)
{
    // After a match Clear has nulled m_pDocument, so the remaining places fall out at
    // OnItemDestroyed's first test.
    for (const DocumentChange::Place& place : change.removed)
        OnItemDestroyed(doc, place.item);
}

void CopyBuffer::OnDocumentDestroyed(const CTARNODoc& doc)
{
    if (&doc == m_pDocument)
        Clear();
}
