// The check of the ProxyRangesN and ProxiedRangesN lists, run after the value checks of a
// ProxyParamN and a ProxiedParamN with the verdicts of their Minimum and Maximum Value. It
// belongs with the [Params] section that reads those lists; until that section exists no
// such list is ever read from a file, and this check adds no message.

#include "sections/params/ParamEntry.h"

void ParamEntry::ValidateRanges(int /*minimumVerdict*/, int /*maximumVerdict*/, CErrorLog* /*log*/, CTARNODoc* /*doc*/)
{
}
