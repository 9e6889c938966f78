// What the user sees of the findings of the check: the Problems list and the errors dialog put
// errors first with the picture of their severity, sort by any column and show one severity on
// request; the Problems list names the lines of the file as saved (and says when the document
// has changed since); and the status bar's report of a check or a replace goes once the
// document changes.

#include "app/AppFixture.h"

#include "app/CErrorDlg.h"
#include "app/CommandIds.h"
#include "app/FindBar.h"
#include "app/ProblemsPanel.h"
#include "model/CErrorLog.h"
#include "model/Entry.h"
#include "model/ItemState.h"
#include "model/Section.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "support/EdsFixtures.h"
#include "support/FormDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// [File] lacks its modification date and time (two warnings, checked first), Param1's maximum
// does not fit a UINT (an error) and Param2 asks for scaling without a base (a warning). Written
// compactly, one entry a line: a save spreads each value over lines of its own, so every entry
// stands on another line in the file saved.
constexpr const char* kMixedFindings =
    "[File]\r\n"
    "        DescText = \"Mixed\";\r\n"
    "        CreateDate = 01-02-2020;\r\n"
    "        CreateTime = 10:00:00;\r\n"
    "        Revision = 1.0;\r\n"
    "[Device]\r\n"
    "        VendCode = 1;\r\n"
    "        VendName = \"Vendor\";\r\n"
    "        ProdType = 12;\r\n"
    "        ProdTypeStr = \"Adapter\";\r\n"
    "        ProdCode = 1;\r\n"
    "        MajRev = 1;\r\n"
    "        MinRev = 1;\r\n"
    "        ProdName = \"Product\";\r\n"
    "[Device Classification]\r\n"
    "        Class1 = EtherNetIP;\r\n"
    "[Params]\r\n"
    "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,70000,1,,,,,,,,,0;\r\n"  // 18
    "        Param2 = 0,,,0x0004,0xC7,2,\"Mode\",\"\",\"\",0,10,1,1,1,0,0,,,,,0;\r\n";  // 19

// Only warnings, the same ones in [Params]: a save goes through once the dialog is continued.
constexpr const char* kWarningsOnly =
    "[File]\r\n"
    "        DescText = \"Lines\";\r\n"
    "        CreateDate = 01-02-2020;\r\n"
    "        CreateTime = 10:00:00;\r\n"
    "        ModDate = 01-02-2020;\r\n"
    "        ModTime = 10:00:00;\r\n"
    "        Revision = 1.0;\r\n"
    "[Device]\r\n"
    "        VendCode = 1;\r\n"
    "        VendName = \"Vendor\";\r\n"
    "        ProdType = 12;\r\n"
    "        ProdTypeStr = \"Adapter\";\r\n"
    "        ProdCode = 1;\r\n"
    "        MajRev = 1;\r\n"
    "        MinRev = 1;\r\n"
    "        ProdName = \"Product\";\r\n"
    "[Device Classification]\r\n"
    "        Class1 = EtherNetIP;\r\n"
    "[Params]\r\n"
    "        Param1 = 0,,,0x0004,0xC7,2,\"Speed\",\"\",\"\",0,10,1,1,1,0,0,,,,,0;\r\n"  // 20
    "        Param2 = 0,,,0x0004,0xC7,2,\"Mode\",\"\",\"\",0,10,1,1,1,0,0,,,,,0;\r\n";  // 21

class ProblemsListTest : public AppFixture {
protected:
    std::string Write(const char* name, const char* text) const
    {
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
        WriteBytes(path, text);
        return path;
    }
    QTreeWidget* List()
    {
        ProblemsPanel* panel = documents.GetProblemsPanel(false);
        return panel ? panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId)) : nullptr;
    }
    std::string Summary()
    {
        ProblemsPanel* panel = documents.GetProblemsPanel(false);
        return panel ? FromUi(panel->findChild<QLabel*>(QStringLiteral("problemsSummary"))->text()) : std::string();
    }
    // The rows the list shows, in their order: the texts of column.
    static std::vector<std::string> Shown(const QTreeWidget* list, int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            if (!list->topLevelItem(i)->isHidden())
                texts.push_back(FromUi(list->topLevelItem(i)->text(column)));
        return texts;
    }
    // A click on the header of column, as the mouse makes it.
    static void ClickHeader(QTreeWidget* list, int column)
    {
        QHeaderView* header = list->header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    std::string Status() const { return app.GetMainFrame()->GetStatusText(); }
    // The line (from 1) of the first line of text that holds what.
    static int LineOf(const std::string& text, const std::string& what)
    {
        const size_t at = text.find(what);
        return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    }
};

