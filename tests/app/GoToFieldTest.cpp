// Going to a field as the user sees it: whichever way leads there (a finding of the Problems
// list or F8, a row of Find Results, F3), the field's control has the keyboard, shows whole
// inside every view it scrolls in, and shows the text found selected; every finding of the check
// that names a field leads to that field's control; a hit inside a parameter's enumeration selects
// its pair in the parameter's form, and the keys of the find bar and the check go on from there.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "app/FindBar.h"
#include "app/FindResultsPanel.h"
#include "app/GoToPlace.h"
#include "app/ProblemsPanel.h"
#include "compare/EntryFields.h"
#include "model/CheckRules.h"
#include "model/Entry.h"
#include "model/ErrorLogMessage.h"
#include "model/ItemKind.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "support/EdsFixtures.h"
#include "ui/CGenericForm.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

class GoToFieldTest : public AppFixture {
protected:
    // The window no larger than a laptop's screen, so that a parameter's form scrolls.
    CChildFrame* OpenSmall(const std::string& path)
    {
        ShowMainWindow();
        app.GetMainFrame()->resize(1024, 600);
        CChildFrame* frame = Open(path);
        // As the program shows a document: its window fills the area between the docks.
        if (frame)
            qobject_cast<QMdiSubWindow*>(frame->parentWidget())->showMaximized();
        Settle();
        return frame;
    }
    // A copy of a file of tests/data (a path below it) in the test's folder, under its own name.
    std::string Copy(const std::string& relative) const
    {
        const QString name = QFileInfo(QString::fromStdString(relative)).fileName();
        const std::string path = QDir(dir.path()).filePath(name).toStdString();
        WriteBytes(path, ReadBytes(std::string(TARNO_TEST_DATA_DIR "/") + relative));
        return path;
    }
    // Whether the focus of the window is in control (a control may hand it to a part of its own).
    static bool Focused(CChildFrame& frame, const QWidget* control)
    {
        QWidget* focused = frame.window()->focusWidget();
        return control && focused && (focused == control || control->isAncestorOf(focused));
    }
    // Whether the screen shows control whole: inside its window and inside the view of every
    // scrolling area it stands in (the form pane, the form's own page, the document window's
    // area).
    static bool WhollyShown(const QWidget* control)
    {
        if (!control || !control->isVisible())
            return false;
        const QWidget* window = control->window();
        const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(rect))
            return false;
        for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget())
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
                const QWidget* view = area->viewport();
                if (!QRect(view->mapTo(window, QPoint(0, 0)), view->size()).contains(rect))
                    return false;
            }
        return true;
    }
    // Shows [File] and then puts every scrolling area of the form pane back to its top, as the
    // user finds a form before a go-to.
    static void StartAtTheTop(CChildFrame& frame)
    {
        frame.ShowItemForm(frame.GetDocument()->FindSectionByName("File"), false);
        Settle();
        for (auto* area : frame.findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(0);
    }
    static QWidget* Control(CChildFrame& frame, int id)
    {
        CGenericForm* form = frame.GetFormPane();
        return form ? form->findChild<QWidget*>(QString::number(id)) : nullptr;
    }
    FindBar* Find(CChildFrame& frame, const char* text)
    {
        app.OnCommand(CommandId::EditFind);
        auto* bar = frame.findChild<FindBar*>();
        if (bar)
            bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QString::fromLatin1(text));
        return bar;
    }
    // Find All of the text in the find bar, which finds it once, and a double-click on that row
    // of the Find Results, with the form at its top before: false when it is not found once.
    bool DoubleClickTheOneFindAllHit(CChildFrame& frame)
    {
        app.OnCommand(CommandId::EditFindAll);
        FindResultsPanel* results = documents.GetFindResults(false);
        auto* hits = results ? results->findChild<QTreeWidget*>(QString::number(FindResultsPanel::kListId)) : nullptr;
        if (!hits || hits->topLevelItemCount() != 1 || hits->topLevelItem(0)->childCount() != 1)
            return false;
        StartAtTheTop(frame);
        emit hits->itemDoubleClicked(hits->topLevelItem(0)->child(0), 0);
        return true;
    }
};

