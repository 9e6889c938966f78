#include "sections/params/ParamKeywordForms.h"

#include "model/NumberParsing.h"
#include "model/TextUtil.h"

namespace {

constexpr bool PrefixesAreUpperCaseLetters()
{
    for (const ParamKeywordForm& form : kParamKeywordForms) {
        if (form.prefix.empty())
            return false;
        for (char c : form.prefix)
            if (c < 'A' || c > 'Z')
                return false;
    }
    return true;
}
static_assert(PrefixesAreUpperCaseLetters());

}  // namespace

bool HasParamKeywordForm(std::string_view keyword, const ParamKeywordForm& form)
{
    const std::string_view prefix = form.prefix;
    if (keyword.size() < prefix.size())
        return false;
    // The prefixes are upper-case letters: a letter of either case matches its upper case
    // once bit 5 is cleared, and nothing else does.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<char>(keyword[i] & ~0x20) != prefix[i])
            return false;
    return keyword.size() == prefix.size() || IsDigit(keyword[prefix.size()]);
}

const ParamKeywordForm* FindParamKeywordForm(std::string_view keyword)
{
    if (keyword.empty())
        return nullptr;
    // Only the forms of the keyword's first letter are compared (the prefixes are upper case,
    // and a lower-case letter differs from its upper case in bit 5 alone).
    const char first = static_cast<char>(keyword.front() & ~0x20);
    for (const ParamKeywordForm& form : kParamKeywordForms)
        if (form.prefix.front() == first && HasParamKeywordForm(keyword, form))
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
