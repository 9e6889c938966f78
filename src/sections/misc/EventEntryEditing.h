#pragma once
// The edits of the EventN form that need no widget: the codes of a code row as the form
// stores them, the order of the rows, and a row's Associated String as a STRINGI value and
// its text.

#include <memory>
#include <string>

class EDSSTRINGIData;
class EventEntry;
struct EventCodeRow;

namespace EventEntryEditing {

// An Event Code or Additional Code as the form stores it: empty when the text is empty but for
// blanks, "0x%08X" of its value when it reads as a number (decimal, "0x" hexadecimal or "0b"
// binary), otherwise the text itself (trimmed when trimmed is set).
std::string CodeText(const std::string& typed, bool trimmed);
// An Event Code as the Code List shows it: "<none>" for an empty one.
std::string ShownCode(const std::string& code);

// The order of the rows: by Event Code, then by Additional Code, each read as an unsigned number
// (a text that is none counting as 0); a strict weak order.
bool RowBefore(const EventCodeRow& a, const EventCodeRow& b);
// Puts the rows in ascending order of their Event Code, then of their Additional Code, each read
// as an unsigned number (a text that is none counting as 0); rows equal in both keep their
// order. Whether any row moved.
bool SortCodeRows(EventEntry& entry);

// The row's Associated String becomes value, its text the value's display text.
void SetRowString(EventCodeRow& row, std::unique_ptr<EDSSTRINGIData> value);

}  // namespace EventEntryEditing
