#pragma once
// How a form takes the text of a list with an edit (a combo box whose items the user may pick
// or type over): which item a text names, and what is stored for a typed or picked text.
// The items are the list's texts, typically display names ("Param3 - Speed") and fixed texts.

#include <string>
#include <string_view>
#include <vector>

namespace ChoiceText {

// The text of the item that stands for no value.
inline constexpr std::string_view kNone = "<None>";

// The item that text names: the first item equal to it, else the first that begins with text
// followed by " -" (both ignoring case), so that "param3" names "Param3 - Speed"; -1 for none.
int FindNamedItem(const std::vector<std::string>& items, std::string_view text);

struct Choice {
    // The item the text stands for, or -1.
    int item = -1;
    // The text trimmed and cut before its first blank; empty for an empty text or "<None>".
    std::string text;
};

// A list text as it is stored: trimmed and cut before its first blank, so that the display
// name "Param3 - Speed" stands for Param3. An empty text or "<None>" stands for no value. The
// item is the first whose text begins with the cut text followed by a blank (ignoring case):
// Param3 takes "Param3 - Speed", not "Param30 - Limit".
Choice Take(const std::vector<std::string>& items, std::string_view typed);

}  // namespace ChoiceText
