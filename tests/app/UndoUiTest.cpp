// Undo and Redo as the user meets them in the main window: the commands name their step and
// are greyed when there is none, the tree and the form follow every step and its undo (a
// deleted entry or section comes back at its place, selected), the mark of unsaved changes and
// the close question follow the saved point, the history view goes back several steps at once,
// and Ctrl+Z in a field takes back the typing of that field before it is a step, and is the
// document's Undo otherwise.

#include "AppFixture.h"

#include "ui/CGenericForm.h"
#include "app/CommandIds.h"
#include "app/UndoHistoryDock.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "editors/ui/CalcScaleDlg.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/ethernetip/ui/IANAAddOneField.h"
#include "sections/ethernetip/ui/IanaPortAdminEntryForm.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/objectclass/ui/ObjectClassBlock.h"
#include "sections/objectclass/ui/ServiceDescriptionDlg.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "support/FormDriver.h"

#include <QFont>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest/QTest>

using namespace CommandId;

namespace {

// The tests count on what this file holds: Param1 to Param5 followed by proxies, a [Device] and a
// [File] section, and an [Internationalization] section with translations. Places are checked by
// number, for instance Param2 at child position 1, so a change of the file's entries has to be
// followed here.
constexpr const char* kValve = "guide-valve.eds";

// Starts each test with the valve file open and its [Params] section at hand. Steps are made
// either by a command of the window (Run) or directly on the document with an EditStep; both end
// in the same history, and the tests then read the tree, the form pane and the actions to see
// whether the window followed.
class UndoUiTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base class is set up before Open is used. A fatal failure in here keeps the test
        // body from running, which is why the bodies use frame, doc and params without checking
        // them again.
        AppFixture::SetUp();
        frame = Open(DataFile(kValve));
        ASSERT_NE(frame, nullptr);
        doc = frame->GetDocument();
        params = doc->FindSection(kSectionKindParams, 0);
        ASSERT_NE(params, nullptr);
    }

    // Sends the command to the application directly instead of triggering its QAction. Whether the
    // action is enabled and what it is called is therefore checked apart, through Action().
    void Run(int command) { app.OnCommand(command); }
    QAction* Action(int command) const { return app.GetMainFrame()->GetAction(command); }
    ParamEntry* Param(int n) const
    {
        // Null when no entry has the keyword or the entry found is no ParamEntry. The search is
        // made on each call, so a test that takes a parameter out keeps its own pointer to it
        // beforehand.
        return dynamic_cast<ParamEntry*>(params->FindEntryByKeyword("Param" + std::to_string(n)));
    }
    // Copies the name into a string of its own, so that a name read before a step can still be
    // compared after the step has changed it. The parameter must exist.
    std::string NameOf(int n) const { return std::string(Param(n)->GetName()); }
    void Select(EDSItem* item) { frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*item)); }
    std::string TreeLabel(EDSItem& item) const
    {
        // An item without a node gives a text instead of a null access, so a comparison fails with
        // something readable.
        QTreeWidgetItem* node = CBrowseView::NodeOf(item);
        return node ? FromUi(node->text(0)) : std::string("(no node)");
    }

    // A step as a form records it: the parameter's name changed.
    bool Rename(int n, const std::string& name, const std::string& label = "Parameter Name")
    {
        EditStep step(*doc, label);
        // The touch has to stand before the write: the step must know the parameter while it still
        // has its old name, or Undo would have nothing to give back and the untouched check of the
        // tests' main would report the change.
        step.Touch(*Param(n));
        Param(n)->m_fields[PF_ParameterName] = name;
        return step.Commit();
    }

    // The three belong together: Rename opens its step on doc but finds the parameter through
    // params. A test that points frame and doc at another file, as the one about the saved point
    // does, must not call Rename unless it sets params too.
    CChildFrame* frame = nullptr;
    CTARNODoc* doc = nullptr;
    Section* params = nullptr;
};

}  // namespace

