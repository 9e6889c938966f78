#include "app/TarnoDialog.h"

#include <QPushButton>

TarnoDialog::TarnoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QPushButton* TarnoDialog::MakeButton(const QString& text, int id, bool isDefault)
{
    auto* button = Named(new QPushButton(text, this), id);
    button->setDefault(isDefault);
    return button;
}
