#pragma once
// A drop-down list from which a form picks an entry of its document: "<None>" first, then the
// display names of the entries offered, each row holding its entry. Forms fill it whenever
// they show an item, and drop the row of an entry that the document destroys, so that the list
// never offers an entry that is gone.

#include <functional>
#include <string>
#include <vector>

class EDSItem;
class Entry;
class QComboBox;
class Section;

class EntryChoiceList {
public:
    static constexpr const char* kNone = "<None>";

    // "<None>", then every entry of section (none without one) that offers accepts, in list
    // order; the section's own keyword entry and vendor-specific entries never.
    static void Fill(QComboBox* list, const Section* section, const std::function<bool(const Entry&)>& offers);
    // Appends the item text, standing for entry (null for a fixed text such as "<None>").
    static void Append(QComboBox* list, const std::string& text, const Entry* entry = nullptr);
    // Appends every entry of section (none without one) that offers accepts, by its display
    // name, in list order; never the section's own keyword entry, nor a vendor-specific entry
    // unless vendorEntries.
    static void AppendEntries(QComboBox* list, const Section* section, const std::function<bool(const Entry&)>& offers,
                              bool vendorEntries = false);
    // "<None>", then each of entries (chosen from several sections), in that order.
    static void Fill(QComboBox* list, const std::vector<Entry*>& entries);
    // The entry of row index; null for "<None>" or no row.
    static Entry* EntryAt(const QComboBox* list, int index);
    // The row of entry, or -1.
    static int IndexOf(const QComboBox* list, const EDSItem* entry);
    // Selects the row of entry, "<None>" when it has none.
    static void Select(QComboBox* list, const EDSItem* entry);
    // Removes the row of item; "<None>" is selected when it was.
    static void Drop(QComboBox* list, const EDSItem* item);
};
