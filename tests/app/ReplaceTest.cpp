// Replace and Replace All in the find bar: values are typed into their forms, so a value a form
// does not take stays and is reported; the rest of the file is written as before; Replace All is
// one step of the history. And the Problems list that follows the edits of a small document.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "app/FindBar.h"
#include "app/FindResultsPanel.h"
#include "app/ProblemsPanel.h"
#include "app/GoToPlace.h"
#include "app/ReplaceInForm.h"
#include "compare/DocumentSearch.h"
#include "compare/EntryFields.h"
#include "compare/WrittenRows.h"
#include "model/TextUtil.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/ethernetip/ui/ENetQCTEntryForm.h"
#include "support/EdsFixtures.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>
#include <map>
#include <set>
#include <tuple>
#include <vector>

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

// One field of the file as a save writes it: its section, its entry's keyword, its position (from
// 1) and its text.
struct WrittenField {
    std::string section;
    std::string keyword;
    int index = 0;
    std::string text;
};

std::vector<WrittenField> WrittenFields(CTARNODoc& doc)
{
    std::vector<WrittenField> fields;
    WrittenRows written;
    if (!written.Read(doc))
        return fields;
    const EDSRows& rows = written.Rows();
    ForEachEntry(rows, [&](const WrittenEntry& entry) {
        for (size_t k = 0; k < entry.fields.size(); ++k)
            fields.push_back({std::string(entry.section), std::string(entry.keyword), static_cast<int>(k) + 1,
                              std::string(rows.Text(entry.fields[k].text))});
    });
    return fields;
}

// The text of a box changed so that the box takes it: a number one higher (hexadecimal stays
// so), else a letter more.
QString Varied(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9A-Fa-f]+)$"));
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (text.isEmpty())
        return QStringLiteral("1");
    if (const auto match = hex.match(text); match.hasMatch()) {
        const qulonglong value = match.captured(1).toULongLong(nullptr, 16);
        return QStringLiteral("0x") +
               QStringLiteral("%1").arg(value + 1, static_cast<int>(match.captured(1).size()), 16, QLatin1Char('0')).toUpper();
    }
    if (number.match(text).hasMatch())
        return QString::number(text.toULongLong() + 1);
    return text + QStringLiteral("W");
}

// The text boxes of form the user can type into: edits of one line (an editable list's among
// them) and of several lines, shown and enabled.
std::vector<QPointer<QWidget>> TextBoxes(QWidget& form)
{
    std::vector<QPointer<QWidget>> boxes;
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&form) || !child->isEnabled())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(child); edit && !edit->isReadOnly()) {
            if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                continue;
            auto* list = qobject_cast<QComboBox*>(edit->parentWidget());
            boxes.emplace_back(list ? static_cast<QWidget*>(list) : edit);
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(child); lines && !lines->isReadOnly()) {
            boxes.emplace_back(lines);
        }
    }
    return boxes;
}

// The label of the grid row that holds control, as the row shows it.
std::string RowLabel(QWidget& form, QWidget* control)
{
    for (QGridLayout* grid : form.findChildren<QGridLayout*>()) {
        const int at = grid->indexOf(control);
        if (at < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        for (int left = column - 1; left >= 0; --left)
            if (QLayoutItem* cell = grid->itemAtPosition(row, left); cell && cell->widget()) {
                if (auto* label = qobject_cast<QLabel*>(cell->widget()))
                    return FromUi(label->text());
                if (auto* button = qobject_cast<QAbstractButton*>(cell->widget()))
                    return FromUi(button->text());
            }
    }
    return "?";
}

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
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 2 values. 1 refused: see Find Results.");
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), bar->ReplaceSummary());
    ASSERT_EQ(history.Count(), steps + 1);
    EXPECT_EQ(history.UndoLabel(), "Replace All");

    // The comments after a value keep their column.
    std::string expected = Replaced(before, "\"Output Size\", ", "\"Output SizeX\",");
    expected = Replaced(expected, "\"Input Size\", ", "\"Input SizeX\",");
    const std::string after = Saved(*frame);
    EXPECT_EQ(after, expected);

    // The window shows the parameter of the last value replaced, in the tree and its form.
    EDSItem* last = frame->GetFormItem();
    ASSERT_TRUE(last && !last->IsSection());
    auto shows = [&](const char* name) {
        EXPECT_EQ(frame->GetFormItem(), last);
        EXPECT_EQ(frame->GetSelectedItem(), last);
        auto* box = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(ParamEntryForm::kNameId));
        ASSERT_TRUE(box);
        EXPECT_EQ(FromUi(box->text()), name);
    };
    shows("Input SizeX");

    // One Undo gives the file back as it was, one Redo the replaced values again; both show
    // that parameter as they leave it.
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), before);
    shows("Input Size");
    app.OnCommand(CommandId::EditRedo);
    EXPECT_EQ(Saved(*frame), after);
    shows("Input SizeX");
}

