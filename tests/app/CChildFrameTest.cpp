// The document windows of the running program: opening a file into a window with its tree and
// the [File] form, form selection, the item commands, copy and paste between documents, the
// text view, saving and the close question.

#include "AppFixture.h"

#include "ui/CGenericForm.h"
#include "app/CommandIds.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "sections/vendor/ui/VendSpecFieldsWidget.h"
#include "support/EdsFixtures.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <fstream>

using namespace CommandId;

namespace {

constexpr const char* kSerafin = "SerafinTech__node-st-eds-parse__00010003012C0100.eds";
// Its [Params] and [Connection Manager] are kept whole for now: every entry of both is a
// vendor-specific entry, shown in one form class.
constexpr const char* kIND131 = "SerafinTech__node-st-eds-parse__IND131_ETHIP.eds";
// Eighteen sections, among them [TCP/IP Interface Class] and [Ethernet Link Class].
constexpr const char* kManySections = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";

class CChildFrameTest : public AppFixture {
protected:
    // The entry node of section start whose label is label.
    static QTreeWidgetItem* Child(const CBrowseView& tree, const std::string& start, const std::string& label)
    {
        QTreeWidgetItem* root = Root(tree, start);
        for (int i = 0; root && i < root->childCount(); ++i)
            if (FromUi(root->child(i)->text(0)) == label)
                return root->child(i);
        return nullptr;
    }
    static EDSItem* ItemOf(QTreeWidgetItem* node) { return CBrowseView::ItemOf(node); }

    // What a vendor-specific entry's form shows: its keyword, then its field values in order.
    static std::vector<std::string> ShownEntry(QWidget* form)
    {
        auto* keyword = form->findChild<QLineEdit*>(QString::number(NewVendSpecEntryForm::kKeywordId));
        auto* fields = form->findChild<QTableWidget*>(QString::number(NewVendSpecEntryForm::kListId));
        if (!keyword || !fields)
            return {"<no vendor-specific entry form>"};
        std::vector<std::string> shown = ShownColumn(fields, 1);
        shown.insert(shown.begin(), FromUi(keyword->text()));
        return shown;
    }
    // The same from the entry.
    static std::vector<std::string> EntryValues(EDSItem* item)
    {
        auto* entry = dynamic_cast<NewVendSpecEntry*>(item);
        if (!entry)
            return {"<not a vendor-specific entry>"};
        std::vector<std::string> values = {entry->GetKeyword()};
        for (size_t value = 3; value < entry->m_fields.size(); value += 3)
            values.push_back(entry->m_fields[value]);
        return values;
    }
};

}  // namespace

