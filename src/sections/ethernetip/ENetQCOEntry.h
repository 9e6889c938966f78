#pragma once
// ENetQCON of [TCP/IP Interface Class]: the Quick Connect originator time in milliseconds,
// Accumulated Connection Origination Time. A new entry carries the field's name as its comment
// behind.

#include "sections/ethernetip/QuickConnectEntry.h"

#include <string>

class ENetQCOEntry : public QuickConnectEntry {
public:
    ENetQCOEntry();

    // The name, the time and every comment.
    void Copy(const EDSItem* source, CTARNODoc* doc) override;
    void Write(TextWriter* file) const override;

    std::string m_commentBehind;
    std::string m_commentBefore;
    std::string m_strOriginationTime;

protected:
    std::vector<Time> Times() override;
};
