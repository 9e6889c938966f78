/*
 * Decides by code prefix whether a rule is reported; ignore beats select, so selecting W2 and
 * ignoring W202 drops W202 but keeps W210.
 */
#include "RuleFilter.h"

#include <algorithm>

bool MatchesRuleCode(const std::vector<std::string>& prefixes, std::string_view code)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [code](const std::string& prefix) { return code.starts_with(prefix); });
}

bool RuleFilter::Reports(std::string_view code) const
{
    if (code.starts_with("E9"))
        return true;
    return (select.empty() || MatchesRuleCode(select, code)) && !MatchesRuleCode(ignore, code);
}
