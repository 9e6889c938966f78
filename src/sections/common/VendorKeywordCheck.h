#pragma once
// The check of a keyword that a section (or a place in one, such as a selection block of
// [Variant_IO_Info]) does not know. A keyword met before in the same place (the place's own
// keywords count as met from the start, and the comparison ignores case and surrounding
// blanks) is a duplicate; one that the place reserves is public; any other is noted and judged
// by the common rules of vendor-specific entries.

#include <functional>
#include <string>
#include <string_view>

class CErrorLog;
class EDSDocument;
class NewVendSpecEntry;
class SeenKeywords;

struct VendorKeywordRules {
    // Opens the messages of this check ("[IO_Info]", "[Variant_IO_Info] - Selection2").
    std::string label;
    // Whether an upper-cased keyword is reserved by the place, and what follows the keyword then.
    std::function<bool(std::string_view)> isReserved;
    std::string reservedText;
    // Handed to the common rules as the section name (empty: the entry's own section).
    std::string sectionName;
};

void CheckVendorKeyword(const NewVendSpecEntry& entry, SeenKeywords& seen, const VendorKeywordRules& rules,
                        CErrorLog* log, EDSDocument* doc);
