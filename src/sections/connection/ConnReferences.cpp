#include "sections/connection/ConnReferences.h"

#include "model/EDSDocument.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <array>

namespace {

struct TargetPrefix {
    std::string_view prefix;
    int sectionKind;
};

// A ConstructedParamN is named the way the connection form names it: read back, it is the
// reference the form made, not a literal.
constexpr std::array<TargetPrefix, 6> kTargetPrefixes = {{
    {"PARAM", kSectionKindParams},
    {"PROXYPARAM", kSectionKindParams},
    {"CONSTRUCTEDPARAM", kSectionKindParams},
    {"ASSEM", kSectionKindAssembly},
    {"PROXYASSEM", kSectionKindAssembly},
    {"ARRAY", kSectionKindAssembly},
}};

// The stems of the entries a slot may name, as the family spells them.
constexpr std::array<std::string_view, 9> kReferencedStems = {
    "Param", "ProxyParam", "ProxiedParam", "ConstructedParam", "Assem", "AssemExa", "ProxyAssem", "ProxyAssemExa", "Array",
};

// The entry of keyword in section, or the entry kept for it while the section keeps its entries
// whole.
Entry* FindIn(Section* section, const std::string& keyword)
{
    return section && !keyword.empty() ? section->FindReferencedEntry(keyword) : nullptr;
}

}  // namespace

namespace ConnReferences {

int TargetSectionKind(std::string_view text)
{
    // Every prefix starts with a letter; most slots hold a number or nothing.
    if (text.empty() || IsDigit(text[0]))
        return 0;
    for (const TargetPrefix& target : kTargetPrefixes)
        if (StartsWithNoCase(text, target.prefix))
            return target.sectionKind;
    return 0;
}

Entry* Find(const EDSDocument& doc, int sectionKind, const std::string& keyword)
{
    return FindIn(doc.FindSection(sectionKind, 0), keyword);
}

Entry* Counterpart(const EDSDocument& doc, const Entry& source)
{
    return FindIn(doc.FindSection(source.GetSectionKind(), source.m_nInstance), source.GetKeyword());
}

std::string JudgedStem(const Entry& entry)
{
    if (!entry.IsVendorSpecific())
        return entry.m_strKeywordStem;
    std::string keyword = entry.GetKeyword();
    size_t end = keyword.size();
    while (end > 0 && IsDigit(keyword[end - 1]))
        --end;
    std::string_view stem = std::string_view(keyword).substr(0, end);
    for (std::string_view known : kReferencedStems)
        if (EqualsNoCase(stem, known))
            return std::string(known);
    return std::string(stem);
}

}  // namespace ConnReferences
