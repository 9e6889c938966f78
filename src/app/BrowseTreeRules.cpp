/*
 * Pure functions over the document model: each works out its answer afresh, keeps no state and
 * changes nothing, so CBrowseView can ask again after any edit. The view first filters a section's
 * entries, then asks for an image for each one left, and for its label only when a row needs it.
 * Section nodes are compared by kind and instance to find their place.
 */
#include "app/BrowseTreeRules.h"

#include "document/CTARNODoc.h"
#include "model/ComplexValues.h"
#include "model/Section.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The image of an entry node by entry kind; kinds not listed have image 0.
constexpr std::array<std::pair<int, int>, 26> kEntryImages = {{
    {EK_Normal, 3},
    {EK_Proxy, 4},
    {EK_Proxied, 5},
    {EK_Test, 10},
    {EK_Class, 9},
    {EK_Input, 7},
    {EK_InputExa, 7},
    {EK_Output, 8},
    {EK_OutputExa, 8},
    {EK_Variant, 3},
    {EK_TSpec, 3},
    {EK_Event, 3},
    {EK_Symbolic, 3},
    {EK_ConnectionTarget, 3},
    {EK_InterfaceLabel, 3},
    {EK_InterfaceType, 3},
    {EK_ENetQCT, 10},
    {EK_ENetQCO, 8},
    {EK_VendorSpecific, 6},
    {EK_Array, 3},
    {EK_BitStringVariant, 3},
    {EK_Fixed, 3},
    {EK_ConstructedParam, 3},
    {EK_ProxyConstructedParam, 3},
    {EK_ProxiedConstructedParam, 3},
    {EK_IANAPortAdmin, 10},
}};

// These and the numbers in the table above index ImageLooks in CBrowseView.cpp, so both lists must
// change together.
constexpr int kSectionImage = 1;
constexpr int kClosedSectionImage = 2;

}  // namespace

bool IsEntryShownInTree(const Entry& entry, const CTARNODoc& doc)
{
    // Every section's own keyword entry is shown by the section's node.
    if (entry.GetEntryKindValue() == EntryKindValue(EK_KeywordEntry))
        return false;
    if (doc.HasSection(entry.GetSectionKind()))
        return true;
    if (entry.IsVendorSpecific())
        return true;
    // An entry of a numbered section ([Connection ManagerN]) carries its N: it shows while that
    // section is there.
    return entry.m_nInstance != 0 && doc.FindSection(entry.GetSectionKind(), entry.m_nInstance) != nullptr;
}

std::string TreeSectionLabel(const Section& section)
{
    int count = section.GetEntryListSize();
    if (!section.HasTrait(ST_OwnKeywordEntry))
        return fmt::sprintf("[%s] (%d)", section.m_strSectionKeyword, count);
    if (section.m_strSectionKeyword == "End Comment")
        return section.m_strSectionKeyword;
    // The list holds the keyword entry too: 4 entries give "(3)", and a list with that entry alone
    // gets no number.
    if (count > 1)
        return fmt::sprintf("[%s] (%d)", section.m_strSectionKeyword, count - 1);
    return fmt::sprintf("[%s]", section.m_strSectionKeyword);
}

std::string TreeEntryLabel(const Entry& entry, bool descriptiveNames)
{
    if (entry.m_nNumber == 0)
        return entry.m_strKeywordStem;
    // The name as the user typed it, as its form shows it.
    return descriptiveNames ? ComplexValues::UnescapeQuotes(entry.GetDisplayName()) : entry.GetKeyword();
}

int TreeImageIndex(const EDSItem& item)
{
    if (item.IsSection())
        return item.IsClosedSection() ? kClosedSectionImage : kSectionImage;
    // The kind sits above the low eight bits: 0x0300 and 0x0305 both look up kind 3.
    int entryKind = item.GetEntryKindValue() >> 8;
    for (const auto& [kind, image] : kEntryImages)
        if (kind == entryKind)
            return image;
    return 0;
}

bool TreeSectionBefore(const Section& a, const Section& b)
{
    // Compared as unsigned, a negative value sorts after every non-negative one.
    auto kindA = static_cast<unsigned>(a.GetSectionKind());
    auto kindB = static_cast<unsigned>(b.GetSectionKind());
    if (kindA != kindB)
        return kindA < kindB;
    return static_cast<unsigned>(a.m_nInstance) < static_cast<unsigned>(b.m_nInstance);
}

size_t TreeSectionInsertIndex(const std::vector<const Section*>& roots, const Section& section)
{
    // Only a root strictly after the section stops the search, so equals are passed: kinds 2, 5,
    // 5, 9 with a new 5 of the same instance give index 3. Null roots are passed over too.
    auto pos = std::find_if(roots.begin(), roots.end(),
                            [&](const Section* root) { return root && TreeSectionBefore(section, *root); });
    return static_cast<size_t>(pos - roots.begin());
}
