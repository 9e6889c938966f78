#pragma once
// What InterfaceLabelEntry and InterfaceTypeEntry share: one numbered keyword of [Ethernet Link
// Class] of one field, with the comments before and behind the keyword line and the value.

#include "model/Entry.h"
#include "sections/ethernetip/SingleFieldKeyword.h"

#include <string>

struct KeywordRow;

class InterfaceEntry : public Entry {
public:
    // The name and the four comments; each class copies its value.
    void Copy(const EDSItem* source, CTARNODoc* doc) override;

    // Takes the comments of the keyword line and of the first field of row.
    void ReadComments(const KeywordRow& row);

    SingleFieldComments Comments() const
    {
        return {m_strKeywordCommentBefore, m_strKeywordCommentBehind, m_strValueCommentBefore, m_strValueCommentBehind};
    }

    // Behind the value (behind the whole line when the keyword is written on one line).
    std::string m_strValueCommentBehind;
    // Above the value when the value stands on a line of its own.
    std::string m_strValueCommentBefore;
    // Behind "KEY =" when the value stands on a line of its own.
    std::string m_strKeywordCommentBehind;
    // Above the keyword line.
    std::string m_strKeywordCommentBefore;

protected:
    InterfaceEntry(int entryKind, const char* stem);
};
