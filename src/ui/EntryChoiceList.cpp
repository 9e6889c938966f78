/*
 * Keeps the rows of a combo box tied to entries by storing each entry's address as the row's data.
 * The Fill functions put "<None>" in row 0 with a null address, and Select and Drop rely on it
 * being there to fall back on. The list does not own the entries, so Drop has to be called for an
 * entry that is destroyed.
 */
#include "ui/EntryChoiceList.h"

#include "ui/Cp1252Text.h"
#include "model/Section.h"

#include <QComboBox>

#include <algorithm>

namespace {

QVariant DataOf(const EDSItem* item)
{
    // Stored as a plain integer, so findData can match a row by comparing values.
    return QVariant::fromValue(reinterpret_cast<quintptr>(item));
}

}  // namespace

void EntryChoiceList::Fill(QComboBox* list, const Section* section, const std::function<bool(const Entry&)>& offers)
{
    list->clear();
    Append(list, kNone);
    AppendEntries(list, section, offers);
}

void EntryChoiceList::Append(QComboBox* list, const std::string& text, const Entry* entry)
{
    list->addItem(ToUi(text), DataOf(entry));
}

void EntryChoiceList::AppendEntries(QComboBox* list, const Section* section,
                                    const std::function<bool(const Entry&)>& offers, bool vendorEntries)
{
    if (!section)
        return;
    for (const auto& entry : section->m_entries) {
        // An empty offers function accepts every entry that passes the first two tests.
        if (entry.get() == section->m_pClassEntry || (entry->IsVendorSpecific() && !vendorEntries) ||
            (offers && !offers(*entry)))
            continue;
        list->addItem(ToUi(entry->GetDisplayName()), DataOf(entry.get()));
    }
}

void EntryChoiceList::Fill(QComboBox* list, const std::vector<Entry*>& entries)
{
    list->clear();
    Append(list, kNone);
    for (const Entry* entry : entries)
        if (entry)
            Append(list, entry->GetDisplayName(), entry);
}

Entry* EntryChoiceList::EntryAt(const QComboBox* list, int index)
{
    // The "<None>" row holds address 0, which comes back as a null pointer.
    return index < 0 ? nullptr : reinterpret_cast<Entry*>(list->itemData(index).value<quintptr>());
}

int EntryChoiceList::IndexOf(const QComboBox* list, const EDSItem* entry)
{
    // Null is answered without a search, since it would otherwise match the "<None>" row.
    return entry ? list->findData(DataOf(entry)) : -1;
}

void EntryChoiceList::Select(QComboBox* list, const EDSItem* entry)
{
    // An entry without a row gives -1, which max turns into row 0.
    list->setCurrentIndex(std::max(IndexOf(list, entry), 0));
}

void EntryChoiceList::Drop(QComboBox* list, const EDSItem* item)
{
    const int index = IndexOf(list, item);
    // Covers both an item that is not listed (-1) and row 0, so "<None>" is never removed.
    if (index <= 0)
        return;
    // Noted before the removal, because removeItem itself moves the current index.
    const bool wasCurrent = list->currentIndex() == index;
    list->removeItem(index);
    if (wasCurrent)
        list->setCurrentIndex(0);
}