// Replace All writes the values whose form need not be shown for them without showing it: the
// same file, refusals, step and form shown after as typing every value into its form gives.
TEST_F(ReplaceTest, ReplaceAllWithoutTheFormsGivesWhatTypingIntoEachFormGives)
{
    ShowMainWindow();
    struct Outcome {
        int replaced = 0;
        std::string summary;
        std::vector<std::string> refusals;
        std::string bytes;
        std::string undoLabel;
        int steps = 0;
        EDSItem* shown = nullptr;
        // Every label of the document's tree, as the user reads them.
        std::vector<std::string> tree;
    };
    struct Case {
        const char* what;
        const char* find;
        const char* replacement;
        int places;  // the index of the places box: 0 everywhere, 2 values
        bool unshown;  // some value is written without its form
    };
    struct File {
        std::string path;
        std::vector<Case> cases;
    } const files[] = {{DataFile("guide-valve.eds"), {
        {"help strings", "the ", "THE ", 2, true},
        // Another field of the item gone to before: typed into the form shown.
        {"names and help strings", "[Vv]alve", "Gate", 2, true},
        // A parameter's name is its translation's too.
        {"parameter names with translations", "Supply pressure|Fault mode", "Fault", 2, true},
        {"zeros: digits typed into boxes of every kind", "^0$", "7", 2, false},
        {"a field of digits refuses a letter", "^2$", "2X", 2, false},
        {"units emptied", "cycles|kPa|ms", "", 2, true},
        {"quotes typed into strings", "cycles|kPa|ms", "\"$&\"", 2, true},
        {"a comment before values", "supply|valves", "SUPPLY", 0, true},
        {"a marked field is not replaced", "Module", "10", 2, false},
    }}, {DataFile("intl-families.eds"), {
        {"assembly names with translations", "\"(Input|Output)\"", "\"Data\"", 2, true},
    }}, {CorpusFile("SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_AB_Rev1_6.eds"), {
        {"group names", "IOL Port", "IO-Link Port", 2, true},
    }}};
    for (const File& file : files) {
        CChildFrame* frame = Open(file.path);
        ASSERT_TRUE(frame);
        FindBar* bar = OpenReplace(*frame);
        ASSERT_TRUE(bar);
        EditHistory& history = frame->GetDocument()->History();
        const std::string original = Saved(*frame);
        for (const Case& c : file.cases) {
            SCOPED_TRACE(c.what);
            Set(*bar, c.find, c.replacement, true);
            bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(c.places);
            auto replaceAll = [&](bool formByForm) {
                bar->SetReplaceFormByForm(formByForm);
                Outcome outcome;
                outcome.replaced = bar->ReplaceAll();
                outcome.summary = bar->ReplaceSummary();
                for (const FindBar::Refusal& refusal : bar->Refusals())
                    outcome.refusals.push_back(fmt::format("{} {} {}: {}", refusal.hit.place.keyword,
                                                           refusal.hit.place.field, refusal.hit.place.name,
                                                           refusal.reason));
                outcome.bytes = Saved(*frame);
                outcome.undoLabel = history.UndoLabel();
                outcome.steps = history.Count();
                outcome.shown = frame->GetFormItem();
                for (QTreeWidgetItemIterator it(frame->GetTreePane()); *it; ++it)
                    outcome.tree.push_back(FromUi((*it)->text(0)));
                if (outcome.replaced > 0)
                    app.OnCommand(CommandId::EditUndo);
                EXPECT_EQ(Saved(*frame), original);
                return outcome;
            };
            const Outcome oneByOne = replaceAll(true);
            EXPECT_EQ(bar->ReplacedUnshown(), 0);
            const Outcome onePass = replaceAll(false);
            EXPECT_EQ(bar->ReplacedUnshown() > 0, c.unshown);
            EXPECT_EQ(onePass.replaced, oneByOne.replaced);
            EXPECT_EQ(onePass.summary, oneByOne.summary);
            EXPECT_EQ(onePass.refusals, oneByOne.refusals);
            EXPECT_EQ(onePass.bytes, oneByOne.bytes);
            EXPECT_EQ(onePass.undoLabel, oneByOne.undoLabel);
            EXPECT_EQ(onePass.steps, oneByOne.steps);
            EXPECT_EQ(onePass.shown, oneByOne.shown);
            EXPECT_EQ(onePass.tree, oneByOne.tree);
            if (c.unshown) {
                EXPECT_NE(onePass.bytes, original);
            }
        }
    }
}

