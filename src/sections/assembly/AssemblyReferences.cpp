#include "sections/assembly/AssemblyReferences.h"

#include "model/EDSDocument.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <algorithm>

namespace AssemblyReferences {

bool BeginsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [text](std::string_view p) { return StartsWithNoCase(text, p); });
}

Target Find(const EDSDocument* doc, int sectionKind, const std::string& keyword)
{
    Target target;
    Section* section = doc ? doc->FindSection(sectionKind, 0) : nullptr;
    if (!section)
        return target;
    target.sectionPresent = true;
    target.entry = section->FindEntryByKeyword(keyword);
    target.standIn = section->StandsIn(target.entry);
    return target;
}

Entry* Counterpart(const EDSDocument* doc, const Entry* source)
{
    if (!doc || !source)
        return nullptr;
    Section* section = doc->FindSection(source->GetSectionKind(), source->m_nInstance);
    return section ? section->FindEntryByKeyword(source->GetKeyword()) : nullptr;
}

}  // namespace AssemblyReferences
