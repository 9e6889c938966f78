#pragma once
// What ENetQCTN and ENetQCON of [TCP/IP Interface Class] share: a numbered keyword whose fields
// are Quick Connect times in milliseconds, each a required UINT, with the comments of the
// keyword line and of every field.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <string>
#include <vector>

class TextWriter;
struct KeywordRow;

class QuickConnectEntry : public Entry {
public:
    // The name and the comments of the keyword line; each class copies its times.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Every time is a required UINT value: a finding is logged as
    // "[TCP/IP Interface Class] - <keyword> - <name>: " and what is wrong with it.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // Takes the comments of the keyword line of row and, per time, the text and the comments of
    // its field; a field the row does not have leaves its time empty and its comments as made.
    void Read(const KeywordRow& row);
    virtual void Write(TextWriter* file) const = 0;

    CommentPair m_keywordComments;

protected:
    // One time: its name in the messages, its text and the comments of its field.
    struct Time {
        const char* name;
        std::string& value;
        CommentPair& comments;
    };

    QuickConnectEntry(int entryKind, const char* stem);
    // The times in field order.
    virtual std::vector<Time> Times() = 0;
};