TEST_F(CChildFrameTest, OpenFillsTheTreeAndShowsTheFileForm)
{
    std::string path = CorpusFile(kSerafin);
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // The network type is confirmed in its dialog; nothing else asked.
    ASSERT_FALSE(script.seen.empty());
    EXPECT_EQ(script.seen.front(), "Select EDS file format");

    std::vector<std::string> roots = RootLabels(*frame->GetTreePane());
    ASSERT_GE(roots.size(), 10u);
    EXPECT_EQ(roots[0].rfind("[File]", 0), 0u);
    EXPECT_EQ(roots[1].rfind("[Device]", 0), 0u);
    EXPECT_EQ(roots.back(), "End Comment");
    // [File] and [Device] hold only their own keyword entry: it has no node and no count.
    EXPECT_EQ(roots[0], "[File]");
    EXPECT_EQ(roots[1], "[Device]");
    for (int kind : {1, 2}) {
        EXPECT_EQ(doc->FindSection(kind, 0)->GetEntryListSize(), 1);
        EXPECT_EQ(CBrowseView::NodeOf(*doc->FindSection(kind, 0))->childCount(), 0);
    }

    // [File] is shown in its form.
    auto* form = qobject_cast<CGenericForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("FileForm"));
    EXPECT_EQ(form->GetHintItem(), doc->FindSection(kSectionKindFile, 0));
    EXPECT_EQ(frame->GetSelectedItem(), doc->FindSection(kSectionKindFile, 0));

    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_strDescription, "This is an EDS file for the E1 Plus EtherNet/IP Side Mount Module.");
    EXPECT_EQ(FromUi(CMainFrame::ShownTitle(*frame->parentWidget())), std::string(kSerafin) + " - " + doc->m_strDescription);
    EXPECT_EQ(app.GetRecentFiles().front(), path);
    EXPECT_TRUE(app.IsDocumentOpen(kSerafin));

    // The same file again brings its window to the front, without a word.
    script.seen.clear();
    CChildFrame* other = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(other, frame);
    EXPECT_EQ(Open(path), frame);
    EXPECT_EQ(documents.GetFrames().size(), 2u);
    EXPECT_TRUE(script.seen.empty());

    // Another file of the same name is refused before anything is read.
    QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("elsewhere/") + QString::fromLatin1(kSerafin));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), elsewhere));
    Activate(other);
    EXPECT_EQ(Open(elsewhere.toStdString()), other);
    EXPECT_EQ(documents.GetFrames().size(), 2u);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0], std::string("TARNO|An EDS named ") + kSerafin +
                                  " is already opened in TARNO.  EDSs with the same name cannot be opened in the same "
                                  "instance of TARNO.");
}

TEST_F(CChildFrameTest, AFileThatCannotBeReadLeavesNoWindow)
{
    Open(QDir(dir.path()).filePath(QStringLiteral("missing.eds")).toStdString());
    EXPECT_TRUE(documents.GetFrames().empty());
    ASSERT_FALSE(script.seen.empty());
    EXPECT_EQ(script.seen.back(), "TARNO|Could not open EDS");
    EXPECT_TRUE(app.GetRecentFiles().empty());
}

// An entry's node makes its label when it is first shown, which for most is long after the
// tree was filled: it shows the names the tree was filled with until the window relabels it.
TEST_F(CChildFrameTest, EntryNodesShowTheirItemsWithTheNamesTheTreeWasFilledWith)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    const CBrowseView& tree = *frame->GetTreePane();
    const CTARNODoc& doc = *frame->GetDocument();
    auto expectNodes = [&](bool descriptive) {
        int differing = 0;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* root = tree.topLevelItem(i);
            for (int j = 0; j < root->childCount(); ++j) {
                const QTreeWidgetItem* node = root->child(j);
                auto* entry = dynamic_cast<Entry*>(CBrowseView::ItemOf(node));
                ASSERT_NE(entry, nullptr) << FromUi(node->text(0));
                EXPECT_EQ(CBrowseView::NodeOf(*entry), node);
                EXPECT_TRUE(IsEntryShownInTree(*entry, doc));
                EXPECT_EQ(FromUi(node->text(0)), TreeEntryLabel(*entry, descriptive));
                EXPECT_EQ(node->icon(0).cacheKey(), CBrowseView::Image(TreeImageIndex(*entry)).cacheKey());
                differing += TreeEntryLabel(*entry, true) != TreeEntryLabel(*entry, false);
            }
        }
        // The file has parameters with names, so the two kinds of label tell apart.
        EXPECT_GT(differing, 0);
    };
    ASSERT_EQ(app.m_settings.optionDispDescNames, 1);
    app.m_settings.optionDispDescNames = 0;
    expectNodes(true);
    documents.OnDisplayNamesChanged();
    expectNodes(false);
}

