#include "ui/TarnoDialog.h"

#include "ui/forms/ValueList.h"

#include "ui/ColumnTitlesWhole.h"
#include "ui/ListsChooseWhenChosen.h"
#include "ui/TabMovesFocus.h"
#include "ui/WheelScrollsForms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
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
        const int after = static_cast<int>(text.size()) - position;
        QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        while (!lines.isEmpty() && lines.front().isEmpty())
            lines.pop_front();
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.pop_back();
        text = lines.join(QLatin1Char(' '));
        position = std::clamp(static_cast<int>(text.size()) - after, 0, static_cast<int>(text.size()));
        return Acceptable;
    }
};

// Qt moves the check with the focus only from a checked button; from a group without a check
// the arrows would move the focus alone.
class ArrowSelectFilter : public QObject {
public:
    explicit ArrowSelectFilter(QButtonGroup& group) : QObject(&group), m_group(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_busy || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        m_busy = true;
        QCoreApplication::sendEvent(watched, event);
        m_busy = false;
        auto* reached = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (reached && reached != watched && m_group.buttons().contains(reached) && !reached->isChecked())
            reached->click();
        return true;
    }

private:
    QButtonGroup& m_group;
    bool m_busy = false;
};

}  // namespace

QString MnemonicOf(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&'))
            continue;
        if (text[at + 1] != QLatin1Char('&'))
            return text.mid(at + 1, 1).toLower();
        ++at;  // "&&" writes one ampersand
    }
    return {};
}

void GiveMnemonics(QWidget& window)
{
    QSet<QString> taken;
    auto take = [&taken](const QString& text) {
        if (const QString letter = MnemonicOf(text); !letter.isEmpty())
            taken.insert(letter);
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        take(button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            take(label->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        take(group->title());

    // A caption that several buttons share (a Comment button on every row) names no one button:
    // a letter would only walk the focus between them.
    QHash<QString, int> shared;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        ++shared[button->text()];
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString text = button->text();
        if (text.isEmpty() || !MnemonicOf(text).isEmpty() || text.contains(QLatin1Char('&')) || shared.value(text) > 1)
            continue;
        // The first letters of the words first, then the others, in reading order.
        QList<qsizetype> places;
        for (qsizetype at = 0; at < text.size(); ++at)
            if (text[at].isLetterOrNumber() && (at == 0 || !text[at - 1].isLetterOrNumber()))
                places.append(at);
        for (qsizetype at = 0; at < text.size(); ++at)
            if (text[at].isLetterOrNumber() && !places.contains(at))
                places.append(at);
        for (qsizetype at : places) {
            const QString letter = text.mid(at, 1).toLower();
            if (taken.contains(letter))
                continue;
            taken.insert(letter);
            button->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
            break;
        }
    }
}

void ArrowsSelect(QButtonGroup& group)
{
    auto* filter = new ArrowSelectFilter(group);
    for (QAbstractButton* button : group.buttons())
        button->installEventFilter(filter);
    // The group is one stop of Tab and Shift+Tab: its checked button (the first while none is),
    // so that Tab into the group reaches the choice made, and the next Tab leaves the group.
    // The others take the focus by a click or an arrow.
    auto oneStop = [&group] {
        const QList<QAbstractButton*> buttons = group.buttons();
        QAbstractButton* stop = group.checkedButton();
        if (!stop && !buttons.isEmpty())
            stop = buttons.front();
        for (QAbstractButton* button : buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    oneStop();
    QObject::connect(&group, &QButtonGroup::buttonToggled, &group, oneStop);
}

TarnoDialog::TarnoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    MakeTabMoveFocus();
    MakeWheelScrollForms();
    MakeListsChooseWhenChosen();
    MakeColumnTitlesWhole();
}

void FitToScreen(QWidget& window)
{
    const QWidget* opener = window.parentWidget();
    QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame that the window manager puts around the window: as around the opener's
    // window, or a title bar before any window is shown.
    QSize frame(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (opener && opener->window()->isVisible())
        frame = opener->window()->frameGeometry().size() - opener->window()->size();
    // A window manager places a new window where it sees fit, often a title bar's height below
    // and right of the corner of the free area even when the window fills it (a dialog as tall
    // as the area ran that far below the screen): the window leaves that much room as well.
    const int placement = std::max(frame.height(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize room = screen->availableGeometry().size() - frame - QSize(placement, placement);
    // A window takes the size its code gave it, or else the size its layout asks for, as far
    // as the screen has room; never less than its layout needs.
    QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    if (QLayout* layout = window.layout(); layout && layout->hasHeightForWidth() && !window.testAttribute(Qt::WA_Resized))
        size.setHeight(std::max(size.height(), layout->totalHeightForWidth(std::min(size.width(), room.width()))));
    const QSize fitted = size.boundedTo(room).expandedTo(window.minimumSizeHint());
    if (fitted != window.size() || !window.testAttribute(Qt::WA_Resized))
        window.resize(fitted);
}

void ShowTextsFromStart(QWidget& parent)
{
    for (QLineEdit* edit : parent.findChildren<QLineEdit*>())
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
}

QLineEdit* DigitsOnly(QLineEdit* edit)
{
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

QVBoxLayout* TarnoDialog::MakeOkCancelColumn(const QString& okText)
{
    QPushButton* ok = MakeButton(okText, IDOK, true);
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    // A value typed into a list of the dialog and not added is asked about first.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ValueList::ResolveAllTyped(*this))
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &TarnoDialog::reject);
    auto* column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(cancel);
    column->addStretch();
    return column;
}

QBoxLayout* TarnoDialog::MakeOkCancelRow(const QString& okText)
{
    QBoxLayout* row = MakeOkCancelColumn(okText);
    // The same buttons at the right end of a line.
    delete row->takeAt(row->count() - 1);
    row->setDirection(QBoxLayout::LeftToRight);
    row->insertStretch(0);
    return row;
}
