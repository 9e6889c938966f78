// The comparison window on the fixture pair: the rows it lists (the same list as tarno-diff's JSON
// of the pair), its filter, and a double-click that shows the right form with the field's control
// focused.

#include "AppFixture.h"

#include "ui/CGenericForm.h"
#include "app/CompareWindow.h"
#include "app/CompareWith.h"
#include "app/DiskTextKeeper.h"
#include "app/AppDocumentHost.h"
#include "app/CommandIds.h"
#include "compare/ComparisonReport.h"
#include "compare/DiskSideText.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/connection/ui/ConnEntryForm2.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/misc/ui/TSpecEntryForm.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/ports/ui/PortEntryForm.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "support/EdsFixtures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kPair = std::string(TARNO_TEST_DATA_DIR) + "/compare/";

class CompareWindowTest : public AppFixture {
protected:
    // The new revision open in a window, compared with the old one.
    CompareWindow* OpenPair(const std::string& oldName = "old.eds", const std::string& newName = "new.eds")
    {
        ShowMainWindow();
        const std::string path = QDir(dir.path()).filePath(ToUi(newName)).toStdString();
        WriteBytes(path, ReadBytes(kPair + newName));
        frame = Open(path);
        if (!frame)
            return nullptr;
        return ShowComparison(*frame->GetDocument(), ReadBytes(kPair + oldName), oldName);
    }

    // Every row of the tree, depth first: its place column, indented by its depth, then the
    // change, old and new columns.
    static std::vector<std::string> Rows(const QTreeWidget& tree)
    {
        std::vector<std::string> rows;
        std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* row, int depth) {
            std::string line = std::string(static_cast<size_t>(2 * depth), ' ') + FromUi(row->text(0));
            for (int column = 1; column < 4; ++column)
                if (!row->text(column).isEmpty())
                    line += " | " + FromUi(row->text(column));
            rows.push_back(line);
            for (int i = 0; i < row->childCount(); ++i)
                walk(row->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return rows;
    }

    // The rows of Compare With the file on disk of the window in front (the window closed again);
    // title, when given, is checked against the window's.
    std::vector<std::string> CompareRowsWithDisk(const char* title = nullptr)
    {
        CompareChoice onDisk;
        onDisk.kind = CompareChoice::Kind::FileOnDisk;
        CompareWindow* window = CompareWithChoice(*frame, onDisk);
        if (!window)
            return {"no window"};
        std::vector<std::string> rows = Rows(*window->Tree());
        if (title) {
            EXPECT_EQ(FromUi(window->windowTitle()), title);
        }
        delete window;
        return rows;
    }
    // Param1's default value set to 25 in a step of its own, as its form sets it.
    static void EditParam1Default(CTARNODoc& doc)
    {
        auto* param = dynamic_cast<ParamEntry*>(doc.FindSection(kSectionKindParams)->FindEntryByKeyword("Param1"));
        ASSERT_TRUE(param);
        EditStep step(doc, "Default Value");
        step.Touch(*param);
        param->SetField(PF_DefaultValue, "25");
        ASSERT_TRUE(step.Commit());
    }

    static QTreeWidgetItem* Find(const QTreeWidget& tree, const QString& parent, const QString& text)
    {
        for (QTreeWidgetItem* row : tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive))
            if (row->parent() && row->parent()->text(0) == parent)
                return row;
        return nullptr;
    }

    void DoubleClick(QTreeWidget& tree, QTreeWidgetItem* row)
    {
        tree.scrollToItem(row);
        const QPoint at = tree.visualItemRect(row).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
        Settle();
    }

    CChildFrame* frame = nullptr;
};