TEST_F(ProblemsListTest, ErrorsComeFirstAnyColumnSortsAndAChoiceShowsOneSeverity)
{
    ShowMainWindow();
    CChildFrame* frame = Open(Write("mixed.eds", kMixedFindings));
    ASSERT_TRUE(frame);
    // The check finds the warnings of [File] before the error of [Params].
    const auto& findings = frame->GetDocument()->GetLastFindings();
    ASSERT_EQ(findings.size(), 4u);
    ASSERT_EQ(findings[0].m_nSeverity, ES_Warning);
    app.OnCommand(CommandId::ToolsCheck);
    QTreeWidget* list = List();
    ASSERT_TRUE(list);
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"E109", "W203", "W203", "W204"}));
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[Params] Param1 (line 18)", "[File] (line 1)",
                                                        "[File] (line 1)", "[Params] Param2 (line 19)"}));
    // The picture of each severity, the same for all of it.
    const qint64 error = list->topLevelItem(0)->icon(0).cacheKey();
    const qint64 warning = list->topLevelItem(1)->icon(0).cacheKey();
    EXPECT_FALSE(list->topLevelItem(0)->icon(0).isNull());
    EXPECT_NE(error, warning);
    EXPECT_EQ(list->topLevelItem(3)->icon(0).cacheKey(), warning);

    // A click on Message sorts by the message, a second the other way round.
    ClickHeader(list, 2);
    const std::vector<std::string> byMessage{
        "[File] - ModDate - This field must be filled in if the EDS has been modified.",
        "[File] - ModTime - This field must be filled in if the EDS has been modified.",
        "[Params] - Param1 - Maximum Value: Field value is out of range (0-65535).",
        "[Params] - Param2 - Scaling Base is missing or 0.",
    };
    EXPECT_EQ(Shown(list, 2), byMessage);
    ClickHeader(list, 2);
    EXPECT_EQ(Shown(list, 2), std::vector<std::string>(byMessage.rbegin(), byMessage.rend()));
    // By place: the lines as numbers, not as letters.
    ClickHeader(list, 1);
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[File] (line 1)", "[File] (line 1)",
                                                        "[Params] Param1 (line 18)", "[Params] Param2 (line 19)"}));

    // Errors only, then warnings only; F8 walks the rows shown.
    auto* filter = documents.GetProblemsPanel(false)->findChild<QComboBox*>(QString::number(ProblemsPanel::kFilterId));
    ASSERT_TRUE(filter);
    filter->setCurrentIndex(1);
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"E109"}));
    filter->setCurrentIndex(2);
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"W203", "W203", "W204"}));
    for (int i = 0; i < 4; ++i) {
        app.OnCommand(CommandId::NextProblem);
        ASSERT_TRUE(list->currentItem());
        EXPECT_FALSE(list->currentItem()->isHidden());
        EXPECT_NE(list->currentItem()->text(0), QStringLiteral("E109"));
    }
    // The choice and the order hold for the next check.
    app.OnCommand(CommandId::ToolsCheck);
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[File] (line 1)", "[File] (line 1)", "[Params] Param2 (line 19)"}));
}

