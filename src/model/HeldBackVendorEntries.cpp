#include "model/HeldBackVendorEntries.h"

#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"

void HeldBackVendorEntries::Write(const NewVendSpecEntry* entry)
{
    const std::string keyword = entry->GetKeyword();
    if (!keyword.empty() && IsDigit(keyword.front()))
        m_heldBack.push_back(entry);
    else
        Section::WriteEntry(m_file, entry);
}

void HeldBackVendorEntries::WriteHeldBack()
{
    for (const NewVendSpecEntry* entry : m_heldBack)
        Section::WriteEntry(m_file, entry);
}
