#pragma once
// The rows of the references list shown before an entry is deleted or renumbered: one row
// per entry that refers to it, its section in front ("[Assembly] - Assem100 - Input"). An
// entry that refers to it in several places (an assembly naming a parameter twice) is listed
// once.

#include <string>
#include <vector>

class Entry;

struct LinkListContent {
    std::string keyword;            // the keyword of the entry referred to
    std::vector<std::string> rows;  // one per referring entry, in the order of its first link
};

// The keyword and rows for item; empty without an item.
LinkListContent BuildLinkListRows(const Entry* item);

// The row of one referring entry while item is the entry referred to.
std::string LinkListRow(const Entry& item, const Entry& referrer);