// Follows one rename through commit, undo and redo, with [Device] selected at the start so that it
// shows when the window moves to the changed parameter and when it stays. A label with an
// ampersand and a document-wide value are checked after that.
TEST_F(UndoUiTest, UndoAndRedoNameTheirStepAndTheTreeAndFormFollowIt)
{
    QAction* undo = Action(EditUndo);
    QAction* redo = Action(EditRedo);
    ASSERT_TRUE(undo && redo);
    // In the Edit menu first, on the tool bar, with the desktop's keys.
    const std::vector<QMenu*>& menus = app.GetMainFrame()->GetMenus(CMainFrame::kMenuDocument);
    // The menus are taken by position, the Edit menu being the second, so at least two must exist
    // before menus[1] is read.
    ASSERT_GE(menus.size(), 2u);
    // value() gives a null pointer for a position the list does not have, so a menu that is too
    // short fails the comparison instead of being read past its end.
    EXPECT_EQ(menus[1]->actions().value(0), undo);
    EXPECT_EQ(menus[1]->actions().value(1), redo);
    // The tool bar is found by its object name, which is its id written as a decimal number; the
    // fields of the forms are found the same way further down.
    auto* bar = app.GetMainFrame()->findChild<QToolBar*>(QString::number(kToolBarId));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(undo) && bar->actions().contains(redo));
    EXPECT_FALSE(undo->icon().isNull());
    EXPECT_FALSE(redo->icon().isNull());
    // Asks for containment, not equality, because an action can carry several shortcuts: redo
    // alone must have both Ctrl+Y and Ctrl+Shift+Z.
    EXPECT_TRUE(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    // A file just opened has nothing to undo.
    app.GetMainFrame()->UpdateCommandStates();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));

    // A form's own step: the tree relabels the node, the selection stays where the user is.
    Section* device = doc->FindSection(kSectionKindDevice, 0);
    ASSERT_NE(device, nullptr);
    Select(device);
    const std::string before = NameOf(1);
    ASSERT_TRUE(Rename(1, "Inlet pressure"));
    // The expected tree label is built with the same setting the application uses, so the checks
    // hold whether or not descriptive names are switched on.
    const bool descriptive = app.m_settings.optionDispDescNames != 0;
    EXPECT_EQ(TreeLabel(*Param(1)), TreeEntryLabel(*Param(1), descriptive));
    // The step was committed outside a CommandScope, and the selection stays on [Device]. The
    // tests below that delete or renumber an entry inside such a scope expect the selection to
    // move.
    EXPECT_EQ(frame->GetSelectedItem(), device);
    EXPECT_EQ(frame->GetFormItem(), device);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Parameter Name"));
    // The tool tip has no ampersand, while the text of the action has one for its mnemonic.
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Undo Parameter Name"));

    // Undo: the name comes back, and the window shows the parameter it belongs to.
    Run(EditUndo);
    EXPECT_EQ(NameOf(1), before);
    EXPECT_EQ(TreeLabel(*Param(1)), TreeEntryLabel(*Param(1), descriptive));
    // The selection was on [Device] when Undo ran, so this holds only if Undo itself moved the
    // window to the parameter it changed.
    EXPECT_EQ(frame->GetSelectedItem(), Param(1));
    EXPECT_EQ(frame->GetFormItem(), Param(1));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo Parameter Name"));

    // Redo from elsewhere: the form in front shows the parameter as it is now.
    Select(device);
    Run(EditRedo);
    EXPECT_EQ(NameOf(1), "Inlet pressure");
    EXPECT_EQ(frame->GetFormItem(), Param(1));
    // Reads the field of the form and not the entry: the entry may already hold the redone name
    // while a form that was not refreshed still shows the old one.
    EXPECT_EQ(FormDriver::Text(frame->GetRightPane(), ParamEntryForm::kNameId), "Inlet pressure");
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Parameter Name"));
    EXPECT_FALSE(redo->isEnabled());

    // A label with an ampersand is no mnemonic.
    ASSERT_TRUE(Rename(2, "Outlet", "R&D Name"));
    // In the text of an action a single ampersand marks the next letter as mnemonic and a doubled
    // one is shown as a plain ampersand. The label "R&D Name" must therefore arrive as "R&&D
    // Name", while the ampersand of "&Undo" stays single.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo R&&D Name"));

    // The document-wide values: the window's title follows the description.
    const QString title = frame->windowTitle();
    {
        EditStep step(*doc, "Description");
        // The description belongs to no entry or section, so there is no item to touch;
        // TouchDocument is what makes the step hold the document-wide values. It stands before the
        // write for the same reason as Touch in Rename.
        step.TouchDocument();
        doc->m_strDescription = "Renamed terminal";
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_TRUE(frame->windowTitle().contains(QStringLiteral("Renamed terminal")));
    Run(EditUndo);
    EXPECT_EQ(frame->windowTitle(), title);
}

