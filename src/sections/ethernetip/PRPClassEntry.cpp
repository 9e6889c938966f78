#include "sections/ethernetip/PRPClassEntry.h"

#include "sections/objectclass/ValueCheck.h"

void PRPClassEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    ObjectClassEntry::Copy(source, doc);
    const auto* entry = dynamic_cast<const PRPClassEntry*>(source);
    if (!entry)
        return;
    m_tableCommentBehind = entry->m_tableCommentBehind;
    m_tableCommentBefore = entry->m_tableCommentBefore;
    m_bProxyTableSupport = entry->m_bProxyTableSupport;
    m_strMaxProxyTableSize = entry->m_strMaxProxyTableSize;
    m_bNodesTableSupport = entry->m_bNodesTableSupport;
    m_strMaxNodesTableSize = entry->m_strMaxNodesTableSize;
}

void PRPClassEntry::Validate(CErrorLog* log, CTARNODoc* doc)
{
    const std::pair<const char*, const std::string*> sizes[] = {
        {"Max Proxy Table Size", &m_strMaxProxyTableSize},
        {"Max Nodes Table Size", &m_strMaxNodesTableSize},
    };
    for (const auto& [name, size] : sizes)
        LogValueCheck(log, {"[", m_strKeywordStem, "] - ", name, " - "}, *size, kCheckUDINT);
    ObjectClassEntry::Validate(log, doc);
}
