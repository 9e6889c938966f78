#pragma once
// The keyword forms of [Params]. A keyword, in any letter case, has the form of a prefix when
// it begins with the prefix and either ends there or goes on with a decimal digit: PARAM,
// Param7 and PARAM7X have the form of PARAM, PARAMX has not. The reader tries the prefixes in the
// order of the table and takes the first whose form the keyword has; the section check calls
// a vendor-specific keyword of any of these forms public.

#include "model/ItemKind.h"

#include <cstdint>
#include <string>
#include <string_view>

// What a keyword of [Params] is, and so in which pass the reader handles it.
enum class ParamKeywordRole {
    Parameter,    // ParamN, ProxyParamN, ProxiedParamN
    Constructed,  // ConstructedParamN and its Proxy and Proxied forms
    SizeAdder,    // ProxyParamSizeAdderN
    Enum,         // EnumN, ProxyEnumN, ProxiedEnumN
    Ranges,       // RangesN, ProxyRangesN, ProxiedRangesN
    Fixed,        // FixedN, ProxyFixedN, ProxiedFixedN
};

struct ParamKeywordForm {
    std::string_view prefix;  // upper case
    ParamKeywordRole role;
    // The entry kind (shifted) of the entry made, or of the parameter a list belongs to.
    int kind;
    // The keyword as the messages about a missing N name it ("ParamN", "ProxyRangeN").
    const char* numberedName;
};

// In the order the reader tries them. No prefix shadows a later one: PROXYPARAMSIZEADDER3 is
// not of the form of PROXYPARAM.
inline constexpr ParamKeywordForm kParamKeywordForms[] = {
    {"PARAM", ParamKeywordRole::Parameter, EntryKindValue(EK_Normal), "ParamN"},
    {"CONSTRUCTEDPARAM", ParamKeywordRole::Constructed, EntryKindValue(EK_ConstructedParam), "ConstructedParamN"},
    {"PROXIEDCONSTRUCTEDPARAM", ParamKeywordRole::Constructed, EntryKindValue(EK_ProxiedConstructedParam),
     "ProxiedConstructedParamN"},
    {"PROXYCONSTRUCTEDPARAM", ParamKeywordRole::Constructed, EntryKindValue(EK_ProxyConstructedParam),
     "ProxyConstructedParamN"},
    {"PROXYPARAMSIZEADDER", ParamKeywordRole::SizeAdder, EntryKindValue(EK_Proxy), "ProxyParamSizeAdderN"},
    {"PROXYPARAM", ParamKeywordRole::Parameter, EntryKindValue(EK_Proxy), "ProxyParamN"},
    {"PROXIEDPARAM", ParamKeywordRole::Parameter, EntryKindValue(EK_Proxied), "ProxiedParamN"},
    {"ENUM", ParamKeywordRole::Enum, EntryKindValue(EK_Normal), "EnumN"},
    {"PROXYENUM", ParamKeywordRole::Enum, EntryKindValue(EK_Proxy), "ProxyEnumN"},
    {"PROXIEDENUM", ParamKeywordRole::Enum, EntryKindValue(EK_Proxied), "ProxiedEnumN"},
    {"RANGES", ParamKeywordRole::Ranges, EntryKindValue(EK_Normal), "RangeN"},
    {"PROXYRANGES", ParamKeywordRole::Ranges, EntryKindValue(EK_Proxy), "ProxyRangeN"},
    {"PROXIEDRANGES", ParamKeywordRole::Ranges, EntryKindValue(EK_Proxied), "ProxiedRangeN"},
    {"FIXED", ParamKeywordRole::Fixed, EntryKindValue(EK_Normal), "FixedN"},
    {"PROXYFIXED", ParamKeywordRole::Fixed, EntryKindValue(EK_Proxy), "ProxyFixedN"},
    {"PROXIEDFIXED", ParamKeywordRole::Fixed, EntryKindValue(EK_Proxied), "ProxiedFixedN"},
};

// Whether keyword has the form, in any letter case.
bool HasParamKeywordForm(std::string_view keyword, const ParamKeywordForm& form);
// The first form of the table that keyword has; null for a keyword of none.
const ParamKeywordForm* FindParamKeywordForm(std::string_view keyword);
// The N of a keyword of that form: its number part read as an unsigned decimal of 32 bits; 0
// (missing) for an empty, non-decimal or too large number part.
uint32_t KeywordNumber(std::string_view keyword, const ParamKeywordForm& form);
// The keyword stem of a parameter or constructed parameter of an entry kind (shifted):
// "Param", "ProxyParam", ... "ProxiedConstructedParam"; empty for any other kind.
std::string_view ParamStemOfKind(int kind);
// What the keywords of the lists of a parameter of that kind begin with: "" (Enum12, Ranges12),
// "Proxy" (ProxyEnum12) or "Proxied" (any other kind).
std::string_view ListStemOfKind(int kind);
