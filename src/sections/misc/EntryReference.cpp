/*
 * Looks entries up by keyword, section kind or the place of an entry in another document, and
 * splits a keyword into stem and number. The lookups pass null on, so a caller checks the result
 * once.
 */
#include "sections/misc/EntryReference.h"

#include "model/EDSDocument.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <charconv>

namespace EntryReference {

Entry* Find(Section* section, const std::string& keyword)
{
    return section ? section->FindReferencedEntry(keyword) : nullptr;
}

Entry* Find(const EDSDocument* doc, int sectionKind, const std::string& keyword)
{
    return doc ? Find(doc->FindSection(sectionKind, 0), keyword) : nullptr;
}

Entry* Counterpart(const EDSDocument* doc, const Entry& entry)
{
    if (!doc)
        return nullptr;
    return Find(doc->FindSection(entry.GetSectionKind(), entry.m_nInstance), entry.GetKeyword());
}

bool StemAndNumber(const Entry& entry, std::string& stem, uint32_t& number)
{
    if (!entry.IsVendorSpecific()) {
        stem = entry.m_strKeywordStem;
        number = entry.m_nNumber;
        return true;
    }
    // The trailing digits are the number: "Param07" splits at 5 into "Param" and 7. No digits, or
    // a number too large for 32 bits, gives false and leaves stem untouched.
    const std::string keyword = entry.GetKeyword();
    size_t start = keyword.size();
    while (start > 0 && IsDigit(keyword[start - 1]))
        --start;
    const char* end = keyword.data() + keyword.size();
    auto [ptr, ec] = std::from_chars(keyword.data() + start, end, number);
    if (start == keyword.size() || ec != std::errc() || ptr != end)
        return false;
    stem = keyword.substr(0, start);
    return true;
}

}  // namespace EntryReference
