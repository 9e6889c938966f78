#pragma once
// Brace-grouped values and STRINGI values: splitting them into fields with their comments,
// and writing them back as EDS text.

#include <memory>
#include <string>
#include <string_view>

class CErrorLog;
class EDSDocument;
class EDSComplexDataFieldSets;
class EDSSTRINGIData;
class Host;
class NewEDSFields;
class TextBuffer;

struct ComplexValues {
    // Splits a value into its top-level fields; null when the value is unreadable. The notes
    // about removed comments, ";" separators and UNICODE strings go through the host;
    // unicodeNoteOff silences the last one (inner language groups of STRINGI).
    static std::unique_ptr<EDSComplexDataFieldSets> ParseComplexData(std::string_view text, bool unicodeNoteOff,
                                                                     Host& host);
    // Writes a field list as EDS value text.
    static std::string FormatComplexData(const NewEDSFields& fields);
    // Writes a STRINGI value; every line is indented by indent blanks.
    static std::string WriteSTRINGIValue(const EDSSTRINGIData& value, int indent);
    // How a STRINGI value is shown and kept as text: its EDS text without indent, lines ended
    // by CR LF; empty for a value without any language (and without comments).
    static std::string STRINGIDisplayText(const EDSSTRINGIData& value);
    // Places a comment in value text as the section writer places it in a file.
    static void WriteValueComments(int startColumn, int indent, std::string_view comment, std::string& out);
    // Escapes a string value for writing between quotes: EscapeQuotes, then every \n sequence
    // continues the string in a new quoted piece on the next line, indented by indent blanks.
    static std::string EscapeForWrite(std::string_view text, int indent);
    // Appends a (trimmed) value as written: a quoted string escaped anew by EscapeForWrite
    // between its quotes, anything else as it is. One pass, however long the value.
    static void AppendValueForWrite(std::string& out, std::string_view value, int indent);
    // Text between double quotes, escaped by EscapeForWrite: a string value as written.
    static std::string QuotedForWrite(std::string_view text, int indent);
    static void AppendQuotedForWrite(std::string& out, std::string_view text, int indent);
    static void AppendQuotedForWrite(TextBuffer& out, std::string_view text, int indent);
    // The text with every double quote escaped exactly once (a quote with its backslash stays
    // as it is) and an odd run of backslashes at the end given its partner, so that the text
    // written between quotes reads back as one string, as it stands. Nothing else changes.
    static std::string EscapeQuotes(std::string_view text);
    // A string value as the user reads and types it: every quote escaped in the stored text
    // shows without its backslash, unless another backslash stands before that one (the three
    // then show as they stand). The text shown, stored back as it stands, is written as the text
    // was: EscapeQuotes(UnescapeQuotes(t)) == EscapeQuotes(t).
    static std::string UnescapeQuotes(std::string_view text);
    // The same, in the text's own room: most texts hold no backslash and stay as they are.
    static std::string UnescapeQuotes(std::string&& text);
    // Checks a STRINGI value; normalises its structure and character set texts in place.
    static void CheckSTRINGI(CErrorLog* log, EDSDocument* doc, EDSSTRINGIData& value, const std::string& prefix);
};
