#pragma once
// The differences of two EDS files as a reader gets them: text (one line per difference, a
// summary line at the end), JSON (the list with place, kind, old and new) and Markdown (a table
// per section, for a review comment), each in UTF-8. The command line and the editor's window
// write the same. Line and the texts of its parts keep the file's bytes (Windows-1252).

#include "compare/EdsComparison.h"

#include <string>
#include <string_view>
#include <vector>

namespace ComparisonReport {

// The place of a difference as a line starts with: "[Params] Param3: Default Value".
std::string PlaceText(const Difference& difference);
// A value as a line shows it: line breaks as "\n", an empty value as "(none)".
std::string ValueText(std::string_view text);
// What changed, after the place: "5 -> 7", "added: 0,,...", "is now Param6", "comment: a -> b".
std::string ChangeText(const Difference& difference);
// "[Params] Param3: Default Value: 5 -> 7".
std::string Line(const Difference& difference);
// "3 differences: 1 added, 0 removed, 2 changed, 0 renumbered", or that the files mean the same.
std::string Summary(const std::vector<Difference>& differences);

std::string Text(const std::vector<Difference>& differences);
// oldName and newName name the two files compared.
std::string Json(const std::vector<Difference>& differences, std::string_view oldName, std::string_view newName);
std::string Markdown(const std::vector<Difference>& differences, std::string_view oldName, std::string_view newName);

}  // namespace ComparisonReport
