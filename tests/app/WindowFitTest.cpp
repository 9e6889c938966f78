// The parts of the main window on the screen the test runs on (the fit runs give it the screens
// users have): the docks shown from the View menu open small, so that the tree and the form keep
// most of the window, and a size the user gives a dock stays when it is hidden and shown again;
// the find bar's message about a pattern shows whole and squeezes none of the bar's boxes; the
// Compare window lies on the screen with its New column in sight.

#include "app/AppFixture.h"

#include "app/CBrowseView.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CompareWindow.h"
#include "app/FindBar.h"
#include "app/FindResultsPanel.h"
#include "app/ProblemsPanel.h"
#include "app/UndoHistoryDock.h"
#include "support/EdsFixtures.h"
#include "support/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

using namespace CommandId;

namespace {

class WindowFitTest : public AppFixture {
protected:
    QAction* Action(int command) const { return app.GetMainFrame()->GetAction(command); }
};

}  // namespace

TEST_F(WindowFitTest, TheDocksOpenSmallAndTheTreeKeepsItsRows)
{
    CChildFrame* frame = Open(DataFile("every-entry.eds"));
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    CMainFrame* main = app.GetMainFrame();
    Action(ViewUndoHistory)->trigger();
    Action(ViewProblems)->trigger();
    Action(EditFind)->trigger();
    Settle();
    const std::string screen = ScreenFit::ScreenName();
    UndoHistoryDock* history = main->GetUndoHistory();
    ProblemsPanel* problems = documents.GetProblemsPanel(false);
    ASSERT_NE(problems, nullptr);
    ASSERT_TRUE(history->isVisible() && problems->isVisible()) << screen;
    EXPECT_LE(history->width(), main->width() / 4) << screen << ": " << history->width() << " of " << main->width();
    EXPECT_LE(problems->height(), main->height() / 3) << screen << ": " << problems->height() << " of " << main->height();
    // The tree shows a good number of its rows, and its labels whole.
    CBrowseView* tree = frame->GetTreePane();
    const int row = tree->visualItemRect(tree->topLevelItem(0)).height();
    ASSERT_GT(row, 0);
    EXPECT_GE(tree->viewport()->height() / row, 6) << screen << ": " << tree->viewport()->height() << " px of rows of " << row;

    // A width the user gives the history stays when the dock is hidden and shown again.
    const int wider = history->width() + 40;
    main->resizeDocks({history}, {wider}, Qt::Horizontal);
    Settle();
    const int given = history->width();
    Action(ViewUndoHistory)->trigger();
    Settle();
    EXPECT_FALSE(history->isVisible());
    Action(ViewUndoHistory)->trigger();
    Settle();
    EXPECT_EQ(history->width(), given) << screen;
    frame->GetDocument()->SetModifiedFlag(false);
}

TEST_F(WindowFitTest, APatternsMessageShowsWholeBelowTheFindBarsBoxes)
{
    CChildFrame* frame = Open(DataFile("every-entry.eds"));
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    Action(EditFind)->trigger();
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_NE(bar, nullptr);
    auto* text = bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId));
    auto* count = bar->findChild<QLabel*>(QString::number(FindBar::kCountId));
    ASSERT_TRUE(text && count);
    const std::string screen = ScreenFit::ScreenName();
    const int editWidth = text->width();
    bar->findChild<QCheckBox*>(QString::number(FindBar::kRegexId))->setChecked(true);
    text->setText(QStringLiteral("Mode("));
    bar->Search();
    Settle();
    ASSERT_TRUE(count->text().startsWith(QStringLiteral("The regular expression \"Mode(\" is not valid")));
    auto top = [bar](const QWidget* widget) { return widget->mapTo(bar, QPoint(0, 0)).y(); };
    // The message stands below the edit, whole; the edit and the boxes keep their widths.
    EXPECT_GE(top(count), top(text) + text->height()) << screen;
    EXPECT_GE(count->width(), count->minimumSizeHint().width()) << screen;
    EXPECT_GE(count->height(), count->heightForWidth(count->width())) << screen;
    EXPECT_EQ(ScreenFit::CutButtons(bar), std::vector<std::string>()) << screen;
    EXPECT_GE(text->width(), editWidth) << screen;
    // A count stands beside the edit again.
    text->setText(QStringLiteral("Param"));
    bar->Search();
    Settle();
    EXPECT_TRUE(count->text().endsWith(QStringLiteral("hits"))) << count->text().toStdString();
    EXPECT_LT(top(count), top(text) + text->height()) << screen;
    EXPECT_GE(count->width(), count->sizeHint().width()) << screen;
    frame->GetDocument()->SetModifiedFlag(false);
}

