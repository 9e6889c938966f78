// The keyboard reaches every pane of the window: F6 and Shift+F6 walk the tree, the form, the
// find bar, the open docks and the file-changed bar in one order, round the ends; a dock shown
// from the View menu takes the keyboard and Enter on its row goes to the row's place; entering a
// form puts the focus on its first field; and the pane that has the keyboard shows it.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "app/DiskChangeBar.h"
#include "app/FindBar.h"
#include "app/FindResultsPanel.h"
#include "app/ProblemsPanel.h"
#include "app/UndoHistoryDock.h"
#include "support/EdsFixtures.h"
#include "ui/PaneFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class PaneFocusTest : public AppFixture {
protected:
    // The main window shown and active: keys go to the active window only.
    void ShowActive()
    {
        ShowMainWindow();
        app.GetMainFrame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.GetMainFrame()));
    }
    // A copy of a file of the checker's fixtures in the test's folder.
    std::string CheckFile(const char* name) const
    {
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
        WriteBytes(path, ReadBytes(std::string(TARNO_TEST_DATA_DIR "/check/files/") + name));
        return path;
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, key, modifiers);
        Settle();
    }
    // The list of a dock.
    static QWidget* ListOf(QWidget* dock, int id) { return dock->findChild<QWidget*>(QString::number(id)); }
    // Whether the focus is in pane.
    static bool HasFocus(const QWidget* pane)
    {
        const QWidget* focus = QApplication::focusWidget();
        return pane && focus && (pane == focus || pane->isAncestorOf(focus));
    }
};

// The walk passes every open pane, each once, in reading order from the tree, both ways; each
// shows that it has the keyboard, and the form is entered at its first field.
TEST_F(PaneFocusTest, F6WalksEveryOpenPaneInOneOrderRoundTheEnds)
{
    ShowActive();
    const std::string path = CheckFile("clean.eds");
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    CMainFrame* main = app.GetMainFrame();

    // Every pane open: the find bar and Find Results, Undo History, Problems, and the bar of the
    // file changed on disk.
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("Vendor"));
    app.OnCommand(CommandId::EditFindAll);
    main->GetAction(CommandId::ViewUndoHistory)->trigger();
    main->GetAction(CommandId::ViewProblems)->trigger();
    WriteBytes(path, ReadBytes(path) + "$ changed by another program\r\n");
    documents.CheckFilesOnDisk();
    DiskChangeBar* changed = DocumentIntegration::BarOf(frame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed->isVisible(); }));
    Settle();

    const std::vector<std::pair<QWidget*, std::string>> panes = {
        {frame->GetTreePane(), "tree"},
        {frame->GetFormArea(), "form"},
        {bar, "find bar"},
        {main->GetUndoHistory()->GetList(), "Undo History"},
        {ListOf(documents.GetProblemsPanel(false), ProblemsPanel::kListId), "Problems"},
        {ListOf(documents.GetFindResults(false), FindResultsPanel::kListId), "Find Results"},
        {changed, "file-changed bar"},
    };
    // The pane that has the focus, and whether it wears the frame that shows it.
    auto focused = [&]() -> std::string {
        for (const auto& [pane, name] : panes)
            if (HasFocus(pane))
                return PaneWithFocusFrame() == pane ? name : name + " (no frame)";
        return "nowhere";
    };

    frame->GetTreePane()->setFocus();
    ASSERT_EQ(focused(), "tree");
    Strings forward;
    for (size_t i = 0; i < panes.size(); ++i) {
        Press(Qt::Key_F6);
        forward.push_back(focused());
        // The form is entered at its first field, never at a button.
        if (forward.back() == "form") {
            QWidget* field = QApplication::focusWidget();
            EXPECT_EQ(field, FirstField(frame->GetRightPane()));
            EXPECT_FALSE(qobject_cast<QAbstractButton*>(field)) << field->objectName().toStdString();
        }
    }
    EXPECT_EQ(forward, (Strings{"form", "find bar", "Undo History", "Problems", "Find Results", "file-changed bar",
                                "tree"}));
    Strings backward;
    for (size_t i = 0; i < panes.size(); ++i) {
        Press(Qt::Key_F6, Qt::ShiftModifier);
        backward.push_back(focused());
    }
    EXPECT_EQ(backward, (Strings{"file-changed bar", "Find Results", "Problems", "Undo History", "find bar", "form",
                                 "tree"}));
    // In the bars: the find text, and the first button of the file-changed bar.
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId)));
    Press(Qt::Key_F6, Qt::ShiftModifier);
    Press(Qt::Key_F6, Qt::ShiftModifier);
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), std::to_string(DiskChangeBar::kReloadId));

    // Enter on a hit of Find Results goes to its place: the form, its field focused.
    Press(Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_EQ(focused(), "Find Results");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocus(frame->GetFormArea()); })) << focused();

    // A pane closed drops out of the walk.
    main->GetAction(CommandId::ViewUndoHistory)->trigger();
    frame->GetTreePane()->setFocus();
    Strings without;
    for (size_t i = 0; i + 1 < panes.size(); ++i) {
        Press(Qt::Key_F6);
        without.push_back(focused());
    }
    EXPECT_EQ(without, (Strings{"form", "find bar", "Problems", "Find Results", "file-changed bar", "tree"}));
}

