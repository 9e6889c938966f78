/*
 * Keeps pairs of an owner's address and a pointer to that owner's name in a vector, and searches
 * them from front to back either by the text behind the pointer or by the address.
 */
#include "app/OpenDocumentList.h"

#include <algorithm>

bool OpenDocumentList::IsDocumentOpen(const std::string& name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const OpenDocument& entry) { return *entry.name == name; });
}

void OpenDocumentList::AddOpenDocument(const void* owner, const std::string& liveName)
{
    // For an owner not yet listed, Contains(owner) tells afterwards whether it got in, as a
    // refusal is not reported.
    if (IsDocumentOpen(liveName))
        return;
    m_entries.push_back({owner, &liveName});
}

void OpenDocumentList::RemoveOpenDocument(const std::string& name)
{
    auto pos = std::find_if(m_entries.begin(), m_entries.end(),
                            [&](const OpenDocument& entry) { return *entry.name == name; });
    if (pos != m_entries.end())
        m_entries.erase(pos);
}

void OpenDocumentList::RemoveOwner(const void* owner)
{
    // Compares addresses alone and does not read the names.
    std::erase_if(m_entries, [&](const OpenDocument& entry) { return entry.owner == owner; });
}

bool OpenDocumentList::Contains(const void* owner) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const OpenDocument& entry) { return entry.owner == owner; });
}