TEST_F(CChildFrameTest, SelectingItemsShowsTheirFormsWithoutChangingTheDocument)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    CBrowseView& tree = *frame->GetTreePane();
    size_t seenAtOpen = script.seen.size();
    // The vendor-specific keywords of [File] are its children and its count; its keyword entry
    // is neither.
    QTreeWidgetItem* file = Root(tree, "[File]");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(FromUi(file->text(0)), "[File] (2)");
    EXPECT_EQ(ChildLabels(file), (std::vector<std::string>{"1_Alpha", "1_Beta"}));
    QTreeWidgetItem* alpha = Child(tree, "[File]", "1_Alpha");
    QTreeWidgetItem* beta = Child(tree, "[File]", "1_Beta");
    ASSERT_TRUE(alpha && beta);

    tree.setCurrentItem(alpha);
    auto* form = qobject_cast<NewVendSpecEntryForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetItem(), ItemOf(alpha));
    auto* keyword = form->findChild<QLineEdit*>(QString::number(NewVendSpecEntryForm::kKeywordId));
    ASSERT_NE(keyword, nullptr);
    EXPECT_EQ(keyword->text(), QStringLiteral("1_Alpha"));

    // Another entry of the same form class: the same form, given the new item.
    tree.setCurrentItem(beta);
    EXPECT_EQ(frame->GetRightPane(), form);
    EXPECT_EQ(form->GetItem(), ItemOf(beta));
    EXPECT_EQ(keyword->text(), QStringLiteral("1_Beta"));

    // A section: the pane changes class.
    tree.setCurrentItem(Root(tree, "[Device]"));
    EXPECT_EQ(qobject_cast<NewVendSpecEntryForm*>(frame->GetRightPane()), nullptr);
    EXPECT_EQ(frame->GetFormItem(), frame->GetDocument()->FindSection(kSectionKindDevice, 0));
    tree.setCurrentItem(beta);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_EQ(script.seen.size(), seenAtOpen);

    // An edit is stored at once, relabels the node and marks the document modified.
    form = qobject_cast<NewVendSpecEntryForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    keyword = form->findChild<QLineEdit*>(QString::number(NewVendSpecEntryForm::kKeywordId));
    ASSERT_NE(keyword, nullptr);
    keyword->setText(QStringLiteral("1_Beta2"));
    emit keyword->textEdited(keyword->text());
    EXPECT_EQ(ItemOf(beta)->m_dwKind & 0xFF00u, 0x1900u);
    EXPECT_EQ(static_cast<Entry*>(ItemOf(beta))->GetKeyword(), "1_Beta2");
    EXPECT_EQ(beta->text(0), QStringLiteral("1_Beta2"));
    EXPECT_EQ(FromUi(file->text(0)), "[File] (2)");
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(CChildFrameTest, ShowingAFormFromCodeStoresAndChecksTheFormLeftOnce)
{
    app.m_settings.errorCheck = 1;
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* params = doc->FindSection(kSectionKindParams, 0);
    // A new parameter without a data type: its check finds errors.
    const EntryId id{900, 0x200};
    Entry* param = params->AddEntry(nullptr, &id);
    ASSERT_NE(param, nullptr);
    frame->GetTreePane()->InsertEntryItem(*param, nullptr);
    ASSERT_TRUE(frame->ShowItemForm(param, true));
    EXPECT_EQ(frame->GetFormItem(), param);

    script.seen.clear();
    // From code: the tree's selection change re-enters while the node is selected; the check of
    // the entry left shows its findings once.
    EXPECT_TRUE(frame->ShowItemForm(doc->FindSection(kSectionKindDevice, 0), true));
    EXPECT_EQ(frame->GetSelectedItem(), doc->FindSection(kSectionKindDevice, 0));
    EXPECT_EQ(script.seen, std::vector<std::string>{"Found Errors and Warnings:"});

    // Without ErrorCheck nothing is checked.
    app.m_settings.errorCheck = 0;
    frame->ShowItemForm(param, true);
    frame->ShowItemForm(doc->FindSection(kSectionKindFile, 0), true);
    EXPECT_EQ(script.seen, std::vector<std::string>{"Found Errors and Warnings:"});
}

