/*
 * Builds display strings by stepping through the input in fixed strides: n characters between line
 * breaks, three strings for each item of a field list.
 */
#include "ui/FormTextHelpers.h"

#include "model/NewEDSFields.h"

std::string InsertLineBreaks(std::string_view text, int n)
{
    if (n < 1)
        return std::string(text);
    std::string result;
    // Ten characters with n = 4 reserve 14, room for the text and two breaks.
    result.reserve(text.size() + text.size() / static_cast<size_t>(n) * 2);
    for (size_t pos = 0; pos < text.size(); pos += static_cast<size_t>(n)) {
        if (pos != 0)
            result += "\r\n";
        result += text.substr(pos, static_cast<size_t>(n));
    }
    return result;
}

std::string FormatSTRINGIForDisplay(const NewEDSFields* fieldSets)
{
    if (!fieldSets)
        return "Parse Error";
    const auto& strings = fieldSets->Strings();
    if (strings.empty())
        return {};
    if (strings.size() <= 3)
        return strings[0];
    std::string text = "{";
    for (size_t i = 0; i < strings.size(); i += 3)
        text += strings[i] + ",";
    // Two items a and b leave "{a,b," here, and the last comma becomes the closing brace.
    text.back() = '}';
    return text;
}
