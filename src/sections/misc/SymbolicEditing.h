#pragma once
// The Translation of a SymbolicN as the form's combo box gives it: an item chosen from the
// entries that may be referenced, or text the user typed.

#include <string>
#include <vector>

namespace SymbolicEditing {

// An item of the combo box: its text (the entry's display name, or "<None>") and the keyword of
// its entry (empty for an item without one).
struct Item {
    std::string text;
    std::string keyword;
};

struct Translation {
    // What the entry stores.
    std::string text;
    // The item chosen, or -1 for typed text.
    int item = -1;
};

// The translation of combo text: K is the text (trimmed) up to its first blank. An empty K or
// "<None>" empties the translation; an item whose text begins with K and a blank (in any case)
// is chosen, and the translation is its keyword (K for an item without one); otherwise the
// translation is the whole text when it holds a blank, else K.
Translation Resolve(const std::string& comboText, const std::vector<Item>& items);

// The item that shows translation: the first whose text begins with it and a blank (in any
// case), or -1.
int ItemOf(const std::string& translation, const std::vector<Item>& items);

}  // namespace SymbolicEditing
