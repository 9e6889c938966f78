// Replace and Replace All in the find bar: values are typed into their forms, so a value a form
// does not take stays and is reported; the rest of the file is written as before; Replace All is
// one step of the history. And the Problems list that follows the edits of a small document.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "app/FindBar.h"
#include "app/ProblemsPanel.h"
#include "document/EditHistory.h"
#include "support/EdsFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

class ReplaceTest : public AppFixture {
protected:
    // A copy of a file of the checker's fixtures (tests/data/check/files) in the test's folder.
    std::string CheckFile(const char* name) const
    {
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
        WriteBytes(path, ReadBytes(std::string(TARNO_TEST_DATA_DIR "/check/files/") + name));
        return path;
    }
    FindBar* OpenReplace(CChildFrame& frame)
    {
        app.OnCommand(CommandId::EditReplace);
        return frame.findChild<FindBar*>();
    }
    // The bar set to replace find with replacement in the values, by the options given.
    static void Set(FindBar& bar, const char* find, const char* replacement, bool regex = false, bool matchCase = true)
    {
        bar.findChild<QCheckBox*>(QString::number(FindBar::kMatchCaseId))->setChecked(matchCase);
        bar.findChild<QCheckBox*>(QString::number(FindBar::kRegexId))->setChecked(regex);
        // "Values".
        bar.findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(2);
        bar.findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QString::fromLatin1(find));
        bar.findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId))->setText(QString::fromLatin1(replacement));
    }
    // The bytes a save of the document writes (a save refuses a file with errors, as these
    // fixtures have on purpose).
    static std::string Saved(CChildFrame& frame)
    {
        frame.CommitForm();
        return frame.GetDocument()->BuildSaveBytes();
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(ReplaceTest, ReplaceAllIsOneStepAndChangesOnlyTheValuesTheFormsTake)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CorpusFile("SerafinTech__node-st-eds-parse__IND131_ETHIP.eds"));
    ASSERT_TRUE(frame);
    const std::string before = Saved(*frame);
    EditHistory& history = frame->GetDocument()->History();
    const int steps = history.Count();

    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar && bar->isVisible());
    // The names of the two parameters take the text; the vendor code, a field of digits, does
    // not take "666X"; the comments that say "Size" are no values.
    Set(*bar, "Size|^666$", "$&X", true);
    EXPECT_EQ(bar->ReplaceAll(), 2);
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 2 values. 1 refused: The field does not take \"666X\". (1)");
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), bar->ReplaceSummary());
    ASSERT_EQ(history.Count(), steps + 1);
    EXPECT_EQ(history.UndoLabel(), "Replace All");

    // The comments after a value keep their column.
    std::string expected = Replaced(before, "\"Output Size\", ", "\"Output SizeX\",");
    expected = Replaced(expected, "\"Input Size\", ", "\"Input SizeX\",");
    const std::string after = Saved(*frame);
    EXPECT_EQ(after, expected);

    // One Undo gives the file back as it was, one Redo the replaced values again.
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), before);
    app.OnCommand(CommandId::EditRedo);
    EXPECT_EQ(Saved(*frame), after);
}

TEST_F(ReplaceTest, ReplaceGoesToAHitThenReplacesItAndGoesOnWithTheKeyboard)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    const std::string before = Saved(*frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    auto* replacement = bar->findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId));
    // The find text is empty: Ctrl+H puts the keyboard there first.
    EXPECT_EQ(frame->window()->focusWidget(), bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId)));
    Set(*bar, "ee", "EE");
    bar->Search();
    const size_t hits = bar->Result().hits.size();
    ASSERT_GE(hits, 1u);
    EXPECT_EQ(bar->Result().hits[0].place.name, "Parameter Name");

    // The first Enter goes to the first hit ("Speed"), the next replaces it and goes on.
    QTest::keyClick(replacement, Qt::Key_Return);
    EXPECT_EQ(bar->Current(), 0);
    EXPECT_EQ(frame->GetDocument()->History().UndoLabel(), "");
    QTest::keyClick(replacement, Qt::Key_Return);
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 1 value.");
    EXPECT_EQ(frame->GetDocument()->History().UndoLabel(), "Replace");
    EXPECT_EQ(bar->Result().hits.size(), hits - 1);
    EXPECT_EQ(Saved(*frame), Replaced(before, "\"Speed\"", "\"SpEEd\""));
    // A hit in a name is no value: Replace goes to it and says so.
    Set(*bar, "Param2", "Param9");
    bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(0);
    EXPECT_FALSE(bar->ReplaceOne());
    EXPECT_FALSE(bar->ReplaceOne());
    EXPECT_EQ(bar->ReplaceSummary(), "Replace changes values and comments only: this hit is in a name.");
    QTest::keyClick(replacement, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
}