TEST_F(ProblemsListTest, TheErrorsDialogPutsErrorsFirstSortsAndShowsOneSeverity)
{
    CErrorLog log;
    log.AddMessage(ES_Warning, "[File] - ModDate - empty");
    log.AddMessage(ES_Warning, "[Assembly] - Assem1 - odd");
    log.AddMessage(ES_Error, "[Params] - Param9 - bad");
    log.AddMessage(ES_Error, "[Params] - Param10 - bad");
    CErrorDlg dialog(log, app.GetMainFrame());
    dialog.show();
    auto* list = dialog.findChild<QTreeWidget*>(QString::number(CErrorDlg::kListId));
    ASSERT_TRUE(list);
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"[Params] - Param9 - bad", "[Params] - Param10 - bad",
                                                        "[File] - ModDate - empty", "[Assembly] - Assem1 - odd"}));
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"0", "0", "1", "1"}));
    EXPECT_NE(list->topLevelItem(0)->icon(0).cacheKey(), list->topLevelItem(2)->icon(0).cacheKey());

    ClickHeader(list, 0);
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"[Assembly] - Assem1 - odd", "[File] - ModDate - empty",
                                                        "[Params] - Param9 - bad", "[Params] - Param10 - bad"}));
    auto* filter = dialog.findChild<QComboBox*>(QString::number(CErrorDlg::kFilterId));
    ASSERT_TRUE(filter);
    filter->setCurrentIndex(2);
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"[Assembly] - Assem1 - odd", "[File] - ModDate - empty"}));

    // A double click goes to the finding of the row, wherever the sort put it.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(dialog.ChosenFinding(), 1);
}

TEST_F(ProblemsListTest, AfterASaveTheLinesAreThoseOfTheFileSaved)
{
    ShowMainWindow();
    const std::string path = Write("lines.eds", kWarningsOnly);
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::ToolsCheck);
    QTreeWidget* list = List();
    ASSERT_TRUE(list);
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[Params] Param1 (line 20)", "[Params] Param2 (line 21)"}));

    // The save's check shows its warnings; Continue saves.
    script.ThenClick(CErrorDlg::kContinueId);
    app.OnCommand(CommandId::FileSave);
    ASSERT_FALSE(frame->GetDocument()->IsModified());
    const std::string saved = ReadBytes(path);
    const int param1 = LineOf(saved, "Param1 =");
    const int param2 = LineOf(saved, "Param2 =");
    ASSERT_GT(param1, 20);
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[Params] Param1 (line " + std::to_string(param1) + ")",
                                                        "[Params] Param2 (line " + std::to_string(param2) + ")"}));
    EXPECT_EQ(Summary(), "0 error(s), 2 warning(s)");

    // A new parameter is in no file yet: its findings name no line, and the lines of the others
    // say they are those of the file saved.
    Section* params = frame->GetDocument()->FindSectionByName("Params");
    ASSERT_TRUE(params);
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*params));
    app.OnCommand(CommandId::AddEntry);
    ASSERT_TRUE(frame->GetDocument()->IsModified());
    app.OnCommand(CommandId::ToolsCheck);
    std::vector<std::string> oldOnes;
    int newOnes = 0;
    for (const std::string& place : Shown(list, 1)) {
        if (place.rfind("[Params] Param3", 0) == 0) {
            EXPECT_EQ(place, "[Params] Param3");
            ++newOnes;
        } else {
            oldOnes.push_back(place);
        }
    }
    EXPECT_GT(newOnes, 0);
    EXPECT_EQ(oldOnes, (std::vector<std::string>{"[Params] Param1 (line " + std::to_string(param1) + " as saved)",
                                                 "[Params] Param2 (line " + std::to_string(param2) + " as saved)"}));
    EXPECT_NE(Summary().find("changed since saved"), std::string::npos) << Summary();

    // Undone to the file saved: the lines hold again, without a word.
    app.OnCommand(CommandId::EditUndo);
    ASSERT_FALSE(frame->GetDocument()->IsModified());
    app.OnCommand(CommandId::ToolsCheck);
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[Params] Param1 (line " + std::to_string(param1) + ")",
                                                        "[Params] Param2 (line " + std::to_string(param2) + ")"}));
}