// The status bar tells the counts in a few words; the Find Results list gives every value left
// with the reason of its form, and goes to it.
TEST_F(ReplaceTest, ReplaceAllListsWhatItLeftWithTheReasonsInTheFindResults)
{
    ShowMainWindow();
    CChildFrame* frame = Open(DataFile("guide-valve.eds"));
    ASSERT_TRUE(frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    // The fields of digits take no letter, a data size that its type fixes takes nothing; the
    // rest take the text.
    Set(*bar, "^2$", "$&X", true);
    EXPECT_EQ(bar->ReplaceAll(), 3);
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "Replaced 3 values. 15 refused: see Find Results.");
    FindResultsPanel* panel = documents.GetFindResults(false);
    ASSERT_TRUE(panel && panel->isVisible());
    auto* list = panel->findChild<QTreeWidget*>(QString::number(FindResultsPanel::kListId));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isColumnHidden(FindResultsPanel::kReplaceColumn));
    std::map<std::string, QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if ((*it)->parent())
            rows[FromUi((*it)->text(FindResultsPanel::kPlaceColumn))] = *it;
    EXPECT_EQ(rows.size(), 15u);
    const std::pair<const char*, const char*> reasons[] = {
        {"[Device], MajRev, Major Revision", "Not replaced: The field does not take \"2X\"."},
        {"[Params], Param1, Data Size (in bytes)", "Not replaced: The field can not be edited."},
        {"[Params], Enum2, value 3",
         "Not replaced: The value is edited in a list of its form, not in a field of its own."},
    };
    for (const auto& [place, reason] : reasons) {
        ASSERT_TRUE(rows.count(place)) << place;
        EXPECT_EQ(FromUi(rows[place]->text(FindResultsPanel::kReplaceColumn)), reason);
        EXPECT_EQ(FromUi(rows[place]->toolTip(FindResultsPanel::kReplaceColumn)), reason);
    }
    // A double-click goes to the value left, in its form.
    emit list->itemDoubleClicked(rows["[Device], MajRev, Major Revision"], 0);
    EXPECT_EQ(frame->GetFormClass(), "DeviceForm");
    ASSERT_TRUE(frame->GetFormPane());
    EXPECT_EQ(frame->window()->focusWidget(), frame->GetFormPane()->FieldControl("Major Revision"));

    // A Find All after lists hits without the reasons of the Replace All before.
    app.OnCommand(CommandId::EditFindAll);
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        EXPECT_EQ((*it)->text(FindResultsPanel::kReplaceColumn), QString());
}

// The hits the bar counts after Replace All (found again only in the sections it changed) and
// after its undo and redo (those of a state found before) are the hits a search of the whole
// document finds.
TEST_F(ReplaceTest, TheHitsAfterReplaceAllItsUndoAndRedoAreThoseOfTheWholeDocument)
{
    ShowMainWindow();
    auto texts = [](const SearchResult& result) {
        std::vector<std::string> out;
        for (const SearchHit& hit : result.hits)
            out.push_back(fmt::format("{} {} {}: {}@{}+{}", HitPlaceText(hit), static_cast<int>(hit.part),
                                      hit.commentAfter, hit.text, hit.start, hit.length));
        return out;
    };
    struct Case {
        const char* what;
        const char* find;
        const char* replacement;
        int places;  // the index of the places box: 0 everywhere, 2 values, 3 comments
    };
    const Case cases[] = {
        {"the replacement holds the text again", "Valve", "Valve Valve", 0},
        {"hits left in names and refused values", "[0-9]+", "$&1", 2},
        {"comments", "valve", "VALVE", 3},
        {"everything replaced", "cycles", "turns", 0},
    };
    for (const char* file : {"guide-valve.eds", "SerafinTech__node-st-eds-parse__IND131_ETHIP.eds"}) {
        const std::string path = std::string(file).starts_with("guide") ? DataFile(file) : CorpusFile(file);
        CChildFrame* frame = Open(path);
        ASSERT_TRUE(frame);
        CTARNODoc& doc = *frame->GetDocument();
        FindBar* bar = OpenReplace(*frame);
        ASSERT_TRUE(bar);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.what);
            Set(*bar, c.find, c.replacement, true);
            bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(c.places);
            bar->Search();
            const std::vector<std::string> before = texts(bar->Result());
            if (bar->ReplaceAll() == 0)
                continue;
            const std::vector<std::string> after = texts(bar->Result());
            EXPECT_EQ(after, texts(SearchDocument(doc, bar->Options())));
            EXPECT_NE(after, before);
            app.OnCommand(CommandId::EditUndo);
            bar->Search();
            EXPECT_EQ(texts(bar->Result()), before);
            EXPECT_EQ(texts(SearchDocument(doc, bar->Options())), before);
            app.OnCommand(CommandId::EditRedo);
            bar->Search();
            EXPECT_EQ(texts(bar->Result()), after);
            app.OnCommand(CommandId::EditUndo);
        }
    }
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

