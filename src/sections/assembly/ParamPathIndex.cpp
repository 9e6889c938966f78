/*
 * Groups the positions of equal recorded paths once, then answers owner queries by hash lookup.
 */
#include "sections/assembly/ParamPathIndex.h"

#include "model/EDSDocument.h"

ParamPathIndex::ParamPathIndex(const EDSDocument& doc) : m_doc(doc)
{
    for (size_t i = 0; i < doc.m_paramPaths.size(); ++i)
        m_byPath[doc.m_paramPaths[i]].push_back(i);
}

std::vector<std::string> ParamPathIndex::OwnersOf(const std::string& upperPath) const
{
    std::vector<std::string> owners;
    auto found = m_byPath.find(upperPath);
    if (found == m_byPath.end())
        return owners;
    for (size_t i : found->second)
        owners.push_back(i < m_doc.m_paramPathOwners.size() ? m_doc.m_paramPathOwners[i] : std::string());
    return owners;
}