TEST_F(WindowFitTest, TheFindResultsShowTheReasonsBesideThePlaces)
{
    CChildFrame* frame = Open(DataFile("guide-valve.eds"));
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    app.OnCommand(EditReplace);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_NE(bar, nullptr);
    bar->findChild<QCheckBox*>(QString::number(FindBar::kRegexId))->setChecked(true);
    bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(2);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("^2$"));
    bar->findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId))->setText(QStringLiteral("$&X"));
    ASSERT_GT(bar->ReplaceAll(), 0);
    Settle();
    FindResultsPanel* panel = documents.GetFindResults(false);
    ASSERT_TRUE(panel && panel->isVisible());
    auto* list = panel->findChild<QTreeWidget*>(QString::number(FindResultsPanel::kListId));
    ASSERT_NE(list, nullptr);
    FormDriver::Shot(panel);
    const std::string screen = ScreenFit::ScreenName();
    const int room = list->viewport()->width();
    // The reason of a refused value reads whole in its column, beside a place and a text that
    // take a share of the width; a place cut loses its middle and is whole in its tool tip.
    const QString reason = QStringLiteral("Not replaced: The field does not take \"2X\".");
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItemIterator it(list); *it && !row; ++it)
        if ((*it)->text(FindResultsPanel::kReplaceColumn) == reason)
            row = *it;
    ASSERT_NE(row, nullptr);
    const QHeaderView* header = list->header();
    const int column = FindResultsPanel::kReplaceColumn;
    EXPECT_GE(header->sectionViewportPosition(column) + header->sectionSize(column), room - 1) << screen;
    EXPECT_GE(header->sectionSize(column), list->fontMetrics().horizontalAdvance(reason) + 8)
        << screen << ": " << header->sectionSize(column) << " of " << room;
    for (int shared : {FindResultsPanel::kPlaceColumn, FindResultsPanel::kTextColumn}) {
        EXPECT_LE(header->sectionSize(shared), std::max(room / 4, header->sectionSizeHint(shared))) << screen;
        EXPECT_GE(header->sectionSize(shared), std::min(room / 4, static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(shared)))
            << screen << " column " << shared;
    }
    EXPECT_EQ(row->toolTip(FindResultsPanel::kPlaceColumn), row->text(FindResultsPanel::kPlaceColumn));
    EXPECT_EQ(row->toolTip(column), reason);
    EXPECT_EQ(ScreenFit::CutColumnTitles(panel), std::vector<std::string>()) << screen;
    frame->GetDocument()->SetModifiedFlag(false);
}

TEST_F(WindowFitTest, TheCompareWindowShowsItsNewColumnOnTheScreen)
{
    const std::string pair = std::string(TARNO_TEST_DATA_DIR) + "/compare/";
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(pair + "new.eds"));
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    CompareWindow* window = ShowComparison(*frame->GetDocument(), ReadBytes(pair + "old.eds"), "old.eds");
    ASSERT_NE(window, nullptr);
    Settle();
    const std::string screen = ScreenFit::ScreenName();
    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->geometry())) << screen << ": " << window->width() << "x" << window->height();
    const QHeaderView* header = window->Tree()->header();
    const int column = CompareWindow::NewColumn;
    EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSizeHint(column), window->Tree()->viewport()->width())
        << screen << ": the New column starts at " << header->sectionViewportPosition(column) << " of "
        << window->Tree()->viewport()->width();
    for (int title = 0; title < header->count(); ++title)
        EXPECT_GE(header->sectionSize(title), header->sectionSizeHint(title)) << screen << " column " << title;
    EXPECT_EQ(ScreenFit::CutButtons(window), std::vector<std::string>()) << screen;
    window->close();
}

TEST_F(WindowFitTest, FormsFitBesideTheOpenDocks)
{
    // [Device], the [IO_Info] entries, [ParamClass] and the Safety Discrete classes, with the Undo
    // History at the side and the Problems below: each form fits the pane that is left, without a
    // sideways scroll, its buttons and texts whole.
    QByteArray text = QByteArray::fromStdString(ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/every-entry.eds"));
    const QByteArray classes = QByteArray::fromStdString(ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/object-classes.eds"));
    const qsizetype from = classes.indexOf("[ParamClass]");
    const qsizetype to = classes.indexOf("\n[", from + 1);
    ASSERT_TRUE(from > 0 && to > from);
    text += "\n" + classes.mid(from, to - from) + "\n";
    for (const char* name : {"Safety Discrete Input Point Class", "Safety Discrete Output Point Class",
                             "Safety Discrete Input Group Class", "Safety Discrete Output Group Class"})
        text += QByteArray("[") + name + "]\n        Revision = 1;\n";
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("docks.eds")).toStdString();
    WriteBytes(path, text.toStdString());
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    Action(ViewUndoHistory)->trigger();
    Action(ViewProblems)->trigger();
    Settle();
    ASSERT_TRUE(app.GetMainFrame()->GetUndoHistory()->isVisible());
    std::vector<EDSItem*> items;
    for (const auto& section : frame->GetDocument()->m_sections) {
        const std::string& keyword = section->m_strSectionKeyword;
        if (keyword != "Device" && keyword != "IO_Info" && keyword != "ParamClass" && !keyword.starts_with("Safety Discrete"))
            continue;
        items.push_back(section.get());
        for (const auto& entry : section->m_entries)
            if (IsEntryShownInTree(*entry, *frame->GetDocument()))
                items.push_back(entry.get());
    }
    ASSERT_GE(items.size(), 9u);
    for (EDSItem* item : items) {
        frame->ShowItemForm(item, true);
        ScreenFit::ExpectFormFits(frame, "beside the docks");
    }
    frame->GetDocument()->SetModifiedFlag(false);
}
