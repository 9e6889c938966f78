/*
 * Drives the New Section dialog through its real modal loop and checks what it lists, selects and
 * returns. Each test arms WhenModal before calling DoModal, because DoModal blocks until the
 * dialog closes; the armed callback then acts as the user from inside that loop. It leaves what it
 * saw in locals captured by reference, and the expectations run once DoModal has returned. A
 * callback therefore has to end by closing the dialog, or the driver rejects it after three
 * seconds. RecordingHost supplies the settings and collects the message boxes.
 */
#include "app/NewSecDlg.h"

#include "ModalDriver.h"
#include "support/RecordingHost.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ModalDriver::WhenModal;

namespace {

QListWidget* List(QWidget* modal)
{
    return modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
}

// The id must belong to a button of the dialog, since the lookup result is used directly.
void Click(QWidget* modal, int id)
{
    modal->findChild<QAbstractButton*>(QString::number(id))->click();
}

}  // namespace

TEST(NewSecDlgTest, OpensWithoutCommonClassesAndReturnsTheChosenKind)
{
    RecordingHost host;
    NewSecDlg dialog(NetworkType::CompoNet, false, host);
    int rows = 0;
    bool withoutCommonChecked = false;
    QString first;
    int allRows = 0;
    WhenModal([&](QWidget* modal) {
        rows = List(modal)->count();
        first = List(modal)->item(0)->text();
        withoutCommonChecked =
            modal->findChild<QRadioButton*>(QString::number(NewSecDlg::kWithoutCommonId))->isChecked();
        // The filter has to change before the search below: the Identity Class is a common class,
        // absent from the 18 rows the dialog opens with.
        Click(modal, NewSecDlg::kAllId);
        allRows = List(modal)->count();
        auto found = List(modal)->findItems(QStringLiteral("[Identity Class] (0x01)"), Qt::MatchExactly);
        // With no match, value(0) gives a null item instead of reading past the end of an empty
        // list.
        List(modal)->setCurrentItem(found.value(0));
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rows, 18);
    EXPECT_EQ(first, QStringLiteral("[Assembly] (0x04)"));
    EXPECT_TRUE(withoutCommonChecked);
    EXPECT_EQ(allRows, 69);
    EXPECT_EQ(dialog.m_nSectionKind, 27);
    EXPECT_EQ(dialog.m_nFilter, NSF_All);
    EXPECT_TRUE(host.boxes.empty());
}

TEST(NewSecDlgTest, AddWithoutASelectionAsksAndStaysOpen)
{
    RecordingHost host;
    NewSecDlg dialog(NetworkType::EtherNetIP, false, host);
    bool stillOpen = false;
    WhenModal([&](QWidget* modal) {
        // The dialog opens with its first row selected, so the selection must be cleared for OK to
        // have nothing to add.
        List(modal)->clearSelection();
        Click(modal, IDOK);
        // Read between the two clicks, as Cancel closes the dialog whatever OK did.
        stillOpen = modal->isVisible();
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Please select a section");
    EXPECT_EQ(host.boxes[0].caption, "Notice");
    EXPECT_EQ(host.boxes[0].type, MB_OK);

    // Silenced by the expert mode: nothing is shown, and the dialog still stays open.
    RecordingHost quiet;
    quiet.settings.expertMode = 1;
    NewSecDlg silent(NetworkType::EtherNetIP, false, quiet);
    WhenModal([&](QWidget* modal) {
        List(modal)->clearSelection();
        Click(modal, IDOK);
        stillOpen = modal->isVisible();
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(silent.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(quiet.boxes.empty());
}

TEST(NewSecDlgTest, EnterAddsTheFirstRowOrTheRowTypedTo)
{
    // What the user sees chosen when the dialog opens, after a filter change and after typing,
    // and what Enter in the list then adds.
    struct Case {
        const char* typed;
        int filterClicked;
        // Null stands for whatever row is first once the filter has been applied.
        const char* expected;
    };
    const Case cases[] = {
        {"", 0, "[Assembly] (0x04)"},
        {"[ide", NewSecDlg::kAllId, "[Identity Class] (0x01)"},
        {"", NewSecDlg::kAllId, nullptr},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        NewSecDlg dialog(NetworkType::CompoNet, false, host);
        QString selected;
        QString firstRow;
        WhenModal([&](QWidget* modal) {
            if (c.filterClicked)
                modal->findChild<QRadioButton*>(QString::number(c.filterClicked))->click();
            QListWidget* list = List(modal);
            firstRow = list->item(0)->text();
            list->setFocus();
            // The keys build up one search prefix; the opening bracket alone would not single out
            // a row.
            if (*c.typed)
                QTest::keyClicks(list, QString::fromLatin1(c.typed));
            // The selection is read before Return, which accepts the dialog.
            const QList<QListWidgetItem*> items = list->selectedItems();
            selected = items.isEmpty() ? QString() : items.first()->text();
            QTest::keyClick(list, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(selected, c.expected ? QString::fromLatin1(c.expected) : firstRow) << c.typed;
        EXPECT_TRUE(host.boxes.empty());
    }
}

// The list opens at its top, its first row whole and its scroll bar's handle at the top too, with
// each filter.
TEST(NewSecDlgTest, OpensAtTheTopOfItsList)
{
    RecordingHost host;
    NewSecDlg dialog(NetworkType::CompoNet, false, host);
    std::vector<std::string> seen;
    WhenModal([&](QWidget* modal) {
        // Zero stands for the filter the dialog opens with, measured before any click.
        for (int filter : {0, NewSecDlg::kAllId, NewSecDlg::kOnlyObjectClassId}) {
            if (filter != 0)
                Click(modal, filter);
            // Lets pending layout and scrolling finish, so that the positions read are the settled
            // ones.
            QCoreApplication::processEvents();
            QListWidget* list = List(modal);
            // The rectangle is relative to the viewport: a top of 0 means the row is flush with
            // the edge, a negative one that it is partly or wholly scrolled off.
            const QRect first = list->visualItemRect(list->item(0));
            seen.push_back(std::to_string(list->verticalScrollBar()->value()) + " " + std::to_string(first.top()));
        }
        Click(modal, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"0 0", "0 0", "0 0"}));
}
