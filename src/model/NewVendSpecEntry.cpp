/*
 * Holds a vendor-specific entry as a flat list of strings: two leading strings, then three for
 * each field. GetFieldCount and GetFieldValue turn that layout into numbered fields, and
 * ReportUnknownKeyword goes through them to log what is wrong with the keyword or the values. Copy
 * and the state functions handle the list whole, without looking at its layout.
 */
#include "model/NewVendSpecEntry.h"

#include "model/CErrorLog.h"
#include "model/LexicalField.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"

#include <fmt/printf.h>

std::string VendorSectionNameOfKind(int sectionKind)
{
    // A vendor-specific section has no fixed name ("[]"); its entries are reported by the
    // section itself, with its name.
    const SectionKindInfo* info = SectionKindRegistry::Standard().Find(sectionKind);
    if (!info || !info->namedInVendorMessages)
        return "Unknown Section";
    return "[" + std::string(info->name) + "]";
}

NewVendSpecEntry::NewVendSpecEntry(int vendorId) : NewVendSpecEntry(fmt::sprintf("%d_Vendor_Specific", vendorId))
{
}

NewVendSpecEntry::NewVendSpecEntry(const std::string& keyword)
{
    m_dwKind = EntryKindValue(EK_VendorSpecific);
    m_strKeywordStem = keyword;
}

void NewVendSpecEntry::Copy(const EDSItem* source, EDSDocument* /*doc*/)
{
    // The cast gives null for a null source as well as for another item type, and this entry then
    // stays as it was.
    const auto* entry = dynamic_cast<const NewVendSpecEntry*>(source);
    if (!entry)
        return;
    m_strKeywordStem = entry->m_strKeywordStem;
    m_fields = entry->m_fields;
}

int NewVendSpecEntry::GetFieldCount() const
{
    // size() is unsigned, so with fewer than two strings the subtraction below would wrap.
    if (m_fields.size() < 2)
        return 0;
    return static_cast<int>((m_fields.size() - 2) / 3);
}

std::string NewVendSpecEntry::GetFieldValue(int k) const
{
    if (k < 0 || k >= GetFieldCount())
        return {};
    // The value is the middle string of its triple: 8 strings make 2 fields, with their values at
    // indexes 3 and 6.
    return m_fields[3 + 3 * static_cast<size_t>(k)];
}

void NewVendSpecEntry::ReportUnknownKeyword(CErrorLog* log, EDSDocument* /*doc*/,
                                            const std::string& sectionName) const
{
    if (!log)
        return;
    std::string name = sectionName.empty() ? VendorSectionNameOfKind(GetSectionKind()) : sectionName;
    std::string keyword = GetKeyword();
    std::string message;
    int severity = CheckEntryKeyword(keyword, message, true);
    if (severity != -1)
        log->AddMessage(severity, name + message, 0);
    if (m_fields.size() == 2)
        log->AddMessage(ES_Error, name + " - " + keyword + " - Does not contain any field.", 0);
    // The entry is written back as it stands: a value that the reader would split, join or
    // refuse cannot be written as read.
    for (int k = 0; k < GetFieldCount(); ++k) {
        // An empty value passes, while a,b fails because of its comma.
        if (IsOneLexicalField(GetFieldValue(k)))
            continue;
        log->AddMessage(ES_Error,
                        fmt::sprintf("%s - %s - Field %d: Invalid Field Value. It cannot be written as read.", name,
                                     keyword, k + 1),
                        0);
    }
}

std::unique_ptr<ItemState> NewVendSpecEntry::SaveState() const
{
    return SaveItemState(*this, std::tuple(&NewVendSpecEntry::m_fields));
}

void NewVendSpecEntry::RestoreState(const ItemState& state)
{
    // The members listed here must match those in SaveState, in the same order.
    RestoreItemState(*this, state, std::tuple(&NewVendSpecEntry::m_fields));
}
