#pragma once
// Which rules a run reports: those selected (all when nothing is selected) that are not
// ignored. Codes and prefixes alike are matched at the start of a rule's code ("W2" is every
// warning of the check). Problems of the file itself (E9xx) are always reported: a file that
// cannot be read or written is no rule one turns off.

#include <string>
#include <string_view>
#include <vector>

struct RuleFilter {
    std::vector<std::string> select;
    std::vector<std::string> ignore;

    bool Reports(std::string_view code) const;
};

// Whether code begins with one of prefixes.
bool MatchesRuleCode(const std::vector<std::string>& prefixes, std::string_view code);
