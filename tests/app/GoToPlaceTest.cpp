// Going to a place of a document from a hit of the search or a finding of the check: over every
// registered form, every field the table of fields names leads to the form's control of that
// field; the Problems list fills from Check, goes to a finding's field, and F8 walks the findings.

#include "app/AppFixture.h"

#include "app/CErrorDlg.h"
#include "ui/CGenericForm.h"
#include "app/CommandIds.h"
#include "app/FindBar.h"
#include "app/FindResultsPanel.h"
#include "ui/FormFactory.h"
#include "app/GoToPlace.h"
#include "app/ProblemsPanel.h"
#include "compare/DocumentSearch.h"
#include "compare/EntryFields.h"
#include "compare/WrittenRows.h"
#include "model/ErrorLogMessage.h"
#include "sections/dnet_io/ui/IOEntriesGroup.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "support/EdsFixtures.h"
#include "sections/ui/FormFamilies.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <iostream>
#include <map>
#include <set>

namespace {

class GoToPlaceTest : public AppFixture {
protected:
    // A copy of a file of the checker's fixtures (tests/data/check/files) in the test's folder.
    std::string CheckFile(const char* name) const
    {
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
        WriteBytes(path, ReadBytes(std::string(TARNO_TEST_DATA_DIR "/check/files/") + name));
        return path;
    }
    // Whether the focus of the window is in control (a control may hand it to a part of its own).
    static bool Focused(CChildFrame& frame, QWidget* control)
    {
        QWidget* focused = frame.window()->focusWidget();
        return control && focused && (focused == control || control->isAncestorOf(focused));
    }
};


TEST_F(GoToPlaceTest, EveryNamedFieldOfEveryFormLeadsToItsControl)
{
    ShowMainWindow();
    std::set<std::string> shownForms;
    // Form -> the positions of the fields it shows that the table of fields names not.
    std::map<std::string, std::set<int>> unnamed;
    // Form -> the fields shown in a control that the form's rules disabled for the entry.
    std::map<std::string, std::set<std::string>> disabled;
    int fieldsReached = 0;
    for (const char* file : {"every-entry.eds", "every-entry-variant.eds", "intl-families.eds", "object-classes.eds"}) {
        SCOPED_TRACE(file);
        CChildFrame* frame = Open(DataFile(file));
        ASSERT_TRUE(frame);
        CTARNODoc& doc = *frame->GetDocument();
        for (EDSItem* item : ItemsInTree(doc)) {
            frame->ShowItemForm(item, false);
            shownForms.insert(frame->GetFormClass());
        }
        WrittenRows written;
        ASSERT_TRUE(written.Read(doc));
        ForEachEntry(written.Rows(), [&](const WrittenEntry& entry) {
            const std::string name(entry.section);
            const std::string keyword(entry.keyword);
            const std::string form(EntryFields::FormOf(doc, name, keyword));
            const int count = static_cast<int>(entry.fields.size());
            for (int index = 1; index <= count; ++index) {
                const std::string field(EntryFields::NameOf(form, keyword, index));
                if (field.empty()) {
                    unnamed[form].insert(index);
                    continue;
                }
                const FieldAddress place{name, keyword, index, field};
                EXPECT_EQ(GoToPlace(*frame, place), GoToResult::Field) << name << ", " << keyword << ", " << field;
                EXPECT_EQ(frame->GetFormClass(), form) << name << ", " << keyword;
                CGenericForm* shown = frame->GetFormPane();
                ASSERT_TRUE(shown);
                QWidget* control = shown->FieldControl(field);
                // A control the form's rules disable for this entry (a Data Size that its
                // type decides, a Link Path of an entry not addressable) shows the field
                // but takes no focus.
                if (control && !control->isEnabled()) {
                    disabled[form].insert(field);
                    continue;
                }
                EXPECT_TRUE(Focused(*frame, control)) << name << ", " << keyword << ", " << field;
                ++fieldsReached;
            }
        });
    }
    {
        // No fixture has a numbered connection manager: a file with an empty one (beside the
        // port and the main section it needs) shows its form.
        const std::string path = QDir(dir.path()).filePath(QStringLiteral("numbered.eds")).toStdString();
        std::string text = ReadBytes(TARNO_TEST_DATA_DIR "/check/files/errors.eds");
        const size_t params = text.find("[Params]");
        ASSERT_NE(params, std::string::npos);
        text.insert(params, "[Port]\r\n        Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\r\n\r\n"
                            "[Connection Manager]\r\n\r\n[Connection Manager1]\r\n\r\n");
        WriteBytes(path, text);
        CChildFrame* frame = Open(path);
        ASSERT_TRUE(frame);
        for (EDSItem* item : ItemsInTree(*frame->GetDocument())) {
            frame->ShowItemForm(item, false);
            shownForms.insert(frame->GetFormClass());
        }
    }
    EXPECT_GT(fieldsReached, 50);
    std::set<std::string> missing;
    for (const std::string& form : StandardForms().Names())
        if (!shownForms.count(form))
            missing.insert(form);
    EXPECT_TRUE(missing.empty()) << "forms no fixture shows: " << testing::PrintToString(missing);
    // The fields the table does not name: a hit in one of them shows its item's form, and the
    // focus stays where the form puts it.
    for (const auto& [form, fields] : disabled) {
        std::cout << "[ fields shown in a disabled control ] " << form << ":";
        for (const std::string& field : fields)
            std::cout << " \"" << field << "\"";
        std::cout << "\n";
    }
    for (const auto& [form, fields] : unnamed) {
        std::cout << "[ fields a hit shows by item only ] " << form << ":";
        for (int index : fields)
            std::cout << " " << index;
        std::cout << "  (no row of the form is labelled for them)\n";
    }
}

// The fields the forms show as rows of their lists (an AssemN's "member 2: Member Size", an
// EnumN's "text 3", a RackN's "Product Code", the pairs of [Capacity], a port's vendor fields):
// over every fixture, a go-to to each leads to its control, with the keyboard there. The fields
// still shown by their item's form alone are listed.
TEST_F(GoToPlaceTest, EveryFieldNamedByItsPlaceInAListLeadsToItsControl)
{
    ShowMainWindow();
    // Left to the item's form: the reserved fields and the counts that no row shows, and the
    // keywords of an object class that dialogs of their own edit.
    const auto byItemOnly = [](std::string_view field) {
        static const std::set<std::string_view> kFields = {
            "Reserved", "Type Specific Field Count", "Object Name", "Object Class Code",
            "Maintain Existing Connection", "Associated Interface Objects"};
        return kFields.count(field) || field.starts_with("rule ");
    };
    int fieldsReached = 0;
    std::set<std::string> notReached;
    std::set<std::string> leftToTheItem;
    for (const char* file : {"every-entry.eds", "every-entry-variant.eds", "intl-families.eds", "object-classes.eds"}) {
        SCOPED_TRACE(file);
        CChildFrame* frame = Open(DataFile(file));
        ASSERT_TRUE(frame);
        CTARNODoc& doc = *frame->GetDocument();
        WrittenRows written;
        ASSERT_TRUE(written.Read(doc));
        ForEachEntry(written.Rows(), [&](const WrittenEntry& entry) {
            const std::string section(entry.section);
            const std::string keyword(entry.keyword);
            const std::string form(EntryFields::FormOf(doc, section, keyword));
            for (int index = 1; index <= static_cast<int>(entry.fields.size()); ++index) {
                const std::string field = EntryFields::FieldName(form, keyword, index);
                // An empty entry ("IANA_Port_Admin2 = ;") has no row in its list.
                if (field.empty() || !EntryFields::NameOf(form, keyword, index).empty() ||
                    (entry.fields.size() == 1 && entry.fields[0].text.length == 0))
                    continue;
                const std::string where = form + ": " + keyword + ", " + field;
                if (byItemOnly(field)) {
                    leftToTheItem.insert(where);
                    continue;
                }
                const FieldAddress place{section, keyword, index, {}};
                const GoToResult went = GoToPlace(*frame, place);
                QWidget* control = ControlOfPlace(*frame, place);
                // A list the form's rules disable for the entry shows the field, without focus.
                if (went == GoToResult::Field && control && (!control->isEnabled() || Focused(*frame, control)))
                    ++fieldsReached;
                else
                    notReached.insert(where);
            }
        });
    }
    EXPECT_GT(fieldsReached, 50);
    EXPECT_TRUE(notReached.empty()) << testing::PrintToString(notReached);
    for (const std::string& where : leftToTheItem)
        std::cout << "[ a field of a list shown by its item's form only ] " << where << "\n";
}

// The fields a section's form shows for keywords that are none of its entries: a translation of
// an enumeration leads to the row of its parameter's translation, a connection line of
// [IO_Info] to its control in the set of the line, a line of a selection block of
// [Variant_IO_Info] to the row of the first block that writes the line; each in view, with the
// keyboard there.
TEST_F(GoToPlaceTest, TranslatedEnumerationsAndConnectionLinesLeadToTheirRowsAndControls)
{
    ShowMainWindow();
    // The row of the list that has the keyboard, by its first column, and whether it is in view.
    const auto rowWithTheKeyboard = [](CChildFrame& frame) -> std::string {
        auto* list = qobject_cast<QAbstractItemView*>(frame.window()->focusWidget());
        if (!list || !list->currentIndex().isValid())
            return "(no row)";
        const QModelIndex index = list->currentIndex();
        std::string row = FromUi(index.sibling(index.row(), 0).data().toString());
        if (list->selectionModel()->selectedRows().size() != 1)
            row += " (not the one selected)";
        if (!list->viewport()->rect().contains(list->visualRect(index)))
            row += " (out of view)";
        return row;
    };
    // A copy of fixture with text inserted behind the line that begins with after.
    const auto withLines = [this](const char* fixture, std::string_view after, std::string_view text) {
        std::string bytes = ReadBytes(DataFile(fixture));
        const size_t at = bytes.find(after);
        EXPECT_NE(at, std::string::npos) << after;
        bytes.insert(bytes.find('\n', at) + 1, text);
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(fixture)).toStdString();
        WriteBytes(path, bytes);
        return path;
    };
    struct Case {
        const char* keyword;
        int field;
        const char* row;
    };
    const auto walk = [&](CChildFrame& frame, const char* section, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.keyword);
            EXPECT_EQ(GoToPlace(frame, {section, c.keyword, c.field, {}}), GoToResult::Field);
            QCoreApplication::processEvents();
            EXPECT_EQ(rowWithTheKeyboard(frame), c.row);
        }
    };

    CChildFrame* intl = Open(DataFile("intl-families.eds"));
    ASSERT_TRUE(intl);
    walk(*intl, "Internationalization", {{"Enum1", 2, "Param1"}, {"ProxyEnum2", 3, "ProxyParam2"}});
    EXPECT_EQ(intl->GetFormClass(), "InternationalizationSecForm");

    CChildFrame* variant = Open(withLines("every-entry-variant.eds", "behind EndSelection1 field 1",
                                          "        Selection2 = 2;\n        Default = 0x0001;\n"
                                          "        StrobeInfo = 0x0002, 0, 0;\n        PollInfo = 0x0001, 0, 0;\n"
                                          "        EndSelection2 = 2;\n"));
    ASSERT_TRUE(variant);
    walk(*variant, "Variant_IO_Info",
         {{"StrobeInfo", 1, "Selection2"}, {"PollInfo", 2, "Selection1"}, {"EndSelection2", 1, "Selection2"},
          {"Input1", 4, "Selection1"}, {"Default", 1, "Selection1"}});
    EXPECT_EQ(variant->GetFormClass(), "VariantIOInfoSecForm");
    // A line that both blocks write: each hit of a Find All leads to the row of the block it
    // stands in.
    SearchOptions options;
    options.text = "0x0001";
    std::vector<std::string> reached;
    for (const SearchHit& hit : SearchDocument(*variant->GetDocument(), options).hits) {
        if (hit.place.section != "Variant_IO_Info" || hit.part != HitPart::Value)
            continue;
        SCOPED_TRACE(HitPlaceText(hit));
        EXPECT_EQ(GoToPlace(*variant, hit.place, hit.Match()), GoToResult::Field);
        QCoreApplication::processEvents();
        reached.push_back(hit.place.keyword + " " + std::to_string(hit.place.occurrence) + ": " +
                          rowWithTheKeyboard(*variant));
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"Default 0: Selection1", "PollInfo 0: Selection1",
                                                 "Input1 0: Selection1", "Default 1: Selection2",
                                                 "PollInfo 1: Selection2"}));

    CChildFrame* io = Open(withLines("every-entry.eds", "behind Default field 1", "        CyclicInfoExa = 0x0008, 0, 0;\n"));
    ASSERT_TRUE(io);
    struct Line {
        const char* keyword;
        int field;
        const char* control;  // the class of the control with the keyboard
        bool exa;              // the set shown
    };
    for (const Line& line : {Line{"CyclicInfoExa", 2, "QComboBox", true}, Line{"PollInfo", 1, "QCheckBox", false},
                             Line{"CyclicInfoExa", 3, "QComboBox", true}}) {
        SCOPED_TRACE(line.keyword);
        EXPECT_EQ(GoToPlace(*io, {"IO_Info", line.keyword, line.field, {}}), GoToResult::Field);
        EXPECT_EQ(io->GetFormClass(), "IOInfoForm");
        QWidget* focused = io->window()->focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_STREQ(focused->metaObject()->className(), line.control);
        EXPECT_EQ(focused, ControlOfPlace(*io, {"IO_Info", line.keyword, line.field, {}}));
        auto* exa = io->GetFormPane()->findChild<QCheckBox*>(QString::number(IOEntriesGroup::kExaId));
        ASSERT_TRUE(exa);
        EXPECT_EQ(exa->isChecked(), line.exa);
        EXPECT_TRUE(focused->isEnabled());
    }
}

