#include "app/TarnoDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TarnoDialog::TarnoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QLineEdit* DigitsOnly(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QPushButton* TarnoDialog::MakeButton(const QString& text, int id, bool isDefault)
{
    auto* button = Named(new QPushButton(text, this), id);
    button->setDefault(isDefault);
    return button;
}

QVBoxLayout* TarnoDialog::MakeOkCancelColumn(const QString& okText)
{
    QPushButton* ok = MakeButton(okText, IDOK, true);
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    connect(ok, &QPushButton::clicked, this, &TarnoDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TarnoDialog::reject);
    auto* column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(cancel);
    column->addStretch();
    return column;
}