TEST_F(UndoUiTest, TheMarkAndTheCloseQuestionFollowTheSavedPoint)
{
    // A file whose check finds warnings only: a save goes through.
    constexpr const char* kWarningsOnly =
        "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";
    // From here frame and doc mean this file, while params still belongs to the valve file. The
    // steps of this test are therefore made by describe, which changes a document-wide value and
    // needs no parameter.
    frame = Open(CorpusFile(kWarningsOnly));
    ASSERT_NE(frame, nullptr);
    doc = frame->GetDocument();
    QWidget* window = frame->parentWidget();
    // The title is read after Settle, from the window around the frame, and an asterisk in it
    // counts as the mark of unsaved changes.
    auto marked = [&] {
        Settle();
        return CMainFrame::ShownTitle(*window).contains(QLatin1Char('*'));
    };
    auto describe = [&](const std::string& text) {
        EditStep step(*doc, "Description");
        step.TouchDocument();
        doc->m_strDescription = text;
        return step.Commit();
    };
    EXPECT_FALSE(marked());
    ASSERT_TRUE(describe("First"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(marked());

    // Back at the saved point: no mark, and closing asks nothing.
    Run(EditUndo);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(marked());
    // Emptied first, so that what is in it afterwards comes from SaveModified alone. Still empty
    // together with a true result means that closing may go on and no question was put.
    script.seen.clear();
    EXPECT_TRUE(frame->SaveModified());
    EXPECT_TRUE(script.seen.empty());

    Run(EditRedo);
    EXPECT_TRUE(marked());

    // A save moves the saved point and keeps the steps.
    Run(FileSave);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(marked());
    app.GetMainFrame()->UpdateCommandStates();
    // The save happened after one step, so the saved point is now position 1. Undo goes to
    // position 0, which is the file as it was opened but no longer the file on disk: the document
    // counts as modified there, and the Redo at the end of the test brings it back to unmodified.
    EXPECT_TRUE(Action(EditUndo)->isEnabled());
    Run(EditUndo);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(marked());
    script.seen.clear();
    // The answer has to be queued before the call, since the box is modal and SaveModified returns
    // only once it is closed. Cancel makes it return false, which keeps the file open.
    script.ThenBox(QMessageBox::Cancel);
    EXPECT_FALSE(frame->SaveModified());
    // A box is recorded as its title and its text joined by a bar. Comparing the whole list also
    // shows that exactly one question was asked.
    EXPECT_EQ(script.seen, (std::vector<std::string>{std::string("TARNO|Save changes to ") + kWarningsOnly + " ?"}));
    // Redo comes back to the saved point.
    Run(EditRedo);
    EXPECT_FALSE(marked());
}

TEST_F(UndoUiTest, ADeletedEntryOrSectionComesBackAtItsPlaceSelected)
{
    CBrowseView* tree = frame->GetTreePane();
    QTreeWidgetItem* section = CBrowseView::NodeOf(*params);
    ASSERT_NE(section, nullptr);
    const std::vector<std::string> children = ChildLabels(section);
    const std::string sectionLabel = TreeLabel(*params);
    // This pointer is used while Param3 is out of the section and again after Undo. It stays valid
    // because the step keeps the entry taken out, and Undo puts back that same object and not a
    // copy.
    Entry* third = Param(3);
    ASSERT_NE(third, nullptr);
    const int place = section->indexOfChild(CBrowseView::NodeOf(*third));
    // A place other than 0 is needed, or a node wrongly put back at the front would pass
    // unnoticed.
    ASSERT_GT(place, 0);

    // As a command of the window takes it out: its node goes, its section is shown.
    {
        // Declared before the step and so destroyed after it: the whole step, its commit included,
        // runs inside the scope, as it does for a command of the window.
        CChildFrame::CommandScope command(*frame);
        EditStep step(*doc, "Delete Param3");
        step.TakeEntry(*params, *third);
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(CBrowseView::NodeOf(*third), nullptr);
    EXPECT_EQ(ChildLabels(section).size(), children.size() - 1);
    // The label of the section depends on the entries it has, so it must change with the delete
    // and be the old text again after Undo.
    EXPECT_NE(TreeLabel(*params), sectionLabel);
    EXPECT_EQ(frame->GetSelectedItem(), params);
    EXPECT_EQ(frame->GetFormItem(), params);
    EXPECT_EQ(Action(EditUndo)->text(), QStringLiteral("&Undo Delete Param3"));

    Run(EditUndo);
    ASSERT_NE(CBrowseView::NodeOf(*third), nullptr);
    EXPECT_EQ(section->indexOfChild(CBrowseView::NodeOf(*third)), place);
    EXPECT_EQ(ChildLabels(section), children);
    EXPECT_EQ(TreeLabel(*params), sectionLabel);
    EXPECT_EQ(frame->GetSelectedItem(), third);
    EXPECT_EQ(frame->GetFormItem(), third);

    Run(EditRedo);
    EXPECT_EQ(CBrowseView::NodeOf(*third), nullptr);
    EXPECT_EQ(frame->GetFormItem(), params);
    // Puts Param3 back, because the next part selects it before its whole section is taken out.
    Run(EditUndo);

    // A whole section, with a parameter of it in front.
    Select(third);
    const std::vector<std::string> roots = RootLabels(*tree);
    const int root = tree->indexOfTopLevelItem(section);
    {
        CChildFrame::CommandScope command(*frame);
        EditStep step(*doc, "Delete Section [Params]");
        step.TakeSection(*params);
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(CBrowseView::NodeOf(*params), nullptr);
    EXPECT_EQ(CBrowseView::NodeOf(*third), nullptr);
    EXPECT_EQ(RootLabels(*tree).size(), roots.size() - 1);
    // The form in front showed an entry of the section that went. It may now show nothing or
    // another item, but only one the window still holds, which the next check asks for.
    EXPECT_NE(frame->GetFormItem(), third);
    EXPECT_TRUE(frame->GetFormItem() == nullptr || frame->HoldsItem(frame->GetFormItem()));

    Run(EditUndo);
    // The node is looked up again: params had no node after the delete, so the pointer held from
    // before cannot be relied on. The section object itself is the same, which is why params can
    // be used for the search.
    section = CBrowseView::NodeOf(*params);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(tree->indexOfTopLevelItem(section), root);
    EXPECT_EQ(RootLabels(*tree), roots);
    EXPECT_EQ(ChildLabels(section), children);
    EXPECT_EQ(frame->GetSelectedItem(), params);
    EXPECT_EQ(frame->GetFormItem(), params);
}

// Deletes [Params] as the user does, by command and confirmation. The section and its translations
// go in one step, so a single Undo has to bring back both, each at its old place.
TEST_F(UndoUiTest, DeleteOfParamsTakesItsTranslationsFromTheTreeAndUndoGivesThemBackInOrder)
{
    Section* intl = doc->FindSection(kSectionKindInternationalization, 0);
    ASSERT_NE(intl, nullptr);
    const std::vector<std::string> roots = RootLabels(*frame->GetTreePane());
    const std::vector<std::string> translations = ChildLabels(CBrowseView::NodeOf(*intl));
    Select(params);
    // Queued before the command runs, because the confirmation opens inside it.
    script.ThenBox(QMessageBox::Yes);
    Run(DeleteItem);
    ASSERT_EQ(doc->FindSection(kSectionKindParams, 0), nullptr);
    const std::vector<std::string> left = ChildLabels(CBrowseView::NodeOf(*intl));
    // DescText stays; the translations of the parameters and their enumerations go.
    EXPECT_LT(left.size(), translations.size());
    // The smaller size alone would also be met if the wrong entries had gone, so each label that
    // is left is checked by its start as well.
    for (const std::string& label : left)
        EXPECT_FALSE(label.starts_with("Param") || label.starts_with("Enum")) << label;

    Run(EditUndo);
    EXPECT_EQ(RootLabels(*frame->GetTreePane()), roots);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), translations);
    Run(EditRedo);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), left);
    Run(EditUndo);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), translations);
}