// Every mnemonic of the find bar (its replace line shown) is a letter the menu bar does not use,
// so that Alt and the letter reach the bar's control wherever the focus is in the bar, and not a
// menu: a new menu or a new button of the bar that takes a menu's letter fails here.
TEST_F(ReplaceTest, TheFindBarsMnemonicsAreNoneOfTheMenuBarsAndReachTheirControls)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    // The keys go to the active window only.
    app.GetMainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.GetMainFrame()));
    std::map<QString, QString> menus;  // Alt+letter -> the menu's title
    for (QAction* menu : app.GetMainFrame()->menuBar()->actions())
        if (!menu->isSeparator())
            menus[QKeySequence::mnemonic(menu->text()).toString()] = menu->text();
    ASSERT_GE(menus.size(), 7u);

    std::map<QString, QString> mnemonics;  // Alt+letter -> the bar's text that underlines it
    auto take = [&](const QString& text) {
        const QString key = QKeySequence::mnemonic(text).toString();
        if (key.isEmpty())
            return;
        EXPECT_FALSE(menus.contains(key)) << key.toStdString() << " of \"" << text.toStdString()
                                          << "\" opens the menu " << menus[key].toStdString();
        EXPECT_TRUE(mnemonics.emplace(key, text).second) << key.toStdString() << " twice in the bar";
    };
    for (QLabel* label : bar->findChildren<QLabel*>())
        if (label->buddy())
            take(label->text());
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        take(button->text());
    EXPECT_GE(mnemonics.size(), 7u);

    // From the find text each box's letter ticks it and opens no menu; the label's letter brings
    // the keyboard back to the find text.
    auto* text = bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId));
    QLabel* textLabel = nullptr;
    for (QLabel* label : bar->findChildren<QLabel*>())
        if (label->buddy() == text)
            textLabel = label;
    ASSERT_TRUE(textLabel);
    for (int id : {FindBar::kMatchCaseId, FindBar::kWholeWordId, FindBar::kRegexId}) {
        auto* box = bar->findChild<QCheckBox*>(QString::number(id));
        ASSERT_TRUE(box);
        box->setChecked(false);
        text->setFocus();
        const QKeyCombination key = QKeySequence::mnemonic(box->text())[0];
        ASSERT_NE(key.key(), Qt::Key_unknown) << box->text().toStdString();
        QTest::keyClick(text, key.key(), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->isChecked(); }, 1000)) << box->text().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << box->text().toStdString();
        const QKeyCombination back = QKeySequence::mnemonic(textLabel->text())[0];
        QTest::keyClick(QApplication::focusWidget(), back.key(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), text) << box->text().toStdString();
    }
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
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), before);
    app.OnCommand(CommandId::EditRedo);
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
TEST_F(ReplaceTest, TheCountFollowsEveryChangeUndoAndRedo)
{
    ShowMainWindow();
    CChildFrame* frame = Open(DataFile("guide-valve.eds"));
    ASSERT_TRUE(frame);
    CTARNODoc* doc = frame->GetDocument();
    const std::string read = Saved(*frame);
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar && bar->isVisible());
    auto* count = bar->findChild<QLabel*>(QString::number(FindBar::kCountId));
    ASSERT_TRUE(count);
    auto* text = bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId));
    // What the count shows once the pause after a change is over.
    auto shown = [count](const char* expected) {
        // A count that never comes is told by the comparison that follows, with the text shown.
        (void)QTest::qWaitFor([&] { return count->text() == QLatin1String(expected); }, 3000);
        return count->text().toStdString();
    };
    // The names of Param5 and Assem101, and the help of Connection2.
    QTest::keyClicks(text, QStringLiteral("Valve status"));
    EXPECT_EQ(shown("3 hits"), "3 hits");
    app.OnCommand(CommandId::EditFindNext);
    app.OnCommand(CommandId::EditFindNext);
    EXPECT_EQ(count->text(), QStringLiteral("2 of 3"));

    // Param5's name changed: the hit gone to (Assem101's) stays the current one.
    Section* params = doc->FindSection(kSectionKindParams, 0);
    ASSERT_TRUE(params);
    Entry* param5 = params->FindEntryByKeyword("Param5");
    ASSERT_TRUE(param5);
    {
        // As its form stores a name typed: one step of the history.
        EditStep step(*doc, "Parameter Name");
        step.Touch(*param5);
        static_cast<ParamEntry*>(param5)->m_fields[PF_ParameterName] = "Valve state";
        ASSERT_TRUE(step.Commit());
    }
    const std::string retyped = Replaced(read, "\"Valve status\",\r\n                \"\",",
                                         "\"Valve state\",\r\n                \"\",");
    ASSERT_EQ(Saved(*frame), retyped);
    EXPECT_EQ(shown("1 of 2"), "1 of 2");

    // Undo brings the match back, Redo takes it again.
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), read);
    EXPECT_EQ(shown("2 of 3"), "2 of 3");
    app.OnCommand(CommandId::EditRedo);
    EXPECT_EQ(Saved(*frame), retyped);
    EXPECT_EQ(shown("1 of 2"), "1 of 2");

    // The only match gone and back: "No hits" never outlives the undo.
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Valve state"));
    EXPECT_EQ(shown("1 hit"), "1 hit");
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(shown("No hits"), "No hits");
    app.OnCommand(CommandId::EditRedo);
    EXPECT_EQ(shown("1 hit"), "1 hit");
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), read);
}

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
        if (oneLine) {
            EXPECT_LE(all->mapTo(bar, QPoint(all->width(), 0)).x(), places->mapTo(bar, QPoint(0, 0)).x()) << width;
        }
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


