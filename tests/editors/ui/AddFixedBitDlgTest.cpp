/*
 * Drives the dialog that adds one fixed bit to a list owned by the caller. Each test sets the list
 * pointer and the data type first, then registers a callback with WhenModal, and only then calls
 * DoModal, which does not return until the dialog is closed. The callback plays the user and
 * copies what it sees into locals, which are checked afterwards. The list changes only on an
 * accepted OK.
 */
#include "editors/ui/AddFixedBitDlg.h"

#include "ui/CommentDlg.h"
#include "editors/ui/EditorDialogDriver.h"
#include "support/RecordingHost.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace EditorDriver;
using ModalDriver::WhenModal;
using D = AddFixedBitDlg;

namespace {

using Texts = std::vector<std::string>;

// Bits 0 and 5 with one comment, "old", so that a group moved or overwritten by the insertion
// would show.
const Texts kTwoBits = {"", "", "", "0", "1", "", "", "5", "0", "old"};

}  // namespace

TEST(AddFixedBitDlgTest, AddsTheBitWithValueAndCommentsInBitOrder)
{
    RecordingHost host;
    Texts list = kTwoBits;
    AddFixedBitDlg dialog(host);
    dialog.m_pFixedList = &list;
    dialog.m_strDataType = "19";
    QString label, opened;
    bool noValue = false;
    WhenModal([&](QWidget* modal) {
        opened = Text(modal, D::kBitNumberId);
        noValue = !Checked(modal, D::kValue0Id) && !Checked(modal, D::kValue1Id);
        Type(modal, D::kBitNumberId, QStringLiteral("3"));
        Click(modal, D::kValue1Id);
        // The comment dialog opens from within the click on the comment button, so its callback
        // has to be registered before that click.
        WhenModal([&](QWidget* comment) {
            label = Find<QLabel>(comment, CommentDlg::kLabelId)->text();
            Find<QPlainTextEdit>(comment, CommentDlg::kBeforeId)->setPlainText(QStringLiteral("above"));
            Find<QPlainTextEdit>(comment, CommentDlg::kAfterId)->setPlainText(QStringLiteral("behind"));
            Click(comment, IDOK);
        });
        Click(modal, D::kCommentId);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened, QStringLiteral("0"));
    EXPECT_TRUE(noValue);
    EXPECT_EQ(label, QStringLiteral("[Fixed Bit]"));
    // Bit 3 sits between 0 and 5 as a complete group, and "old" is still attached to bit 5.
    EXPECT_EQ(list, (Texts{"", "", "", "0", "1", "", "above", "3", "1", "behind", "", "5", "0", "old"}));
    EXPECT_EQ(dialog.m_nBitNumber, 3);
    EXPECT_THAT(host.boxes, testing::IsEmpty());
}

TEST(AddFixedBitDlgTest, RefusesABitItCannotAddAndStaysOpen)
{
    RecordingHost host;
    host.settings.expertMode = 1;
    Texts list = kTwoBits;
    AddFixedBitDlg dialog(host);
    dialog.m_pFixedList = &list;
    dialog.m_strDataType = "17";
    std::vector<bool> open;
    Texts between;
    WhenModal([&](QWidget* modal) {
        // With data type 17 the highest bit is 7, so these are a duplicate, a bit out of range and
        // no number. Each OK must leave the dialog open for the next try.
        for (const char* number : {"5", "8", ""}) {
            Type(modal, D::kBitNumberId, QString::fromLatin1(number));
            Click(modal, IDOK);
            open.push_back(modal->isVisible());
        }
        // Copied before the accepted OK below, since that one changes the list.
        between = list;
        // OK without a value chosen adds the bit with value 0.
        Type(modal, D::kBitNumberId, QStringLiteral("7"));
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(open, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(between, kTwoBits);
    EXPECT_EQ(host.BoxTexts(), (Texts{"Fixed Bit Number 5 already exists.", "Fixed Bit Number is out of range (0-7).",
                                      "Please enter an integer."}));
    EXPECT_EQ(list, (Texts{"", "", "", "0", "1", "", "", "5", "0", "old", "", "7", "0", ""}));
}

TEST(AddFixedBitDlgTest, CancelAddsNothing)
{
    RecordingHost host;
    Texts list;
    AddFixedBitDlg dialog(host);
    dialog.m_pFixedList = &list;
    WhenModal([&](QWidget* modal) {
        Type(modal, D::kBitNumberId, QStringLiteral("2"));
        Click(modal, D::kValue1Id);
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Not even the two keyword comments of an empty list are written.
    EXPECT_THAT(list, testing::IsEmpty());
    // The members still hold 0 although bit 2 and value 1 were entered: Cancel does not carry the
    // input over.
    EXPECT_EQ(dialog.m_nBitValue, 0);
    EXPECT_EQ(dialog.m_nBitNumber, 0);
}