TEST_F(UndoUiTest, ManyTranslationsLeaveTheTreeAtOnceWithTheirParametersAndComeBackInOrder)
{
    // Forty more parameters, each with a translation: their nodes leave [Internationalization]
    // in one batch, among the nodes that stay.
    QFile source(QString::fromStdString(DataFile(kValve)));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    std::string text = source.readAll().toStdString();
    // These two strings are the text to be inserted into the file; inside this test params hides
    // the fixture's section of the same name.
    std::string params, translations;
    // From 101 to 140 makes forty entries, with numbers well above those of the valve file. The
    // first line reads Param101 with the name "P101", and the translation made for it has the same
    // keyword, which ties the two together.
    for (int n = 101; n <= 140; ++n) {
        params += "        Param" + std::to_string(n) + " = 0,,,0x0000,0xC7,2,\"P" + std::to_string(n) +
                  "\",\"\",\"\",0,100,5;\n";
        translations += "        Param" + std::to_string(n) + " = {1, {\"deu\", 0xD0, 4, \"D\"}}, {1, {\"deu\", 0xD0, 4, \"E\"}}, "
                        "{1, {\"deu\", 0xD0, 4, \"H\"}};\n";
    }
    const size_t paramsAt = text.find("[Params]\n");
    const size_t intlAt = text.find("[Internationalization]\n");
    ASSERT_TRUE(paramsAt != std::string::npos && intlAt != std::string::npos && paramsAt < intlAt);
    // The later place is filled first. Inserting the parameters first would move
    // [Internationalization] back by their length and leave intlAt pointing into the wrong text;
    // this order works because paramsAt was checked to be smaller than intlAt.
    text.insert(intlAt + std::string("[Internationalization]\n").size(), translations);
    text.insert(paramsAt + std::string("[Params]\n").size(), params);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("many-translations.eds"));
    QFile target(path);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(QByteArray::fromStdString(text));
    // Closed before the file is opened in the window, so that everything written is on disk when
    // it is read.
    target.close();
    CChildFrame* many = Open(path.toStdString());
    ASSERT_NE(many, nullptr);
    CTARNODoc* manyDoc = many->GetDocument();
    Section* manyParams = manyDoc->FindSection(kSectionKindParams, 0);
    Section* intl = manyDoc->FindSection(kSectionKindInternationalization, 0);
    ASSERT_TRUE(manyParams && intl);
    const std::vector<std::string> translated = ChildLabels(CBrowseView::NodeOf(*intl));
    std::vector<Entry*> leaving;
    std::vector<std::string> left;
    // Sorts the translations into those that must go and those that must stay. Entries without a
    // node are passed over, since only nodes are compared. The labels in left follow the order of
    // the list, which is also the order this section has in the tree.
    for (const auto& entry : intl->m_entries)
        if (CBrowseView::NodeOf(*entry)) {
            const std::string label = FromUi(CBrowseView::NodeOf(*entry)->text(0));
            if (label.starts_with("Param") || label.starts_with("Enum"))
                leaving.push_back(entry.get());
            else
                left.push_back(label);
        }
    // Only more nodes than this limit take the way of the batch. If the limit were raised above
    // the number made here, the test would stop at this line instead of quietly checking the way
    // for few nodes.
    ASSERT_GT(leaving.size(), CBrowseView::kNodesPlacedOneByOne);

    // Selects in the tree of the file just opened; Select would act on the fixture's frame, which
    // is still the valve file.
    many->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*manyParams));
    script.ThenBox(QMessageBox::Yes);
    Run(DeleteItem);
    ASSERT_EQ(manyDoc->FindSection(kSectionKindParams, 0), nullptr);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), left);
    // The entries are out of the section but still alive, held by the step that deleted them, so
    // their pointers may be used here and must simply have no node.
    for (Entry* entry : leaving)
        EXPECT_EQ(CBrowseView::NodeOf(*entry), nullptr) << entry->GetKeyword();
    EXPECT_NE(many->GetSelectedItem(), nullptr);
    EXPECT_EQ(many->GetFormItem(), many->GetSelectedItem());

    Run(EditUndo);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), translated);
    EXPECT_EQ(many->GetFormItem(), manyParams);
    Run(EditRedo);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), left);
    Run(EditUndo);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*intl)), translated);
    manyDoc->SetModifiedFlag(false);
}

TEST_F(UndoUiTest, DeleteOfTheSectionInFrontAnsweredNoLeavesItsListAsTheUserChoseIt)
{
    Select(params);
    auto* list = frame->GetRightPane()->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->rowCount(), 2);
    // A row other than the first, so that a list filled anew, with its selection lost or set to
    // the start, would be noticed.
    list->selectRow(2);
    script.ThenBox(QMessageBox::No);
    Run(DeleteItem);
    EXPECT_EQ(doc->FindSection(kSectionKindParams, 0), params);
    EXPECT_EQ(frame->GetFormItem(), params);
    // The same table object as before means that the form was not built again for a delete that
    // did not happen.
    EXPECT_EQ(frame->GetRightPane()->findChild<QTableWidget*>(), list);
    // Selecting a row selects each of its cells, so as many selected items as columns means one
    // whole row; the next line checks that it is still row 2.
    ASSERT_EQ(list->selectedItems().size(), list->columnCount());
    EXPECT_EQ(list->selectedItems().front()->row(), 2);
    EXPECT_FALSE(doc->History().CanUndo());
}

