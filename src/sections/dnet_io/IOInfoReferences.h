#pragma once
// How the DeviceNet I/O checks resolve the keywords their fields name in [Params] and
// [Assembly], and whether a value they write without quotes reads back as itself.

#include <string>
#include <string_view>

class EDSDocument;
class Entry;

namespace IOInfoReferences {

struct Target {
    // The entry named, or null when the section or the entry is missing.
    const Entry* entry = nullptr;
    // The section keeps its entries whole (its family is not built yet): the entry counts as
    // present, and its kind and data type are not judged.
    bool kept = false;
};

// The entry of the section of that kind (instance 0) whose keyword is keyword, compared
// without regard to case.
Target Find(EDSDocument* doc, int sectionKind, const std::string& keyword);

// Whether value, written without quotes between "= " or 16 blanks and a separator, reads back
// as the same one value: it holds no blank, separator, comment sign, quote, backslash or brace.
bool IsBareValue(std::string_view value);

}  // namespace IOInfoReferences
