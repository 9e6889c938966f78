#pragma once
// ENetQCON of [TCP/IP Interface Class]: the Quick Connect originator time in milliseconds,
// Accumulated Connection Origination Time. A new entry carries the field's name as its comment
// behind.

#include "sections/ethernetip/QuickConnectEntry.h"

#include <string>

// The time and its comments, copied whole by one assignment.
struct ENetQCOValues {
    CommentPair m_timeComments;
    std::string m_strOriginationTime;
};

class ENetQCOEntry : public QuickConnectEntry, public ENetQCOValues {
public:
    ENetQCOEntry();

    // The name, the time and every comment.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Write(TextWriter* file) const override;

protected:
    std::vector<Time> Times() override;
};
