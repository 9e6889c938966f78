#include "sections/intl/ui/StringiChoiceBoxes.h"

#include "app/Cp1252Text.h"
#include "app/TarnoDialog.h"
#include "sections/intl/StringiChoices.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

template <class Items>
QComboBox* MakeBox(QWidget* parent, int id, const Items& items, bool editable)
{
    auto* box = Named(new QComboBox(parent), id);
    box->setEditable(editable);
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
        if (box->itemText(i).startsWith(shown, Qt::CaseInsensitive)) {
            box->setCurrentIndex(i);
            return;
        }
    }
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
    language->setEditText(language->itemText(0));
    structure->setCurrentIndex(0);
    charSet->setCurrentIndex(0);
}