TEST_F(GoToPlaceTest, AHitSelectsItsMatchInTheFieldsEdit)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    SearchOptions options;
    options.text = "ee";
    SearchResult result = SearchDocument(*frame->GetDocument(), options);
    ASSERT_FALSE(result.hits.empty());
    const SearchHit& hit = result.hits.front();
    EXPECT_EQ(HitPlaceText(hit), "[Params], Param1, Parameter Name");
    EXPECT_EQ(GoToPlace(*frame, hit.place, hit.Match()), GoToResult::Field);
    auto* edit = qobject_cast<QLineEdit*>(frame->window()->focusWidget());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("ee"));
    EXPECT_EQ(edit->objectName(), QString::number(ParamEntryForm::kNameId));
}

// A value of a keyword section ([File], [Device]) is a row of the section's form: its hit
// selects the match in that row's box.
TEST_F(GoToPlaceTest, AHitInAKeywordSectionsValueSelectsItInItsRow)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    struct Case {
        const char* text;
        const char* value;
    };
    for (const Case& c : {Case{"10:00", "10:00:00"}, Case{"Errors", "Errors"}, Case{"02-2020", "01-02-2020"}}) {
        SCOPED_TRACE(c.text);
        SearchOptions options;
        options.text = c.text;
        SearchResult result = SearchDocument(*frame->GetDocument(), options);
        ASSERT_FALSE(result.hits.empty());
        const SearchHit& hit = result.hits.front();
        EXPECT_EQ(GoToPlace(*frame, hit.place, hit.Match()), GoToResult::Field) << HitPlaceText(hit);
        auto* edit = qobject_cast<QLineEdit*>(frame->window()->focusWidget());
        ASSERT_TRUE(edit) << HitPlaceText(hit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.value));
        EXPECT_EQ(edit->selectedText(), QString::fromLatin1(c.text));
    }
}

