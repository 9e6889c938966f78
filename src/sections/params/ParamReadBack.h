#pragma once
// Whether the text the [Params] writer puts into the file for a parameter field surely reads
// back as one value, judged from the stored text alone. The section check asks every field
// of every parameter; building each written text to ask it costs more than the rest of the
// check, and nearly every field passes. A false answer says nothing: the written text must be
// built and asked (ParamWrittenTexts::ReadsBackAsOneValue).

#include <string_view>

class ParamEntry;

namespace ParamReadBack {

// Letters, digits, points, plus and minus signs only, or nothing: a number, a keyword, a date.
// Such a text is one plain token, and stays one in every notation the writer gives a value
// (real numbers, dates and times, binary descriptors) and between quotes.
bool IsWordOrNumber(std::string_view text);

// No double quote, backslash or line break: the writer puts the text between quotes as it
// stands, and it reads back as itself.
bool QuotesAsItStands(std::string_view text);

// Field 2 to 24 of param: the quoted fields (Link Path, Parameter Name, Units and Help
// String) when their text quotes as it stands, an empty international field (written as
// blanks), and any other field whose text is a word or a number. The keyword Module, written
// in place of a field given so, reads back too.
bool SurelyReadsBack(const ParamEntry& param, int field);

}  // namespace ParamReadBack
