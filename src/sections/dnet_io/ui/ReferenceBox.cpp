/*
 * Helpers for an editable combo box that holds either a reference to an offered entry or free
 * text. Show fills the list and picks a row or sets the text, Text reads back what is displayed,
 * and the path editor starts from that same text.
 */
#include "sections/dnet_io/ui/ReferenceBox.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/TarnoDialog.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/Entry.h"
#include "model/TextUtil.h"
#include "sections/dnet_io/IOInfoFormRules.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ReferenceBox {

QComboBox* Make(QWidget* parent, int id)
{
    auto* box = Named(new QComboBox(parent), id);
    box->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list as a row with no entry
    // behind it.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The default completer would complete what the user types to a listed keyword.
    box->setCompleter(nullptr);
    box->setMinimumContentsLength(20);
    return box;
}

void Show(QComboBox* box, const std::vector<Entry*>& offered, const std::string& value)
{
    EntryChoiceList::Fill(box, offered);
    if (value.empty() || value == IOInfoFormRules::kNone) {
        box->setCurrentIndex(0);
        return;
    }
    // Case is ignored, so the value "param1" selects an offered Param1 and is then displayed in
    // the entry's own spelling.
    for (Entry* entry : offered)
        if (entry && EqualsNoCase(entry->GetKeyword(), value)) {
            EntryChoiceList::Select(box, entry);
            return;
        }
    // The index is cleared before the text is set, because changing the index also replaces the
    // edit text.
    box->setCurrentIndex(-1);
    box->setEditText(ToUi(value));
}

void Forget(QComboBox* box, const EDSItem* item)
{
    const int index = EntryChoiceList::IndexOf(box, item);
    // Row 0, which Show selects for an empty value, is never removed.
    if (index <= 0)
        return;
    // Removing the current row would change the text and emit signals, so the text is saved, put
    // back, and signals are held meanwhile.
    const QSignalBlocker hold(box);
    const QString text = box->currentText();
    box->removeItem(index);
    box->setEditText(text);
}

std::vector<Entry*> Offered(const QComboBox* box)
{
    std::vector<Entry*> offered;
    for (int i = 0; i < box->count(); ++i)
        if (Entry* entry = EntryChoiceList::EntryAt(box, i))
            offered.push_back(entry);
    return offered;
}

std::string Text(const QComboBox* box)
{
    return FromUi(box->currentText());
}

bool EditConnectionPath(Host& host, Section* params, const QComboBox* box, std::string& path, std::string& size,
                        QWidget* parent)
{
    std::string edited = Trim(Text(box));
    if (edited == IOInfoFormRules::kNone)
        edited.clear();
    std::string encodedSize;
    constexpr uint16_t kOptions =
        EPathOptions::kLogical | EPathOptions::kSymbolic | EPathOptions::kAnsiSymbol | EPathOptions::kAttribute;
    // path and size are written only on success, so the caller's values stay untouched otherwise.
    if (!AuxPathDlg::EditPathField(host, "Connection Path", kOptions, params, edited, &encodedSize, true, parent))
        return false;
    path = edited;
    size = encodedSize;
    return true;
}

}  // namespace ReferenceBox