// Check (F7) writes no file: not into the folder the program was started from, not beside the
// EDS; its findings are in the Problems list alone.
TEST_F(GoToPlaceTest, CheckWritesNoLogFile)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    const QStringList beside = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QTemporaryDir started;
    ASSERT_TRUE(started.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    app.OnCommand(CommandId::ToolsCheck);
    QDir::setCurrent(previous);

    EXPECT_TRUE(QDir(started.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), beside);
    ProblemsPanel* panel = documents.GetProblemsPanel(false);
    ASSERT_TRUE(panel);
    auto* list = panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId));
    ASSERT_TRUE(list);
    EXPECT_GT(list->topLevelItemCount(), 0);
    EXPECT_EQ(app.GetMainFrame()->GetStatusText().rfind("Check Complete: ", 0), 0u);
}

TEST_F(GoToPlaceTest, ProblemsListGoesToTheFindingsAndF8WalksThem)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::ToolsCheck);
    ProblemsPanel* panel = documents.GetProblemsPanel(false);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    auto* list = panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId));
    ASSERT_TRUE(list);
    std::vector<std::string> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.push_back(FromUi(list->topLevelItem(i)->text(0) + QStringLiteral(" | ") + list->topLevelItem(i)->text(1)));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "E109 | [Params] Param1 (line 25)");
    EXPECT_EQ(rows[1], "E109 | [Params] Param2 (line 38)");
    EXPECT_EQ(app.GetMainFrame()->GetStatusText().rfind("Check Complete: ", 0), 0u);

    // "Maximum Value: Field value is out of range": the field's control gets the focus.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(frame->GetFormClass(), "ParamEntryForm");
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(ParamEntryForm::kMaximumId));

    app.OnCommand(CommandId::NextProblem);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(ParamEntryForm::kDefaultId));
    app.OnCommand(CommandId::PrevProblem);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    // Round the start to the last.
    app.OnCommand(CommandId::PrevProblem);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(list->topLevelItemCount() - 1));
}