TEST_F(CompareWindowTest, ListsTheDifferencesOfThePairAsTarnoDiffDoes)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    QTreeWidget& tree = *window->Tree();
    // The same list as the command line's JSON of the pair.
    EXPECT_EQ(ComparisonReport::Json(window->Differences(), "old.eds", "new.eds"), ReadBytes(kPair + "expected.json"));
    // Each difference has one row, told by its word and its icon.
    size_t listed = 0;
    for (QTreeWidgetItem* row : tree.findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (const Difference* d = window->DifferenceOf(row)) {
            ++listed;
            EXPECT_TRUE(row->text(CompareWindow::ChangeColumn).endsWith(QString::fromLatin1(DifferenceKindWord(d->kind).data())));
            EXPECT_FALSE(row->icon(CompareWindow::ChangeColumn).isNull());
        }
    EXPECT_EQ(listed, window->Differences().size());
    EXPECT_EQ(Rows(tree),
              (std::vector<std::string>{
                  "[File]",
                  "  comment | comment changed | Revision 1 of the valve | Revision 2 of the valve",
                  "  ModDate",
                  "    Last Modification Date | changed | 01-02-2020 | 03-04-2020",
                  "  ModTime",
                  "    Last Modification Time | changed | 10:00:00 | 11:00:00",
                  "  Revision",
                  "    EDS Revision | changed | 1.0 | 1.1",
                  "[Device]",
                  "  MinRev",
                  "    Minor Revision | changed | 1 | 2",
                  "[Params]",
                  "  Param1",
                  "    Default Value | changed | 10 | 20",
                  "  Param2 | renumbered | Param2 | Param3",
                  "  Param3 | renumbered | Param3 | Param4",
                  "  Param4",
                  "    comment | comment changed | the upper limit of the pressure | the upper limit of the pressure, in bar",
                  "  Param2 | added | 0,,,0x0000,0xC7,2,\"Temperature\",\"C\",\"\",0,200,20,,,,,,,,,",
                  "[Groups] | section removed | Group1",
                  "[Device Classification] | section added | Class1",
              }));
    // Shown, the window has room for an old value whole beside the new one.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Settle();
    const QTreeWidgetItem* date = Find(tree, QStringLiteral("ModDate"), QStringLiteral("Last Modification Date"));
    ASSERT_TRUE(date);
    const int needed = tree.fontMetrics().horizontalAdvance(date->text(CompareWindow::OldColumn));
    EXPECT_GT(tree.header()->sectionSize(CompareWindow::OldColumn), needed);
}

// Each column but the last is as wide as the view's own measure of every row makes it (the
// window wide enough for the Old column's whole width), also after a filter filled the list
// again without the longest texts.
TEST_F(CompareWindowTest, TheColumnsAreAsWideAsTheViewMeasuresTheirTexts)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    window->resize(3000, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Settle();
    QTreeWidget& tree = *window->Tree();
    auto expectMeasured = [&](const char* shown) {
        for (int column : {CompareWindow::PlaceColumn, CompareWindow::ChangeColumn, CompareWindow::OldColumn}) {
            const int width = tree.header()->sectionSize(column);
            tree.resizeColumnToContents(column);
            EXPECT_EQ(width, tree.header()->sectionSize(column)) << shown << ", column " << column;
            tree.header()->resizeSection(column, width);
        }
    };
    expectMeasured("all");
    auto* comments = window->findChild<QCheckBox*>(QString::number(CompareWindow::kCommentsFilterId));
    ASSERT_TRUE(comments);
    const int commentsOld = tree.header()->sectionSize(CompareWindow::OldColumn);
    comments->click();
    Settle();
    EXPECT_LT(tree.header()->sectionSize(CompareWindow::OldColumn), commentsOld);
    expectMeasured("without comments");
}

// Param3 removed, Param4..Param20 renumbered down by one, [Assembly] left alone: the member of
// Assem2 that still says Param3 now names the old Param4, and its row says so; Assem1's members
// (Param1, Param2) name what they named and have no row.
TEST_F(CompareWindowTest, AMemberKeepingTheNumberOfARemovedParameterIsListedAsChanged)
{
    CompareWindow* window = OpenPair("reused-old.eds", "reused-new.eds");
    ASSERT_TRUE(window);
    std::vector<std::string> rows = Rows(*window->Tree());
    std::erase_if(rows, [](const std::string& row) { return row.find(" | renumbered | ") != std::string::npos; });
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "[Params]",
                        "  Param3 | removed | 0,,,0x0000,0xC7,2,\"Limit\",\"bar\",\"\",0,1000,3,,,,,,,,,",
                        "[Assembly]",
                        "  Assem2",
                        "    member 1: Member Reference | changed | Param3 | Param3 (Param3 was removed since; Param3 now names what was Param4)",
                    }));
    EXPECT_EQ(Rows(*window->Tree()).size(), rows.size() + 17);
}

