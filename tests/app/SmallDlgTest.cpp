// The small dialogs of the shell: EDS type, about box, comment editor, entry properties.
#include "app/CAboutDlg.h"
#include "app/CEntryProp.h"
#include "ui/CommentDlg.h"
#include "app/EDSTypeDlg.h"
#include "ModalDriver.h"
#include "support/RecordingHost.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

#include <algorithm>

using ModalDriver::ClickButton;
using ModalDriver::WhenModal;

namespace {

// A copy of what the dialog shows, taken while it is open so the test can check it after DoModal
// has returned. checkedType starts at -2, which no reading gives: -1 means the dialog was read and
// had no type checked, -2 that it was never read.
struct TypeDialogState {
    QString title;
    int checkedType = -2;
    std::vector<bool> enabled;
    bool safetyChecked = false;
    bool safetyEnabled = false;
    bool cancelShown = false;
};

// Controls are looked up by object name, which is the control's id in decimal. The pointers are
// used unchecked, so the five radio buttons, the safety box and the Cancel button must all exist,
// even where Cancel is hidden.
TypeDialogState ReadTypeDialog(QWidget* modal)
{
    TypeDialogState state;
    state.title = modal->windowTitle();
    state.checkedType = -1;
    for (int type = 0; type < 5; ++type) {
        auto* radio = modal->findChild<QRadioButton*>(QString::number(EDSTypeDlg::kTypeRadioIds[type]));
        state.enabled.push_back(radio->isEnabled());
        if (radio->isChecked())
            state.checkedType = type;
    }
    auto* safety = modal->findChild<QCheckBox*>(QString::number(EDSTypeDlg::kSafetyId));
    state.safetyChecked = safety->isChecked();
    state.safetyEnabled = safety->isEnabled();
    // isHidden asks whether the button itself was hidden, so the answer does not depend on whether
    // its parent is on screen yet.
    state.cancelShown = !modal->findChild<QPushButton*>(QString::number(IDCANCEL))->isHidden();
    return state;
}

}  // namespace