// Every field that a form shows in a text box of its own can be replaced there: the walk types
// into every text box of every form, sees which field of the saved file changed, and asks where
// Replace would type that field (the field's control, by the name the table of fields gives
// it): the very box, or for a field shown in a box per value (a member set) one of its boxes.
TEST_F(ReplaceTest, EveryFieldAFormShowsInATextBoxIsReplacedInThatBox)
{
    ShowMainWindow();
    int reached = 0;
    std::set<std::string> wrong;
    for (const char* file : {"every-entry.eds", "every-entry-variant.eds", "intl-families.eds", "object-classes.eds"}) {
        SCOPED_TRACE(file);
        CChildFrame* frame = Open(DataFile(file));
        ASSERT_TRUE(frame);
        CTARNODoc& doc = *frame->GetDocument();
        // Form class and control id -> the field the control edits, and the label of its row.
        std::map<std::pair<std::string, std::string>, FieldAddress> edits;
        std::map<std::pair<std::string, std::string>, std::string> labels;
        for (EDSItem* item : ItemsInTree(doc)) {
            frame->ShowItemForm(item, false);
            CGenericForm* form = frame->GetFormPane();
            if (!form)
                continue;
            std::vector<QPointer<QWidget>> boxes = TextBoxes(*form);
            for (size_t k = 0; k < boxes.size(); ++k) {
                QWidget* box = boxes[k];
                if (!box)
                    continue;
                const std::pair<std::string, std::string> key{std::string(frame->GetFormClass()),
                                                              box->objectName().toStdString()};
                const std::string bytes = doc.BuildSaveBytes();
                const std::vector<WrittenField> before = WrittenFields(doc);
                const size_t steps = doc.History().Index();
                auto* edit = qobject_cast<QLineEdit*>(box);
                if (auto* list = qobject_cast<QComboBox*>(box))
                    edit = list->lineEdit();
                if (edit) {
                    FormDriver::Type(edit, Varied(edit->text()));
                    emit edit->editingFinished();
                } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
                    FormDriver::Type(lines, lines->toPlainText() + QStringLiteral("W"));
                }
                frame->CommitForm();
                const std::vector<WrittenField> after = WrittenFields(doc);
                std::vector<size_t> changed;
                for (size_t i = 0; i < before.size() && before.size() == after.size(); ++i)
                    if (before[i].text != after[i].text)
                        changed.push_back(i);
                if (changed.size() == 1 && before[changed[0]].keyword == after[changed[0]].keyword) {
                    const WrittenField& field = before[changed[0]];
                    const std::string named(EntryFields::NameOf(EntryFields::FormOf(doc, field.section, field.keyword),
                                                                field.keyword, field.index));
                    edits.emplace(key, FieldAddress{field.section, field.keyword, field.index, named});
                    labels.emplace(key, RowLabel(*form, box));
                }
                while (doc.History().Index() > steps)
                    doc.History().Undo();
                ASSERT_EQ(doc.BuildSaveBytes(), bytes) << key.first << " " << key.second;
                // An undo may have shown the form anew.
                frame->ShowItemForm(item, false);
                if (frame->GetFormPane() != form) {
                    form = frame->GetFormPane();
                    ASSERT_TRUE(form);
                    boxes = TextBoxes(*form);
                }
            }
        }
        // Where Replace types each of those fields.
        for (const auto& [key, place] : edits) {
            ++reached;
            QWidget* control =
                GoToPlace(*frame, place, {}, false) == GoToResult::Field ? ControlOfPlace(*frame, place) : nullptr;
            bool same = control && std::string(frame->GetFormClass()) == key.first &&
                        control->objectName().toStdString() == key.second;
            if (control && !same && std::string(frame->GetFormClass()) == key.first)
                for (QWidget* value : ControlsOfPlace(*frame, EntryFields::ShownPlace(doc, place)))
                    same = same || value->objectName().toStdString() == key.second;
            if (!same) {
                const std::string form(EntryFields::FormOf(doc, place.section, place.keyword));
                const std::string keyword = form == EntryFields::FormOf(doc, place.section, "") ? place.keyword : "";
                wrong.insert(fmt::format("{{\"{}\", \"{}\", {}, \"{}\"}},  // [{}] {} ({}, control {})", form, keyword,
                                         place.field, labels[key], place.section, place.keyword,
                                         place.name.empty() ? "no name" : place.name, key.second));
            }
        }
    }
    EXPECT_GT(reached, 100);
    EXPECT_TRUE(wrong.empty()) << "fields shown in a text box that Replace does not reach there:\n"
                               << fmt::format("{}", fmt::join(wrong, "\n"));
}

