/*
 * Builds and compares the keywords of translated service descriptions, and walks the entries that
 * own such descriptions. Writing keeps underscores while comparing drops them, so differently
 * punctuated spellings of one keyword still meet.
 */
#include "sections/intl/ServiceDescriptionKeywords.h"

#include "model/EDSDocument.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <array>

namespace {

// Sections whose entries are never translated as service descriptions.
constexpr std::array kNoServiceDescriptions = {
    kSectionKindFile,    kSectionKindDevice,  kSectionKindDeviceClassification, kSectionKindSymbolicTranslation,
    kSectionKindParams,  kSectionKindModular, kSectionKindCapacity,              kSectionKindInternationalization,
};

// Plain ASCII ranges keep the result independent of the locale; each byte of a non-ASCII character
// fails the test.
bool IsWordCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string ServiceDescriptionKeyword(std::string_view sectionKeyword, int number)
{
    std::string keyword;
    keyword.reserve(sectionKeyword.size() + 24);
    for (char c : sectionKeyword)
        keyword += IsWordCharacter(c) ? c : '_';
    return keyword + "_Service_Description" + std::to_string(number);
}

// "Identity_Class_Service_Description1" and "IdentityClass_Service_Description1" both give
// "IDENTITYCLASSSERVICEDESCRIPTION1".
std::string ServiceDescriptionKey(std::string_view keyword)
{
    std::string key;
    key.reserve(keyword.size());
    for (char c : keyword)
        if (IsWordCharacter(c) && c != '_')
            key += ToUpperAscii(c);
    return key;
}

bool SameServiceDescriptionKeyword(std::string_view a, std::string_view b)
{
    return ServiceDescriptionKey(a) == ServiceDescriptionKey(b);
}

// The visitor may change the entry but must not add or remove sections, since the loop is still
// running over them.
void ForEachServiceDescriptionOwner(const EDSDocument& doc, const std::function<void(const Section&, Entry&)>& visit)
{
    // Only the previous kind is remembered, so the single visit per kind depends on sections of
    // one kind standing next to each other.
    int lastKind = 0;
    for (const auto& section : doc.m_sections) {
        if (!section)
            continue;
        const int kind = section->GetSectionKind();
        // The sections of one kind share the records of the instance-0 section: one visit.
        if (kind == lastKind)
            continue;
        lastKind = kind;
        if (std::find(kNoServiceDescriptions.begin(), kNoServiceDescriptions.end(), kind) !=
            kNoServiceDescriptions.end())
            continue;
        const Section* owner = doc.FindSection(kind, 0);
        Entry* first = owner ? owner->GetEntry(0) : nullptr;
        if (!first || first->IsVendorSpecific() || first->m_serviceDescriptions.empty())
            continue;
        visit(*owner, *first);
    }
}
