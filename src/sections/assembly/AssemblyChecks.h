#pragma once
// What the checks of the [Assembly] entries share: the message prefix and the rule for free
// texts that the writer puts into the file as they stand.

#include <string>
#include <string_view>

class CErrorLog;

namespace AssemblyChecks {

// "[Assembly] - " and the keyword.
std::string Prefix(const std::string& keyword);

// A text written as it stands must read back as one field; otherwise the error
// " - Field N: Invalid Field Value. It cannot be written as read." with N the field's number
// in the entry. True when the text is writable.
bool CheckWritable(CErrorLog* log, const std::string& keyword, int field, std::string_view text);

}  // namespace AssemblyChecks