TEST_F(UndoUiTest, AnEntryRenumberedMovesToItsPlaceInTheTreeAndBackWithItsUndo)
{
    QTreeWidgetItem* section = CBrowseView::NodeOf(*params);
    ASSERT_NE(section, nullptr);
    const std::vector<std::string> children = ChildLabels(section);
    Entry* second = Param(2);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(section->indexOfChild(CBrowseView::NodeOf(*second)), 1);
    {
        CChildFrame::CommandScope command(*frame);
        EditStep step(*doc, "Entry Properties Param2");
        step.Touch(*second);
        second->m_nNumber = 90;
        ASSERT_TRUE(step.Commit());
    }
    // After the last parameter, before the proxies: the tree's order by kind, then number.
    const int last = section->indexOfChild(CBrowseView::NodeOf(*Param(5)));
    EXPECT_EQ(section->indexOfChild(CBrowseView::NodeOf(*second)), last + 1);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the label begins with "Param90".
    EXPECT_EQ(TreeLabel(*second).rfind("Param90", 0), 0u) << TreeLabel(*second);
    EXPECT_EQ(frame->GetSelectedItem(), second);

    Run(EditUndo);
    EXPECT_EQ(ChildLabels(section), children);
    EXPECT_EQ(frame->GetSelectedItem(), second);
}

TEST_F(UndoUiTest, EntriesShownInTheirListsOrderFollowAMoveAndItsUndo)
{
    // [Internationalization] shows its entries in the order of its list.
    Section* intl = doc->FindSection(kSectionKindInternationalization, 0);
    ASSERT_NE(intl, nullptr);
    QTreeWidgetItem* section = CBrowseView::NodeOf(*intl);
    ASSERT_NE(section, nullptr);
    const std::vector<std::string> children = ChildLabels(section);
    // With fewer than two entries the reversed order would equal the first one and the test would
    // show nothing.
    ASSERT_GE(children.size(), 2u);
    std::vector<Entry*> order;
    for (const auto& entry : intl->m_entries)
        order.push_back(entry.get());
    std::reverse(order.begin(), order.end());
    {
        EditStep step(*doc, "Move");
        // A move changes the list of the section and not the contents of an entry, so the step is
        // told of the order. It has to be told before ArrangeEntries, while the old order is still
        // there to be kept.
        step.TouchOrder(*intl);
        intl->ArrangeEntries(order);
        ASSERT_TRUE(step.Commit());
    }
    std::vector<std::string> reversed = children;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(ChildLabels(section), reversed);
    Run(EditUndo);
    EXPECT_EQ(ChildLabels(section), children);
    Run(EditRedo);
    EXPECT_EQ(ChildLabels(section), reversed);
}

TEST_F(UndoUiTest, ManyEntriesAddedAtOnceGetTheirNodesInTheTreesOrder)
{
    QTreeWidgetItem* section = CBrowseView::NodeOf(*params);
    ASSERT_NE(section, nullptr);
    const std::vector<std::string> children = ChildLabels(section);
    {
        EditStep step(*doc, "Add Entry Param100 to Param139");
        // All forty entries are added in one step, so the tree gets their nodes with a single
        // commit and a single Undo takes all of them out again.
        for (int n = 100; n < 140; ++n) {
            EntryId id{n, EntryKindValue(EK_Normal)};
            ASSERT_NE(step.AddEntry(*params, nullptr, &id), nullptr);
        }
        ASSERT_TRUE(step.Commit());
    }
    ASSERT_EQ(ChildLabels(section).size(), children.size() + 40);
    const int last = section->indexOfChild(CBrowseView::NodeOf(*Param(5)));
    // Param5 is at last, so Param100 belongs at last + 100 - 99, the place right after it, and
    // Param139 at last + 40. The proxies come after these.
    for (int n = 100; n < 140; ++n)
        EXPECT_EQ(section->indexOfChild(CBrowseView::NodeOf(*Param(n))), last + n - 99);
    Run(EditUndo);
    EXPECT_EQ(ChildLabels(section), children);
    Run(EditRedo);
    EXPECT_EQ(ChildLabels(section).size(), children.size() + 40);
}