// An item taken out and put back by the history, with no save or load in between, is where it
// was in the file: after the act and its undo (and a redo and an undo again) the check names
// the lines it named after the load, and every item holds what it held.
TEST_F(ProblemsListTest, AnUndoneRemovalGivesBackTheLinesOfTheFile)
{
    // Param1's translation goes with [Params] or with Param1, in one step with them.
    const std::string text = std::string(kMixedFindings) +
                             "[Internationalization]\r\n"
                             "        Param1 = {1, {\"eng\", 0xD0, 4, \"x\"}}, {1, {\"eng\", 0xD0, 4, \"x\"}}, "
                             "{1, {\"eng\", 0xD0, 4, \"x\"}};\r\n";  // 21
    ShowMainWindow();
    // What the tree, its selection and the Replace bar do to the document shown.
    struct Act {
        const char* name;
        std::function<void(CChildFrame&)> run;
    };
    auto deleteItem = [this](CChildFrame& frame, const EDSItem& item) {
        frame.GetTreePane()->setCurrentItem(CBrowseView::NodeOf(item));
        // Yes to each question of the deletion (its translation goes too).
        for (int i = 0; i < 3; ++i)
            script.Then([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr)
                    yes->click();
                else
                    ModalScript::AnswerAsUsual(modal);
            });
        app.OnCommand(CommandId::DeleteItem);
    };
    const Act acts[] = {
        {"Delete Section",
         [&](CChildFrame& frame) { deleteItem(frame, *frame.GetDocument()->FindSectionByName("Params")); }},
        {"Delete Entry",
         [&](CChildFrame& frame) {
             deleteItem(frame, *frame.GetDocument()->FindSectionByName("Params")->FindEntryByKeyword("Param1"));
         }},
        {"Replace All",
         [&](CChildFrame& frame) {
             app.OnCommand(CommandId::EditReplace);
             auto* bar = frame.findChild<FindBar*>();
             ASSERT_TRUE(bar);
             bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(0);
             bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("Speed"));
             bar->findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId))->setText(QStringLiteral("Fast"));
             EXPECT_GT(bar->ReplaceAll(), 0);
         }},
    };
    int file = 0;
    for (const Act& act : acts) {
        SCOPED_TRACE(act.name);
        CChildFrame* frame = Open(Write(("undone" + std::to_string(++file) + ".eds").c_str(), text.c_str()));
        ASSERT_TRUE(frame);
        CTARNODoc& doc = *frame->GetDocument();
        app.OnCommand(CommandId::ToolsCheck);
        QTreeWidget* list = List();
        ASSERT_TRUE(list);
        const std::vector<std::string> loaded = Shown(list, 1);
        ASSERT_EQ(loaded, (std::vector<std::string>{"[Params] Param1 (line 18)", "[File] (line 1)", "[File] (line 1)",
                                                    "[Params] Param2 (line 19)"}));
        // Every item as loaded: its line and its own state.
        struct Held {
            EDSItem* item;
            uint32_t line;
            std::unique_ptr<ItemState> state;
        };
        std::vector<Held> held;
        for (const auto& section : doc.m_sections) {
            held.push_back({section.get(), section->m_nLine, section->SaveState()});
            for (int i = 0; Entry* entry = section->GetEntry(i); ++i)
                held.push_back({entry, entry->m_nLine, entry->SaveState()});
        }
        const std::string bytes = doc.BuildSaveBytes();

        act.run(*frame);
        ASSERT_TRUE(doc.IsModified());
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "undone" : "redone and undone");
            if (round == 1)
                app.OnCommand(CommandId::EditRedo);
            ASSERT_TRUE(doc.IsModified());
            app.OnCommand(CommandId::EditUndo);
            ASSERT_FALSE(doc.IsModified());
            app.OnCommand(CommandId::ToolsCheck);
            EXPECT_EQ(Shown(list, 1), loaded);
            EXPECT_EQ(doc.BuildSaveBytes(), bytes);
            std::vector<std::pair<EDSItem*, uint32_t>> lines, linesNow;
            for (const Held& item : held) {
                lines.emplace_back(item.item, item.line);
                linesNow.emplace_back(item.item, item.item->m_nLine);
                EXPECT_TRUE(item.item->SaveState()->Equals(*item.state)) << item.line;
            }
            EXPECT_EQ(linesNow, lines);
        }
        app.OnCommand(CommandId::FileClose);
    }
}

