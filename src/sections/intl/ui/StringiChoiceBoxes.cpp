/*
 * Makes and fills the controls that several dialogs have in common: choice boxes from fixed lists,
 * row lists, and rows of buttons. The functions keep no state of their own; each works on the
 * widgets passed in or returns a new one. The two that return a layout leave it without a parent,
 * so the caller must add it to a layout of its own. Setting a choice box from code is done with
 * its signals blocked, so handlers tied to the box don't take it for a choice by the user.
 */
#include "sections/intl/ui/StringiChoiceBoxes.h"

#include "ui/Cp1252Text.h"
#include "ui/TarnoDialog.h"
#include "ui/forms/ValueList.h"
#include "sections/intl/StringiChoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace {

template <class Items>
QComboBox* MakeBox(QWidget* parent, int id, const Items& items, bool editable)
{
    auto* box = Named(new QComboBox(parent), id);
    box->setEditable(editable);
    // A text typed into an editable box stays in its edit line and is not added to the items.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view item : items)
        box->addItem(ToUi(std::string(item)));
    return box;
}

}  // namespace

QComboBox* MakeLanguageBox(QWidget* parent, int id)
{
    return MakeBox(parent, id, StringiChoices::kLanguages, true);
}

QComboBox* MakeStructureBox(QWidget* parent, int id)
{
    return MakeBox(parent, id, StringiChoices::kStructures, false);
}

QComboBox* MakeCharSetBox(QWidget* parent, int id)
{
    return MakeBox(parent, id, StringiChoices::kCharSets, false);
}

void ShowLanguage(QComboBox* box, const std::string& stored)
{
    const QSignalBlocker blocker(box);
    const QString shown = ToUi(StringiChoices::LanguageShown(stored));
    for (int i = 0; i < box->count(); ++i) {
        // The comparison ignores case, so a stored "DEU" also selects "deu - German". The first
        // item that fits wins.
        if (box->itemText(i).startsWith(shown, Qt::CaseInsensitive)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // The order matters: choosing index -1 clears the edit line, so the typed text has to be set
    // after it.
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

std::string LanguageTextOf(const QComboBox* box)
{
    return FromUi(box->currentText());
}

void ResetChoiceBoxes(QComboBox* language, QComboBox* structure, QComboBox* charSet)
{
    const QSignalBlocker holdLanguage(language);
    const QSignalBlocker holdStructure(structure);
    const QSignalBlocker holdCharSet(charSet);
    language->setCurrentIndex(0);
    // The edit line is set as well as the index, so that a typed text gives way even when the
    // index was already 0.
    language->setEditText(language->itemText(0));
    structure->setCurrentIndex(0);
    charSet->setCurrentIndex(0);
}

QTableWidget* MakeRowList(QWidget* parent, int id, const QStringList& titles, const std::vector<int>& widths,
                          int hidden)
{
    auto* list = Named(new QTableWidget(0, static_cast<int>(titles.size()), parent), id);
    list->setHorizontalHeaderLabels(titles);
    QHeaderView* header = list->horizontalHeader();
    for (int column = 0; column < list->columnCount(); ++column) {
        if (column < hidden) {
            list->hideColumn(column);
            continue;
        }
        // The widths are counted from the first column, hidden ones included: with hidden 2, the
        // first visible column takes widths[2]. A column past the end of widths gets 100, and a
        // title that needs more room than its width widens the column.
        const int width = column < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(column)] : 100;
        header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
    }
    header->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    return list;
}

void AllowTwoLines(QPushButton* button)
{
    // Room for two lines of text plus 12 pixels: a line spacing of 15 gives a minimum height of
    // 42.
    button->setMinimumHeight(button->fontMetrics().lineSpacing() * 2 + 12);
}

QHBoxLayout* ListBeside(QTableWidget* list, const std::vector<QPushButton*>& buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    // The stretch below keeps the buttons together at the top, and the factor 1 of the list gives
    // it the spare width.
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(column);
    return row;
}

QHBoxLayout* OkCancelRow(TarnoDialog& dialog)
{
    QPushButton* ok = dialog.MakeButton(QStringLiteral("OK"), IDOK);
    QPushButton* cancel = dialog.MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    // A value typed into a list of the dialog and not added is asked about first.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] {
        // If the question about typed values isn't resolved, accept is not called and the dialog
        // stays open. Cancel rejects directly, without asking.
        if (ValueList::ResolveAllTyped(dialog))
            dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &TarnoDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