// Three dialogs in the mode for a new file: accepted unchanged, accepted after a choice, and
// cancelled after a choice. A fresh object each time keeps the members read back by one round out
// of the next.
TEST(SmallDlgTest, EDSTypeForANewEDS)
{
    EDSTypeDlg dialog;
    dialog.m_initialType = NetworkType::Generic;
    dialog.m_type = NetworkType::Generic;
    TypeDialogState state;
    // The callback is handed over before DoModal because DoModal does not return until the dialog
    // closes. It therefore has to end by clicking a button, and what it captures by reference must
    // outlive the DoModal call.
    WhenModal([&](QWidget* modal) {
        state = ReadTypeDialog(modal);
        modal->findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(state.title, QStringLiteral("Create New EDS"));
    // Types are compared by their index in kTypeRadioIds; Generic is index 4, the last of the
    // five.
    EXPECT_EQ(state.checkedType, 4);
    EXPECT_EQ(state.enabled, std::vector<bool>(5, true));
    EXPECT_FALSE(state.safetyChecked);
    EXPECT_TRUE(state.cancelShown);
    EXPECT_EQ(dialog.m_type, NetworkType::Generic);
    EXPECT_EQ(dialog.m_bSafety, 0);

    // The user picks DeviceNet Safety.
    EDSTypeDlg second;
    second.m_initialType = NetworkType::Generic;
    second.m_type = NetworkType::Generic;
    WhenModal([](QWidget* modal) {
        modal->findChild<QRadioButton*>(QStringLiteral("1002"))->click();
        modal->findChild<QCheckBox*>(QStringLiteral("1354"))->click();
        modal->findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(second.m_type, NetworkType::DeviceNet);
    EXPECT_EQ(second.m_bSafety, 1);

    // Cancel reads nothing back.
    EDSTypeDlg third;
    third.m_initialType = NetworkType::Generic;
    third.m_type = NetworkType::Generic;
    WhenModal([](QWidget* modal) {
        modal->findChild<QRadioButton*>(QStringLiteral("1792"))->click();
        modal->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
    });
    EXPECT_EQ(third.DoModal(), IDCANCEL);
    // The radio button was clicked before Cancel, so an unchanged m_type shows that the choice
    // lives in the controls until OK.
    EXPECT_EQ(third.m_type, NetworkType::Generic);
}

TEST(SmallDlgTest, EDSTypeArrowsSelectTheTypeTheyReach)
{
    // From a checked type and from none: each arrow moves the focus and the check together.
    struct Case {
        // Type index the dialog opens with; -1 opens it with no type checked.
        int initial;
        std::vector<Qt::Key> keys;
        int focused;
    };
    // Traced as indices: Up from 4 gives 3; Up, Up, Down gives 3, 2, 3. With nothing checked the
    // focus is put on index 0, so Down gives 1, and Down, Down, Up gives 1, 2, 1.
    const Case cases[] = {
        {4, {Qt::Key_Up}, 3},
        {4, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, 3},
        {-1, {Qt::Key_Down}, 1},
        {-1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 1},
    };
    for (const Case& c : cases) {
        EDSTypeDlg dialog;
        dialog.m_initialType = NetworkTypes::FromNumber(c.initial);
        dialog.m_type = NetworkTypes::FromNumber(c.initial);
        int checked = -2;
        QString focused;
        WhenModal([&](QWidget* modal) {
            // The focus starts on the checked type, or on the first one.
            auto* start = modal->findChild<QRadioButton*>(
                QString::number(EDSTypeDlg::kTypeRadioIds[c.initial < 0 ? 0 : c.initial]));
            // Setting the focus here fixes the starting point of the key presses. It does not
            // check the button, so in the -1 cases the check comes from the arrows alone.
            start->setFocus();
            // The focus widget is asked for again before each key, since the previous arrow has
            // moved it; sending all keys to the first button would not follow the walk.
            for (Qt::Key key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key);
            focused = QApplication::focusWidget()->objectName();
            checked = ReadTypeDialog(modal).checkedType;
            modal->findChild<QPushButton*>(QString::number(IDOK))->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(focused, QString::number(EDSTypeDlg::kTypeRadioIds[c.focused])) << c.initial;
        EXPECT_EQ(checked, c.focused) << c.initial;
        // Focus and check were read from the controls; this also proves that OK carries the
        // reached type back into the member.
        EXPECT_EQ(NetworkTypes::ToNumber(dialog.m_type), c.focused) << c.initial;
    }
}

// In this mode the dialog confirms a type found beforehand: safety is shown but cannot be changed,
// and there is no Cancel, so the callback leaves through OK.
TEST(SmallDlgTest, EDSTypeSelectFormatMode)
{
    struct Case {
        int found;
        int allTypes;
        std::vector<bool> enabled;
    };
    // Without allTypes only the found type and Generic (index 4) can be chosen: found 2 enables 2
    // and 4, found 4 enables just 4, and -1, nothing found, also leaves just 4. With allTypes set,
    // all five are enabled whatever was found.
    const Case cases[] = {
        {2, 0, {false, false, true, false, true}},
        {2, 1, {true, true, true, true, true}},
        {4, 0, {false, false, false, false, true}},
        {-1, 0, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        EDSTypeDlg dialog;
        dialog.m_bSelectFormat = 1;
        dialog.m_bAllTypesEnabled = c.allTypes;
        dialog.m_type = NetworkTypes::FromNumber(c.found);
        dialog.m_initialType = NetworkTypes::FromNumber(c.found);
        dialog.m_bSafety = 1;
        TypeDialogState state;
        WhenModal([&](QWidget* modal) {
            state = ReadTypeDialog(modal);
            modal->findChild<QPushButton*>(QString::number(IDOK))->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(state.title, QStringLiteral("Select EDS file format"));
        EXPECT_EQ(state.enabled, c.enabled) << c.found;
        EXPECT_EQ(state.checkedType, c.found);
        EXPECT_TRUE(state.safetyChecked);
        EXPECT_FALSE(state.safetyEnabled);
        EXPECT_FALSE(state.cancelShown);
        // For the -1 case this means OK is accepted with nothing checked and the type stays -1;
        // the dialog does not fall back to Generic.
        EXPECT_EQ(NetworkTypes::ToNumber(dialog.m_type), c.found);
        EXPECT_EQ(dialog.m_bSafety, 1);
    }
}

TEST(SmallDlgTest, AboutShowsTheVersion)
{
    CAboutDlg dialog;
    QString version;
    WhenModal([&](QWidget* modal) {
        version = modal->findChild<QLabel*>(QString::number(CAboutDlg::kVersionId))->text();
        modal->findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The whole label text is compared, so this string has to change together with the program's
    // version.
    EXPECT_EQ(version, QStringLiteral("Version 3.40.20261008"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About TARNO"));
}

TEST(SmallDlgTest, CommentEditorKeepsBytesUnlessEdited)
{
    // A comment with a byte of the upper half and a lone line feed, as outside input may hold.
    const std::string before = "first line\r\nsecond caf\xE9";
    const std::string after = "odd\nline end";
    CommentDlg dialog;
    dialog.m_strLabel = "Param1 =";
    dialog.m_strCommentBefore = before;
    dialog.m_strCommentAfter = after;
    QString shownBefore, label;
    WhenModal([&](QWidget* modal) {
        shownBefore = modal->findChild<QPlainTextEdit*>(QString::number(CommentDlg::kBeforeId))->toPlainText();
        label = modal->findChild<QLabel*>(QString::number(CommentDlg::kLabelId))->text();
        modal->findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The field shows the CR LF pair as a single line feed and the byte E9 as é, so the text on
    // screen already differs from the stored bytes.
    EXPECT_EQ(shownBefore, QString::fromUtf8("first line\nsecond café"));
    EXPECT_EQ(label, QStringLiteral("Param1 ="));
    // Neither field was touched. Had the text been read back from the fields, the lone line feed
    // in the second comment would have returned as CR LF, as the edit below does; equal bytes show
    // that an unedited comment is left alone.
    EXPECT_EQ(dialog.m_strCommentBefore, before);
    EXPECT_EQ(dialog.m_strCommentAfter, after);

    // An edited comment gets CR LF between its lines.
    WhenModal([](QWidget* modal) {
        modal->findChild<QPlainTextEdit*>(QString::number(CommentDlg::kAfterId))
            ->setPlainText(QString::fromUtf8("one\ntwo \u20AC"));
        modal->findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    // The same dialog object is opened again, so this round starts from the members the first one
    // left.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The euro sign is three bytes in UTF-8 but comes back as the single byte 80, its Windows-1252
    // code. The other comment, not edited this time, must still hold its original bytes.
    EXPECT_EQ(dialog.m_strCommentAfter, "one\r\ntwo \x80");
    EXPECT_EQ(dialog.m_strCommentBefore, before);

    // Cancel changes nothing.
    WhenModal([](QWidget* modal) {
        modal->findChild<QPlainTextEdit*>(QString::number(CommentDlg::kBeforeId))->setPlainText(QStringLiteral("x"));
        modal->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strCommentBefore, before);
}

// From top to bottom: the caption of the comment above, its field, the item, the caption of the
// comment behind, its field.
TEST(SmallDlgTest, CommentEditorCaptionsStandAboveTheirFields)
{
    CommentDlg dialog;
    dialog.m_strLabel = "Param1 =";
    std::vector<std::pair<QString, int>> shown;
    WhenModal([&](QWidget* modal) {
        // Positions are mapped to the dialog's own coordinates, because y() is relative to the
        // direct parent and could not be compared between widgets nested at different depths.
        auto top = [modal](QWidget* widget) { return widget->mapTo(modal, QPoint(0, 0)).y(); };
        // Every label in the dialog is collected, not just the captions expected, so an additional
        // label anywhere makes the order below fail.
        for (QLabel* label : modal->findChildren<QLabel*>())
            shown.emplace_back(label->text(), top(label));
        for (int id : {CommentDlg::kBeforeId, CommentDlg::kAfterId})
            shown.emplace_back(QStringLiteral("field %1").arg(id),
                               top(modal->findChild<QPlainTextEdit*>(QString::number(id))));
        modal->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
    });
    dialog.DoModal();
    // Widgets with the same top keep the order they were collected in, labels before fields, which
    // keeps the result repeatable.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    QStringList order;
    for (const auto& [text, y] : shown)
        order << text;
    EXPECT_EQ(order, (QStringList{QStringLiteral("Comments in this field will appear above item:"),
                                  QStringLiteral("field %1").arg(CommentDlg::kBeforeId), QStringLiteral("Param1 ="),
                                  QStringLiteral("Comments in this field will appear behind item:"),
                                  QStringLiteral("field %1").arg(CommentDlg::kAfterId)}));
}

TEST(SmallDlgTest, EntryPropertiesTakesOnlyAnUnsignedNumber)
{
    RecordingHost host;
    CEntryProp dialog(host);
    dialog.m_layout.number = 3;
    dialog.m_layout.numberEnabled = true;
    bool stillOpen = false;
    WhenModal([&](QWidget* modal) {
        auto* number = modal->findChild<QLineEdit*>(QString::number(CEntryProp::kNumberId));
        auto* ok = modal->findChild<QPushButton*>(QString::number(IDOK));
        // Digits only can be typed; an empty text and a number past 32 bits are refused.
        for (QString typed : {QStringLiteral("-1"), QStringLiteral("1a"), QStringLiteral(" 1")}) {
            // validate takes both arguments by reference and may change them, hence the copied
            // string and the local position.
            int position = 0;
            EXPECT_EQ(number->validator()->validate(typed, position), QValidator::Invalid);
        }
        // setText bypasses the validator, so these texts reach the check made on OK. 4294967296 is
        // 2 to the power 32, one more than an unsigned 32-bit number can hold; the value accepted
        // below is the largest that fits.
        for (const char* text : {"", "4294967296"}) {
            number->setText(QString::fromLatin1(text));
            ok->click();
        }
        // Read after both refusals and before the valid number, since the last click closes the
        // dialog.
        stillOpen = modal->isVisible();
        number->setText(QStringLiteral("4294967295"));
        ok->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    // One message for each refused click and none for the accepted one. The recording host
    // collects the texts.
    EXPECT_EQ(host.BoxTexts(),
              (std::vector<std::string>{"Please enter an unsigned integer.", "Please enter an unsigned integer."}));
    EXPECT_EQ(dialog.m_layout.number, 4294967295u);
}

// A dialog sized larger than the screen opens within its free area with its title bar, and
// leaves a title bar's height below and right for where the window manager puts it; never
// below what its layout needs. One sized smaller keeps its size.
TEST(SmallDlgTest, ADialogLargerThanTheScreenIsMadeToFit)
{
    CommentDlg dialog;
    const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // One title bar height is taken off the width and two off the height: one for the dialog's own
    // title bar, one for the margin. With a title bar of 30 and a free area of 1920 by 1040, room
    // is 1890 by 980.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(title, 2 * title);
    dialog.resize(room.width() + 300, room.height() + 200);
    QSize opened;
    WhenModal([&](QWidget* modal) {
        opened = modal->size();
        static_cast<QDialog*>(modal)->reject();
    });
    dialog.exec();
    // expandedTo takes the larger value for width and height separately, so on a very small screen
    // the layout's minimum wins over the room available.
    EXPECT_EQ(opened, room.expandedTo(dialog.minimumSizeHint()));

    // Ten pixels above the minimum, so that the layout has no reason to enlarge the dialog and a
    // changed size could only come from the fitting. The screen must have room for this size.
    const QSize small = dialog.minimumSizeHint() + QSize(10, 10);
    dialog.resize(small);
    WhenModal([&](QWidget* modal) {
        opened = modal->size();
        static_cast<QDialog*>(modal)->reject();
    });
    dialog.exec();
    EXPECT_EQ(opened, small);
}

TEST(SmallDlgTest, EDSTypeTabGoesInReadingOrderFromTheCheckedType)
{
    // The focus starts on the checked type; Tab reads on to Safety, OK and Cancel, and comes
    // back round to the checked type (not the first radio); Shift+Tab walks the same way back
    // from Safety, where the last Tab left the focus.
    for (int initial : {4, 2}) {
        EDSTypeDlg dialog;
        dialog.m_initialType = NetworkTypes::FromNumber(initial);
        dialog.m_type = NetworkTypes::FromNumber(initial);
        QStringList forward;
        QStringList backward;
        WhenModal([&](QWidget* modal) {
            // Each name is noted before Tab is sent. There are four stops, so the fifth name is
            // the checked radio button again, and the fifth Tab moves on to Safety, where the
            // backward walk begins.
            for (int i = 0; i < 5; ++i) {
                forward << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (int i = 0; i < 5; ++i) {
                backward << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            }
            modal->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        const QString radio = QString::number(EDSTypeDlg::kTypeRadioIds[initial]);
        const QString safety = QString::number(EDSTypeDlg::kSafetyId);
        const QString ok = QString::number(IDOK);
        const QString cancel = QString::number(IDCANCEL);
        // The radio buttons count as one stop: only the checked one appears, for index 4 as well
        // as for 2. Neither is the first button, so a walk that came back to the first would be
        // noticed.
        EXPECT_EQ(forward, (QStringList{radio, safety, ok, cancel, radio})) << initial;
        EXPECT_EQ(backward, (QStringList{safety, radio, cancel, ok, safety})) << initial;
    }
}
