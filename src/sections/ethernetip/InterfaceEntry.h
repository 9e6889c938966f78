#pragma once
// What InterfaceLabelEntry and InterfaceTypeEntry share: one numbered keyword of [Ethernet Link
// Class] of one field, with the comments before and behind the keyword line and the value.

#include "model/Entry.h"
#include "sections/ethernetip/SingleFieldKeyword.h"

#include <string>

struct KeywordRow;

// The comments an interface keyword keeps, copied whole by one assignment.
struct InterfaceValues {
    // Before the keyword line; behind "KEY =" when the value stands on a line of its own.
    CommentPair m_keywordComments;
    // Above the value when the value stands on a line of its own; behind the value (behind the
    // whole line when the keyword is written on one line).
    CommentPair m_valueComments;

    bool operator==(const InterfaceValues&) const = default;
};

class InterfaceEntry : public Entry, public InterfaceValues {
public:
    // The name and the four comments; each class copies its value.
    void Copy(const EDSItem* source, EDSDocument* doc) override;

    // Takes the comments of the keyword line and of the first field of row.
    void ReadComments(const KeywordRow& row);

    SingleFieldComments Comments() const { return {m_keywordComments, m_valueComments}; }

protected:
    InterfaceEntry(int entryKind, const char* stem);
};
