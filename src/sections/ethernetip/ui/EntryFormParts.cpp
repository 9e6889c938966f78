/*
 * Provides the title and unit pieces that entry forms add to a grid they have already filled with
 * rows.
 */
#include "sections/ethernetip/ui/EntryFormParts.h"

#include "ui/Cp1252Text.h"
#include "ui/TarnoDialog.h"
#include "model/Entry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace EntryFormParts {

QLabel* AddTitle(QGridLayout* grid, QWidget* parent, int id)
{
    auto* title = Named(new QLabel(parent), id);
    grid->addWidget(title, 0, 0, 1, 2);
    return title;
}

QString Title(const char* section, const Entry* entry)
{
    return entry ? ToUi(std::string("[") + section + "] Entry - " + entry->GetKeyword()) : QString();
}

void AddUnit(QGridLayout* grid, QWidget* control, const QString& unit)
{
    const int index = grid->indexOf(control);
    if (index < 0)
        return;
    // The position is read before the control is removed, because its index is void afterwards.
    // The new box then takes the same cell and span, with the control stretching and the unit
    // keeping its own width.
    int line = 0, column = 0, lines = 0, columns = 0;
    grid->getItemPosition(index, &line, &column, &lines, &columns);
    grid->removeWidget(control);
    auto* cell = new QHBoxLayout;
    cell->addWidget(control, 1);
    cell->addWidget(new QLabel(unit, control->parentWidget()));
    grid->addLayout(cell, line, column, lines, columns);
}

}  // namespace EntryFormParts
