/*
 * Holds the control helpers of the editor dialogs: radio groups addressed by index, instance boxes
 * filled from a list, and edits sized or rewritten on demand. Texts pass through ToUi on their way
 * from the members to the widgets.
 */
#include "editors/ui/EditorControls.h"

#include "ui/Cp1252Text.h"
#include "ui/TarnoDialog.h"
#include "editors/EPathValues.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

// The id names the widget, while index is what the group reports in idClicked and looks up in
// button(). Do not pass -1 as index: Qt would then assign a number of its own.
QRadioButton* AddRadio(QButtonGroup* group, QWidget* parent, const QString& text, int id, int index)
{
    auto* radio = Named(new QRadioButton(text, parent), id);
    group->addButton(radio, index);
    return radio;
}

void CheckRadio(QButtonGroup* group, int index)
{
    const QSignalBlocker blocker(group);
    // An index without a button, such as -1, falls through to the part that clears the group.
    if (QAbstractButton* button = group->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked unless told otherwise for a moment.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

QComboBox* MakeInstanceBox(QWidget* parent, int id)
{
    auto* box = Named(new QComboBox(parent), id);
    box->setEditable(true);
    // Typed text must not become an item, or the box would no longer match the list ShowInstance
    // searches.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(18);
    return box;
}

void FillInstanceBox(QComboBox* box, const std::vector<std::string>& items)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (const std::string& item : items)
        box->addItem(ToUi(item));
}

void ShowInstance(QComboBox* box, const std::vector<std::string>& items, const std::string& text)
{
    const QSignalBlocker blocker(box);
    const int index = EPathValues::MatchInstanceItem(items, text);
    // The index is set first because -1 also empties the edit field, which would wipe out a text
    // set before it.
    box->setCurrentIndex(index);
    if (index < 0)
        box->setEditText(ToUi(text));
}

void FitToCharacters(QLineEdit* edit, int characters)
{
    // Room for one character more than the text, and for the frame.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters + 1, QLatin1Char('0'))) + 12);
}

void SetTextIfDiffers(QLineEdit* edit, const std::string& text)
{
    const QString shown = ToUi(text);
    if (edit->text() != shown)
        edit->setText(shown);
}
