#pragma once
// The keyword entry of [PRP Class]: the object class values of the Parallel Redundancy
// Protocol object and its two tables, Proxy_Table_Support and Nodes_Table_Support, each Yes or
// No with a maximum size. Table items: 0 the support field of Proxy_Table_Support, 1 its size,
// 2 the support field of Nodes_Table_Support, 3 its size.

#include "sections/objectclass/ObjectClassEntry.h"

#include <array>
#include <memory>
#include <string>

// Both tables with their comments, copied whole by one assignment.
struct PRPClassValues {
    // Items 0 and 2: before the keyword line; items 1 and 3: before the size line. The comment
    // behind each item's line.
    std::array<CommentPair, 4> m_tableComments;
    int m_bProxyTableSupport = 0;
    std::string m_strMaxProxyTableSize;
    int m_bNodesTableSupport = 0;
    std::string m_strMaxNodesTableSize;

    bool operator==(const PRPClassValues&) const = default;
};

class PRPClassEntry : public ObjectClassEntry, public PRPClassValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The object class values, both tables and their comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The two sizes as UDINT values, then the object class checks.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
};
