#include "model/ChoiceText.h"

#include "model/TextUtil.h"

namespace ChoiceText {

int FindNamedItem(const std::vector<std::string>& items, std::string_view text)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (EqualsNoCase(items[i], text))
            return static_cast<int>(i);
    const std::string named = std::string(text) + " -";
    for (size_t i = 0; i < items.size(); ++i)
        if (StartsWithNoCase(items[i], named))
            return static_cast<int>(i);
    return -1;
}

Choice Take(const std::vector<std::string>& items, std::string_view typed)
{
    Choice choice;
    std::string_view text = TrimView(typed);
    text = text.substr(0, text.find(' '));
    if (text.empty() || text == kNone)
        return choice;
    choice.text = std::string(text);
    const std::string prefix = choice.text + " ";
    for (size_t i = 0; i < items.size() && choice.item < 0; ++i)
        if (StartsWithNoCase(items[i], prefix))
            choice.item = static_cast<int>(i);
    return choice;
}

}  // namespace ChoiceText
