#pragma once
// Base of the program's modal dialogs. A dialog ends with the id of the button that ended it,
// as the rest of the program expects: IDOK, IDCANCEL or a dialog's own id. Escape and the
// close box end it with IDCANCEL. Controls carry their control id as objectName.

#include "model/Host.h"

#include <QDialog>

class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Sizes a window that is not shown yet for the free area of the screen it will open on (a
// small screen, or a large scale factor): the size its code gave it or its layout asks for,
// shrunk to that area with the window's frame, never below the smallest size its layout
// allows.
void FitToScreen(QWidget& window);

// Every one-line edit under parent that the user is not typing in shows the beginning of its
// text. An edit filled by code puts its cursor behind the text and shows the end of a text
// longer than the edit.
void ShowTextsFromStart(QWidget& parent);

// The letter a control's text underlines ("&Add" underlines a), lower case; empty when none.
QString MnemonicOf(const QString& text);
// Gives every push button under window that has text and no underlined letter one that no
// other button, label or group of the window underlines: the first letter of one of its words
// if one is free, else another of its letters. Alt with the letter presses the button.
void GiveMnemonics(QWidget& window);

class TarnoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TarnoDialog(QWidget* parent = nullptr);

    // Runs the dialog modally and answers the id it ended with. The controls are filled
    // from the members (OnInitDialog) each time the dialog is run, after the caller set them;
    // a dialog larger than the screen it opens on is made to fit it first.
    int DoModal() { return exec(); }
    int exec() override
    {
        OnInitDialog();
        ShowTextsFromStart(*this);
        FitToScreen(*this);
        GiveMnemonics(*this);
        return QDialog::exec();
    }

    void accept() override { done(IDOK); }
    void reject() override { done(IDCANCEL); }

    // A push button named after its id.
    QPushButton* MakeButton(const QString& text, int id, bool isDefault = false);
    // The usual column of buttons at the right: the default button (IDOK, with okText)
    // above Cancel (IDCANCEL), then the space that is left.
    QVBoxLayout* MakeOkCancelColumn(const QString& okText = QStringLiteral("OK"));
    // The same buttons in a line below the dialog's body, at its right end: for a dialog too
    // wide for a small or scaled screen with a column of its own for them.
    QBoxLayout* MakeOkCancelRow(const QString& okText = QStringLiteral("OK"));
protected:
    virtual void OnInitDialog() {}

public:
    // The child control of that id, or null.
    template <class T>
    T* Control(int id) const
    {
        return findChild<T*>(QString::number(id));
    }
};

// Names a widget after its control id and answers it, to keep the building code short.
template <class W>
W* Named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// The arrow keys that move the focus within group check the button they reach, as in any
// group of radio buttons, also while none of them is checked yet; Tab reaches the group at its
// checked button and leaves it with the next Tab.
void ArrowsSelect(QButtonGroup& group);

// Lets the edit of a number take digits only, and answers it.
QLineEdit* DigitsOnly(QLineEdit* edit);
// Keeps the text of a one-line edit on one line, and answers it: a line break pasted into it
// becomes a blank, none at the ends. A value of one line is written on one line of the file;
// a line break in it would not read back.
QLineEdit* OneLine(QLineEdit* edit);
