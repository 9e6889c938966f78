/*
 * Remembers one item picked for copying, by pointer and not by contents, and refuses the kinds
 * that cannot be copied. CopyItem finds the owning section, asks CopyRefusal, then either stores
 * document, item and section together or clears all three and reports why. As nothing is cloned,
 * OnItemDestroyed and OnDocumentDestroyed have to be called when those objects go, or the pointers
 * would dangle.
 */
#include "app/CopyBuffer.h"

#include "app/ItemCommands.h"
#include "document/CTARNODoc.h"
#include "model/Section.h"

namespace {

// Returns the message for the user, or an empty string when the section may be copied.
std::string SectionRefusal(const Section& section)
{
    int kind = section.GetSectionKind();
    const std::string& name = section.m_strSectionKeyword;
    if (kind == kSectionKindFile || kind == kSectionKindDevice || kind == kSectionKindGroups)
        return "[" + name + "] section cannot be copied.";
    // The ranges include both ends. A Connection Manager section is refused by its instance: 0 may
    // be copied, 2 may not.
    bool tooComplex = (kind >= 3 && kind <= 9) || kind == kSectionKindAssembly || (kind >= 15 && kind <= 92) ||
                      (kind == kSectionKindConnectionManager && section.m_nInstance != 0);
    if (tooComplex)
        return "Cannot copy/paste [" + name + "]. It can't be handled by this version of TARNO.";
    if (kind == kSectionKindEndComment)
        return "Cannot copy/paste End Comments.";
    return {};
}

std::string EntryRefusal(const Entry& entry, const Section* owner)
{
    // Tested first, so a vendor-specific entry may be copied whatever section it stands in.
    if (entry.IsVendorSpecific())
        return {};
    int kind = entry.GetSectionKind();
    // The owning section's instance decides; the entry's own number serves only when no owner was
    // found.
    int instance = owner ? owner->m_nInstance : entry.m_nInstance;
    const std::string& stem = entry.m_strKeywordStem;
    switch (kind) {
    case kSectionKindDeviceClassification:
    case kSectionKindIOInfo:
    case kSectionKindVariantIOInfo:
    case kSectionKindSymbolicTranslation:
    case kSectionKindAssembly:
    case kSectionKindPort:
    case kSectionKindCapacity:
    case kSectionKindEventEnum:
    case kSectionKindConnectionConfiguration:
    case kSectionKindTCPIPInterface:
    case kSectionKindEthernetLink:
        return "Cannot copy/paste " + stem + "N entries. It can't be handled by this version of TARNO.";
    case kSectionKindGroups:
        return stem + "N entries cannot be copied.";
    case kSectionKindConnectionManager:
        if (instance != 0)
            return "Cannot copy/paste " + stem +
                   "N entries from [Connection ManagerN] sections. It can't be handled by this version of TARNO.";
        return {};
    case kSectionKindInternationalization:
        return "Cannot copy/paste public entries from the [Internationalization] section. It can't be handled by "
               "this version of TARNO.";
    default:
        return {};
    }
}

}  // namespace

std::string CopyBuffer::CopyRefusal(const EDSItem& item, const Section* owner)
{
    if (item.IsSection()) {
        const auto* section = dynamic_cast<const Section*>(&item);
        // A failed cast gives no refusal here; CopyItem still rejects such an item, because its
        // owner is then null.
        return section ? SectionRefusal(*section) : std::string();
    }
    const auto* entry = dynamic_cast<const Entry*>(&item);
    return entry ? EntryRefusal(*entry, owner) : std::string();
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
    // Asked before the missing owner is reported, so an entry of a refused kind gets its own
    // message even without a section.
    std::string refusal = CopyRefusal(*selected, owner);
    // An item that is no longer in its document cannot be remembered safely either.
    if (refusal.empty() && !owner) {
        Clear();
        host.ShowError("There isn't anything to copy.", 0);
        return false;
    }
    if (!refusal.empty()) {
        // A refused copy also forgets the item copied before it.
        Clear();
        host.ShowError(refusal, 0);
        return false;
    }
    // For a section, m_pItem and m_pSection point to the same object.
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
    // The loss of the owning section counts too, even when the remembered item is an entry.
    if (item == m_pItem || item == m_pSection)
        Clear();
}

void CopyBuffer::OnDocumentDestroyed(const CTARNODoc& doc)
{
    if (&doc == m_pDocument)
        Clear();
}
