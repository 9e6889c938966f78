/*
 * Drives the host's message boxes and its errors dialog from the outside and compares what they
 * showed and answered. These calls block while their window is open, so the tests arm a
 * ModalDriver action first and then make the call. The armed action runs inside the modal loop,
 * where it reads the widgets, copies what it saw into locals and ends the window. The expectations
 * on those locals follow once the call has returned. Swapping the two steps would leave a window
 * open with nothing to answer it.
 */
#include "app/QtHost.h"

#include "app/CErrorDlg.h"
#include "model/CErrorLog.h"
#include "ModalDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using ModalDriver::AnswerBox;
using ModalDriver::SeenBox;

// Goes through combinations of Windows style flags and checks both directions of the translation:
// flags to Qt buttons and icon, and the pressed Qt button back to a Windows ID.
TEST(QtHostTest, BoxesShowButtonsIconAndCaptionAndAnswerTheButton)
{
    HostSettings settings;
    QtHost host(settings);
    // The type flags go in; press is the Qt button to click and answer is the ID the host must
    // turn it into. The buttons and icon are what the box must have shown for those flags.
    struct Case {
        unsigned type;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };
    // For example, MB_YESNO with MB_ICONQUESTION must show Yes and No with the question icon, and
    // pressing No must give IDNO. The first case has no icon flag and so expects NoIcon.
    const Case cases[] = {
        {MB_OK, QMessageBox::Ok, IDOK, QMessageBox::Ok, QMessageBox::NoIcon},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, QMessageBox::Cancel, IDCANCEL, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Question},
        {MB_YESNOCANCEL | MB_ICONSTOP, QMessageBox::Yes, IDYES,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical},
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, IDOK, QMessageBox::Ok, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        AnswerBox(c.press, &seen);
        // The message is passed with é as the single byte E9 and must arrive as the Unicode
        // character, so the host has to decode it rather than take it as UTF-8. IDYES is the same
        // in each case, yet the cases expecting IDOK, IDCANCEL or IDNO show that the pressed
        // button decides here.
        EXPECT_EQ(host.MessageBox("Delete <No Name> caf\xE9?", "Delete Item", c.type, IDYES), c.answer);
        EXPECT_EQ(seen.title, QStringLiteral("Delete Item"));
        EXPECT_EQ(seen.text, QString::fromUtf8("Delete <No Name> café?"));
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.icon, c.icon);
    }
}

