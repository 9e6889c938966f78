#pragma once
// A unified diff of two texts, in the form patch and code review tools read: the headers
// "--- " + oldLabel and "+++ " + newLabel, then hunks with three lines of context. A line's
// carriage return stays part of it; a last line without a line feed is marked with
// "\ No newline at end of file".
//
// The diff is always correct but not always the shortest: lines found once in each text anchor
// the comparison, and between anchors a part too large to compare line by line is shown as
// removed and added whole, so that the cost stays near linear in the size of the texts.

#include <string>
#include <string_view>

// Empty when the texts are equal.
std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel);