TEST_F(UndoUiTest, TheHistoryViewGoesBackSeveralStepsAtOnceAndANewStepDropsTheRedoSteps)
{
    ShowMainWindow();
    Action(ViewUndoHistory)->trigger();
    UndoHistoryDock* dock = app.GetMainFrame()->GetUndoHistory();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Action(ViewUndoHistory)->isChecked());
    QListView* list = dock->GetList();
    auto rows = [list] {
        std::vector<std::string> texts;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.push_back(FromUi(list->model()->index(row, 0).data().toString()));
        return texts;
    };
    auto currentRow = [list] { return list->currentIndex().row(); };
    // The first row stands for the state before any step. A history of n steps therefore has n + 1
    // rows, and the current row is the same number as History().Index().
    EXPECT_EQ(rows(), std::vector<std::string>{"<empty>"});

    const std::string first = NameOf(1);
    ASSERT_TRUE(Rename(1, "A", "Step A"));
    ASSERT_TRUE(Rename(2, "B", "Step B"));
    ASSERT_TRUE(Rename(3, "C", "Step C"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"<empty>", "Param1: Step A", "Param2: Step B", "Param3: Step C"}));
    EXPECT_EQ(currentRow(), 3);

    // A click on "Step A": the two steps after it are undone at once, and greyed.
    Settle();
    // The click needs the place of the row on the screen, so the window is shown and settled
    // first; an invalid rectangle would mean that the row is not laid out.
    const QRect at = list->visualRect(list->model()->index(1, 0));
    ASSERT_TRUE(at.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(doc->History().Index(), 1u);
    EXPECT_EQ(NameOf(1), "A");
    EXPECT_NE(NameOf(2), "B");
    EXPECT_NE(NameOf(3), "C");
    EXPECT_EQ(currentRow(), 1);
    // Step C is undone first and Step B after it. The window follows the last step undone, which
    // is the one on Param2, although the row clicked belongs to Param1.
    EXPECT_EQ(frame->GetSelectedItem(), Param(2));
    // Only rows that are undone carry a colour of their own. Row 2 is past the current position
    // and has one; row 1 is the current row and has none.
    const QVariant grey = list->model()->index(2, 0).data(Qt::ForegroundRole);
    EXPECT_TRUE(grey.isValid());
    EXPECT_FALSE(list->model()->index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(Action(EditRedo)->text(), QStringLiteral("&Redo Step B"));

    // The keys walk the list: Up goes back to nothing done.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(doc->History().Index(), 0u);
    EXPECT_EQ(NameOf(1), first);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(doc->History().Index(), 1u);

    // A new step drops the steps that could have been redone.
    ASSERT_TRUE(Rename(4, "D", "Step D"));
    // The history stood at position 1 with Step B and Step C still to be redone. The new step
    // takes position 2 and both of them go, which leaves three rows instead of five.
    EXPECT_EQ(rows(), (std::vector<std::string>{"<empty>", "Param1: Step A", "Param4: Step D"}));
    EXPECT_EQ(currentRow(), 2);
    app.GetMainFrame()->UpdateCommandStates();
    EXPECT_FALSE(Action(EditRedo)->isEnabled());

    // Another document in front: its own steps; none in front: no rows.
    CChildFrame* other = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(rows(), std::vector<std::string>{"<empty>"});
    Activate(frame);
    EXPECT_EQ(rows().size(), 3u);
    Action(ViewUndoHistory)->trigger();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(Action(ViewUndoHistory)->isChecked());
}

TEST_F(UndoUiTest, TheHistoryViewNamesTheItemOfEachStepAndMarksTheSavedPoint)
{
    ShowMainWindow();
    Action(ViewUndoHistory)->trigger();
    UndoHistoryDock* dock = app.GetMainFrame()->GetUndoHistory();
    ASSERT_NE(dock, nullptr);
    QAbstractItemModel* model = dock->GetList()->model();
    auto rows = [model] {
        std::vector<std::string> texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(FromUi(model->index(row, 0).data().toString()));
        return texts;
    };
    // Gives the numbers of the rows in bold, bold being the sign of the saved point. A list is
    // returned so that a second bold row would show up as well.
    auto saved = [model] {
        std::vector<int> bold;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(Qt::FontRole).value<QFont>().bold())
                bold.push_back(row);
        return bold;
    };
    // Two steps of the same field on two parameters, and a step whose name names its item.
    ASSERT_TRUE(Rename(4, "Four", "Default Value"));
    ASSERT_TRUE(Rename(1, "One", "Default Value"));
    // This label holds the keyword of its item already, so its row is expected without "Param2: "
    // before it, unlike the two steps before.
    ASSERT_TRUE(Rename(2, "Two", "Edit Param2"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"<empty>", "Param4: Default Value", "Param1: Default Value",
                                                "Edit Param2"}));
    // The file as opened is the saved point, then the file as saved; the tool tip says it.
    EXPECT_EQ(saved(), std::vector<int>{0});
    EXPECT_EQ(FromUi(model->index(0, 0).data(Qt::ToolTipRole).toString()), "<empty> (saved)");
    // Declares the present position, 3, to be the saved point without writing a file. The Undo
    // after it moves the current row to 2, but the bold row must stay at 3.
    doc->History().SetClean();
    EXPECT_EQ(saved(), std::vector<int>{3});
    Run(EditUndo);
    EXPECT_EQ(saved(), std::vector<int>{3});
    EXPECT_EQ(FromUi(model->index(2, 0).data(Qt::ToolTipRole).toString()), "Param1: Default Value");
}