TEST_F(CompareWindowTest, FilterByKind)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    auto* renumbered = window->findChild<QCheckBox*>(QString::number(CompareWindow::kFirstFilterId + 3));
    auto* comments = window->findChild<QCheckBox*>(QString::number(CompareWindow::kCommentsFilterId));
    ASSERT_TRUE(renumbered && comments);
    const size_t all = Rows(*window->Tree()).size();
    renumbered->click();
    comments->click();
    for (const std::string& row : Rows(*window->Tree())) {
        EXPECT_EQ(row.find("renumbered"), std::string::npos) << row;
        EXPECT_EQ(row.find("comment"), std::string::npos) << row;
    }
    EXPECT_LT(Rows(*window->Tree()).size(), all);
    EXPECT_NE(FromUi(window->findChild<QLabel*>(QString::number(CompareWindow::kSummaryId))->text()).find(" shown)"),
              std::string::npos);
}

TEST_F(CompareWindowTest, DoubleClickShowsTheFormWithTheFieldFocused)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    QTreeWidget& tree = *window->Tree();
    const struct {
        QString parent;
        QString row;
        const char* form;
        std::string item;
        int control;
    } cases[] = {
        {QStringLiteral("Param1"), QStringLiteral("Default Value"), "ParamEntryForm", "Param1", ParamEntryForm::kDefaultId},
        {QStringLiteral("Revision"), QStringLiteral("EDS Revision"), "FileForm", "File", FileForm::kRevisionId},
    };
    for (const auto& c : cases) {
        QTreeWidgetItem* row = Find(tree, c.parent, c.row);
        ASSERT_TRUE(row) << FromUi(c.row);
        DoubleClick(tree, row);
        EXPECT_EQ(frame->GetFormClass(), c.form);
        ASSERT_TRUE(frame->GetFormPane());
        EDSItem* shown = frame->GetFormPane()->GetHintItem();
        ASSERT_TRUE(shown);
        const std::string name = shown->IsSection() ? static_cast<Section*>(shown)->m_strSectionKeyword
                                                    : static_cast<Entry*>(shown)->GetKeyword();
        EXPECT_EQ(name, c.item);
        EXPECT_EQ(frame->GetTreePane()->currentItem()->text(0).startsWith(ToUi(c.item)) ||
                      frame->GetTreePane()->currentItem()->text(0).startsWith(QStringLiteral("[") + ToUi(c.item)),
                  true);
        QWidget* focused = frame->window()->focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), QString::number(c.control)) << FromUi(c.row);
    }
    // A renumbered entry's row goes to its new number.
    QTreeWidgetItem* moved = Find(tree, QStringLiteral("[Params]"), QStringLiteral("Param2"));
    ASSERT_TRUE(moved);
    DoubleClick(tree, moved);
    ASSERT_TRUE(frame->GetFormPane());
    EXPECT_EQ(static_cast<Entry*>(frame->GetFormPane()->GetHintItem())->GetKeyword(), "Param3");
}

// Opened, the window has the keyboard in its list on the first difference: Enter goes to its
// place as a double-click does.
TEST_F(CompareWindowTest, TheKeyboardStartsOnTheFirstDifferenceAndEnterGoesThere)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTreeWidget& tree = *window->Tree();
    EXPECT_EQ(QApplication::focusWidget(), &tree);
    ASSERT_TRUE(tree.currentItem());
    const Difference* first = window->DifferenceOf(tree.currentItem());
    ASSERT_TRUE(first);
    EXPECT_EQ(first, &window->Differences().front());
    // The arrows walk the rows; Enter on "Last Modification Date" shows [File] with its box focused.
    QTest::keyClick(&tree, Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_Down);
    ASSERT_EQ(tree.currentItem()->text(CompareWindow::PlaceColumn), QStringLiteral("Last Modification Date"));
    QTest::keyClick(&tree, Qt::Key_Return);
    Settle();
    EXPECT_EQ(frame->GetFormClass(), "FileForm");
    QWidget* focused = frame->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QString::number(FileForm::kModDateId));
}