// A comment is replaced through the Comment button of its item, as the user edits it; the rest
// of the file, values included, is written as before.
TEST_F(ReplaceTest, CommentsAreReplacedOneAtATimeOrAllInOneStep)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    const std::string before = Saved(*frame);
    EditHistory& history = frame->GetDocument()->History();
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    auto comments = [bar] { bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(3); };

    // The comment before the first section, with Replace: the first press goes to it.
    Set(*bar, "adapter", "device");
    comments();
    EXPECT_FALSE(bar->ReplaceOne());
    EXPECT_TRUE(bar->ReplaceOne());
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 1 comment.");
    EXPECT_EQ(history.UndoLabel(), "Replace");
    const std::string first = Replaced(before, "An EtherNet/IP adapter", "An EtherNet/IP device");
    EXPECT_EQ(Saved(*frame), first);

    // The comments of fields of two parameters; a value that holds the text stays.
    Set(*bar, "the (max|def)", "THE $1", true);
    comments();
    const int steps = history.Count();
    EXPECT_EQ(bar->ReplaceAll(), 2);
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 2 comments.");
    EXPECT_EQ(history.Count(), steps + 1);
    std::string expected = Replaced(first, "$ the maximum does not", "$ THE maximum does not");
    expected = Replaced(expected, "$ the default is above the maximum", "$ THE default is above THE maximum");
    EXPECT_EQ(Saved(*frame), expected);
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), first);
}

// The comment after the last section is the text of the End Comment form.
TEST_F(ReplaceTest, TheEndCommentIsReplacedInItsForm)
{
    ShowMainWindow();
    const std::string path = CheckFile("errors.eds");
    WriteBytes(path, ReadBytes(path) + "\r\n$ The end of the adapter.\r\n");
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    const std::string before = Saved(*frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    Set(*bar, "end", "END");
    bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(3);
    EXPECT_EQ(bar->ReplaceAll(), 1);
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 1 comment.");
    EXPECT_EQ(Saved(*frame), Replaced(before, "$ The end of", "$ The END of"));
}

// The options stand at the end of the find line where it has room, and below it where the
// window is narrow, so that nothing of the line overlaps.
TEST_F(ReplaceTest, TheOptionsOfANarrowBarGoOnALineOfTheirOwn)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    auto* text = bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId));
    auto* places = bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId));
    auto* all = bar->findChild<QWidget*>(QString::number(FindBar::kFindAllId));
    auto line = [&](QWidget* widget) { return widget->mapTo(bar, QPoint(0, widget->height() / 2)).y(); };
    // The document window as wide as the screen gives it, and narrow.
    QWidget* window = frame->parentWidget();
    window->window()->resize(2400, 900);
    auto settle = [&](int width) {
        window->resize(width, 700);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    for (const int width : {2200, 600, 2200}) {
        settle(width);
        const bool oneLine = width == 2200;
        EXPECT_EQ(line(places) == line(text), oneLine) << width;
        // Nothing of the find line overlaps: the text, the count's buttons and the options.
        EXPECT_LE(text->geometry().right(), all->geometry().left()) << width;
        if (oneLine)
            EXPECT_LE(all->mapTo(bar, QPoint(all->width(), 0)).x(), places->mapTo(bar, QPoint(0, 0)).x()) << width;
    }
}

TEST_F(ReplaceTest, TheProblemsListFollowsAnEditOfASmallDocument)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::ToolsCheck);
    ProblemsPanel* panel = documents.GetProblemsPanel(false);
    ASSERT_TRUE(panel);
    auto* list = panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId));
    auto places = [list] {
        std::vector<std::string> rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows.push_back(FromUi(list->topLevelItem(i)->text(1)));
        return rows;
    };
    ASSERT_EQ(places(), (std::vector<std::string>{"[Params] Param1 (line 25)", "[Params] Param2 (line 38)"}));
    EXPECT_FALSE(documents.RecheckWaiting());

    // Param2's default above its maximum comes down to it.
    FindBar* bar = OpenReplace(*frame);
    Set(*bar, "^20$", "10", true);
    EXPECT_EQ(bar->ReplaceAll(), 1);
    const std::string told = app.GetMainFrame()->GetStatusText();
    EXPECT_TRUE(documents.RecheckWaiting());
    EXPECT_TRUE(documents.RecheckNow());
    // The document has changed since it was read: the line is that of the file on disk.
    EXPECT_EQ(places(), (std::vector<std::string>{"[Params] Param1 (line 25 as saved)"}));
    // The check keeps the status bar's message.
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), told);

    // Undo is a change too.
    app.OnCommand(CommandId::EditUndo);
    EXPECT_TRUE(documents.RecheckWaiting());
    documents.RecheckNow();
    EXPECT_EQ(places().size(), 2u);
}

TEST_F(ReplaceTest, AFindingAboutTheWholeFileGoesNowhereAndSaysSo)
{
    ShowMainWindow();
    std::string text = ReadBytes(TARNO_TEST_DATA_DIR "/check/files/errors.eds");
    const size_t from = text.find("[Device Classification]");
    ASSERT_NE(from, std::string::npos);
    text.erase(from, text.find("[Params]") - from);
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("unclassified.eds")).toStdString();
    WriteBytes(path, text);
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    // A type of device that must have the section.
    frame->GetDocument()->m_networkType = NetworkType::ControlNet;
    app.OnCommand(CommandId::ToolsCheck);
    ProblemsPanel* panel = documents.GetProblemsPanel(false);
    ASSERT_TRUE(panel);
    auto* list = panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId));
    int missing = -1;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(2).contains(QStringLiteral("This required section is missing")))
            missing = i;
    ASSERT_GE(missing, 0);
    const std::string formBefore(frame->GetFormClass());
    EXPECT_FALSE(panel->GoTo(missing));
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "This finding is about the whole file: it has no item to go to.");
    EXPECT_EQ(frame->GetFormClass(), formBefore);
}

}  // namespace