TEST_F(GoToFieldTest, EveryWayToAFieldLowInItsFormShowsTheFieldWhole)
{
    CChildFrame* frame = OpenSmall(Copy("goto-fields.eds"));
    ASSERT_TRUE(frame);
    auto lands = [&](const char* way) {
        SCOPED_TRACE(way);
        Settle();
        QWidget* maximum = Control(*frame, ParamEntryForm::kMaximumId);
        ASSERT_TRUE(maximum);
        EXPECT_TRUE(Focused(*frame, maximum));
        EXPECT_TRUE(WhollyShown(maximum));
    };

    // The Problems list: a double-click on "Maximum Value: ..." of Param1, and F8 onto it.
    app.OnCommand(CommandId::ToolsCheck);
    ProblemsPanel* panel = documents.GetProblemsPanel(false);
    ASSERT_TRUE(panel);
    auto* list = panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId));
    ASSERT_TRUE(list);
    QTreeWidgetItem* finding = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !finding; ++i)
        for (int column = 0; column < list->columnCount(); ++column)
            if (list->topLevelItem(i)->text(column).startsWith(QStringLiteral("[Params] - Param1 - Maximum Value")))
                finding = list->topLevelItem(i);
    ASSERT_TRUE(finding);
    StartAtTheTop(*frame);
    emit list->itemDoubleClicked(finding, 0);
    lands("double-click in Problems");
    if (QTreeWidgetItem* before = list->itemAbove(finding)) {
        StartAtTheTop(*frame);
        list->setCurrentItem(before);
        app.OnCommand(CommandId::NextProblem);
        ASSERT_EQ(list->currentItem(), finding);
        lands("F8");
    }

    // F3 and a row of Find Results, on the maximum's value.
    ASSERT_TRUE(Find(*frame, "70000"));
    StartAtTheTop(*frame);
    app.OnCommand(CommandId::EditFindNext);
    lands("F3");
    ASSERT_TRUE(DoubleClickTheOneFindAllHit(*frame));
    lands("Find Results");
    auto* maximum = qobject_cast<QLineEdit*>(Control(*frame, ParamEntryForm::kMaximumId));
    ASSERT_TRUE(maximum);
    EXPECT_EQ(maximum->selectedText(), QStringLiteral("70000"));
}

TEST_F(GoToFieldTest, AHitInAMultiLineBoxSelectsTheTextFound)
{
    CChildFrame* frame = OpenSmall(Copy("goto-fields.eds"));
    ASSERT_TRUE(frame);
    ASSERT_TRUE(Find(*frame, "RATED"));
    StartAtTheTop(*frame);
    app.OnCommand(CommandId::EditFindNext);
    auto* help = qobject_cast<QPlainTextEdit*>(Control(*frame, ParamEntryForm::kHelpId));
    ASSERT_TRUE(help);
    EXPECT_TRUE(Focused(*frame, help));
    EXPECT_TRUE(WhollyShown(help));
    // As the box shows it: typing replaces the match.
    EXPECT_EQ(help->textCursor().selectedText(), QStringLiteral("rated"));
    QTest::keyClicks(help, QStringLiteral("built"));
    EXPECT_EQ(help->toPlainText(), QStringLiteral("The speed the drive is built for"));
}

// Whether row of list shows whole inside the list's view and inside every scrolling area the list
// stands in.
bool RowInSight(const QAbstractItemView& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    const QWidget* window = list.window();
    const QRect rect = list.visualRect(index).translated(list.viewport()->mapTo(window, QPoint(0, 0)));
    if (rect.isEmpty())
        return false;
    for (const QWidget* up = list.viewport(); up; up = up->parentWidget()) {
        const QWidget* view = up;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up))
            view = area->viewport();
        else if (up != list.viewport())
            continue;
        if (!QRect(view->mapTo(window, QPoint(0, 0)), view->size()).contains(rect))
            return false;
    }
    return true;
}

