#pragma once
// The rows of the references list shown before an entry is deleted or renumbered: one row
// per entry that refers to it, its section in front ("[Assembly] - Assem100 - Input"). An
// entry that refers to it in several places (an assembly naming a parameter twice) is listed
// once. With the document, the entries that name it in a field kept as text follow the linked
// ones (EDSDocument::Referrers).

#include <string>
#include <vector>

class EDSDocument;
class Entry;

struct LinkListContent {
    std::string keyword;            // the keyword of the entry referred to
    std::vector<std::string> rows;  // one per referring entry, in the order of its first link
};

// The keyword and rows for item; empty without an item.
LinkListContent BuildLinkListRows(const Entry* item, const EDSDocument* doc = nullptr);

// The row of one referring entry while item is the entry referred to.
std::string LinkListRow(const Entry& item, const Entry& referrer);