TEST_F(CChildFrameTest, TheFormShowsTheSelectedItemEveryTimeAndEditsGoToIt)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kIND131));
    ASSERT_NE(frame, nullptr);
    frame->parentWidget()->showMaximized();
    CBrowseView& tree = *frame->GetTreePane();
    // Two vendor-specific entries of [File], each shown in the form of vendor-specific entries,
    // and a section shown in a form of its own.
    QTreeWidgetItem* alpha = Child(tree, "[File]", "1_Alpha");
    QTreeWidgetItem* beta = Child(tree, "[File]", "1_Beta");
    QTreeWidgetItem* device = Root(tree, "[Device]");
    ASSERT_TRUE(alpha && beta && device);
    EXPECT_EQ(EntryValues(ItemOf(alpha)).at(1), "5");

    // Clicks in the tree, between entries of one form class and across classes: each time the
    // form, as the screen shows it, holds the item selected.
    for (QTreeWidgetItem* node : {alpha, beta, device, beta, alpha, beta}) {
        tree.setCurrentItem(node);
        auto* form = qobject_cast<CGenericForm*>(frame->GetRightPane());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetHintItem(), ItemOf(node)) << FromUi(node->text(0));
        if (node != device) {
            EXPECT_EQ(ShownEntry(form), EntryValues(ItemOf(node)));
        }
        EXPECT_TRUE(ScreenIsCurrent(form)) << FromUi(node->text(0));
    }

    // A view update of another item of the class changes nothing on screen.
    tree.setCurrentItem(beta);
    auto* form = qobject_cast<CGenericForm*>(frame->GetRightPane());
    frame->UpdateAllViews(ItemOf(alpha));
    EXPECT_EQ(form->GetHintItem(), ItemOf(beta));
    EXPECT_EQ(ShownEntry(form), EntryValues(ItemOf(beta)));

    // The keyword typed goes to the entry shown, and only to it.
    auto* keyword = form->findChild<QLineEdit*>(QString::number(NewVendSpecEntryForm::kKeywordId));
    keyword->setText(QStringLiteral("1_Betax"));
    emit keyword->textEdited(keyword->text());
    tree.setCurrentItem(device);
    EXPECT_EQ(static_cast<Entry*>(ItemOf(beta))->GetKeyword(), "1_Betax");
    EXPECT_EQ(static_cast<Entry*>(ItemOf(alpha))->GetKeyword(), "1_Alpha");
}

TEST_F(CChildFrameTest, TheFormOfADestroyedItemGivesWayToTheTreesSelection)
{
    ShowMainWindow();
    CChildFrame* frame = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
    ASSERT_NE(devClass, nullptr);
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*devClass));
    app.OnCommand(AddEntry);
    Entry* class2 = devClass->FindEntryByKeyword("Class2");
    ASSERT_NE(class2, nullptr);
    EXPECT_EQ(frame->GetFormItem(), class2);

    // Delete Item of the entry shown: the tree selects Class1, and so does the form.
    script.ThenBox(QMessageBox::Yes);
    app.OnCommand(DeleteItem);
    EXPECT_EQ(script.seen.back(), "Delete Item|Are you sure you want to delete this entry?\nClass2");
    ASSERT_EQ(devClass->FindEntryByKeyword("Class2"), nullptr);
    Entry* class1 = devClass->FindEntryByKeyword("Class1");
    EXPECT_EQ(frame->GetSelectedItem(), class1);
    EXPECT_EQ(frame->GetFormItem(), class1);
    auto* form = qobject_cast<DevClassEntryForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(QString::number(DevClassEntryForm::kCaptionId))->text(),
              QStringLiteral("[Device Classification] Entry - Class1"));
    EXPECT_EQ(ShownColumn(form->findChild<QTableWidget*>(QString::number(DevClassEntryForm::kFieldListId)), 1),
              std::vector<std::string>{"EtherNetIP"});
    EXPECT_TRUE(ScreenIsCurrent(form));

    // An entry destroyed behind the form's back: nothing of it stays on screen at once, and
    // the tree's selection is shown once the work that destroyed it is done.
    frame->ShowItemForm(devClass, true);
    app.OnCommand(AddVendorEntry);
    auto* vendor = dynamic_cast<NewVendSpecEntry*>(frame->GetFormItem());
    ASSERT_NE(vendor, nullptr);
    vendor->m_strKeywordStem = "1_Gone";
    frame->UpdateAllViews(vendor);
    QWidget* vendorForm = frame->GetRightPane();
    EXPECT_EQ(ShownEntry(vendorForm), std::vector<std::string>{"1_Gone"});
    ASSERT_TRUE(devClass->RemoveEntry(vendor));
    EXPECT_EQ(ShownEntry(vendorForm), std::vector<std::string>{""});
    EXPECT_EQ(frame->GetFormItem(), nullptr);
    Settle();
    EXPECT_EQ(frame->GetFormItem(), frame->GetSelectedItem());
    EXPECT_NE(frame->GetFormItem(), nullptr);
}