// A field changed in the forms of every kind of entry: a double-click on its row shows the form
// of the entry that holds it and gives the keyboard to the control of the field, as a hit of the
// search does; a field of a list written under a keyword of its own (an EnumN's text, a
// ProxyParamSizeAdderN's value) goes to the control of the form that edits it, and a field that
// a form shows as a row of a list selects that row in the list.
TEST_F(CompareWindowTest, DoubleClickOnAFieldOfAnyFormFocusesItsControl)
{
    struct Case {
        const char* keyword;
        int field;
        const char* value;
        const char* row;  // as the comparison names the field
        const char* form;
        const char* item;
        int control;       // 0: the control the form answers for the field
        int listRow = -1;  // the row of the list selected, for a field shown as a row
    };
    // Compares the file changed by change with the file, and double-clicks each case's row.
    const auto doubleClickEach = [&](const std::string& file, const std::function<void(std::string&)>& change,
                                     const std::vector<Case>& cases) {
        const std::string old = ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/" + file);
        std::string text = old;
        change(text);
        ShowMainWindow();
        const std::string path = QDir(dir.path()).filePath(ToUi(file)).toStdString();
        WriteBytes(path, text);
        frame = Open(path);
        ASSERT_TRUE(frame);
        CompareWindow* window = ShowComparison(*frame->GetDocument(), old, "old-" + file);
        ASSERT_TRUE(window);
        QTreeWidget& tree = *window->Tree();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.keyword) + ", " + c.row);
            QTreeWidgetItem* row = Find(tree, QString::fromLatin1(c.keyword), QString::fromLatin1(c.row));
            ASSERT_TRUE(row) << c.row;
            // The window shows another item first: the double-click is what leads there.
            frame->ShowItemForm(frame->GetDocument()->FindSectionByName("File"), false);
            DoubleClick(tree, row);
            EXPECT_EQ(frame->GetFormClass(), c.form);
            CGenericForm* form = frame->GetFormPane();
            ASSERT_TRUE(form);
            EDSItem* shown = form->GetHintItem();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->IsSection() ? static_cast<Section*>(shown)->m_strSectionKeyword
                                         : static_cast<Entry*>(shown)->GetKeyword(),
                      c.item);
            QWidget* focused = frame->window()->focusWidget();
            ASSERT_TRUE(focused);
            if (c.listRow >= 0) {
                auto* list = qobject_cast<QAbstractItemView*>(focused);
                ASSERT_TRUE(list) << focused->metaObject()->className() << " has the keyboard";
                EXPECT_EQ(list->currentIndex().row(), c.listRow);
                EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
            }
            QWidget* control = c.control ? form->findChild<QWidget*>(QString::number(c.control))
                                         : form->PlaceOfEntryField(c.keyword, 0, c.row).control;
            ASSERT_TRUE(control);
            EXPECT_TRUE(focused == control || control->isAncestorOf(focused))
                << FromUi(focused->objectName()) << " has the keyboard";
        }
    };

    // every-entry.eds names each field by a comment on the line before it.
    const std::vector<Case> everyEntry = {
        {"ProdName", 1, "\"Renamed\"", "Product Name", "DeviceForm", "Device", DeviceForm::kProdNameId},
        {"Enum1", 2, "\"Off!\"", "text 1", "ParamEntryForm", "Param1", ParamEntryForm::kEnumListId, 0},
        {"ProxyParamSizeAdder3", 2, "11", "ProxyParamSizeAdder: Max Value", "ParamEntryForm", "ProxyParam3",
         ParamEntryForm::kSizeAdderMaximumId},
        {"ConstructedParam1", 5, "\"Trips\"", "Name", "ConstructedParamEntryForm", "ConstructedParam1",
         ConstructedParamEntryForm::kNameId},
        {"Group1", 1, "\"Drives\"", "Group Name", "GroupEntryForm", "Group1", 0},
        {"Group1", 4, "1", "member 2", "GroupEntryForm", "Group1", 0, 1},
        {"Assem1", 1, "\"Inputs\"", "Name", "AssemEntryForm", "Assem1", AssemEntryForm::kNameId},
        {"Assem1", 9, "16", "member 2: Member Size", "AssemEntryForm", "Assem1", 0, 1},
        {"Variant1", 9, "2", "selection 2: Selection Value", "VariantEntryForm", "Variant1", 0, 1},
        {"Array1", 11, "5", "dimension 1: Number of Elements", "ArrayEntryForm", "Array1", 0, 0},
        {"Event1", 4, "1", "code 1: Additional Code", "EventEnumEntryForm", "Event1", 0, 0},
        {"Class1", 1, "DeviceNet", "Field Value 1", "DevClassEntryForm", "Class1", 0, 0},
        {"Connection1", 13, "\"Exclusive\"", "Connection Name", "ConnEntryForm2", "Connection1",
         ConnEntryForm2::kNameId},
        {"Port1", 2, "\"Port B\"", "Port Name", "PortEntryForm", "Port1", PortEntryForm::kPortNameId},
        {"Port1", 7, "{1, 3}", "Vendor Specific Port Information 7", "PortEntryForm", "Port1", 0, 0},
        {"TSpec1", 3, "999", "Packets Per Second", "TSpecEntryForm", "TSpec1", TSpecEntryForm::kPacketsPerSecondId},
        {"MaxReceiveLPacketsPerNUT", 7, "60", "LPackets 2", "CapacityForm", "Capacity", 0, 1},
        {"Rack1", 3, "0x14A", "Product Code", "ModForm", "Modular", 0, 0},
    };
    doubleClickEach(
        "every-entry.eds",
        [&](std::string& text) {
            for (const Case& c : everyEntry) {
                const std::string mark = fmt::format("$ before {} field {}\n", c.keyword, c.field);
                const size_t at = text.find(mark);
                ASSERT_NE(at, std::string::npos) << mark;
                const size_t start = text.find_first_not_of(' ', at + mark.size());
                const size_t end = c.value[0] == '{' ? text.find('}', start) + 1 : text.find_first_of(",;", start);
                text.replace(start, end - start, c.value);
            }
        },
        everyEntry);

    // The lists of the object classes: attributes, services, service descriptions, IANA ports.
    const std::pair<std::string, std::string> edits[] = {
        {"2;\r\n    $ c26", "3;\r\n    $ c26"},
        {"Instance_Services = 0x0E, 0x10;", "Instance_Services = 0x0E, 0x4C;"},
        {"Service_Description1 = 0x4B, \"N\"", "Service_Description1 = 0x4C, \"N\""},
        {"\"HTTPS\",443", "\"HTTPS\",8443"},
    };
    doubleClickEach(
        "object-classes.eds",
        [&](std::string& text) {
            for (const auto& [was, becomes] : edits) {
                const size_t at = text.find(was);
                ASSERT_NE(at, std::string::npos) << was;
                text.replace(at, was.size(), becomes);
            }
        },
        {
            {"Class_Attributes", 2, "", "Class Attribute ID 2", "ParamClassEntryForm", "ParamClass", 0, 1},
            {"Instance_Services", 2, "", "Instance Service ID 2", "ParamClassEntryForm", "ParamClass", 0, 1},
            {"Service_Description1", 1, "", "Service Code", "ParamClassEntryForm", "ParamClass", 0, 0},
            {"IANA_Port_Admin1", 7, "", "port 2: Port Number", "IanaPortAdminEntryForm", "IANA_Port_Admin1", 0, 1},
        });
}

