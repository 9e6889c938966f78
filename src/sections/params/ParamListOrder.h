#pragma once
// The order of the parameters in the list of the [Params] section form: ParamN, ProxyParamN,
// ConstructedParamN, ProxyConstructedParamN, ProxiedConstructedParamN, ProxiedParamN, each
// kind by N. A strict weak order for a stable sort.

#include <cstdint>

class Entry;

// The place of an entry kind (shifted) in the order; vendor-specific and other kinds last.
int ParamListRank(int kind);
bool ParamListLess(const Entry& a, const Entry& b);