// View > Problems and View > Undo History put the keyboard in the dock's list; Enter on a finding
// goes to its field.
TEST_F(PaneFocusTest, ADockShownFromTheViewMenuTakesTheKeyboardAndEnterGoesToTheRowsPlace)
{
    ShowActive();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    CMainFrame* main = app.GetMainFrame();
    frame->GetTreePane()->setFocus();

    main->GetAction(CommandId::ViewProblems)->trigger();
    Settle();
    QWidget* problems = ListOf(documents.GetProblemsPanel(false), ProblemsPanel::kListId);
    ASSERT_TRUE(problems);
    EXPECT_TRUE(HasFocus(problems));
    EXPECT_EQ(PaneWithFocusFrame(), problems);
    // The keyboard alone: the first finding with a place, then Enter.
    auto* list = qobject_cast<QTreeWidget*>(problems);
    ASSERT_GT(list->topLevelItemCount(), 0);
    Press(Qt::Key_Home);
    while (list->currentItem() && list->currentItem()->text(1).isEmpty() &&
           list->indexOfTopLevelItem(list->currentItem()) + 1 < list->topLevelItemCount())
        Press(Qt::Key_Down);
    const QString place = list->currentItem()->text(1);
    ASSERT_FALSE(place.isEmpty());
    Press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocus(frame->GetFormArea()); })) << place.toStdString();
    EXPECT_EQ(PaneWithFocusFrame(), frame->GetFormArea());

    main->GetAction(CommandId::ViewUndoHistory)->trigger();
    Settle();
    EXPECT_TRUE(HasFocus(main->GetUndoHistory()->GetList()));
    EXPECT_EQ(PaneWithFocusFrame(), main->GetUndoHistory()->GetList());
}

// F6 and Enter from the tree enter the form at its first field (Tab keeps the Tab order, so that
// Tab goes round the form and the tree and back, Comment included); the tree, framed while it has
// the keyboard, looks otherwise without it.
TEST_F(PaneFocusTest, EnteringTheFormFocusesItsFirstFieldAndTheTreeShowsWhetherItHasTheKeyboard)
{
    ShowActive();
    CChildFrame* frame = Open(CheckFile("clean.eds"));
    ASSERT_TRUE(frame);
    app.GetMainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.GetMainFrame()));
    CBrowseView* tree = frame->GetTreePane();
    const QColor selection = tree->palette().color(QPalette::Active, QPalette::Highlight);
    const std::pair<const char*, Qt::Key> ways[] = {{"F6", Qt::Key_F6}, {"Enter", Qt::Key_Return}};
    for (const auto& [name, key] : ways) {
        SCOPED_TRACE(name);
        // [Device] chosen in the tree, the keyboard in the tree as a click leaves it.
        QTreeWidgetItem* device = tree->topLevelItem(1);
        ASSERT_TRUE(device);
        tree->setCurrentItem(device);
        tree->setFocus(Qt::MouseFocusReason);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), tree);
        ASSERT_EQ(tree->currentItem(), device);
        const QImage withFocus = tree->grab().toImage();
        EXPECT_EQ(withFocus.pixelColor(0, withFocus.height() / 2), selection);

        Press(key);
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field);
        EXPECT_EQ(field, FirstField(frame->GetRightPane()));
        EXPECT_TRUE(frame->GetRightPane()->isAncestorOf(field));
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(field)) << field->objectName().toStdString();
        EXPECT_EQ(PaneWithFocusFrame(), frame->GetFormArea());
        const QImage withoutFocus = tree->grab().toImage();
        EXPECT_NE(withoutFocus.pixelColor(0, withoutFocus.height() / 2), selection);
        EXPECT_NE(withFocus, withoutFocus);
    }
}

}  // namespace