// "New Group" in the names of two groups: each is typed into the Group Name box of its form.
TEST_F(ReplaceTest, AGroupNameIsReplacedInItsBox)
{
    ShowMainWindow();
    const std::string input = ReadBytes(TARNO_TEST_DATA_DIR "/guide-valve.eds") +
                              "[Groups]\n        Group1 = \"New Group\", 2, 1, 2;\n"
                              "        Group2 = \"New Group\", 1, 3;\n";
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("groups.eds")).toStdString();
    WriteBytes(path, input);
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    const std::string read = Saved(*frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);
    Set(*bar, "New Group", "Valves");
    EXPECT_EQ(bar->ReplaceAll(), 2);
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "Replaced 2 values.");
    EXPECT_EQ(Saved(*frame), ReplaceAll(read, "\"New Group\"", "\"Valves\""));
    Section* groups = frame->GetDocument()->FindSection(kSectionKindGroups, 0);
    ASSERT_TRUE(groups);
    Entry* group2 = groups->FindEntryByKeyword("Group2");
    ASSERT_TRUE(group2);
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*group2));
    EXPECT_EQ(FormDriver::Text(frame->GetRightPane(), GroupEntryForm::kNameId), "Valves");
    EXPECT_NE(FromUi(CBrowseView::NodeOf(*group2)->text(0)).find("Valves"), std::string::npos);

    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), read);
    EXPECT_EQ(FormDriver::Text(frame->GetRightPane(), GroupEntryForm::kNameId), "New Group");
}

// Replace All writes a value of an item that the form in front does not show by asking that form
// about the field: the asking leaves the form as the user sees it, with the row selected in its
// list and the list's scroll as they were, whether the value is written (a group's name) or left
// to the item's own form (a member, a row of the list).
TEST_F(ReplaceTest, ReplaceAllsAskingLeavesTheFormInFrontAsItStands)
{
    ShowMainWindow();
    std::string members;
    constexpr int kMembers = 40;
    for (int k = 0; k < kMembers; ++k)
        members += ", 1";
    const std::string input = ReadBytes(TARNO_TEST_DATA_DIR "/guide-valve.eds") + "[Groups]\n" +
                              fmt::format("        Group1 = \"Front\", {}{};\n", kMembers, members) +
                              fmt::format("        Group2 = \"Behind\", {}{};\n", kMembers, members);
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("groups.eds")).toStdString();
    WriteBytes(path, input);
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    Section* groups = frame->GetDocument()->FindSection(kSectionKindGroups, 0);
    ASSERT_TRUE(groups);
    Entry* group1 = groups->FindEntryByKeyword("Group1");
    ASSERT_TRUE(group1);
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*group1));
    ASSERT_EQ(frame->GetFormItem(), group1);
    CGenericForm* form = frame->GetFormPane();
    ASSERT_TRUE(form);
    auto* list = qobject_cast<QAbstractItemView*>(form->FieldControl("member 1"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->model()->rowCount(), kMembers);
    // The user's row, the list at its top: the rows asked for stand far below.
    list->setCurrentIndex(list->model()->index(1, 0));
    list->scrollToTop();
    QCoreApplication::processEvents();
    const auto seen = [&] {
        return std::tuple(frame->GetFormItem(), list->currentIndex().row(),
                          list->selectionModel()->selectedRows().size(), list->verticalScrollBar()->value());
    };
    const auto before = seen();
    ASSERT_EQ(std::get<1>(before), 1);

    // The name is written without the form; the member is left to Group2's form.
    const auto name = ReplaceInFieldUnshown(*frame, {"Groups", "Group2", 1, {}}, "\"Behind\"", "\"Aside\"");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->replaced);
    EXPECT_EQ(ReplaceInFieldUnshown(*frame, {"Groups", "Group2", 2 + kMembers - 2, {}}, "1", "2"), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen(), before);
}