TEST_F(GoToFieldTest, AHitInAnEnumerationSelectsItsPairInTheParametersFormAndTheKeysGoOn)
{
    CChildFrame* frame = OpenSmall(Copy("goto-fields.eds"));
    ASSERT_TRUE(frame);
    ASSERT_TRUE(Find(*frame, "Standby"));
    StartAtTheTop(*frame);
    app.OnCommand(CommandId::EditFindNext);
    Settle();
    EXPECT_EQ(frame->GetFormClass(), "ParamEntryForm");
    auto* name = qobject_cast<QLineEdit*>(Control(*frame, ParamEntryForm::kNameId));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Mode"));
    // The pair's row of the enumeration's list, its text current, the list with the keyboard.
    auto* pairs = qobject_cast<QAbstractItemView*>(Control(*frame, ParamEntryForm::kEnumListId));
    ASSERT_TRUE(pairs);
    EXPECT_EQ(frame->window()->focusWidget(), pairs);
    EXPECT_EQ(pairs->model()->rowCount(), 3);
    EXPECT_EQ(pairs->currentIndex().row(), 1);
    EXPECT_EQ(pairs->currentIndex().data().toString(), QStringLiteral("Standby"));
    EXPECT_EQ(pairs->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(RowInSight(*pairs, 1));
    // The Enumerate button still edits the pairs.
    EXPECT_TRUE(Control(*frame, ParamEntryForm::kEnumerateId)->isEnabled());

    // From the list, F3 finds the next text, and F8 goes to the next finding of the check.
    Find(*frame, "Running");
    pairs->setFocus();
    QTest::keyClick(pairs, Qt::Key_F3);
    Settle();
    EXPECT_EQ(frame->window()->focusWidget(), pairs);
    EXPECT_EQ(pairs->currentIndex().row(), 2);
    app.OnCommand(CommandId::ToolsCheck);
    Settle();
    ProblemsPanel* panel = documents.GetProblemsPanel(false);
    ASSERT_TRUE(panel);
    auto* findings = panel->findChild<QTreeWidget*>(QString::number(ProblemsPanel::kListId));
    ASSERT_TRUE(findings);
    QTreeWidgetItem* maximum = nullptr;
    for (int i = 0; i < findings->topLevelItemCount() && !maximum; ++i)
        for (int column = 0; column < findings->columnCount(); ++column)
            if (findings->topLevelItem(i)->text(column).startsWith(QStringLiteral("[Params] - Param1 - Maximum Value")))
                maximum = findings->topLevelItem(i);
    ASSERT_TRUE(maximum);
    ASSERT_TRUE(findings->itemAbove(maximum));
    findings->setCurrentItem(findings->itemAbove(maximum));
    app.OnCommand(CommandId::EditFindNext);
    Settle();
    ASSERT_EQ(frame->window()->focusWidget(), pairs);
    QTest::keyClick(pairs, Qt::Key_F8);
    Settle();
    EXPECT_EQ(findings->currentItem(), maximum);
    EXPECT_TRUE(Focused(*frame, Control(*frame, ParamEntryForm::kMaximumId)));

    // The other lists and the proxies' lists: the place each is shown at.
    const CTARNODoc& doc = *frame->GetDocument();
    struct Case {
        const char* keyword;
        int field;
        const char* holder;
        const char* part;
    };
    for (const Case& c : {Case{"Enum2", 4, "Param2", "text 2"}, Case{"ENUM2", 3, "Param2", "value 2"},
                          Case{"Enum2", 0, "Param2", "Enumeration"},
                          Case{"Ranges2", 2, "Param2", "range 1: Max Value"},
                          Case{"Fixed2", 1, "Param2", "fixed bit 1: Bit Number"},
                          // No Param4, no ProxyParam2: the place stays as it is.
                          Case{"Enum4", 2, "Enum4", ""}, Case{"ProxyEnum2", 2, "ProxyEnum2", ""},
                          Case{"Enum", 2, "Enum", ""}, Case{"Enum2x", 2, "Enum2x", ""}}) {
        const FieldAddress shown = EntryFields::ShownPlace(doc, FieldAddress{"Params", c.keyword, c.field, {}});
        EXPECT_EQ(shown.keyword, c.holder) << c.keyword;
        EXPECT_EQ(shown.name, c.part) << c.keyword;
    }
}

TEST_F(GoToFieldTest, AFieldOfAListOfAFormSelectsItsRowFocusedAndInSight)
{
    // A field that a form shows as a row of a list: the go-to (the Problems list, Find Results and
    // the comparison share it) selects the row, gives the list the keyboard and shows the row.
    struct Case {
        const char* file;
        const char* section;
        const char* keyword;
        int field;
        const char* name;
        int row;
        int column = 0;  // the cell current: the field's own where a row shows several
    };
    const Case cases[] = {
        {"every-entry.eds", "Assembly", "Assem1", 10, "member 2: Member Reference", 1},
        {"every-entry.eds", "Assembly", "Assem1", 11, "member 3: Member Size", 2},
        {"every-entry.eds", "Groups", "Group1", 4, "member 2", 1},
        {"every-entry.eds", "Assembly", "Variant1", 9, "selection 2: Selection Value", 1},
        {"every-entry.eds", "Assembly", "Array1", 11, "dimension 1: Number of Elements", 0},
        {"every-entry.eds", "EventEnum", "Event1", 4, "code 1: Additional Code", 0},
        {"object-classes.eds", "ParamClass", "Class_Attributes", 2, "Class Attribute ID 2", 1},
        {"object-classes.eds", "ParamClass", "Instance_Services", 2, "Instance Service ID 2", 1},
        {"object-classes.eds", "TCP/IP Interface Class", "IANA_Port_Admin1", 6, "port 2: Port Name", 1},
        // An enumeration's pairs, in the list of its parameter's form.
        {"every-entry.eds", "Params", "Enum1", 3, "value 2", 1, 0},
        {"every-entry.eds", "Params", "Enum1", 4, "text 2", 1, 1},
        // The lists of records written under keywords of their own, and a port's vendor fields.
        {"every-entry.eds", "Modular", "Rack1", 3, "Product Code", 0, 3},
        {"object-classes.eds", "ParamClass", "Service_Description1", 1, "Service Code", 0, 1},
        {"every-entry.eds", "Port", "Port1", 7, "Vendor Specific Port Information 7", 0, 1},
        {"every-entry.eds", "Capacity", "MaxReceiveLPacketsPerNUT", 7, "LPackets 2", 1, 0},
        // The pairs are shown in NUT order: the second pair of the file, of the lowest NUT,
        // is the first row, and the first pair the second.
        {"nut-order.eds", "Capacity", "MaxReceiveLPacketsPerNUT", 7, "LPackets 2", 0, 0},
        {"nut-order.eds", "Capacity", "MaxReceiveLPacketsPerNUT", 6, "NUT 1", 1, 1},
    };
    // A hit of Find All in a member's reference, double-clicked: the member's row.
    std::map<std::string, CChildFrame*> frames;
    CChildFrame* frame = frames["every-entry.eds"] = OpenSmall(Copy("every-entry.eds"));
    ASSERT_TRUE(frame);
    ASSERT_TRUE(Find(*frame, "SYMBOL_ANSI:3"));
    ASSERT_TRUE(DoubleClickTheOneFindAllHit(*frame));
    Settle();
    auto* members = qobject_cast<QAbstractItemView*>(frame->window()->focusWidget());
    ASSERT_TRUE(members);
    EXPECT_EQ(members->currentIndex().row(), 2);
    EXPECT_TRUE(RowInSight(*members, 2));
    EXPECT_TRUE(members->model()->index(2, 0).data().toString().startsWith(QStringLiteral("SYMBOL_ANSI")));

    // A copy whose LPackets/NUT pairs stand otherwise in the file than in NUT order.
    {
        std::string text = ReadBytes(TARNO_TEST_DATA_DIR "/every-entry.eds");
        const std::string lastNut = "10.25;   $ behind MaxReceiveLPacketsPerNUT field 8";
        const size_t at = text.find(lastNut);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 5, "1.5");
        const std::string path = QDir(dir.path()).filePath(QStringLiteral("nut-order.eds")).toStdString();
        WriteBytes(path, text);
        frames["nut-order.eds"] = OpenSmall(path);
        ASSERT_TRUE(frames["nut-order.eds"]);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.name);
        CChildFrame*& shown = frames[c.file];
        if (!shown)
            shown = OpenSmall(Copy(c.file));
        ASSERT_TRUE(shown);
        const CTARNODoc& doc = *shown->GetDocument();
        EXPECT_EQ(EntryFields::LabelOf(EntryFields::FormOf(doc, c.section, c.keyword), c.keyword, c.field), c.name);
        // From another form, its areas scrolled to their tops.
        StartAtTheTop(*shown);
        ASSERT_EQ(GoToPlace(*shown, FieldAddress{c.section, c.keyword, c.field, {}}), GoToResult::Field);
        Settle();
        QWidget* focused = shown->window()->focusWidget();
        auto* list = qobject_cast<QAbstractItemView*>(focused);
        ASSERT_TRUE(list) << (focused ? focused->metaObject()->className() : "no focus");
        EXPECT_EQ(list->currentIndex().row(), c.row);
        EXPECT_EQ(list->currentIndex().column(), c.column);
        EXPECT_TRUE(list->selectionModel()->isRowSelected(c.row, QModelIndex()));
        EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(RowInSight(*list, c.row));
    }
}

