#include "app/LinkListRows.h"

#include "model/EDSDocument.h"
#include "model/Entry.h"
#include "model/NewVendSpecEntry.h"

#include <fmt/printf.h>

#include <unordered_set>

namespace {

// The section named in front of a referring entry. The rows are built from the entries alone
// (also without their document), so the referrer's kind word names its section here: the
// connection manager sections by their N, a selection block of [Variant_IO_Info] by the stem of
// its translation, the vendor's sections by one name.
std::string Prefix(const Entry& item, const Entry& referrer)
{
    int kind = referrer.GetSectionKind();
    if (kind == kSectionKindIOInfo && item.GetSectionKind() == kSectionKindInternationalization &&
        item.m_strKeywordStem.find("Selection") != std::string::npos) {
        // The referrer stands in a selection block of [Variant_IO_Info]; the stem of the
        // translation names the block ("Selection2 - Input").
        const std::string& stem = item.m_strKeywordStem;
        size_t dash = stem.find('-');
        std::string block = dash == std::string::npos ? std::string() : stem.substr(0, dash);
        return "[Variant_IO_Info] - " + block + "- ";
    }
    if (kind == kSectionKindConnectionManager) {
        if (referrer.m_nInstance == 0)
            return "[Connection Manager] - ";
        return fmt::sprintf("[Connection Manager%u] - ", static_cast<unsigned>(referrer.m_nInstance));
    }
    if ((kind >= 1 && kind <= 12) || (kind >= 15 && kind <= 92))
        return VendorSectionNameOfKind(kind) + " - ";
    if (kind == kSectionKindVendorSpecific)
        return "Vendor Specific Section - ";
    return "Unknown Section - ";
}

}  // namespace

std::string LinkListRow(const Entry& item, const Entry& referrer)
{
    std::string prefix = Prefix(item, referrer);
    if (referrer.m_nNumber != 0)
        return prefix + referrer.GetDisplayName();
    // [Device] refers by its status assembly field, which has no number.
    if (referrer.GetSectionKind() == kSectionKindDevice && prefix == "[Device] - ")
        return prefix + "DeviceStatusAssembly(2)";
    return prefix + "...";
}

LinkListContent BuildLinkListRows(const Entry* item, const EDSDocument* doc)
{
    LinkListContent content;
    if (!item)
        return content;
    content.keyword = item->GetKeyword();
    if (doc) {
        for (const Entry* referrer : doc->Referrers(*item))
            content.rows.push_back(LinkListRow(*item, *referrer));
        return content;
    }
    std::unordered_set<const Entry*> listed;
    for (const Entry* referrer : item->m_links)
        if (referrer && listed.insert(referrer).second)
            content.rows.push_back(LinkListRow(*item, *referrer));
    return content;
}