TEST_F(GoToPlaceTest, ADoubleClickInTheErrorsDialogGoesToTheFinding)
{
    ShowMainWindow();
    bool shown = false;
    // The type of the file, asked first; then the errors of its load.
    script.Then([](QWidget* modal) { ModalScript::AnswerAsUsual(modal); });
    script.Then([&](QWidget* modal) {
        auto* list = modal->findChild<QTreeWidget*>(QString::number(CErrorDlg::kListId));
        ASSERT_TRUE(list);
        shown = true;
        // The second message: "[Params] - Param2 - Default Value is out of range."
        emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    });
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(shown);
    QTest::qWait(20);
    EXPECT_EQ(frame->GetFormClass(), "ParamEntryForm");
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(ParamEntryForm::kDefaultId));
}

TEST_F(GoToPlaceTest, AFindingAboutTheWholeFileHasNoPlace)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    // A section the file lacks is no item of the document: its finding is made outside of any.
    ErrorLogMessage missing;
    missing.m_nSeverity = ES_Error;
    missing.m_strText = "[Device Classification] - This required section is missing.";
    const FieldAddress place = PlaceOfFinding(*frame->GetDocument(), missing);
    EXPECT_TRUE(place.section.empty());
    EXPECT_EQ(GoToPlace(*frame, place), GoToResult::Nothing);
    // A finding of an item the document no longer holds leads nowhere either.
    EXPECT_EQ(GoToPlace(*frame, FieldAddress{"Gone", "", 0, {}}), GoToResult::Nothing);
}

