#pragma once
// ENetQCON of [TCP/IP Interface Class]: the Quick Connect originator time in milliseconds,
// Accumulated Connection Origination Time. A new entry carries the field's name as its comment
// behind.

#include "model/Entry.h"

#include <string>

class TextWriter;

class ENetQCOEntry : public Entry {
public:
    ENetQCOEntry();

    // The name, the time and every comment.
    void Copy(const EDSItem* source, CTARNODoc* doc) override;
    // The time is a required UINT value.
    void Validate(CErrorLog* log, CTARNODoc* doc) override;
    void Write(TextWriter* file) const;

    std::string m_commentBehind;
    std::string m_commentBefore;
    std::string m_keywordCommentBehind;
    std::string m_keywordCommentBefore;
    std::string m_strOriginationTime;
};
