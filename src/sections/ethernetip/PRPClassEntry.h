#pragma once
// The keyword entry of [PRP Class]: the object class values of the Parallel Redundancy
// Protocol object and its two tables, Proxy_Table_Support and Nodes_Table_Support, each Yes or
// No with a maximum size. Table items: 0 the support field of Proxy_Table_Support, 1 its size,
// 2 the support field of Nodes_Table_Support, 3 its size.

#include "sections/objectclass/ObjectClassEntry.h"

#include <array>
#include <string>

class PRPClassEntry : public ObjectClassEntry {
public:
    // The object class values, both tables and their comments.
    void Copy(const EDSItem* source, CTARNODoc* doc) override;
    // The two sizes as UDINT values, then the object class checks.
    void Validate(CErrorLog* log, CTARNODoc* doc) override;

    // Behind each item's line.
    std::array<std::string, 4> m_tableCommentBehind;
    // Items 0 and 2: before the keyword line; items 1 and 3: before the size line.
    std::array<std::string, 4> m_tableCommentBefore;
    int m_bProxyTableSupport = 0;
    std::string m_strMaxProxyTableSize;
    int m_bNodesTableSupport = 0;
    std::string m_strMaxNodesTableSize;
};