// The check's words for a field, where they are not the label of its row.
const std::map<std::string, std::string> kCheckWords = {
    {"Maximum Value", "Max Value"},
    {"Minimum Value", "Min Value"},
    {"Data Size", "Data Size (in bytes)"},
    {"Units", "Units String"},
    {"Port Routing Capabilities", "Routing Capabilities"},
};

// The field a finding names, as its form labels it, or empty: the keyword of a keyword section
// ("[File] - CreateDate - ..."), or the words before a colon behind the entry's keyword
// ("[Params] - Param1 - Data Size: ...").
std::string FieldNamed(const CTARNODoc& doc, const ErrorLogMessage& message)
{
    const ErrorLocation& at = message.m_location;
    if (at.section.empty())
        return {};
    if (at.keyword.empty()) {
        // "[File] - CreateDate - ...": the keyword is a row of the section's form.
        const std::string head = "[" + at.section + "] - ";
        const std::string& text = message.m_strText;
        const size_t start = text.find(head);
        if (start == std::string::npos)
            return {};
        const size_t from = start + head.size();
        const size_t end = text.find(" - ", from);
        if (end == std::string::npos)
            return {};
        const std::string keyword = text.substr(from, end - from);
        return std::string(EntryFields::NameOf(EntryFields::FormOf(doc, at.section, ""), keyword, 1));
    }
    std::string_view told = MessageWithoutHead(message.m_strText);
    // "Required Port Name field is empty.": the words between.
    constexpr std::string_view kRequired = "Required ", kEmpty = " field is empty.";
    if (told.starts_with(kRequired) && told.ends_with(kEmpty)) {
        const std::string words(told.substr(kRequired.size(), told.size() - kRequired.size() - kEmpty.size()));
        const auto renamed = kCheckWords.find(words);
        return renamed != kCheckWords.end() ? renamed->second : words;
    }
    const size_t colon = told.find(": ");
    if (colon == std::string_view::npos || told.substr(0, colon).find_first_of(".,\"") != std::string_view::npos)
        return {};
    const std::string words(told.substr(0, colon));
    const auto renamed = kCheckWords.find(words);
    return renamed != kCheckWords.end() ? renamed->second : words;
}