TEST_F(CompareWindowTest, CompareWithOffersTheFileOnDiskAndTheOtherDocuments)
{
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(kPair + "new.eds"));
    CChildFrame* other = NewDocument(NetworkType::EtherNetIP);
    ASSERT_TRUE(other);
    frame = Open(path);
    ASSERT_TRUE(frame);
    std::vector<std::string> texts;
    for (const CompareChoice& choice : CompareChoices(documents, *frame))
        texts.push_back(FromUi(choice.text));
    EXPECT_EQ(texts, (std::vector<std::string>{"The file on disk: new.eds (shows the unsaved changes)",
                                               "The open document " + other->GetDocument()->m_strEDSName,
                                               "Another file..."}));
    // A new document has no file on disk.
    EXPECT_EQ(CompareChoices(documents, *other).front().kind, CompareChoice::Kind::OpenDocument);

    // An edit not saved yet is what the file on disk lacks. It came at once after the open,
    // before the text as on disk was kept: its step tells, and stays as it was.
    // The comparison looks at the file's state without the window seeing it: the item the
    // user went to after the edit stays in front, and the document stays modified throughout.
    EditParam1Default(*frame->GetDocument());
    EDSItem* fileSection = frame->GetDocument()->FindSectionByName("File");
    ASSERT_TRUE(frame->ShowItemForm(fileSection, false));
    DiskTextKeeper* keeper = DiskTextKeeper::Of(frame);
    ASSERT_TRUE(keeper && keeper->Text());
    EXPECT_FALSE(keeper->Kept());
    const QString title = frame->windowTitle();
    int historyTold = 0;
    QObject::connect(frame, &QWidget::windowTitleChanged, [&] { ++historyTold; });
    CompareWindow* window = CompareWithChoice(*frame, CompareChoices(documents, *frame).front());
    ASSERT_TRUE(window);
    EXPECT_EQ(Rows(*window->Tree()), (std::vector<std::string>{"[Params]", "  Param1", "    Default Value | changed | 20 | 25"}));
    EXPECT_EQ(keeper->Text()->LastWay(), DiskSideText::Way::Steps);
    EXPECT_EQ(frame->GetFormItem(), fileSection);
    EXPECT_EQ(frame->GetSelectedItem(), fileSection);
    EXPECT_EQ(frame->windowTitle(), title);
    EXPECT_EQ(historyTold, 0);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(frame->GetDocument()->History().UndoLabel(), "Default Value");
    EXPECT_EQ(FromUi(window->windowTitle()), "Compare: new.eds with new.eds on disk");
}

