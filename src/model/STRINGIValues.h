#pragma once
// Reading and checking STRINGI values for readers and checks of many values: the message head
// is kept in pieces and joined only when a message is made, and a brace group is split into a
// field list that the caller keeps from one value to the next.

#include "model/EDSComplexDataFieldSets.h"
#include "model/MessageHead.h"

#include <memory>
#include <string>
#include <string_view>

class CErrorLog;
class EDSSTRINGIData;
class Host;
class NewEDSFields;

// ComplexValues::ParseComplexData into fields, which is emptied first and keeps its room: false
// when the value is unreadable (fields is then empty). A value without any field leaves fields
// empty and is no failure here.
bool ParseComplexDataInto(std::string_view text, bool unicodeNoteOff, Host& host, NewEDSFields& fields);

// The value of the text of a STRINGI field, as Section::ReadStringI reads it; null when it is
// unreadable. Repairs and problems are told through host, each message behind prefix.
std::unique_ptr<EDSSTRINGIData> ReadSTRINGIValue(std::string_view text, const MessageHead& prefix, Host& host);

// The value of a STRINGI text written plainly, as a writer writes one without comments: in
// braces its count and each language as a brace group of quoted language code, structure,
// character set and quoted string, in printable ASCII without blanks between the fields,
// comments, escapes or line breaks. Null for any other text; such a text has nothing to repair,
// and reads as the scanner reads it.
std::unique_ptr<EDSSTRINGIData> ReadPlainSTRINGIValue(std::string_view text);

// ReadSTRINGIValue for a reader of many values: the field lists a value is split into are kept
// for the next value, with their room.
class STRINGIValueReader {
public:
    // A plain value at once, any other through the scanner.
    std::unique_ptr<EDSSTRINGIData> Read(std::string_view text, const MessageHead& prefix, Host& host);
    // Any value through the scanner, the fields and comments split apart as they stand.
    std::unique_ptr<EDSSTRINGIData> ReadScanned(std::string_view text, const MessageHead& prefix, Host& host);

private:
    EDSComplexDataFieldSets m_items;      // the count and the languages
    EDSComplexDataFieldSets m_languages;  // the four fields of one language
};

// Appends a STRINGI value as ComplexValues::WriteSTRINGIValue writes it at the writers' own
// indent of 16 blanks, for a writer that composes its lines in a text it keeps.
void AppendSTRINGIValue(std::string& out, const EDSSTRINGIData& value);

// Checks a STRINGI value as ComplexValues::CheckSTRINGI does, each finding behind prefix;
// normalises its structure and character set texts in place.
void CheckSTRINGIValue(CErrorLog* log, EDSSTRINGIData& value, const MessageHead& prefix);