// A save while the item was out wrote a file without it: put back, it names no line until the
// next save writes it.
TEST_F(ProblemsListTest, AnItemPutBackAfterASaveWithoutItHasNoLine)
{
    ShowMainWindow();
    const std::string path = Write("saved.eds", kWarningsOnly);
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    CTARNODoc& doc = *frame->GetDocument();
    frame->GetTreePane()->setCurrentItem(
        CBrowseView::NodeOf(*doc.FindSectionByName("Params")->FindEntryByKeyword("Param1")));
    script.ThenBox(QMessageBox::Yes);
    app.OnCommand(CommandId::DeleteItem);
    ASSERT_EQ(doc.FindSectionByName("Params")->FindEntryByKeyword("Param1"), nullptr);
    script.ThenClick(CErrorDlg::kContinueId);
    app.OnCommand(CommandId::FileSave);
    ASSERT_FALSE(doc.IsModified());
    const int param2 = LineOf(ReadBytes(path), "Param2 =");
    ASSERT_GT(param2, 0);

    app.OnCommand(CommandId::EditUndo);
    app.OnCommand(CommandId::ToolsCheck);
    QTreeWidget* list = List();
    ASSERT_TRUE(list);
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[Params] Param1",
                                                        "[Params] Param2 (line " + std::to_string(param2) + " as saved)"}));
}

// A document whose check takes too long to run after every change (here any document, the
// bound lowered) keeps the findings of its last check: the list says how many changes ago that
// check ran, until Check brings it up to date.
TEST_F(ProblemsListTest, WhenTheCheckCannotFollowTheChangesTheListSaysHowOldItsFindingsAre)
{
    ShowMainWindow();
    documents.m_quickCheck = std::chrono::nanoseconds(0);
    CChildFrame* frame = Open(Write("lines.eds", kWarningsOnly));
    ASSERT_TRUE(frame);
    CTARNODoc* doc = frame->GetDocument();
    app.OnCommand(CommandId::ViewProblems);
    EXPECT_EQ(Summary(), "0 error(s), 2 warning(s)");

    Section* file = doc->FindSectionByName("File");
    ASSERT_TRUE(file);
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*file));
    FormDriver::Type(frame->GetRightPane(), FileForm::kDescTextId, "Edited");
    frame->CommitForm();
    ASSERT_TRUE(doc->IsModified());
    EXPECT_FALSE(documents.RecheckWaiting());
    EXPECT_EQ(Summary(), "0 error(s), 2 warning(s) - changed since saved: lines are those of the saved file"
                         " - found before the last change: Check (F7) checks it");
    EXPECT_EQ(List()->topLevelItemCount(), 2);

    // An undo is a change the check has not seen either; Check sees them all.
    app.OnCommand(CommandId::EditUndo);
    ASSERT_FALSE(doc->IsModified());
    EXPECT_EQ(Summary(), "0 error(s), 2 warning(s) - found before the last 2 changes: Check (F7) checks them");
    app.OnCommand(CommandId::ToolsCheck);
    EXPECT_EQ(Summary(), "0 error(s), 2 warning(s)");
}