// Comparing again reads nothing again while neither side changed, and follows each side that did:
// an edit, its undo and redo, and the file on disk written anew.
TEST_F(CompareWindowTest, CompareWithTheFileOnDiskFollowsEachChangeOfEitherSide)
{
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(kPair + "new.eds"));
    frame = Open(path);
    ASSERT_TRUE(frame);
    EditParam1Default(*frame->GetDocument());
    auto compare = [this] { return CompareRowsWithDisk(); };
    const std::vector<std::string> edited = {"[Params]", "  Param1", "    Default Value | changed | 20 | 25"};
    EXPECT_EQ(compare(), edited);
    EXPECT_EQ(compare(), edited);
    frame->Undo();
    EXPECT_EQ(compare(), std::vector<std::string>{});
    frame->Redo();
    EXPECT_EQ(compare(), edited);
    // Another program writes the file: the same size, other bytes.
    std::string rewritten = ReadBytes(path);
    const size_t at = rewritten.find("ProdName = \"");
    ASSERT_NE(at, std::string::npos);
    rewritten[at + 12] = rewritten[at + 12] == 'X' ? 'Y' : 'X';
    WriteBytes(path, rewritten);
    const std::vector<std::string> rows = compare();
    EXPECT_EQ(rows.size(), edited.size() + 3) << ::testing::PrintToString(rows);
    EXPECT_NE(std::find(rows.begin(), rows.end(), edited.back()), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "  ProdName"), rows.end());
}

// The text as on disk, kept from the open, is what the document is compared with while the file
// stays as it was; once another program wrote the file, the file's new content is compared.
TEST_F(CompareWindowTest, CompareWithTheFileOnDiskUsesTheTextKeptAtTheOpenUntilTheFileChanges)
{
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(kPair + "new.eds"));
    frame = Open(path);
    ASSERT_TRUE(frame);
    DiskTextKeeper* keeper = DiskTextKeeper::Of(frame);
    ASSERT_TRUE(keeper);
    // Made between the window's events a little after the open.
    for (int waited = 0; !keeper->Kept() && waited < 200; ++waited)
        QTest::qWait(50);
    ASSERT_TRUE(keeper->Kept());
    EditParam1Default(*frame->GetDocument());
    auto compare = [this] { return CompareRowsWithDisk("Compare: new.eds with new.eds on disk"); };
    const std::vector<std::string> edited = {"[Params]", "  Param1", "    Default Value | changed | 20 | 25"};
    EXPECT_EQ(compare(), edited);
    EXPECT_EQ(keeper->Text()->LastWay(), DiskSideText::Way::Pieces);
    // Another program writes the file: its new product name is compared, from the file.
    std::string rewritten = ReadBytes(path);
    const size_t at = rewritten.find("ProdName = \"");
    ASSERT_NE(at, std::string::npos);
    rewritten.insert(at + 12, "New ");
    WriteBytes(path, rewritten);
    const std::vector<std::string> rows = compare();
    EXPECT_EQ(keeper->Text()->LastWay(), DiskSideText::Way::None);
    EXPECT_EQ(rows.size(), edited.size() + 3) << ::testing::PrintToString(rows);
    EXPECT_NE(std::find(rows.begin(), rows.end(), edited.back()), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "  ProdName"), rows.end());
}