// A parameter given a longer name as the user types it: the tree pane widens to show its
// label whole (while it stays under a third of the window), as for a node just added.
TEST_F(CChildFrameTest, ALongerNameWidensTheTreePaneToShowItsLabelWhole)
{
    app.GetMainFrame()->resize(1400, 900);
    ShowMainWindow();
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    Settle();
    Section* params = frame->GetDocument()->FindSection(kSectionKindParams, 0);
    ASSERT_TRUE(params && params->GetEntryListSize() > 0);
    CBrowseView& tree = *frame->GetTreePane();
    tree.setCurrentItem(CBrowseView::NodeOf(*params->GetEntry(0)));
    Settle();
    const int before = tree.width();
    ASSERT_LT(before + 40, frame->width() / 3);

    // Typed until the label ends a little beyond the pane's edge.
    QLineEdit* name = FormDriver::Find<QLineEdit>(frame->GetRightPane(), ParamEntryForm::kNameId);
    ASSERT_NE(name, nullptr);
    const QModelIndex index = tree.currentIndex();
    auto labelEnd = [&] { return tree.visualRect(index).x() + tree.sizeHintForIndex(index).width(); };
    QString typed = name->text();
    while (labelEnd() <= tree.viewport()->width() + 10 && typed.size() < 200) {
        typed += QLatin1Char('x');
        FormDriver::Type(name, typed);
    }
    ASSERT_GT(labelEnd(), tree.viewport()->width());
    Settle();
    EXPECT_GT(tree.width(), before);
    EXPECT_LE(labelEnd(), tree.viewport()->width());
}

