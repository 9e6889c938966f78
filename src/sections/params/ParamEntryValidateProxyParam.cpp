// The check of a ProxyParamN, which accepts the keyword Module in its fields and as its data
// type and judges the ProxyParamSizeAdderN values. It belongs with the [Params] section that
// reads those entries; until that section exists no ProxyParamN is ever made from a file, and
// this check adds no message.

#include "sections/params/ParamEntry.h"

void ParamEntry::ValidateProxyParam(CErrorLog* /*log*/, CTARNODoc* /*doc*/) {}
