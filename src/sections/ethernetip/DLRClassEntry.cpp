#include "sections/ethernetip/DLRClassEntry.h"

void DLRClassEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    ObjectClassEntry::Copy(source, doc);
    const auto* entry = dynamic_cast<const DLRClassEntry*>(source);
    if (!entry)
        return;
    m_nRingSupervisorCapable = entry->m_nRingSupervisorCapable;
    m_nRedundantGatewayCapable = entry->m_nRedundantGatewayCapable;
    m_capabilityCommentBehind = entry->m_capabilityCommentBehind;
    m_capabilityCommentBefore = entry->m_capabilityCommentBefore;
}
