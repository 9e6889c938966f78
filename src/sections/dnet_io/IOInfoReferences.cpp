/*
 * Resolves a keyword to an entry, giving an empty Target for a null document or missing section,
 * and tests text for unquoted use.
 */
#include "sections/dnet_io/IOInfoReferences.h"

#include "model/EDSDocument.h"
#include "model/Section.h"

namespace IOInfoReferences {

Target Find(EDSDocument* doc, int sectionKind, const std::string& keyword)
{
    Target target;
    Section* section = doc ? doc->FindSection(sectionKind, 0) : nullptr;
    if (!section)
        return target;
    target.entry = section->FindEntryByKeyword(keyword);
    target.kept = section->KeepsEntriesWhole();
    return target;
}

bool IsBareValue(std::string_view value)
{
    constexpr std::string_view kNotBare = " \t\r\n,;$\"\\{}";
    // An empty value holds none of these characters and so passes.
    return value.find_first_of(kNotBare) == std::string_view::npos;
}

}  // namespace IOInfoReferences
