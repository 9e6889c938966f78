/*
 * Supplies what dialogs share: line edits limited to digits or to one line, a size that fits the
 * screen, and buttons with ids, of which OK and Cancel are wired to accept and reject. DigitsOnly
 * and OneLine set a validator and hand the same edit back, so a call can wrap the creation of the
 * edit. The validator replaces one set before, so the two cannot be combined on one edit.
 */
#include "app/TarnoDialog.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A line edit applies the text its validator gives back before anyone learns of the change,
// so that the edit never holds a line break, whether typed, pasted or dropped.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override
    {
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return Acceptable;
        // The cursor is kept by its distance from the end, as the text before it may shrink. In
        // "ab\r\ncd" with the cursor at 4, two characters follow; the text becomes "ab cd" and the
        // cursor 5 - 2 = 3, still before the c.
        const int after = static_cast<int>(text.size()) - position;
        // The pair comes first in the pattern, so that \r\n is one break and gives one space, not
        // two.
        QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        // Empty lines at either end go, so a line copied with its break gains no space. Empty
        // lines inside stay: "a\n\nb" becomes "a  b" with two spaces.
        while (!lines.isEmpty() && lines.front().isEmpty())
            lines.pop_front();
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.pop_back();
        text = lines.join(QLatin1Char(' '));
        // Dropped lines at the end can make the distance longer than the text, hence the lower
        // bound: "\n\n" with the cursor at 0 would give 0 - 2.
        position = std::clamp(static_cast<int>(text.size()) - after, 0, static_cast<int>(text.size()));
        return Acceptable;
    }
};

}  // namespace

TarnoDialog::TarnoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FitToScreen(QWidget& window)
{
    // A window never sized by its code takes the size of its layout, which Qt fits itself.
    if (!window.testAttribute(Qt::WA_Resized))
        return;
    const QWidget* opener = window.parentWidget();
    QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The minimum is applied last and wins over the screen: a height of 800 on 600 available, with
    // a minimum of 650, ends at 650.
    const QSize fitted = window.size().boundedTo(screen->availableGeometry().size()).expandedTo(window.minimumSizeHint());
    if (fitted != window.size())
        window.resize(fitted);
}

QLineEdit* DigitsOnly(QLineEdit* edit)
{
    // The empty text passes too, and no length is set, so whoever reads the number has to handle
    // both.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QLineEdit* OneLine(QLineEdit* edit)
{
    edit->setValidator(new OneLineValidator(edit));
    return edit;
}

QPushButton* TarnoDialog::MakeButton(const QString& text, int id, bool isDefault)
{
    auto* button = Named(new QPushButton(text, this), id);
    button->setDefault(isDefault);
    return button;
}

// The column has no parent yet: the caller must add it to a layout. The buttons already belong to
// the dialog.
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