TEST_F(CChildFrameTest, TheTreePaneShowsItsSectionsWholeAndKeepsTheWidthTheUserSets)
{
    // Each top-level label can be read whole: its text ends inside the pane.
    auto labelsFit = [](CBrowseView& tree) {
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            QModelIndex index = tree.model()->index(i, 0);
            int end = tree.indentation() + tree.sizeHintForIndex(index).width();
            if (end > tree.viewport()->width()) {
                ADD_FAILURE() << FromUi(tree.topLevelItem(i)->text(0)) << " needs " << end << " of "
                              << tree.viewport()->width();
                return false;
            }
        }
        return true;
    };
    auto close = [](CChildFrame* frame) {
        frame->GetDocument()->SetModifiedFlag(false);
        frame->parentWidget()->close();
        Settle();
    };
    std::string longName = CorpusFile(kSerafin);
    std::ofstream(longName, std::ios::app | std::ios::binary)
        << "[A_Vendor_Section_Whose_Name_Is_Far_Too_Long_For_Any_Tree_Pane_To_Show_Whole_In_A_Window]\r\n"
           "        1_Key = 1;\r\n";

    // A large window shows the sections of a file whole; a label longer than a third of the
    // window gets a third. So does every label in a small window (as a window of a screen at
    // twice the scale is): the form pane gives way, not the tree.
    struct Case {
        QSize main;
        std::string path;
        bool whole;
    };
    for (const Case& c : {Case{{1400, 900}, CorpusFile(kManySections), true}, Case{{1400, 900}, longName, false},
                          Case{{800, 600}, CorpusFile(kManySections), false}}) {
        app.GetMainFrame()->resize(c.main);
        ShowMainWindow();
        CChildFrame* frame = Open(c.path);
        ASSERT_NE(frame, nullptr);
        Settle();
        CBrowseView& tree = *frame->GetTreePane();
        const std::string name = c.path.substr(c.path.size() - 12) + " in " + std::to_string(c.main.width());
        if (c.whole) {
            EXPECT_TRUE(labelsFit(tree)) << name;
            EXPECT_LE(tree.width(), frame->width() / 3) << name;
        } else {
            EXPECT_NEAR(tree.width(), frame->width() / 3, 8) << name;
        }
        close(frame);
    }

    // The user drags the divider 60 pixels to the left: the next window opens so.
    CChildFrame* first = Open(longName);
    ASSERT_NE(first, nullptr);
    Settle();
    auto* splitter = first->findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_NE(splitter, nullptr);
    QWidget* handle = splitter->handle(1);
    const int before = first->GetTreePane()->width();
    QPoint at(handle->width() / 2, handle->height() / 2);
    auto send = [handle](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(local), QPointF(handle->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at - QPoint(60, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at - QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    const int set = first->GetTreePane()->width();
    EXPECT_EQ(set, before - 60);
    CChildFrame* next = NewDocument(NetworkType::Generic);
    ASSERT_NE(next, nullptr);
    Settle();
    EXPECT_EQ(next->GetTreePane()->width(), set);
    // The window where it was set keeps it.
    first->parentWidget()->resize(first->parentWidget()->size() + QSize(100, 0));
    Settle();
    EXPECT_EQ(first->GetTreePane()->width(), set);
}

namespace {

// The labels of the nodes the tree shows that end beyond its pane, with the room they need.
std::vector<std::string> CutLabels(CBrowseView& tree)
{
    std::vector<std::string> cut;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        QTreeWidgetItem* node = *it;
        bool shown = true;
        for (QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
            shown = shown && parent->isExpanded();
        if (!shown)
            continue;
        const int end = tree.visualItemRect(node).x() + tree.sizeHintForIndex(tree.indexFromItem(node)).width();
        if (end > tree.viewport()->width())
            cut.push_back(FromUi(node->text(0)) + " needs " + std::to_string(end));
    }
    return cut;
}

}  // namespace

TEST_F(CChildFrameTest, TheTreePaneGrowsForLabelsAddedOrOpenedUntilTheUserMovesTheDivider)
{
    app.GetMainFrame()->resize(1900, 1000);
    ShowMainWindow();
    CChildFrame* frame = Open(CorpusFile(kManySections));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    CBrowseView& tree = *frame->GetTreePane();
    Settle();
    EXPECT_EQ(CutLabels(tree), std::vector<std::string>{});

    // A section of a longer name than any before, and a section opened: the pane makes room.
    Section* added = doc->CreateSection(kSectionKindVendorSpecific);
    ASSERT_NE(added, nullptr);
    doc->RenameSection(*added, "A_Vendor_Section_Of_A_Longer_Name");
    frame->UpdateAllViews(added);
    Settle();
    EXPECT_EQ(CutLabels(tree), std::vector<std::string>{});
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        tree.expandItem(tree.topLevelItem(i));
    Settle();
    EXPECT_EQ(CutLabels(tree), std::vector<std::string>{});
    EXPECT_LE(tree.width(), frame->width() / 3);
    // Closed again, the sections leave the pane as wide as it is.
    const int opened = tree.width();
    tree.collapseAll();
    Settle();
    EXPECT_EQ(tree.width(), opened);

    // A label longer than a third of the window ends in "..." within the pane: no label runs
    // under a scroll bar.
    doc->RenameSection(*added, std::string(300, 'X'));
    frame->UpdateAllViews(added);
    Settle();
    EXPECT_NEAR(tree.width(), frame->width() / 3, 8);
    EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());

    // Once the user has moved the divider, the pane keeps the width the user gave it.
    auto* splitter = frame->findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_NE(splitter, nullptr);
    QWidget* handle = splitter->handle(1);
    QPoint at(handle->width() / 2, handle->height() / 2);
    auto send = [handle](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(local), QPointF(handle->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at - QPoint(150, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at - QPoint(150, 0), Qt::LeftButton, Qt::NoButton);
    const int set = tree.width();
    Section* another = doc->CreateSection(kSectionKindVendorSpecific);
    ASSERT_NE(another, nullptr);
    doc->RenameSection(*another, std::string(200, 'Y'));
    frame->UpdateAllViews(another);
    Settle();
    EXPECT_EQ(tree.width(), set);
    EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
}

// A document window opens as large as its tree and its [File] form need, within the area of
// the main window: in a small main window (as on a screen at twice the scale) it takes the
// whole area.
TEST_F(CChildFrameTest, ADocumentWindowOpensLargeEnoughForItsTreeAndForm)
{
    for (const QSize main : {QSize(1366, 740), QSize(800, 480)}) {
        app.GetMainFrame()->resize(main);
        ShowMainWindow();
        CChildFrame* frame = Open(CorpusFile(kSerafin));
        ASSERT_NE(frame, nullptr);
        Settle();
        QWidget* window = frame->parentWidget();
        const QSize area = app.GetMainFrame()->GetMdiArea()->viewport()->size();
        const QSize wanted = frame->PreferredSize();
        const std::string name = std::to_string(main.width());
        EXPECT_FALSE(window->isMaximized()) << name;
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(window->geometry())) << name;
        EXPECT_GE(frame->width(), std::min(wanted.width(), area.width() - (window->width() - frame->width()))) << name;
        EXPECT_GE(frame->height(), std::min(wanted.height(), area.height() - (window->height() - frame->height())))
            << name;
        if (wanted.width() + window->width() - frame->width() <= area.width()) {
            auto* scroll = frame->findChild<QScrollArea*>(QStringLiteral("formScroll"));
            ASSERT_NE(scroll, nullptr);
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
        } else {
            EXPECT_EQ(window->width(), area.width()) << name;
        }
        frame->GetDocument()->SetModifiedFlag(false);
        window->close();
        Settle();
    }
}

// Window > Tile and Window > Cascade move the windows, not the keyboard: the focus stays in the
// tree, or in the form's field, of the window in front.
TEST_F(CChildFrameTest, TileAndCascadeLeaveTheKeyboardWhereItWas)
{
    ShowMainWindow();
    std::vector<CChildFrame*> frames;
    for (const char* name : {"one.eds", "two.eds"}) {
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
        WriteBytes(path, ReadBytes(TARNO_TEST_DATA_DIR "/guide-valve.eds"));
        frames.push_back(Open(path));
        ASSERT_NE(frames.back(), nullptr);
    }
    CChildFrame* front = frames.back();
    Settle();
    // The keys go to the active window only.
    app.GetMainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.GetMainFrame()));
    QWidget* tree = front->GetTreePane();
    // From a maximised window and from arranged ones.
    for (const int command : {CommandId::WindowTile, CommandId::WindowCascade, CommandId::WindowTile}) {
        if (command == CommandId::WindowTile)
            front->parentWidget()->showMaximized();
        tree->setFocus(Qt::OtherFocusReason);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), tree);
        app.OnCommand(command);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), tree) << command;
    }
    // A field of the form keeps the keyboard as well.
    front->ActivateForm();
    Settle();
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field, tree);
    for (const int command : {CommandId::WindowCascade, CommandId::WindowTile}) {
        front->parentWidget()->showMaximized();
        field->setFocus(Qt::OtherFocusReason);
        Settle();
        app.OnCommand(command);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), field) << command;
    }
}
