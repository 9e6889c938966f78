#pragma once
// What the checks of the [Assembly] entries share: the message prefix, the rule for free texts
// that the writer puts into the file as they stand, and the size of a parameter a member names.

#include <cstdint>
#include <string>
#include <string_view>

class CErrorLog;
class EDSDocument;

namespace AssemblyChecks {

// "[Assembly] - " and the keyword.
std::string Prefix(const std::string& keyword);

// A text written as it stands must read back as one field; otherwise the error
// " - Field N: Invalid Field Value. It cannot be written as read." with N the field's number
// in the entry. True when the text is writable.
bool CheckWritable(CErrorLog* log, const std::string& keyword, int field, std::string_view text);
// The same error for a field whose value the layout cannot hold at all.
void ReportNotWritable(CErrorLog* log, const std::string& keyword, int field);

// A text that names an entry by its keyword (an element type, a selector, a selection entry)
// must name one of [Params] or [Assembly]; otherwise the error " - " + field + ": " + text +
// " cannot be referenced.". An empty text names nothing and passes. A selector
// ("symbolic:N1:N2") names the entry of its symbolic part.
void CheckNamesEntry(CErrorLog* log, const EDSDocument* doc, const std::string& keyword, const char* field,
                     const std::string& text, bool selector = false);

// The bits before the characters of a parameter of data type code that holds Max Value ×
// Data Size characters: 16 for STRING and STRING2, 32 for STRINGN, 8 for SHORT_STRING; 0 for
// every other code.
uint32_t StringLengthBits(int code);

// The bits a parameter of data type code (as its Data Type field holds it) takes, in 32-bit
// arithmetic: Max Value × Data Size × 8 and the length before the characters (16 bits for
// STRING and STRING2, 32 for STRINGN, 8 for SHORT_STRING), or Data Size × 8 for every other
// code.
uint32_t ParameterBits(int code, uint32_t dataSize, uint32_t maxValue);

}  // namespace AssemblyChecks