// A finding as the check makes it from its text: its section, and its entry unless the keyword
// is one of the section's own (a row of a keyword section).
ErrorLogMessage FindingOf(const CTARNODoc& doc, std::string_view text)
{
    ErrorLogMessage message;
    message.m_strText = std::string(text);
    if (!text.starts_with('['))
        return message;
    const size_t close = text.find("] - ");
    if (close == std::string_view::npos)
        return message;
    message.m_location.section = std::string(text.substr(1, close - 1));
    const std::string_view rest = text.substr(close + 4);
    const size_t end = rest.find(" - ");
    if (end == std::string_view::npos)
        return message;
    std::string keyword(rest.substr(0, end));
    Section* section = doc.FindSectionByName(message.m_location.section);
    Entry* entry = section ? section->FindEntryByKeyword(keyword) : nullptr;
    // An example about an entry the file lacks (Param3) is made about the first of its kind.
    const size_t digits = keyword.find_last_not_of("0123456789") + 1;
    if (!entry && section && digits > 0 && digits < keyword.size()) {
        const std::string first = keyword.substr(0, digits) + "1";
        if ((entry = section->FindEntryByKeyword(first))) {
            message.m_strText.replace(close + 4, keyword.size(), first);
            keyword = first;
        }
    }
    if (entry && entry->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry))
        message.m_location.keyword = keyword;
    return message;
}

