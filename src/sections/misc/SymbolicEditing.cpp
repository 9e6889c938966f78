/*
 * Turns combo box text into a stored translation and finds the item that shows one. Resolve relies
 * on ItemOf, so both match an item by its leading word.
 */
#include "sections/misc/SymbolicEditing.h"

#include "model/TextUtil.h"

namespace SymbolicEditing {

Translation Resolve(const std::string& comboText, const std::vector<Item>& items)
{
    const std::string text = Trim(comboText);
    const std::string keyword = text.substr(0, text.find(' '));
    if (keyword.empty() || keyword == "<None>")
        return {};
    if (const int item = ItemOf(keyword, items); item >= 0) {
        const std::string& chosen = items[static_cast<size_t>(item)].keyword;
        return {chosen.empty() ? keyword : chosen, item};
    }
    // Typed "20 04" matching no item stays whole; "Param7" is stored as it is.
    return {text.find(' ') != std::string::npos ? text : keyword, -1};
}

int ItemOf(const std::string& translation, const std::vector<Item>& items)
{
    if (translation.empty())
        return -1;
    // The added blank keeps Param1 from choosing an item "Param10 Speed".
    const std::string prefix = translation + " ";
    for (size_t i = 0; i < items.size(); ++i)
        if (StartsWithNoCase(items[i].text, prefix))
            return static_cast<int>(i);
    return -1;
}

}  // namespace SymbolicEditing
