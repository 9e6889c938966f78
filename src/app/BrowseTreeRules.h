#pragma once
// The navigation tree without its widget: which entries get a node, the label and image of
// every node, and where a section's node goes among the root nodes. The tree view asks these
// and only places the nodes; the order of a section's entry nodes is TreeChildOrder.

#include <string>
#include <vector>

class CTARNODoc;
class EDSItem;
class Entry;
class Section;

// Whether entry gets a node: never a section's own keyword entry; an entry whose section kind
// the document does not have only when it is vendor-specific, or an entry of a numbered section
// ([Connection ManagerN], by the entry's instance) that exists.
bool IsEntryShownInTree(const Entry& entry, const CTARNODoc& doc);

// "[Port] (3)", "[Params] (5)", "End Comment". The count is the length of the entry list,
// vendor-specific entries included, less the section's own keyword entry for sections that
// own one.
std::string TreeSectionLabel(const Section& section);

// The keyword stem when N is 0; otherwise the display name with the descriptive-names option
// on, the keyword ("Param5") with it off.
std::string TreeEntryLabel(const Entry& entry, bool descriptiveNames);

// The image of the item's node (0 to 10). Selected nodes use the same image.
int TreeImageIndex(const EDSItem& item);

// The order of root nodes: section kind, then instance number (both unsigned). A strict weak
// order; sections of equal kind and instance keep their insertion order.
bool TreeSectionBefore(const Section& a, const Section& b);

// The index among roots (in tree order) before which section's node goes: before the first
// root that TreeSectionBefore puts after it, else at the end.
size_t TreeSectionInsertIndex(const std::vector<const Section*>& roots, const Section& section);
