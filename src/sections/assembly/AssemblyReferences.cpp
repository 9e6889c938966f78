#include "sections/assembly/AssemblyReferences.h"

#include "model/EDSDocument.h"
#include "model/Section.h"
#include "model/TextUtil.h"

namespace AssemblyReferences {

bool BeginsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes)
{
    // Asked for every member a check or a reading meets: only text is upper-cased, and only as
    // far as a prefix holds.
    for (std::string_view prefix : prefixes) {
        if (text.size() < prefix.size())
            continue;
        size_t same = 0;
        while (same < prefix.size() && ToUpperAscii(text[same]) == prefix[same])
            ++same;
        if (same == prefix.size())
            return true;
    }
    return false;
}

bool NamesParameter(std::string_view reference)
{
    return BeginsWithAny(reference, {"PARAM", "PROXYPARAM"});
}

Target Find(const EDSDocument* doc, int sectionKind, const std::string& keyword)
{
    return FindIn(doc ? doc->FindSection(sectionKind, 0) : nullptr, keyword);
}

Target FindIn(Section* section, const std::string& keyword)
{
    Target target;
    if (!section)
        return target;
    target.sectionPresent = true;
    target.entry = section->FindEntryByKeyword(keyword);
    target.standIn = section->StandsIn(target.entry);
    return target;
}

const Target& Lookups::Find(std::string_view keyword)
{
    if (auto found = m_targets.find(keyword); found != m_targets.end())
        return found->second;
    std::string text(keyword);
    const Target target = FindIn(m_section, text);
    return m_targets.emplace(std::move(text), target).first->second;
}

Entry* Counterpart(const EDSDocument* doc, const Entry* source)
{
    if (!doc || !source)
        return nullptr;
    Section* section = doc->FindSection(source->GetSectionKind(), source->m_nInstance);
    return section ? section->FindEntryByKeyword(source->GetKeyword()) : nullptr;
}

}  // namespace AssemblyReferences
