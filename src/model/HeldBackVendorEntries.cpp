/*
 * Write passes an entry on at once or keeps only its pointer, so a held entry must stay alive
 * until WriteHeldBack, which leaves the list filled.
 */
#include "model/HeldBackVendorEntries.h"

#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"

bool HeldBackVendorEntries::IsHeldBack(const NewVendSpecEntry& entry)
{
    const std::string keyword = entry.GetKeyword();
    // The empty test guards front().
    return !keyword.empty() && IsDigit(keyword.front());
}

void HeldBackVendorEntries::Write(const NewVendSpecEntry* entry)
{
    if (IsHeldBack(*entry))
        m_heldBack.push_back(entry);
    else
        Section::WriteEntry(m_file, entry);
}

void HeldBackVendorEntries::WriteHeldBack()
{
    for (const NewVendSpecEntry* entry : m_heldBack)
        Section::WriteEntry(m_file, entry);
}