TEST_F(GoToPlaceTest, FindBarCountsAndWalksTheHitsAndEscapeClosesIt)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    auto* text = bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId));
    auto* count = bar->findChild<QLabel*>(QString::number(FindBar::kCountId));
    ASSERT_TRUE(text && count);
    EXPECT_TRUE(Focused(*frame, text));
    // "Param" names both parameters (keywords) and their section, and the comment at the head
    // of the file ("... whose parameters break the rules"); the values hold none.
    text->setText(QStringLiteral("param"));
    bar->Search();
    EXPECT_EQ(count->text(), QStringLiteral("4 hits"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(count->text(), QStringLiteral("1 of 4"));
    EXPECT_EQ(frame->GetFormClass(), "FileForm");
    app.OnCommand(CommandId::EditFindNext);
    EXPECT_EQ(count->text(), QStringLiteral("2 of 4"));
    EXPECT_EQ(frame->GetFormClass(), "ParamSectionForm");
    app.OnCommand(CommandId::EditFindNext);
    EXPECT_EQ(count->text(), QStringLiteral("3 of 4"));
    EXPECT_EQ(frame->GetFormClass(), "ParamEntryForm");
    app.OnCommand(CommandId::EditFindPrev);
    app.OnCommand(CommandId::EditFindPrev);
    app.OnCommand(CommandId::EditFindPrev);
    EXPECT_EQ(count->text(), QStringLiteral("4 of 4"));
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(count->text(), QStringLiteral("3 of 4"));

    // A value: its control has the focus and the match selected.
    text->setText(QStringLiteral("Mode"));
    app.OnCommand(CommandId::EditFindNext);
    EXPECT_EQ(count->text(), QStringLiteral("1 of 1"));
    auto* edit = qobject_cast<QLineEdit*>(frame->window()->focusWidget());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->objectName(), QString::number(ParamEntryForm::kNameId));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Mode"));

    // A pattern that does not compile says so and finds nothing.
    bar->findChild<QCheckBox*>(QString::number(FindBar::kRegexId))->setChecked(true);
    text->setText(QStringLiteral("Mode("));
    bar->Search();
    EXPECT_TRUE(bar->Result().hits.empty());
    EXPECT_TRUE(count->text().startsWith(QStringLiteral("The regular expression \"Mode(\" is not valid")));

    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(GoToPlaceTest, EscapeInTheFindBarGivesTheKeyboardToTheFieldOfTheLastHit)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    // In an active window, as on the screen: a line edit drops its selection when it loses the
    // keyboard, and the bar hiding with the keyboard moves it on.
    app.GetMainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.GetMainFrame()));
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    auto* text = bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId));
    ASSERT_TRUE(text);
    // Enter shows the hit and keeps the keyboard in the bar; Escape hands it to the hit's field,
    // its match still selected, so that typing replaces it.
    QTest::keyClicks(text, QStringLiteral("Mode"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(Focused(*frame, text));
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    auto* edit = qobject_cast<QLineEdit*>(frame->window()->focusWidget());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->objectName(), QString::number(ParamEntryForm::kNameId));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Mode"));

    // A hit in no field (a section's name): the keyboard goes back to the window, not the bar.
    app.OnCommand(CommandId::EditFind);
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Params"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Escape);
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_TRUE(frame->isAncestorOf(focused));
    EXPECT_FALSE(bar->isAncestorOf(focused));
}

TEST_F(GoToPlaceTest, FindAllListsTheHitsBySectionAndGoesToOne)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CheckFile("errors.eds"));
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::EditFind);
    auto* bar = frame->findChild<FindBar*>();
    ASSERT_TRUE(bar);
    bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QStringLiteral("0x"));
    app.OnCommand(CommandId::EditFindAll);
    FindResultsPanel* panel = documents.GetFindResults(false);
    ASSERT_TRUE(panel);
    auto* list = panel->findChild<QTreeWidget*>(QString::number(FindResultsPanel::kListId));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* params = list->topLevelItem(0);
    EXPECT_EQ(params->text(0), QStringLiteral("[Params]"));
    ASSERT_GE(params->childCount(), 4);
    EXPECT_EQ(params->child(0)->text(0), QStringLiteral("[Params], Param1, Descriptor"));
    EXPECT_EQ(params->child(0)->text(1), QStringLiteral("[0x]0000"));
    emit list->itemDoubleClicked(params->child(1), 0);
    EXPECT_EQ(frame->GetFormClass(), "ParamEntryForm");
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(ParamEntryForm::kDataTypeId));
}

}  // namespace
