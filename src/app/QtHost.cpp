/*
 * Translates the message box flags of the host interface into Qt's buttons and icons, and Qt's
 * result back into the ID the caller expects. ShowBox either records the text and answers at once,
 * while a catcher is set, or runs a modal box owned by the window that Owner picks. The error
 * dialog uses the same owner and passes a chosen finding on after it has closed.
 */
#include "app/QtHost.h"

#include "model/QuestionDefault.h"

#include "app/CErrorDlg.h"
#include "model/CErrorLog.h"
#include "app/ShellWindow.h"
#include "ui/Cp1252Text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// An unknown button type gets OK alone, which matches the default answer for caught messages in
// ShowBox.
QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & kMessageBoxButtonsMask) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & kMessageBoxIconMask) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The buttons of a box in the order of its type's name (Yes, No, Cancel).
QList<QAbstractButton*> ButtonsInOrder(const QMessageBox& box, unsigned type)
{
    // Holds just the buttons the type has, so a position in it is the number of a default button:
    // for Yes, No, Cancel these are 0, 1 and 2, for OK, Cancel they are 0 and 1. The box must have
    // been built with the same type, or button() returns null.
    QList<QAbstractButton*> order;
    for (QMessageBox::StandardButton button :
         {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
        if (ButtonsOf(type) & button)
            order.append(box.button(button));
    return order;
}

int AnswerOf(int button, unsigned type)
{
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        // Closed without a button: a box that cannot be cancelled answers its only way out.
        return (type & kMessageBoxButtonsMask) == MB_YESNO ? IDNO
               : (type & kMessageBoxButtonsMask) == MB_OK  ? IDOK
                                                           : IDCANCEL;
    }
}

}  // namespace

QWidget* QtHost::Owner() const
{
    // A box opened from within a dialog has to belong to that dialog, not to the main window
    // behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_pMainFrame ? m_pMainFrame->Window() : nullptr;
}

int QtHost::ShowBox(const std::string& text, const std::string& caption, unsigned type)
{
    // Answered before a QMessageBox exists, so nothing appears and the caller's code runs on
    // without waiting.
    if (m_pCaught) {
        m_pCaught->push_back(text);
        switch (type & kMessageBoxButtonsMask) {
        case MB_YESNO:
            return IDNO;
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
            return IDCANCEL;
        default:
            return IDOK;
        }
    }
    QMessageBox box(IconOf(type), ToUi(caption), ToUi(text), ButtonsOf(type), Owner());
    // Messages quote file content such as "<No Name>": never read them as markup.
    box.setTextFormat(Qt::PlainText);
    // Enter presses the button the question names, never one Qt picks on its own.
    const QList<QAbstractButton*> order = ButtonsInOrder(box, type);
    // The default button's number starts at bit 8: MB_DEFBUTTON2 is 0x100, which gives 1, the No
    // of a Yes/No box. A number past the last button is skipped, as it would index outside the
    // list.
    const auto index = static_cast<qsizetype>((type & kMessageBoxDefaultMask) >> 8);
    if (index < order.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(order[index]));
    return AnswerOf(box.exec(), type);
}

void QtHost::SetStatusText(const std::string& text)
{
    // Without a main window the text is dropped.
    if (m_pMainFrame)
        m_pMainFrame->SetStatusText(text);
}

int QtHost::ShowErrorDialog(const CErrorLog& log)
{
    CErrorDlg dialog(log, Owner());
    const int answer = dialog.DoModal();
    // GetAt gives null when no finding was chosen, and calling an unset goToFinding would throw,
    // so both are tested. The jump happens before the answer goes back to the caller.
    if (const ErrorLogMessage* chosen = log.GetAt(dialog.ChosenFinding()); chosen && goToFinding)
        goToFinding(*chosen);
    return answer;
}
