#pragma once
// Text conversions that forms share and that need no widget: splitting a long text for a
// multi-line edit, the display text of a brace-grouped value, and reading a STRINGI value
// that the user typed. The number, bit-mask and escape conversions of the forms are the
// model's own (NumberParsing, Section::FormatBinary, Section::MaskBinary,
// ComplexValues::EscapeForWrite ...); forms call those directly.

#include <memory>
#include <string>
#include <string_view>

class EDSSTRINGIData;
class Host;
class NewEDSFields;

// The text cut into pieces of n characters (the last may be shorter), joined by CR LF.
// A count below 1 leaves the text as it is.
std::string InsertLineBreaks(std::string_view text, int n);

// The display text of a field list: "Parse Error" for no list, the first text alone for a
// list of one item, "{a,b,c}" of every item's text for more; comments are not shown.
std::string FormatSTRINGIForDisplay(const NewEDSFields* fieldSets);

// Reads a STRINGI value typed as text: the count of strings, then per language the group
// {language code, structure, character set, string}. Language code and string must be
// quoted; each problem is told in a box. Answers null when the text cannot be read, so
// that the caller keeps its old value. A group of more than four values keeps the first
// four, after a box, as the file reader does.
std::unique_ptr<EDSSTRINGIData> ParseSTRINGIText(std::string_view text, Host& host);

// A STRINGI value on one line, as a list row shows it: each language's code and string,
// "eng: Default configuration | deu: Standard".
std::string STRINGISummary(const EDSSTRINGIData& value);
// The same of a value kept as its text (ParseSTRINGIText reads it, telling nobody of a
// problem); the text itself, on one line, when it does not read.
std::string STRINGISummaryOfText(std::string_view text);
