#include "sections/params/ParamKeywordForms.h"

#include "model/NumberParsing.h"
#include "model/TextUtil.h"

bool HasParamKeywordForm(std::string_view keyword, const ParamKeywordForm& form)
{
    const std::string_view prefix = form.prefix;
    return StartsWithNoCase(keyword, prefix) && (keyword.size() == prefix.size() || IsDigit(keyword[prefix.size()]));
}

const ParamKeywordForm* FindParamKeywordForm(std::string_view keyword)
{
    for (const ParamKeywordForm& form : kParamKeywordForms)
        if (HasParamKeywordForm(keyword, form))
            return &form;
    return nullptr;
}

uint32_t KeywordNumber(std::string_view keyword, const ParamKeywordForm& form)
{
    if (keyword.size() <= form.prefix.size())
        return 0;
    bool ok = true;
    uint32_t n = NumberParsing::ParseUDecimal(keyword.substr(form.prefix.size()), ok);
    return ok ? n : 0;
}

std::string_view ListStemOfKind(int kind)
{
    if (kind == EntryKindValue(EK_Normal))
        return {};
    return kind == EntryKindValue(EK_Proxy) ? "Proxy" : "Proxied";
}

std::string_view ParamStemOfKind(int kind)
{
    switch (kind) {
    case EntryKindValue(EK_Normal):
        return "Param";
    case EntryKindValue(EK_Proxy):
        return "ProxyParam";
    case EntryKindValue(EK_Proxied):
        return "ProxiedParam";
    case EntryKindValue(EK_ConstructedParam):
        return "ConstructedParam";
    case EntryKindValue(EK_ProxyConstructedParam):
        return "ProxyConstructedParam";
    case EntryKindValue(EK_ProxiedConstructedParam):
        return "ProxiedConstructedParam";
    default:
        return {};
    }
}