// A value of a member set, a Quick Connect time and a size adder's value: each is found in the
// box of its form that shows it, replaced there as typed, and undone to the bytes read.
TEST_F(ReplaceTest, AMemberAQuickConnectTimeAndASizeAdderValueAreReplacedInTheirBoxes)
{
    ShowMainWindow();
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("members.eds")).toStdString();
    WriteBytes(path, Replaced(ReadBytes(DataFile("every-entry.eds")), "10,   $ behind ProxyParamSizeAdder3 field 2",
                              "4321,   $ behind ProxyParamSizeAdder3 field 2"));
    CChildFrame* frame = Open(path);
    ASSERT_TRUE(frame);
    const std::string read = Saved(*frame);
    FindBar* bar = OpenReplace(*frame);
    ASSERT_TRUE(bar);

    // The third member of the help strings: F3 goes to its box, Replace All types there.
    Set(*bar, "h3", "help3");
    bar->Search();
    bar->Step(1);
    ASSERT_EQ(frame->GetFormClass(), std::string("ConstructedParamEntryForm"));
    const int third = ConstructedParamEntryForm::kMemberIds[MS_Help][2];
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(third));
    EXPECT_EQ(bar->ReplaceAll(), 1);
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "Replaced 1 value.");
    EXPECT_EQ(Saved(*frame), Replaced(read, "{\"h1\",\"h2\",\"h3\",", "{\"h1\",\"h2\",\"help3\","));
    EXPECT_EQ(FormDriver::Text(frame->GetRightPane(), third), "help3");
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), read);
    EXPECT_EQ(FormDriver::Text(frame->GetRightPane(), third), "h3");

    // The maximum of ProxyParamSizeAdder3, a box of ProxyParam3's form.
    Set(*bar, "4321", "4322");
    EXPECT_EQ(bar->ReplaceAll(), 1);
    EXPECT_EQ(Saved(*frame), Replaced(read, "ProxyParamSizeAdder3 = 0,4321,;", "ProxyParamSizeAdder3 = 0,4322,;"));
    ASSERT_EQ(frame->GetFormClass(), std::string("ParamEntryForm"));
    EXPECT_EQ(FormDriver::Text(frame->GetRightPane(), ParamEntryForm::kSizeAdderMaximumId), "4322");
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), read);

    // The Ready for Connection Time of ENetQCT1.
    CChildFrame* classes = Open(DataFile("object-classes.eds"));
    ASSERT_TRUE(classes);
    const std::string classesRead = Saved(*classes);
    FindBar* classesBar = OpenReplace(*classes);
    ASSERT_TRUE(classesBar);
    Set(*classesBar, "350", "360");
    EXPECT_EQ(classesBar->ReplaceAll(), 1);
    // The file's CRC follows the change.
    const std::string replaced = Saved(*classes);
    EXPECT_NE(replaced.find("$ c109\r\n                360,"), std::string::npos);
    EXPECT_EQ(replaced.find("$ c109\r\n                350,"), std::string::npos);
    ASSERT_EQ(classes->GetFormClass(), std::string("ENetQCTEntryForm"));
    EXPECT_EQ(FormDriver::Text(classes->GetRightPane(), ENetQCTEntryForm::kReadyTimeId), "360");
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*classes), classesRead);
}

