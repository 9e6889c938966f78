#pragma once
// One EventN of [EventEnum]: the object whose events it lists (an Object Reference: a CIP path
// as two-hex-digit bytes, empty for any instance of any object), a reserved field, and one or
// more code rows of Event Code, Additional Code and Associated String (a STRINGI value).

#include "model/EDSSTRINGIData.h"
#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TextWriter;

// One code row. Its fields count, for the checks' messages, as 3r+3 (Event Code), 3r+4
// (Additional Code) and 3r+5 (Associated String) for row r from 0.
struct EventCodeRow {
    EventCodeRow() = default;
    // A copy has a value of its own.
    EventCodeRow(const EventCodeRow& other);
    EventCodeRow& operator=(const EventCodeRow& other);
    EventCodeRow(EventCodeRow&&) = default;
    EventCodeRow& operator=(EventCodeRow&&) = default;

    // As read or typed.
    std::string code;
    std::string additionalCode;
    // Above and behind the code line.
    CommentPair codeComments;
    // The Associated String as it is shown: the value's display text, empty for a value
    // without any language.
    std::string stringText;
    // Never null.
    std::unique_ptr<EDSSTRINGIData> value = std::make_unique<EDSSTRINGIData>();
    // Above and behind the Associated String.
    CommentPair stringComments;

    // The same texts, comments and value.
    bool operator==(const EventCodeRow& other) const
    {
        return code == other.code && additionalCode == other.additionalCode && codeComments == other.codeComments &&
               stringText == other.stringText && *value == *other.value && stringComments == other.stringComments;
    }
};

// The values of an EventN, copied whole by one assignment.
struct EventEntryValues {
    // Without its enclosing quotes.
    std::string m_strObjectReference;
    CommentPair m_keywordComments;
    // Object Reference, reserved field.
    std::array<CommentPair, 2> m_fieldComments;
    std::vector<EventCodeRow> m_rows;

    bool operator==(const EventEntryValues&) const = default;
};

class EventEntry : public Entry, public EventEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    EventEntry();

    // The Object Reference, every row with its STRINGI value, and every comment of another
    // EventEntry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Also brings the text of every Associated String in line with its value.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // The keyword line, the Object Reference, the reserved field and the rows; an entry without
    // rows ends after its reserved field.
    void WriteEDS(TextWriter* file) const;
};