// A step made by a button of a form names what was done and to what: the field whose
// comments were edited, the row of a list added, moved or deleted, the work of a dialog; the
// history row puts the item before it unless the name names it already.
TEST_F(UndoUiTest, AFormButtonsStepNamesItsActAndItsObject)
{
    CChildFrame* every = Open(DataFile("every-entry.eds"));
    ASSERT_NE(every, nullptr);
    CTARNODoc* edited = every->GetDocument();
    ShowMainWindow();
    Action(ViewUndoHistory)->trigger();
    UndoHistoryDock* dock = app.GetMainFrame()->GetUndoHistory();
    ASSERT_NE(dock, nullptr);
    QAbstractItemModel* model = dock->GetList()->model();
    auto entry = [edited](int kind, const char* keyword) {
        Section* section = edited->FindSection(kind, 0);
        return section ? section->FindEntryByKeyword(keyword) : nullptr;
    };
    EDSItem* param1 = entry(kSectionKindParams, "Param1");
    EDSItem* group1 = entry(kSectionKindGroups, "Group1");
    EDSItem* assem1 = entry(kSectionKindAssembly, "Assem1");
    EDSItem* file = edited->FindSection(kSectionKindFile, 0);
    EDSItem* class2 = entry(kSectionKindDeviceClassification, "Class2");
    ASSERT_TRUE(param1 && group1 && assem1 && file && class2);
    using namespace FormDriver;
    using P = ParamEntryForm;
    using G = GroupEntryForm;
    using A = AssemEntryForm;
    // The answer to the comment dialog is queued before the click, because the dialog is modal and
    // runs within the click.
    auto comment = [this](QWidget* form, int id) {
        AnswerComment(script, nullptr, "why", nullptr);
        Click(form, id);
    };
    // One act on the form of an item, with the text its row in the history must have and the name
    // the Undo command must show. The two differ when the row puts the item before the name.
    struct Case {
        EDSItem* item;
        std::function<void(QWidget*)> act;
        std::string row;
        std::string undo;
    };
    // The cases run in this order on one document, and some build on those before. In Group1
    // "Param2 - Factor" is moved up from row 1, so the delete after it finds it in row 0; in
    // Assem1 the member in row 0 gets its comment before it is deleted.
    const Case cases[] = {
        {file,
         [&](QWidget* form) {
             AnswerComment(script, nullptr, "why", nullptr);
             static_cast<CGenericForm*>(form)->HeadingCommentButton()->click();
         },
         "Comment of [File]", "Comment of [File]"},
        {param1, [&](QWidget* form) { comment(form, 1112); }, "Param1: Comment of Default Value",
         "Comment of Default Value"},
        {param1, [&](QWidget* form) { comment(form, P::kKeywordCommentId); }, "Comment of Param1",
         "Comment of Param1"},
        {param1,
         [&](QWidget* form) {
             ClickEditing(script, form, P::kCalculateId, [](QWidget* dialog) { Type(dialog, CalcScaleDlg::kMultiplierId, "3"); });
         },
         "Param1: Calculate Scaling Factors", "Calculate Scaling Factors"},
        {group1,
         [&](QWidget* form) {
             Find<QListWidget>(form, G::kCandidatesId)->item(0)->setSelected(true);
             Click(form, G::kAddMembersId);
         },
         "Group1: Add member \"ProxyParam3 - <No Name>\"", "Add member \"ProxyParam3 - <No Name>\""},
        {group1, [&](QWidget* form) { SelectRow(form, G::kMembersId, 1); Click(form, G::kMoveMemberUpId); },
         "Group1: Move Up member \"Param2 - Factor\"", "Move Up member \"Param2 - Factor\""},
        {group1, [&](QWidget* form) { SelectRow(form, G::kMembersId, 0); Click(form, G::kRemoveMembersId); },
         "Group1: Delete member \"Param2 - Factor\"", "Delete member \"Param2 - Factor\""},
        {group1,
         [&](QWidget* form) {
             // Wide, the form lays the two lists side by side: both labels stand in one line.
             form->window()->resize(2400, 1000);
             every->parentWidget()->showMaximized();
             Settle();
             comment(form, G::kMembersCommentId);
         },
         "Group1: Comment of Parameters and Variants in Group", "Comment of Parameters and Variants in Group"},
        {assem1, [&](QWidget* form) { SelectRow(form, A::kMemberListId, 1); Click(form, A::kMoveMemberDownId); },
         "Assem1: Move Down member \"Param2 - Factor\"", "Move Down member \"Param2 - Factor\""},
        {assem1, [&](QWidget* form) { SelectRow(form, A::kMemberListId, 0); comment(form, A::kMemberCommentId); },
         "Assem1: Comment of member \"Param1 - Speed\"", "Comment of member \"Param1 - Speed\""},
        {assem1, [&](QWidget* form) { SelectRow(form, A::kMemberListId, 0); Click(form, A::kDeleteMemberId); },
         "Assem1: Delete member \"Param1 - Speed\"", "Delete member \"Param1 - Speed\""},
        {class2,
         [&](QWidget* form) {
             // Rows count from 0 while the name of the step counts fields from 1, so row 1 is
             // "field 2".
             SelectRow(form, DevClassEntryForm::kFieldListId, 1);
             Click(form, DevClassEntryForm::kInsertId);
         },
         "Class2: Insert before field 2", "Insert before field 2"},
    };
    auto run = [&](CChildFrame* frame, const Case& one) {
        SCOPED_TRACE(one.row);
        frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*one.item));
        QWidget* form = frame->GetFormPane();
        ASSERT_NE(form, nullptr);
        // A new step is added at the end, so the number of rows before the act is the index of the
        // new row after it. This holds while nothing waits to be redone, because otherwise the new
        // step would first drop rows.
        const int before = model->rowCount();
        one.act(form);
        // A failed assertion leaves only this lambda, so the remaining cases still run; the trace
        // above tells which one failed.
        ASSERT_EQ(model->rowCount(), before + 1);
        EXPECT_EQ(FromUi(model->index(before, 0).data().toString()), one.row);
        app.GetMainFrame()->UpdateCommandStates();
        EXPECT_EQ(FromUi(Action(EditUndo)->text()), "&Undo " + one.undo);
    };
    for (const Case& one : cases)
        run(every, one);

    // The buttons of a class's service descriptions, of the TCP/IP ports and of [Device]'s icon.
    CChildFrame* classes = Open(DataFile("object-classes.eds"));
    // The file opened last is in front, so the same model now lists the steps of this document,
    // and run counts its rows from there.
    ASSERT_NE(classes, nullptr);
    CTARNODoc* doc = classes->GetDocument();
    auto section = [doc](const char* keyword) {
        for (const auto& one : doc->m_sections)
            if (one->m_strSectionKeyword == keyword)
                return one.get();
        // The return statements of a lambda must agree on one type; a bare nullptr would not match
        // the section pointer returned in the loop.
        return static_cast<Section*>(nullptr);
    };
    Section* identity = section("Identity Class");
    Section* tcpip = section("TCP/IP Interface Class");
    Section* device = doc->FindSection(kSectionKindDevice, 0);
    ASSERT_TRUE(identity && tcpip && device);
    EDSItem* ports = tcpip->FindEntryByKeyword("IANA_Port_Admin1");
    ASSERT_NE(ports, nullptr);
    using B = ObjectClassBlock;
    const Case more[] = {
        {identity,
         [&](QWidget* form) {
             ClickEditing(script, form, B::kServiceAddId, [](QWidget* dialog) {
                 Type(dialog, ServiceDescriptionDlg::kCodeId, "0x4C");
                 Type(dialog, ServiceDescriptionDlg::kNameId, "Reset");
                 Type(dialog, ServiceDescriptionDlg::kPathId, "20 01 24 01");
             });
         },
         "[Identity Class]: Add service description Reset", "Add service description Reset"},
        {identity, [&](QWidget* form) { SelectRow(form, B::kServiceListId, 0); Click(form, B::kServiceDeleteId); },
         "[Identity Class]: Delete service description Name", "Delete service description Name"},
        {ports,
         [&](QWidget* form) {
             ClickEditing(script, form, IanaPortAdminEntryForm::kAddId, [](QWidget* dialog) {
                 // The quotes are typed as part of the name and appear again in the name of the
                 // step.
                 Type(dialog, IANAAddOneField::kPortNameId, "\"FTP\"");
                 Type(dialog, IANAAddOneField::kPortNumberId, "21");
                 Type(dialog, IANAAddOneField::kPortProtocolId, "6");
                 Type(dialog, IANAAddOneField::kAdminStateId, "0");
                 Type(dialog, IANAAddOneField::kAdminCapabilityId, "3");
             });
         },
         "IANA_Port_Admin1: Add port \"FTP\"", "Add port \"FTP\""},
        {device,
         [&](QWidget* form) {
             // An icon imported before: its contents go with Delete.
             static_cast<DeviceSection*>(device)->GetDeviceEntry()->m_strIconContents = "0000";
             // The contents were set directly, outside any step, so the form already open has not
             // heard of them and is shown again. The button is then looked for in the pane as it
             // is now and not in the form handed in, which may have been replaced.
             classes->ShowItemForm(device, true);
             Click(classes->GetFormPane(), DeviceForm::kDeleteIconId);
         },
         "[Device]: Delete Icon Contents", "Delete Icon Contents"},
    };
    for (const Case& one : more)
        run(classes, one);
}