// The Find All list follows the document as the count does: a hit retyped away leaves the list,
// undo brings it back and redo takes it again, the row selected staying on its hit. A hit in a
// name says in the list why Replace leaves it.
TEST_F(ReplaceTest, TheFindAllListFollowsEveryChangeAndSaysWhyANameIsNotReplaced)
{
    ShowMainWindow();
    CChildFrame* frame = Open(DataFile("guide-valve.eds"));
    ASSERT_TRUE(frame);
    const std::string read = Saved(*frame);
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("Valve status"));
    app.OnCommand(CommandId::EditFindAll);
    FindResultsPanel* panel = documents.GetFindResults(false);
    ASSERT_TRUE(panel && panel->isVisible());
    auto* list = panel->findChild<QTreeWidget*>(QString::number(FindResultsPanel::kListId));
    ASSERT_TRUE(list);
    // The places of the hits as the list shows them, once the pause after a change is over.
    auto rows = [list] {
        std::vector<std::string> places;
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            if ((*it)->parent())
                places.push_back(FromUi((*it)->text(FindResultsPanel::kPlaceColumn)));
        return places;
    };
    auto settled = [&](size_t count) {
        (void)QTest::qWaitFor([&] { return rows().size() == count; }, 3000);
        return rows();
    };
    const std::vector<std::string> three = rows();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], "[Params], Param5, Parameter Name");
    // The assembly's hit selected; Param5's name retyped in its form.
    QTreeWidgetItem* assembly = nullptr;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if ((*it)->text(0).contains(QStringLiteral("Assem101")))
            assembly = *it;
    ASSERT_TRUE(assembly);
    list->setCurrentItem(assembly);
    const QString assemblyPlace = assembly->text(0);
    Section* params = frame->GetDocument()->FindSection(kSectionKindParams, 0);
    ASSERT_TRUE(params && params->FindEntryByKeyword("Param5"));
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*params->FindEntryByKeyword("Param5")));
    ASSERT_EQ(frame->GetFormClass(), "ParamEntryForm");
    auto* name = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(ParamEntryForm::kNameId));
    ASSERT_TRUE(name);
    FormDriver::Type(name, QStringLiteral("Valve state"));
    emit name->editingFinished();
    frame->CommitForm();
    ASSERT_NE(Saved(*frame), read);
    EXPECT_EQ(settled(2).size(), 2u);
    EXPECT_EQ(panel->findChild<QLabel*>()->text(), QStringLiteral("2 hit(s) of \"Valve status\""));
    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(0), assemblyPlace);

    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Saved(*frame), read);
    EXPECT_EQ(settled(3), three);
    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(0), assemblyPlace);
    app.OnCommand(CommandId::EditRedo);
    EXPECT_EQ(settled(2).size(), 2u);
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(settled(3), three);
    EXPECT_EQ(Saved(*frame), read);

    // Values only: no reasons to give, the column stays hidden.
    EXPECT_TRUE(list->isColumnHidden(FindResultsPanel::kReplaceColumn));
    // A keyword found: its row says why Replace leaves it, and Replace All does leave it.
    // "Names and keywords".
    bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(1);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("Assem101"));
    app.OnCommand(CommandId::EditFindAll);
    EXPECT_FALSE(list->isColumnHidden(FindResultsPanel::kReplaceColumn));
    QTreeWidgetItem* keyword = nullptr;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if ((*it)->parent() && (*it)->text(FindResultsPanel::kPlaceColumn) == QStringLiteral("[Assembly], Assem101"))
            keyword = *it;
    ASSERT_TRUE(keyword);
    EXPECT_EQ(FromUi(keyword->text(FindResultsPanel::kReplaceColumn)),
              FindResultsPanel::ReplaceRefusal(HitPart::Keyword));
    EXPECT_EQ(FromUi(keyword->text(FindResultsPanel::kReplaceColumn)),
              "Not replaced: a keyword changes only where a form renames or renumbers its entry, with its references.");
    app.OnCommand(CommandId::EditReplace);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId))->setText(QStringLiteral("Assem102"));
    EXPECT_EQ(bar->ReplaceAll(), 0);
    EXPECT_EQ(bar->ReplaceSummary(), "Replaced 0 values. 1 hit in names left as it is: see Find Results.");
    EXPECT_TRUE(Saved(*frame) == read);
}

TEST_F(ReplaceTest, FindAllListsWhatTheFormsHoldNowAndTheSameHitsWhileNothingChanged)
{
    ShowMainWindow();
    CChildFrame* frame = Open(DataFile("guide-valve.eds"));
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("Valve status"));
    bar->Search();
    auto* count = bar->findChild<QLabel*>(QString::number(FindBar::kCountId));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), QStringLiteral("3 hits"));
    auto summary = [&] {
        app.OnCommand(CommandId::EditFindAll);
        FindResultsPanel* panel = documents.GetFindResults(false);
        return panel && panel->isVisible() ? FromUi(panel->findChild<QLabel*>()->text()) : std::string();
    };
    // Twice with nothing changed in between, and once more with the button.
    EXPECT_EQ(summary(), "3 hit(s) of \"Valve status\"");
    EXPECT_EQ(summary(), "3 hit(s) of \"Valve status\"");
    bar->findChild<QAbstractButton*>(QString::number(FindBar::kFindAllId))->click();
    EXPECT_EQ(FromUi(documents.GetFindResults(false)->findChild<QLabel*>()->text()),
              "3 hit(s) of \"Valve status\"");

    // Param5's name typed and not yet finished: Find All lists what its form holds, key after key.
    Section* params = frame->GetDocument()->FindSection(kSectionKindParams, 0);
    ASSERT_TRUE(params && params->FindEntryByKeyword("Param5"));
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*params->FindEntryByKeyword("Param5")));
    auto* name = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(ParamEntryForm::kNameId));
    ASSERT_TRUE(name);
    FormDriver::Type(name, QStringLiteral("Valve state"));
    ASSERT_TRUE(frame->GetDocument()->History().HasPendingEdit());
    EXPECT_EQ(summary(), "2 hit(s) of \"Valve status\"");
    FormDriver::Type(name, QStringLiteral("Valve status"));
    EXPECT_EQ(summary(), "3 hit(s) of \"Valve status\"");
    FormDriver::Type(name, QStringLiteral("Valve stat"));
    EXPECT_EQ(summary(), "2 hit(s) of \"Valve status\"");
}

}  // namespace