// In a document too large to be checked whole after every edit (here any, the bound lowered),
// the items each edit touched are checked after its pause: their rows follow the edits, the
// rows of the other items stay, and the list says when the whole check last ran.
TEST_F(ProblemsListTest, TheItemsAnEditTouchedAreCheckedWhenTheWholeCheckIsTooSlow)
{
    ShowMainWindow();
    documents.m_quickCheck = std::chrono::nanoseconds(0);
    CChildFrame* frame = Open(Write("mixed.eds", kMixedFindings));
    ASSERT_TRUE(frame);
    CTARNODoc* doc = frame->GetDocument();
    app.OnCommand(CommandId::ViewProblems);
    QTreeWidget* list = List();
    ASSERT_TRUE(list);
    const std::vector<std::string> atLoad{"[Params] Param1 (line 18)", "[File] (line 1)", "[File] (line 1)",
                                          "[Params] Param2 (line 19)"};
    ASSERT_EQ(Shown(list, 1), atLoad);
    Section* params = doc->FindSectionByName("Params");
    ASSERT_TRUE(params);
    auto setMaximum = [&](const char* param, const char* value) {
        frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*params->FindEntryByKeyword(param)));
        FormDriver::Type(frame->GetRightPane(), ParamEntryForm::kMaximumId, value);
        frame->CommitForm();
        EXPECT_FALSE(documents.RecheckWaiting());
        EXPECT_TRUE(documents.RecheckNow());
    };
    const std::string note = " - changed since saved: lines are those of the saved file - changed items checked;"
                             " findings of other items as of the last full check, ";

    // Param1 mended: its error goes, the warnings of [File] and Param2 stay.
    setMaximum("Param1", "10");
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[File] (line 1 as saved)", "[File] (line 1 as saved)",
                                                        "[Params] Param2 (line 19 as saved)"}));
    EXPECT_EQ(Summary(), "0 error(s), 3 warning(s)" + note + "1 change ago: Check (F7) checks them all");

    // An error made in Param2: its row comes, beside its warning.
    setMaximum("Param2", "70000");
    EXPECT_EQ(Shown(list, 0), (std::vector<std::string>{"E109", "W203", "W203", "W204"}));
    EXPECT_EQ(Shown(list, 2)[0], "[Params] - Param2 - Maximum Value: Field value is out of range (0-65535).");
    EXPECT_EQ(Summary(), "1 error(s), 3 warning(s)" + note + "2 changes ago: Check (F7) checks them all");

    // Undone twice: the rows of the file as it was loaded, each once.
    for (int i = 0; i < 2; ++i) {
        app.OnCommand(CommandId::EditUndo);
        EXPECT_TRUE(documents.RecheckNow());
    }
    EXPECT_EQ(Shown(list, 1), atLoad);
    EXPECT_EQ(Summary(), "1 error(s), 3 warning(s) - changed items checked; findings of other items as of the last"
                         " full check, 4 changes ago: Check (F7) checks them all");

    // [Params] deleted: its rows go; undone, they come back.
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*params));
    script.ThenBox(QMessageBox::Yes);
    app.OnCommand(CommandId::DeleteItem);
    ASSERT_EQ(doc->FindSectionByName("Params"), nullptr);
    EXPECT_TRUE(documents.RecheckNow());
    EXPECT_EQ(Shown(list, 1), (std::vector<std::string>{"[File] (line 1 as saved)", "[File] (line 1 as saved)"}));
    app.OnCommand(CommandId::EditUndo);
    EXPECT_TRUE(documents.RecheckNow());
    // The entries put back by the undo are where the file has them.
    EXPECT_EQ(Shown(list, 1), atLoad);

    // Check brings every finding up to date, and the note goes.
    app.OnCommand(CommandId::ToolsCheck);
    EXPECT_EQ(Shown(list, 1), atLoad);
    EXPECT_EQ(Summary(), "1 error(s), 3 warning(s)");
}

TEST_F(ProblemsListTest, AReportOfTheStatusBarGoesWhenTheDocumentChanges)
{
    ShowMainWindow();
    CChildFrame* frame = Open(Write("mixed.eds", kMixedFindings));
    ASSERT_TRUE(frame);

    // A check's counts go with the next edit, and with an undo.
    app.OnCommand(CommandId::ToolsCheck);
    EXPECT_EQ(Status(), "Check Complete: 1 error(s), 3 warning(s)");
    Section* file = frame->GetDocument()->FindSectionByName("File");
    ASSERT_TRUE(file);
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*file));
    FormDriver::Type(frame->GetRightPane(), FileForm::kDescTextId, "Edited");
    frame->CommitForm();
    ASSERT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(Status().rfind("Check Complete", 0), std::string::npos) << Status();
    app.OnCommand(CommandId::ToolsCheck);
    EXPECT_EQ(Status().rfind("Check Complete", 0), 0u);
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Status().rfind("Check Complete", 0), std::string::npos) << Status();

    // A replace's count goes when the replace is undone.
    app.OnCommand(CommandId::EditReplace);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(2);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("Vendor"));
    bar->findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId))->setText(QStringLiteral("Maker"));
    EXPECT_EQ(bar->ReplaceAll(), 1);
    EXPECT_EQ(Status(), "Replaced 1 value.");
    app.OnCommand(CommandId::EditUndo);
    EXPECT_NE(Status(), "Replaced 1 value.");
}

}  // namespace