// Typing in a form at once after the open, before the text as on disk is kept: the comparison
// makes the typing a step, and its steps tell the difference; the field keeps what was typed.
TEST_F(CompareWindowTest, TypingComparedAtOnceAfterTheOpenIsToldByItsStep)
{
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(kPair + "new.eds"));
    frame = Open(path);
    ASSERT_TRUE(frame);
    CTARNODoc* doc = frame->GetDocument();
    frame->ShowItemForm(doc->FindSection(kSectionKindParams)->FindEntryByKeyword("Param1"), false);
    auto* field = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(ParamEntryForm::kNameId));
    ASSERT_NE(field, nullptr);
    const QString typedInto = field->text();
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, " B");
    DiskTextKeeper* keeper = DiskTextKeeper::Of(frame);
    ASSERT_TRUE(keeper && keeper->Text());
    EXPECT_FALSE(keeper->Kept());
    const std::string name = FromUi(typedInto);
    EXPECT_EQ(CompareRowsWithDisk(), (std::vector<std::string>{"[Params]", "  Param1",
                                                               "    Parameter Name | changed | \"" + name +
                                                                   "\" | \"" + name + " B\""}));
    EXPECT_EQ(keeper->Text()->LastWay(), DiskSideText::Way::Steps);
    EXPECT_EQ(field->text(), typedInto + QStringLiteral(" B"));
    EXPECT_EQ(doc->History().Index(), 1u);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(CompareWindowTest, ATextThatDoesNotLoadOpensNoWindowAndSaysSo)
{
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(kPair + "new.eds"));
    frame = Open(path);
    ASSERT_TRUE(frame);
    std::string box;
    script.Then([&box](QWidget* modal) {
        box = FromUi(modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text());
        ModalScript::AnswerAsUsual(modal);
    });
    EXPECT_EQ(ShowComparison(*frame, "", "empty.eds"), nullptr);
    EXPECT_EQ(box, "empty.eds could not be compared: it does not load.\n\nThe file is empty.");
}

// The first save of a file another program wrote says once what its layout changed, offering
// Show Differences: the comparison of the file as it was (its backup) with the file saved, which
// lists the edit alone, since layout never counts there. The next save says nothing.
TEST_F(CompareWindowTest, TheFirstSaveOfAFileAnotherProgramWroteSaysSoOnceAndShowsTheDifferences)
{
    ShowMainWindow();
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
    WriteBytes(path, ReadBytes(kPair + "new.eds"));
    frame = Open(path);
    ASSERT_TRUE(frame);
    auto* param = dynamic_cast<ParamEntry*>(frame->GetDocument()->FindSection(kSectionKindParams)->FindEntryByKeyword("Param1"));
    ASSERT_TRUE(param);
    param->SetField(PF_DefaultValue, "25");
    frame->GetDocument()->SetModifiedFlag(true);

    // The notice is answered with Show Differences; any other window on the way as usual.
    std::string notice;
    QStringList buttons;
    bool okIsDefault = false;
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->text().contains(QStringLiteral("written by another program"))) {
            script.Then(answer);
            ModalScript::AnswerAsUsual(modal);
            return;
        }
        notice = FromUi(box->text());
        for (QAbstractButton* button : box->buttons())
            buttons << (box->standardButton(button) == QMessageBox::Ok ? QStringLiteral("OK") : button->text());
        okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        box->findChild<QAbstractButton*>(QString::number(AppDocumentHost::kShowDifferencesId))->click();
    };
    script.Then(answer);
    app.OnCommand(CommandId::FileSave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notice.empty(); }));
    EXPECT_EQ(notice.find("new.eds was written by another program."), 0u) << notice;
    EXPECT_NE(notice.find("- a header comment naming the TARNO version now comes first;"), std::string::npos);
    buttons.sort();
    EXPECT_EQ(FromUi(buttons.join(QLatin1Char('|'))), "&Show Differences|OK");
    EXPECT_TRUE(okIsDefault);
    CompareWindow* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<CompareWindow*>(top); shown && shown->isVisible())
            window = shown;
    ASSERT_TRUE(window);
    EXPECT_EQ(FromUi(window->windowTitle()), "Compare: new.eds with new.eds.ebf");
    EXPECT_EQ(Rows(*window->Tree()), (std::vector<std::string>{"[Params]", "  Param1", "    Default Value | changed | 20 | 25"}));

    // Said once: the next save asks nothing of that kind.
    param->SetField(PF_DefaultValue, "26");
    frame->GetDocument()->SetModifiedFlag(true);
    const size_t seen = script.seen.size();
    app.OnCommand(CommandId::FileSave);
    Settle();
    for (size_t i = seen; i < script.seen.size(); ++i)
        EXPECT_EQ(script.seen[i].find("written by another program"), std::string::npos) << script.seen[i];
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

}  // namespace
