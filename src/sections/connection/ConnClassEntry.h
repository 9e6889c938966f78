#pragma once
// The keyword entry of [Connection Manager] and of every [Connection ManagerN]: the object class
// keywords (read, copied and written as every object class entry does them) and PITNS,
// PITNS_usec and MaxConnEstTime with their comments. Its check judges MaxConnEstTime only: the
// object class part of a connection manager stays unchecked, whatever forms were shown.

#include "sections/objectclass/ObjectClassEntry.h"

#include <array>
#include <memory>
#include <string>

// The comment index of the class entry's own keywords.
enum ConnClassKeyword : int {
    CCK_PITNS = 0,
    CCK_PITNSusec = 1,
    CCK_MaxConnEstTime = 2,
    CCK_Count = 3,
};

// The values of its own keywords, copied whole by one assignment.
struct ConnClassValues {
    // -1 absent, 0 No, 1 Yes.
    int m_nPITNS = -1;
    int m_nPITNSusec = -1;
    // As written; empty when absent.
    std::string m_strMaxConnEstTime;
    std::array<CommentPair, CCK_Count> m_keywordComments;

    bool operator==(const ConnClassValues&) const = default;
};

class ConnClassEntry : public ObjectClassEntry, public ConnClassValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Copies the entry whole, its own keywords and their comments included.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // MaxConnEstTime, trimmed in place, judged as UINT; the message names the entry's section.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
};
