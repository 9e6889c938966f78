#pragma once
// Applies a unified diff to the texts it names, as patch would: the tests' own reading of what
// the diff says, so that a diff is judged by what it does rather than by its lines.

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Applies the hunks of one file's diff (from its "--- " line on) to text; nothing when the diff
// does not fit the text.
std::optional<std::string> ApplyFileDiff(std::string_view diff, std::string_view text);

// Splits a diff of several files into each file's part, by the name on its "+++ " line
// (without its "b/").
std::map<std::string, std::string> SplitDiffByFile(std::string_view diff);