// In expert mode a question returns the answer handed in as the last argument without showing a
// box, while an error is still shown and has to be dismissed.
TEST(QtHostTest, ExpertModeSilencesOnlyTheQuestions)
{
    HostSettings settings;
    settings.expertMode = 1;
    QtHost host(settings);
    // No answer is armed for this call, because no box may open.
    EXPECT_EQ(host.MessageBox("Sure?", "Delete Item", MB_YESNO, IDYES), IDYES);

    SeenBox seen;
    AnswerBox(QMessageBox::Ok, &seen);
    // The number is appended to the text after a dash, so 12 gives "General file error - 12".
    host.ShowError("General file error", 12);
    EXPECT_EQ(seen.text, QStringLiteral("General file error - 12"));
    EXPECT_EQ(seen.title, QStringLiteral("TARNO"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

// Shows the same log three times: continued by keyboard, cancelled by its button, and rejected in
// the mode used during a load.
TEST(QtHostTest, ErrorDialogListsTheLogAndAnswersItsButton)
{
    HostSettings settings;
    QtHost host(settings);
    CErrorLog log;
    log.AddMessage(0, "[Device] - VendCode - bad");
    log.AddMessage(1, "[File] - DescText - empty");

    QStringList texts, codes;
    // Both flags start as the opposite of what is expected below, so the test fails if the armed
    // action never runs.
    bool cancelShown = false, fixShown = true;
    bool iconsSet = false;
    QStringList buttons;
    ModalDriver::WhenModal([&](QWidget* modal) {
        auto* list = modal->findChild<QTreeWidget*>(QString::number(CErrorDlg::kListId));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            texts << list->topLevelItem(i)->text(0);
            codes << list->topLevelItem(i)->text(1);
            iconsSet = !list->topLevelItem(i)->icon(0).isNull();
        }
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Found Errors and Warnings:"));
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Warning/Error Message"));
        EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Code"));
        cancelShown = !modal->findChild<QPushButton*>(QString::number(IDCANCEL))->isHidden();
        fixShown = !modal->findChild<QPushButton*>(QString::number(CErrorDlg::kFixId))->isHidden();
        for (int id : {CErrorDlg::kFixId, CErrorDlg::kContinueId, IDCANCEL})
            buttons << modal->findChild<QPushButton*>(QString::number(id))->text();
        // Alt with the underlined letter presses Continue (a shortcut of the active window only).
        modal->activateWindow();
        // The shortcut works only in the active window, so the key must wait until the window
        // system has activated the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::keyClick(modal, Qt::Key_C, Qt::AltModifier);
    });
    EXPECT_EQ(host.ShowErrorDialog(log), IDCONTINUE_ERRORS);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("[Device] - VendCode - bad"), QStringLiteral("[File] - DescText - empty")}));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_TRUE(iconsSet);
    EXPECT_TRUE(cancelShown);
    EXPECT_FALSE(fixShown);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Fix"), QStringLiteral("&Continue"), QStringLiteral("C&ancel")}));

    ModalDriver::ClickButton(IDCANCEL);
    EXPECT_EQ(host.ShowErrorDialog(log), IDCANCEL);

    // While a file is loaded only Continue is offered; Escape still ends the dialog.
    log.m_nMode = 1;
    // cancelShown is still true from the first showing, so the false expected below also proves
    // that this action ran. QDialog's reject() is what Escape triggers, and it must answer
    // IDCANCEL even though the Cancel button is hidden.
    ModalDriver::WhenModal([&](QWidget* modal) {
        cancelShown = !modal->findChild<QPushButton*>(QString::number(IDCANCEL))->isHidden();
        static_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(host.ShowErrorDialog(log), IDCANCEL);
    EXPECT_FALSE(cancelShown);
}

// Sends keys to the focused widget and checks which button answers in each mode. The log stays the
// same; only m_nMode changes between showings.
TEST(QtHostTest, ErrorDialogAnswersEnterAndSpaceWithItsDefaultButton)
{
    HostSettings settings;
    QtHost host(settings);
    CErrorLog log;
    log.AddMessage(0, "[Device] - VendCode - bad");
    // A key as the user presses it: to the widget that has the keyboard focus.
    auto press = [](Qt::Key key) {
        // The key is captured by value because the action runs after press has returned, when its
        // parameter no longer exists.
        ModalDriver::WhenModal([key](QWidget* modal) {
            QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
            // The release matters for Space: a Qt button is pressed down by the key press and
            // clicks only on the release. Return and Enter already act on the press.
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
            QApplication::sendEvent(target, &down);
            QApplication::sendEvent(target, &up);
        });
    };
    // While a file is loaded Continue is the one button and the default; otherwise Cancel is.
    struct Case {
        int mode;
        Qt::Key key;
        int answer;
    };
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them separately,
    // so both are tried.
    for (const Case& c : {Case{1, Qt::Key_Return, IDCONTINUE_ERRORS}, Case{1, Qt::Key_Space, IDCONTINUE_ERRORS},
                          Case{1, Qt::Key_Enter, IDCONTINUE_ERRORS}, Case{0, Qt::Key_Return, IDCANCEL},
                          Case{0, Qt::Key_Space, IDCANCEL}}) {
        log.m_nMode = c.mode;
        press(c.key);
        EXPECT_EQ(host.ShowErrorDialog(log), c.answer) << c.mode << " " << c.key;
    }
}

// Measures the dialog as it opens, then widens it, to check how the message column uses the space
// and how an overlong message can still be read.
TEST(QtHostTest, ErrorDialogShowsLongMessagesWhole)
{
    HostSettings settings;
    QtHost host(settings);
    CErrorLog log;
    const QString medium = QStringLiteral(
        "[SymbolicTranslation] - Symbolic2 - Translation: Wrong reference (may only name a parameter)");
    // The prefix has 41 characters, so the message is 441 long and is meant to exceed what the
    // list can show.
    const QString huge = QStringLiteral("[Capacity] - MaxTransmitLPacketsPerNUT - ") + QString(400, QLatin1Char('x'));
    log.AddMessage(1, "[File] - DescText - empty");
    log.AddMessage(0, medium.toStdString());
    log.AddMessage(0, huge.toStdString());

    // Holds copies of the measurements, since they are compared only after the dialog has ended.
    struct Seen {
        int columns = 0;      // both columns together
        int viewport = 0;     // the width the list gives them
        int message = 0;      // the message column
        int mediumNeeds = 0;  // what the medium message needs to be read whole
        int dialog = 0;
        int grownBy = 0;      // how much the message column grew when the dialog grew by 200
        QString tip;
        QString copied;
    } seen;
    ModalDriver::WhenModal([&](QWidget* modal) {
        auto* list = modal->findChild<QTreeWidget*>(QString::number(CErrorDlg::kListId));
        const QHeaderView* header = list->header();
        seen.columns = header->sectionSize(0) + header->sectionSize(1);
        seen.viewport = list->viewport()->width();
        seen.message = header->sectionSize(0);
        // The errors come first: the medium message, then the huge one.
        seen.mediumNeeds = list->sizeHintForIndex(list->model()->index(0, 0)).width();
        // Taken before the resize below, so it is the width the dialog chose for itself when
        // opening.
        seen.dialog = modal->frameGeometry().width();
        seen.tip = list->topLevelItem(1)->toolTip(0);
        // Ctrl+C on the message that the dialog cannot show whole.
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(1));
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
        QApplication::sendEvent(list, &copy);
        seen.copied = QGuiApplication::clipboard()->text();
        modal->resize(modal->width() + 200, modal->height());
        // Lets the pending layout and resize events run, so that the section size read next is the
        // new one.
        QApplication::processEvents();
        seen.grownBy = header->sectionSize(0) - seen.message;
        static_cast<QDialog*>(modal)->reject();
    });
    host.ShowErrorDialog(log);

    // The message column takes the width of the list, and the width the dialog gains.
    EXPECT_EQ(seen.columns, seen.viewport);
    // The whole gain of 200 must go to the message column; the code column keeps its width.
    EXPECT_EQ(seen.grownBy, 200);
    // It opens wide enough for a message longer than the old column, never wider than the screen.
    EXPECT_GE(seen.message, seen.mediumNeeds);
    EXPECT_LE(seen.dialog, QGuiApplication::primaryScreen()->availableGeometry().width());
    // A message wider than the screen can still be read whole.
    EXPECT_EQ(seen.tip, huge);
    // Copying must yield the full text of the row, not the part that fits in the column.
    EXPECT_EQ(seen.copied, huge);
}