TEST_F(GoToFieldTest, EveryFindingThatNamesAFieldLeadsToThatFieldsControl)
{
    // Goes to finding and says whether it named a field; a field's control must have the
    // keyboard (unless the form's rules disable it for the entry) and show whole.
    std::set<std::string> disabled;
    auto walk = [&](CChildFrame& frame, const ErrorLogMessage& finding) {
        const CTARNODoc& doc = *frame.GetDocument();
        const std::string field = FieldNamed(doc, finding);
        if (field.empty())
            return false;
        SCOPED_TRACE(finding.m_strText);
        StartAtTheTop(frame);
        const FieldAddress place = PlaceOfFinding(doc, finding);
        EXPECT_EQ(GoToPlace(frame, place), GoToResult::Field);
        Settle();
        CGenericForm* form = frame.GetFormPane();
        QWidget* control = form ? form->FieldControl(field) : nullptr;
        EXPECT_TRUE(control) << field;
        if (!control)
            return true;
        if (control->isEnabled())
            EXPECT_TRUE(Focused(frame, control)) << field;
        else
            disabled.insert(field);
        EXPECT_TRUE(WhollyShown(control)) << field;
        return true;
    };

    // Every rule's own example, on a file that holds every kind of entry.
    CChildFrame* every = OpenSmall(Copy("every-entry.eds"));
    ASSERT_TRUE(every);
    std::set<std::string> walked;
    for (const CheckRule& rule : CheckRules()) {
        const ErrorLogMessage finding = FindingOf(*every->GetDocument(), rule.example);
        if (!finding.m_location.section.empty() && walk(*every, finding))
            walked.insert(std::string(rule.code));
    }
    // The rules whose examples name a field: a rule that stops naming one is seen here.
    const std::set<std::string> naming = {"E101", "E106", "E107", "E109", "E111", "E112", "E114",
                                          "E117", "E121", "E124", "W201", "W203", "W206", "W210",
                                          "W211", "W212", "W214", "N302", "N311", "N312", "N313"};
    for (const std::string& code : naming)
        EXPECT_TRUE(walked.count(code)) << code;

    // Every finding of the check of the checker's files and of this test's file.
    int findings = 0;
    for (const std::string& path : {Copy("goto-fields.eds"), Copy("check/files/errors.eds"),
                                    Copy("check/files/warnings.eds"), Copy("check/files/safety.eds")}) {
        SCOPED_TRACE(path);
        CChildFrame* frame = Open(path);
        ASSERT_TRUE(frame);
        app.OnCommand(CommandId::ToolsCheck);
        const std::vector<ErrorLogMessage> all = frame->GetDocument()->GetLastFindings();
        for (const ErrorLogMessage& finding : all)
            findings += walk(*frame, finding) ? 1 : 0;
    }
    EXPECT_GT(findings, 5);

    // The finding seen on screen: the keyboard goes into Data Size, whose row is labelled
    // "Data Size (in bytes)".
    CChildFrame* frame = Open(Copy("goto-fields.eds"));
    ASSERT_TRUE(frame);
    app.OnCommand(CommandId::ToolsCheck);
    std::optional<ErrorLogMessage> dataSize;
    for (const ErrorLogMessage& finding : frame->GetDocument()->GetLastFindings())
        if (finding.m_strText == "[Params] - Param3 - Data Size: This required field is empty.")
            dataSize = finding;
    ASSERT_TRUE(dataSize);
    StartAtTheTop(*frame);
    EXPECT_EQ(GoToPlace(*frame, PlaceOfFinding(*frame->GetDocument(), *dataSize)), GoToResult::Field);
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(ParamEntryForm::kDataSizeId));
    EXPECT_TRUE(WhollyShown(focused));
    for (const std::string& field : disabled)
        std::cout << "[ a finding's field shown in a disabled control ] " << field << "\n";
}

}  // namespace
