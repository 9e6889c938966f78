#include "sections/params/ParamListRules.h"

#include "sections/params/DataTypeCode.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// The data types that allow a FixedN or an EnumN, by the kind of the parameter, with the
// words of the repair that removes a list of another type.
struct ListRule {
    ParamKeywordRole role;
    int kind;
    std::initializer_list<int> extraTypes;  // beside the bit strings (and the integers for EnumN)
    const char* refusal;
};

const ListRule kListRules[] = {
    {ParamKeywordRole::Fixed, EntryKindValue(EK_Normal), {}, " - Only Bit String Data Types allow fixed bit values."},
    {ParamKeywordRole::Fixed, EntryKindValue(EK_Proxy), {DT_Module},
     " - Only Bit String Data Types or Data Type Module allow fixed bit values."},
    {ParamKeywordRole::Fixed, EntryKindValue(EK_Proxied), {DT_NotSpecified},
     " - Only Bit String Data Types or a not specified Data Type allow fixed bit values."},
    {ParamKeywordRole::Enum, EntryKindValue(EK_Normal), {DT_STRING, DT_STRING2, DT_SHORT_STRING},
     " - Only Bit String and Integer Data Types allow enumeration."},
    {ParamKeywordRole::Enum, EntryKindValue(EK_Proxy), {DT_Module},
     " - Only Bit String and Integer Data Types or Data Type Module allow enumeration."},
    {ParamKeywordRole::Enum, EntryKindValue(EK_Proxied), {DT_NotSpecified},
     " - Only Bit String and Integer Data Types or a not specified Data Type allow enumeration."},
};

// A kind without a rule (no parameter kind) allows no list.
bool Allows(ParamKeywordRole role, int kind, int code)
{
    const bool known = std::any_of(std::begin(kListRules), std::end(kListRules),
                                   [&](const ListRule& rule) { return rule.role == role && rule.kind == kind; });
    return known && ListRefusal(role, kind, code) == nullptr;
}

}  // namespace

const char* ListRefusal(ParamKeywordRole role, int kind, int code)
{
    for (const ListRule& rule : kListRules) {
        if (rule.role != role || rule.kind != kind)
            continue;
        const DataTypeRow& type = DataTypeOf(code);
        bool allowed = (role == ParamKeywordRole::Enum ? type.allowsEnumeration : type.allowsFixedBits) ||
                       std::find(rule.extraTypes.begin(), rule.extraTypes.end(), code) != rule.extraTypes.end();
        return allowed ? nullptr : rule.refusal;
    }
    return nullptr;
}

bool AllowsEnumeration(int kind, int code)
{
    return Allows(ParamKeywordRole::Enum, kind, code);
}

bool AllowsFixedBits(int kind, int code)
{
    return Allows(ParamKeywordRole::Fixed, kind, code);
}

bool IsListTypeOfKind(int kind, int code)
{
    return AllowsFixedBits(kind, code) && !DataTypeOf(code).allowsFixedBits;
}