TEST_F(UndoUiTest, CtrlZInAFieldTakesBackItsTypingBeforeItIsAStepAndIsTheDocumentsUndoOtherwise)
{
    ShowMainWindow();
    QWidget* main = app.GetMainFrame();
    auto press = [main](QWidget* where, QKeyCombination key) {
        // Shortcuts reach only the active window, so the main window is activated and waited for
        // before the key is sent to the field.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        where->setFocus();
        QTest::keyClick(where, key.key(), key.keyboardModifiers());
    };
    ASSERT_TRUE(Rename(1, "Inlet pressure"));
    ASSERT_TRUE(Rename(2, "Outlet pressure"));
    // The [File] form's fields: none holds typing of its own.
    frame->ShowItemForm(doc->FindSection(kSectionKindFile, 0), false);
    auto* field = frame->GetRightPane()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    ASSERT_FALSE(field->isUndoAvailable());

    press(field, QKeyCombination(Qt::CTRL, Qt::Key_Z));
    // Two steps were made and the field has no typing to take back, so Ctrl+Z goes to the
    // document: the position falls from 2 to 1 and the window moves from [File] to Param2, whose
    // rename was undone.
    EXPECT_EQ(doc->History().Index(), 1u);
    EXPECT_EQ(frame->GetFormItem(), Param(2));

    // Typing in a field that is no step yet: Ctrl+Z takes the typing back, and the form hears of
    // it as of any edit; the history stays.
    field = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(ParamEntryForm::kNameId));
    ASSERT_NE(field, nullptr);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    field->setFocus();
    const QString shownBefore = field->text();
    // Puts the cursor at the end without selecting anything, so that the typing is appended and
    // does not replace the name.
    field->end(false);
    QTest::keyClicks(field, "12");
    // Tells the history that there is typing which is not a step yet; the last line of the test
    // takes this back.
    doc->History().NotePendingEdit();
    // Made after the typing, so the two keys are not counted: the first signal seen is that of
    // Ctrl+Z and the second that of Ctrl+Y.
    QSignalSpy edited(field, &QLineEdit::textEdited);
    press(field, QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(field->text(), shownBefore);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(doc->History().Index(), 1u);
    // Ctrl+Y is its redo too, though a line edit knows only Ctrl+Shift+Z here.
    press(field, QKeyCombination(Qt::CTRL, Qt::Key_Y));
    EXPECT_EQ(field->text(), shownBefore + QStringLiteral("12"));
    EXPECT_EQ(edited.count(), 2);
    // The rename of Param2 could still be redone here, so a position that stays at 1 shows that
    // Ctrl+Y went to the field and not to the document.
    EXPECT_EQ(doc->History().Index(), 1u);
    doc->History().ClearPendingEdit();
}
