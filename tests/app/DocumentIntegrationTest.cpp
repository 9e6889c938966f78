// The commands of the document windows as the user runs them from the menus: Add Section, Delete
// Item with the references list, Entry Properties, Copy Item and Paste Item between documents,
// View Text File, Save with the error dialog, and the close questions.

#include "AppFixture.h"

#include "app/CEntryProp.h"
#include "ui/CGenericForm.h"
#include "ui/CLinkListDlg.h"
#include "app/CommandIds.h"
#include "app/NewSecDlg.h"
#include "editors/ui/CAuxEDSFileDlg.h"
#include "model/ErrorLogMessage.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/vendor/ui/VendSpecSecForm.h"
#include "support/ModelFixtures.h"
#include "sections/placeholder/PlaceholderSection.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <fstream>
#include <map>

using namespace CommandId;

namespace {

constexpr const char* kSerafin = "SerafinTech__node-st-eds-parse__00010003012C0100.eds";
constexpr const char* kOtherEds = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";
// A file whose check finds warnings only.
constexpr const char* kWarningsOnly = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";

std::string ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

class DocumentIntegrationTest : public AppFixture {
protected:
    // A file of the test's folder holding text.
    std::string WriteFile(const QString& name, const std::string& text) const
    {
        QString path = QDir(dir.path()).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path.toStdString();
    }
    QString TypePane() const
    {
        return app.GetMainFrame()->findChild<QLabel*>(QStringLiteral("edsTypePane"))->text();
    }
    void Run(int command) { app.OnCommand(command); }
    void Select(CChildFrame* frame, EDSItem* item)
    {
        if (!item) {
            ADD_FAILURE() << "no item to select";
            return;
        }
        frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*item));
    }
    // Answers the next add-section dialog with the first section offered that doc lacks, of a
    // kind that needs no dialog of its own; chosen and text take its kind and its row.
    void ChooseNewSection(CTARNODoc* doc, int* chosen, std::string* text = nullptr)
    {
        script.ThenEdit([doc, chosen, text](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
            for (int row = 0; row < list->count(); ++row) {
                int kind = list->item(row)->data(Qt::UserRole).toInt();
                if (kind > 26 && kind < 119 && !doc->HasSection(kind)) {
                    list->setCurrentRow(row);
                    *chosen = kind;
                    if (text)
                        *text = FromUi(list->item(row)->text());
                    return;
                }
            }
        });
    }
    // The entry keyword of section kind in doc, or null.
    static Entry* Keyword(CTARNODoc* doc, int kind, const char* keyword)
    {
        Section* section = doc->FindSection(kind, 0);
        return section ? section->FindEntryByKeyword(keyword) : nullptr;
    }
};

}  // namespace

TEST_F(DocumentIntegrationTest, AddSectionPutsTheChosenSectionIntoTheTree)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    int chosen = 0;
    std::string chosenText;
    ChooseNewSection(doc, &chosen, &chosenText);
    Run(AddSection);
    ASSERT_NE(chosen, 0);
    Section* added = doc->FindSection(chosen, 0);
    ASSERT_NE(added, nullptr);
    QTreeWidgetItem* node = CBrowseView::NodeOf(*added);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(chosenText.rfind(FromUi(node->text(0)).substr(0, FromUi(node->text(0)).find(']') + 1), 0), 0u);
    // In kind order among the roots, shown in its form, the document modified.
    int index = frame->GetTreePane()->indexOfTopLevelItem(node);
    auto* before = dynamic_cast<Section*>(CBrowseView::ItemOf(frame->GetTreePane()->topLevelItem(index - 1)));
    auto* after = dynamic_cast<Section*>(CBrowseView::ItemOf(frame->GetTreePane()->topLevelItem(index + 1)));
    ASSERT_TRUE(before && after);
    EXPECT_LT(before->GetSectionKind(), chosen);
    EXPECT_GT(after->GetSectionKind(), chosen);
    EXPECT_EQ(frame->GetFormItem(), added);
    EXPECT_EQ(frame->GetSelectedItem(), added);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(script.seen.back(), "Add New Section");
}

TEST_F(DocumentIntegrationTest, AddSectionShowsTheSectionsTheDocumentCannotTakeDisabled)
{
    CChildFrame* frame = NewDocument(NetworkType::DeviceNet);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    ASSERT_TRUE(doc->CreateSection(kSectionKindIOInfo));
    frame->UpdateAllViews(nullptr);

    struct Row {
        bool enabled = false;
        std::string tip;
    };
    std::map<std::string, Row> rows;
    bool openAfterDisabledClick = false;
    script.Then([&](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            rows[FromUi(item->text())] = {(item->flags() & Qt::ItemIsEnabled) != 0, FromUi(item->toolTip())};
        }
        // A double click on a row that cannot be added does nothing; on one that can, adds it.
        emit list->itemDoubleClicked(list->findItems(QStringLiteral("[IO_Info]"), Qt::MatchExactly).value(0));
        openAfterDisabledClick = modal->isVisible();
        emit list->itemDoubleClicked(list->findItems(QStringLiteral("[Capacity]"), Qt::MatchExactly).value(0));
    });
    Run(AddSection);
    EXPECT_EQ(rows["[IO_Info]"].enabled, false);
    EXPECT_EQ(rows["[IO_Info]"].tip, "The EDS has this section already.");
    EXPECT_EQ(rows["[Variant_IO_Info]"].enabled, false);
    EXPECT_EQ(rows["[Variant_IO_Info]"].tip, "This section cannot stand beside [IO_Info], which the EDS has.");
    EXPECT_EQ(rows["[Capacity]"].enabled, true);
    EXPECT_EQ(rows["[Capacity]"].tip, "");
    EXPECT_TRUE(openAfterDisabledClick);
    EXPECT_NE(doc->FindSection(kSectionKindCapacity, 0), nullptr);
    EXPECT_EQ(std::count(script.seen.begin(), script.seen.end(), "TARNO|OnAddSection: Error or Existing section"), 0);
}

TEST_F(DocumentIntegrationTest, ASectionAddedStartsAsANewDocumentsDoesAndWithWhatASaveAdds)
{
    // A DeviceNet EDS has no [Device Classification] until one is added: then with its Class1.
    CChildFrame* frame = NewDocument(NetworkType::DeviceNet);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto choose = [&](const char* text) {
        script.ThenEdit([text](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
            list->setCurrentItem(list->findItems(QString::fromLatin1(text), Qt::MatchExactly).value(0));
        });
        Run(AddSection);
    };
    auto checked = [&] {
        CErrorLog log;
        doc->Verify(&log, false, false);
        return LogTexts(log);
    };
    choose("[Device Classification]");
    Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
    ASSERT_NE(devClass, nullptr);
    ASSERT_NE(devClass->FindEntryByKeyword("Class1"), nullptr);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*devClass)), std::vector<std::string>{"Class1"});
    TextWriter written;
    devClass->DumpEDS(&written);
    EXPECT_NE(written.Data().find("        Class1 = DeviceNet;\r\n"), std::string::npos) << written.Data();
    for (const std::string& text : checked())
        EXPECT_EQ(text.find("[Device Classification]"), std::string::npos) << text;

    // An object class section added has the Object_Name and Object_Class_Code its save writes.
    choose("[Connection Configuration] (0xF3)");
    ASSERT_NE(doc->FindSection(kSectionKindConnectionConfiguration, 0), nullptr);
    for (const std::string& text : checked())
        EXPECT_EQ(text.find("will add automatically"), std::string::npos) << text;
}

TEST_F(DocumentIntegrationTest, TheTitleOfANewDocumentKeepsItsDescriptionThroughEveryCommand)
{
    CChildFrame* frame = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // Modified from the start: the mark follows the name.
    const std::string title = doc->m_strEDSName + "* - New Description";
    EXPECT_EQ(FromUi(CMainFrame::ShownTitle(*frame->parentWidget())), title);
    int chosen = 0;
    ChooseNewSection(doc, &chosen);
    Run(AddSection);
    ASSERT_NE(doc->FindSection(chosen, 0), nullptr);
    Run(AddVendorEntry);
    EXPECT_EQ(FromUi(CMainFrame::ShownTitle(*frame)), title);
    EXPECT_EQ(FromUi(CMainFrame::ShownTitle(*frame->parentWidget())), title);
}

TEST_F(DocumentIntegrationTest, AddEntryOnASectionKeptWholeSaysWhyItAddsNothing)
{
    CChildFrame* frame = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // Every family has classes of its own now: a placeholder stands for one that has none yet.
    Section* kept = doc->InsertSection(std::make_unique<PlaceholderSection>(*doc, kSectionKindPort));
    ASSERT_NE(kept, nullptr);
    frame->UpdateAllViews(kept);
    Select(frame, kept);
    script.seen.clear();
    Run(AddEntry);
    EXPECT_EQ(script.seen, std::vector<std::string>{"TARNO|Cannot add entries to [Port]. It can't be handled by this "
                                                    "version of TARNO.\n\nAdd Vendor Entry adds a keyword that is "
                                                    "kept as it is typed."});
    EXPECT_EQ(kept->GetEntryListSize(), 0);
    // [Port]'s own form takes only a real [Port]: the placeholder is shown by none.
    EXPECT_EQ(frame->GetFormItem(), nullptr);
}

TEST_F(DocumentIntegrationTest, FileTakesOnlyVendorEntriesAndCountsThemInItsLabel)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* file = doc->FindSection(kSectionKindFile, 0);
    ASSERT_NE(file, nullptr);
    QTreeWidgetItem* node = CBrowseView::NodeOf(*file);
    ASSERT_NE(node, nullptr);
    Select(frame, file);

    Run(AddEntry);
    EXPECT_EQ(script.seen.back(), "TARNO|You may only add vendor specific entries to this section.");
    EXPECT_EQ(file->GetEntryListSize(), 1);
    EXPECT_FALSE(doc->IsModified());

    // A vendor-specific entry is listed and counted; the keyword entry stays without a node.
    Run(AddVendorEntry);
    ASSERT_EQ(file->GetEntryListSize(), 2);
    Entry* added = file->GetEntry(1);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsVendorSpecific());
    ASSERT_EQ(node->childCount(), 1);
    EXPECT_EQ(CBrowseView::ItemOf(node->child(0)), added);
    EXPECT_EQ(FromUi(node->text(0)), "[File] (1)");
    EXPECT_EQ(frame->GetFormItem(), added);
    EXPECT_EQ(CBrowseView::NodeOf(*file->GetEntry(0)), nullptr);
    EXPECT_TRUE(doc->IsModified());

    Select(frame, file);
    Run(DeleteItem);
    EXPECT_EQ(script.seen.back(), "Delete Item|Sorry, this section is required.");
    EXPECT_EQ(doc->FindSection(kSectionKindFile, 0), file);
}

TEST_F(DocumentIntegrationTest, DeleteItemListsTheReferencesFirst)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    const EntryId id{900, 0x200};
    Entry* param = doc->FindSection(kSectionKindParams, 0)->AddEntry(nullptr, &id);
    CheckedEntry* assem = AddNumberedEntry(*doc->FindSection(kSectionKindAssembly, 0), "Assem", 5, 0x200);
    CheckedEntry* other = AddNumberedEntry(*doc->FindSection(kSectionKindAssembly, 0), "Assem", 6, 0x200);
    ASSERT_TRUE(param && assem && other);
    // Assem5 names the parameter in two of its slots, Assem6 in one.
    param->AddLink(assem);
    param->AddLink(other);
    param->AddLink(assem);
    frame->GetTreePane()->FillTree();
    Select(frame, param);
    ASSERT_EQ(frame->GetFormItem(), param);

    // Cancel in the list keeps the entry.
    std::vector<std::string> rows;
    std::string keyword;
    auto readList = [&](QWidget* modal) {
        auto* list = modal->findChild<QTreeWidget*>(QString::number(CLinkListDlg::kListId));
        rows.clear();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows.push_back(FromUi(list->topLevelItem(i)->text(0)));
        keyword = FromUi(modal->findChild<QLabel*>(QString::number(CLinkListDlg::kKeywordId))->text());
    };
    script.Then([&](QWidget* modal) {
        readList(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    Run(DeleteItem);
    EXPECT_EQ(script.seen.back(), "Notice - Current References");
    EXPECT_EQ(keyword, "Param900");
    // Each referring entry once.
    EXPECT_EQ(rows, (std::vector<std::string>{"[Assembly] - Assem5 - <No Name>", "[Assembly] - Assem6 - <No Name>"}));
    EXPECT_EQ(doc->FindSection(kSectionKindParams, 0)->FindEntry(0x200, 900), param);

    // Continue deletes it: its node goes, the form lets go of it for the tree's selection,
    // the other side forgets it.
    size_t before = script.seen.size();
    Run(DeleteItem);
    EXPECT_EQ(script.seen.size(), before + 1);
    EXPECT_EQ(doc->FindSection(kSectionKindParams, 0)->FindEntry(0x200, 900), nullptr);
    EXPECT_NE(frame->GetFormItem(), static_cast<EDSItem*>(param));
    EXPECT_EQ(frame->GetFormItem(), frame->GetSelectedItem());
    EXPECT_TRUE(assem->m_links.empty());
    for (int i = 0; i < frame->GetTreePane()->topLevelItemCount(); ++i)
        for (const std::string& label : ChildLabels(frame->GetTreePane()->topLevelItem(i)))
            EXPECT_NE(label.rfind("Param900", 0), 0u);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentIntegrationTest, EntryPropertiesRenumbersTheEntry)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* params = doc->FindSection(kSectionKindParams, 0);
    CheckedEntry* param = AddNumberedEntry(*params, "Param", 900, 0x200);
    ASSERT_NE(param, nullptr);
    ASSERT_NE(AddNumberedEntry(*params, "Param", 950, 0x200), nullptr);
    frame->GetTreePane()->FillTree();
    Select(frame, param);

    // A vendor-specific entry has no properties.
    Entry* vendorEntry = Keyword(doc, 1, "1_Alpha");
    ASSERT_NE(vendorEntry, nullptr);
    Select(frame, vendorEntry);
    ASSERT_EQ(frame->GetSelectedItem(), vendorEntry);
    Run(EntryProperties);
    EXPECT_EQ(script.seen.back(),
              "TARNO|Entry Properties are not available for Sections or Vendor Specific Entries.");

    Select(frame, param);
    std::string group;
    bool numberEnabled = false;
    script.ThenEdit([&](QWidget* modal) {
        group = FromUi(modal->findChild<QGroupBox*>(QString::number(CEntryProp::kGroupId))->title());
        auto* number = modal->findChild<QLineEdit*>(QString::number(CEntryProp::kNumberId));
        numberEnabled = number->isEnabled();
        number->setText(QStringLiteral("960"));
    });
    script.ThenBox(QMessageBox::Yes);
    size_t before = script.seen.size();
    Run(EntryProperties);
    ASSERT_EQ(script.seen.size(), before + 2);
    EXPECT_EQ(script.seen[before], "Entry Properties");
    EXPECT_EQ(script.seen[before + 1], "TARNO|WARNING: Param900 might be referenced.\n\nDo you really want to continue?");
    EXPECT_EQ(group, "Entry: Param900");
    EXPECT_TRUE(numberEnabled);
    EXPECT_EQ(param->m_nNumber, 960u);
    EXPECT_EQ(params->FindEntry(0x200, 960), param);
    // The node follows: relabelled and sorted after Param950.
    QTreeWidgetItem* node = CBrowseView::NodeOf(*param);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0).left(8), QStringLiteral("Param960"));
    QTreeWidgetItem* parent = node->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->indexOfChild(node), parent->indexOfChild(CBrowseView::NodeOf(*params->FindEntry(0x200, 950))) + 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentIntegrationTest, CopyAndPasteBetweenDocumentsAndTheRefusals)
{
    CChildFrame* source = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(source, nullptr);
    CTARNODoc* from = source->GetDocument();

    // Nothing selected: nothing to copy, and then nothing to paste.
    source->GetTreePane()->setCurrentItem(nullptr);
    Run(CopyItem);
    EXPECT_EQ(script.seen.back(), "TARNO|There isn't anything to copy.");
    Run(PasteItem);
    EXPECT_EQ(script.seen.back(), "TARNO|There isn't anything to paste.");

    Select(source, from->FindSection(kSectionKindDevice, 0));
    Run(CopyItem);
    EXPECT_EQ(script.seen.back(), "TARNO|[Device] section cannot be copied.");

    // A vendor-specific entry is copied whole into another document of the same type.
    auto* vendorEntry = dynamic_cast<NewVendSpecEntry*>(Keyword(from, 1, "1_Beta"));
    ASSERT_NE(vendorEntry, nullptr);
    ASSERT_FALSE(vendorEntry->m_fields.empty());
    vendorEntry->m_fields[0] = "the comment before";
    Select(source, vendorEntry);
    size_t shown = script.seen.size();
    Run(CopyItem);
    EXPECT_EQ(script.seen.size(), shown);

    CChildFrame* generic = NewDocument(NetworkType::Generic);
    ASSERT_NE(generic, nullptr);
    ASSERT_NE(generic, source);
    Select(generic, generic->GetDocument()->FindSection(kSectionKindDevice, 0));
    Run(PasteItem);
    EXPECT_EQ(script.seen.back(), "TARNO|Cannot paste items between two different EDS types");

    CChildFrame* target = NewDocument(from->m_networkType, from->m_bSafety);
    ASSERT_NE(target, nullptr);
    CTARNODoc* to = target->GetDocument();
    Section* device = to->FindSection(kSectionKindDevice, 0);
    ASSERT_NE(device, nullptr);
    Select(target, device);
    // A new [Device] holds its keyword entry only.
    int entriesBefore = device->GetEntryListSize();
    EXPECT_EQ(entriesBefore, 1);
    EXPECT_EQ(FromUi(CBrowseView::NodeOf(*device)->text(0)), "[Device]");
    Run(PasteItem);
    ASSERT_EQ(device->GetEntryListSize(), entriesBefore + 1);
    auto* pasted = dynamic_cast<NewVendSpecEntry*>(device->GetEntry(device->GetEntryListSize() - 1));
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, vendorEntry);
    EXPECT_EQ(pasted->GetKeyword(), "1_Beta");
    EXPECT_EQ(pasted->m_fields, vendorEntry->m_fields);
    EXPECT_EQ(pasted->GetSectionKind(), kSectionKindDevice);
    ASSERT_NE(CBrowseView::NodeOf(*pasted), nullptr);
    EXPECT_EQ(CBrowseView::NodeOf(*pasted)->parent(), CBrowseView::NodeOf(*device));
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*device)), std::vector<std::string>{"1_Beta"});
    EXPECT_EQ(FromUi(CBrowseView::NodeOf(*device)->text(0)), "[Device] (1)");

    // The copy's document goes: the copy goes with it, and Paste Item then does nothing.
    Activate(source);
    from->SetModifiedFlag(false);
    Run(FileClose);
    EXPECT_EQ(documents.FrameOf(from), nullptr);
    EXPECT_TRUE(documents.GetCopyBuffer().IsEmpty());
    Activate(target);
    shown = script.seen.size();
    int entriesNow = device->GetEntryListSize();
    Run(PasteItem);
    EXPECT_EQ(device->GetEntryListSize(), entriesNow);
}

TEST_F(DocumentIntegrationTest, AVendorSectionIsPastedIntoItsOwnFileAndUndoneToTheBytesRead)
{
    const std::string input = ReadFile(QString::fromStdString(DataFile("guide-valve.eds"))) +
                              "[MyData]\n        1_Speed = 5, \"fast\";\n";
    CChildFrame* frame = Open(WriteFile(QStringLiteral("vendor-section.eds"), input));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    const std::string read = doc->BuildSaveBytes();
    Section* vendor = doc->FindSectionByName("MyData");
    ASSERT_NE(vendor, nullptr);
    Select(frame, vendor);
    Run(CopyItem);
    const size_t shown = script.seen.size();
    Run(PasteItem);

    // No box: the tree shows the section twice, and the check names the name taken.
    EXPECT_EQ(script.seen.size(), shown) << script.seen.back();
    const std::vector<std::string> roots = RootLabels(*frame->GetTreePane());
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "[MyData] (1)"), 2) << testing::PrintToString(roots);
    ASSERT_EQ(doc->SectionsOfKind(vendor->GetSectionKind()).size(), 2u);
    Section* copy = doc->SectionsOfKind(vendor->GetSectionKind())[1].get();
    ASSERT_NE(copy, vendor);
    CErrorLog log(false);
    doc->Verify(&log, false, false);
    std::vector<std::string> errors;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        if (message->m_strText.find("[MyData] - Duplicate") != std::string::npos)
            errors.push_back(message->m_strText);
    EXPECT_EQ(errors, std::vector<std::string>{"[MyData] - Duplicate Section or Public Section."});

    // Renamed in its form, the copy is written after the original.
    Select(frame, copy);
    ASSERT_EQ(frame->GetFormItem(), copy);
    FormDriver::Type(frame->GetRightPane(), VendSpecSecForm::kNameId, "MyData2");
    frame->CommitForm();
    const std::string section = read.substr(read.find("[MyData]"));
    EXPECT_EQ(doc->BuildSaveBytes(), read + ReplaceAll(section, "[MyData]", "[MyData2]"));

    Run(EditUndo);
    Run(EditUndo);
    EXPECT_EQ(doc->BuildSaveBytes(), read);
    const std::vector<std::string> after = RootLabels(*frame->GetTreePane());
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& label) { return label.starts_with("[MyData"); }),
              1)
        << testing::PrintToString(after);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocumentIntegrationTest, DeletingTheCopiedItemLeavesNothingToPaste)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Entry* vendorEntry = Keyword(doc, 1, "1_Alpha");
    ASSERT_NE(vendorEntry, nullptr);
    Select(frame, vendorEntry);
    Run(CopyItem);
    ASSERT_EQ(documents.GetCopyBuffer().GetItem(), vendorEntry);
    script.ThenBox(QMessageBox::Yes);
    Run(DeleteItem);
    EXPECT_EQ(Keyword(doc, 1, "1_Alpha"), nullptr);
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*doc->FindSection(kSectionKindFile, 0))),
              std::vector<std::string>{"1_Beta"});
    EXPECT_EQ(FromUi(CBrowseView::NodeOf(*doc->FindSection(kSectionKindFile, 0))->text(0)), "[File] (1)");
    EXPECT_TRUE(documents.GetCopyBuffer().IsEmpty());
    Select(frame, doc->FindSection(kSectionKindFile, 0));
    Run(PasteItem);
    EXPECT_EQ(script.seen.back(), "TARNO|There isn't anything to paste.");
}

TEST_F(DocumentIntegrationTest, ViewTextFileTakesAFreshFileAndRemovesIt)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    QDir here(dir.path());
    auto touch = [&](const QString& name) {
        QFile file(here.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    };
    touch(QStringLiteral("LifeView.tmp"));
    for (int i = 1; i <= 5; ++i)
        touch(QStringLiteral("LifeView%1.tmp").arg(i));
    // A link of the next name is taken too, and the file it points to is never written.
    touch(QStringLiteral("victim.txt"));
    ASSERT_TRUE(QFile::link(here.filePath(QStringLiteral("victim.txt")), here.filePath(QStringLiteral("LifeView6.tmp"))));

    std::string shownPath;
    std::string shownText;
    std::string statusWhileShown;
    script.ThenEdit([&](QWidget* modal) {
        auto* view = qobject_cast<CAuxEDSFileDlg*>(modal);
        ASSERT_NE(view, nullptr);
        shownPath = view->m_strFilePath;
        shownText = view->m_strText;
        statusWhileShown = app.GetMainFrame()->GetStatusText();
    });
    Run(ViewTextFile);
    // The text view is open: its progress is over.
    EXPECT_EQ(statusWhileShown, "For Help, press F1");
    EXPECT_EQ(QFileInfo(PathToUi(shownPath)).fileName(), QStringLiteral("LifeView7.tmp"));
    EXPECT_NE(shownText.find("[File]"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(here.filePath(QStringLiteral("LifeView7.tmp"))));
    EXPECT_EQ(ReadFile(here.filePath(QStringLiteral("victim.txt"))), "keep");
    EXPECT_EQ(ReadFile(here.filePath(QStringLiteral("LifeView5.tmp"))), "keep");
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

TEST_F(DocumentIntegrationTest, SaveWithErrorsShowsTheErrorDialogAndWritesNothing)
{
    CChildFrame* frame = Open(CorpusFile(kWarningsOnly));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // A vendor-specific section whose only entry has no field: an error of the check.
    Section* vendor = doc->CreateSection(kSectionKindVendorSpecific);
    ASSERT_NE(vendor, nullptr);
    vendor->AddVendSpecEntry(nullptr);
    frame->UpdateAllViews(vendor);
    ASSERT_NE(CBrowseView::NodeOf(*vendor), nullptr);

    QString target = QDir(dir.path()).filePath(QStringLiteral("saved.eds"));
    script.seen.clear();
    Run(FileSaveAs);
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0], "Found Errors and Warnings:");
    EXPECT_EQ(script.seen[1], "Error|This file contains errors that must be fixed before saving.");
    EXPECT_FALSE(QFileInfo::exists(target));

    // Without the section the file is saved to the name chosen in the save dialog.
    Select(frame, vendor);
    script.ThenBox(QMessageBox::Yes);
    Run(DeleteItem);
    ASSERT_EQ(doc->FindSection(kSectionKindVendorSpecific, 0), nullptr);
    script.seen.clear();
    QString proposed;
    // The check warns of the object class keywords the file leaves out; the save goes on.
    script.Then(&ModalScript::AnswerAsUsual);
    script.Then([&](QWidget* modal) {
        auto* save = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(save, nullptr);
        proposed = save->selectedFiles().value(0);
        EXPECT_EQ(save->defaultSuffix(), QStringLiteral("eds"));
        EXPECT_EQ(save->nameFilters().value(0), QStringLiteral("EDS Files (*.eds)"));
        save->selectFile(QDir(dir.path()).filePath(QStringLiteral("saved")));
        QMetaObject::invokeMethod(save, "accept");
    });
    Run(FileSaveAs);
    EXPECT_TRUE(QFileInfo(proposed).fileName().endsWith(QStringLiteral("00.eds"))) << proposed.toStdString();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(doc->m_strEDSName, "saved.eds");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(FromUi(CMainFrame::ShownTitle(*frame->parentWidget())), "saved.eds - " + doc->m_strDescription);
    EXPECT_TRUE(app.IsDocumentOpen("saved.eds"));
    EXPECT_FALSE(app.IsDocumentOpen(kWarningsOnly));
}

TEST_F(DocumentIntegrationTest, EnterInTheErrorDialogGivesUpTheSaveAndTheStatusBarSaysSo)
{
    const std::string path = CorpusFile(kWarningsOnly);
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    doc->SetModifiedFlag(true);
    const std::string before = ReadFile(QString::fromStdString(path));

    // Enter answers the default button, Cancel.
    script.seen.clear();
    script.Then([](QWidget* modal) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(modal, &enter);
    });
    Run(FileSave);
    EXPECT_EQ(script.seen, std::vector<std::string>{"Found Errors and Warnings:"});
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "Save Cancelled - the file was not saved");
    EXPECT_EQ(ReadFile(QString::fromStdString(path)), before);
    EXPECT_TRUE(doc->IsModified());

    // Continue saves.
    Run(FileSave);
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "Save Complete");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocumentIntegrationTest, CloseAsksToSaveAModifiedDocument)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    frame->GetDocument()->SetModifiedFlag(true);

    script.seen.clear();
    script.ThenBox(QMessageBox::Cancel);
    Run(FileClose);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0], std::string("TARNO|Save changes to ") + kSerafin + " ?");
    EXPECT_EQ(documents.GetFrames().size(), 1u);

    script.ThenBox(QMessageBox::No);
    Run(FileClose);
    EXPECT_TRUE(documents.GetFrames().empty() || documents.ActiveFrame() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(documents.GetFrames().empty());
    EXPECT_FALSE(app.IsDocumentOpen(kSerafin));
    // No document is open: the pane says Generic.
    EXPECT_EQ(app.GetMainFrame()->findChild<QLabel*>(QStringLiteral("edsTypePane"))->text(), QStringLiteral("Generic"));
}

TEST_F(DocumentIntegrationTest, ClosingTheMainWindowAsksEachModifiedDocumentUntilCancel)
{
    CChildFrame* first = Open(CorpusFile(kSerafin));
    CChildFrame* second = Open(CorpusFile(kOtherEds));
    CChildFrame* third = NewDocument(NetworkType::Generic);
    ASSERT_TRUE(first && second && third);
    first->GetDocument()->SetModifiedFlag(true);
    second->GetDocument()->SetModifiedFlag(true);

    // Each question is asked over the window of its document.
    std::vector<CChildFrame*> inFront;
    auto answer = [&](QMessageBox::StandardButton button) {
        script.Then([&, button](QWidget* modal) {
            inFront.push_back(documents.ActiveFrame());
            static_cast<QMessageBox*>(modal)->button(button)->click();
        });
    };
    script.seen.clear();
    answer(QMessageBox::No);
    answer(QMessageBox::Cancel);
    EXPECT_FALSE(documents.CanCloseMainWindow());
    EXPECT_EQ(script.seen, (std::vector<std::string>{std::string("TARNO|Save changes to ") + kSerafin + " ?",
                                                     std::string("TARNO|Save changes to ") + kOtherEds + " ?"}));
    EXPECT_EQ(inFront, (std::vector<CChildFrame*>{first, second}));
}

TEST_F(DocumentIntegrationTest, CtrlF4AndCtrlWCloseTheDocumentWindowAfterTheQuestion)
{
    ShowMainWindow();
    QWidget* main = app.GetMainFrame();
    // The keys act in the window the user works in, which the screenless platform of the tests
    // does not give back when a dialog closes.
    auto press = [main](QWidget* where, QKeyCombination key) {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QTest::keyClick(where, key.key(), key.keyboardModifiers());
    };
    for (const QKeyCombination key : {QKeyCombination(Qt::CTRL, Qt::Key_F4), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
        CChildFrame* frame = Open(CorpusFile(kSerafin));
        ASSERT_NE(frame, nullptr);
        frame->GetDocument()->SetModifiedFlag(true);
        // Pressed where the user works: in the tree, and in an edit of the form.
        QWidget* edit = frame->GetRightPane()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        script.seen.clear();
        script.ThenBox(QMessageBox::Cancel);
        press(frame->GetTreePane(), key);
        EXPECT_EQ(script.seen, (std::vector<std::string>{std::string("TARNO|Save changes to ") + kSerafin + " ?"}));
        EXPECT_EQ(documents.GetFrames().size(), 1u);
        script.ThenBox(QMessageBox::No);
        press(edit, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(documents.GetFrames().empty()) << key.toCombined();
        EXPECT_EQ(script.seen.size(), 2u);
    }
    // The menu shows the first of the keys.
    EXPECT_EQ(app.GetMainFrame()->GetAction(FileClose)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
}

TEST_F(DocumentIntegrationTest, TheTitleMarksUnsavedChangesAndTheStatusBarForgetsTheSave)
{
    ShowMainWindow();
    CChildFrame* frame = Open(CorpusFile(kWarningsOnly));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    CMainFrame* main = app.GetMainFrame();
    QWidget* window = frame->parentWidget();
    const QString name = ToUi(doc->m_strEDSName);
    const QString rest = ToUi(" - " + doc->m_strDescription);
    // The document window's title and the main window's.
    auto titles = [&] {
        Settle();
        return std::pair{CMainFrame::ShownTitle(*window), CMainFrame::ShownTitle(*main)};
    };
    auto typeURL = [frame](const char* url) { FormDriver::Type(frame->GetRightPane(), FileForm::kHomeURLId, url); };

    EXPECT_EQ(titles(), std::pair(name + rest, QStringLiteral("TARNO - ") + name + rest));
    typeURL("http://example.com/first.eds");
    EXPECT_EQ(titles(), std::pair(name + QStringLiteral("*") + rest, QStringLiteral("TARNO - ") + name + "*" + rest));

    // Saved (past the check's warnings): the mark goes and the status bar says so, until the
    // next edit.
    Run(FileSave);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(titles().first, name + rest);
    EXPECT_EQ(main->GetStatusText(), "Save Complete");
    typeURL("http://example.com/second.eds");
    EXPECT_EQ(titles().first, name + QStringLiteral("*") + rest);
    EXPECT_EQ(main->GetStatusText(), CMainFrame::kIdleMessage);

    // Maximised, the main window names the document with its mark.
    window->showMaximized();
    EXPECT_EQ(titles().second, QStringLiteral("TARNO - [") + name + "*" + rest + "]");
    EXPECT_EQ(ReadFile(QString::fromStdString(doc->m_strEDSPath)).find("second.eds"), std::string::npos);
}

TEST_F(DocumentIntegrationTest, SaveAsOntoAnOpenDocumentsNameIsRefusedBeforeAnyQuestionToReplace)
{
    CChildFrame* other = Open(CorpusFile(kSerafin));
    CChildFrame* frame = Open(CorpusFile(kWarningsOnly));
    ASSERT_TRUE(other && frame);
    const QString taken = QDir(dir.path()).filePath(QString::fromLatin1(kSerafin));
    const std::string takenBytes = ReadFile(taken);
    auto choose = [this](const QString& path) {
        script.Then(&ModalScript::AnswerAsUsual);  // the check's warnings
        script.Then([path](QWidget* modal) {
            auto* save = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(save, nullptr);
            save->selectFile(path);
            // Once this answer has returned, so that the script answers a question the dialog asks.
            QMetaObject::invokeMethod(save, "accept", Qt::QueuedConnection);
        });
    };
    script.seen.clear();
    choose(taken);
    Run(FileSaveAs);
    EXPECT_EQ(script.seen, (std::vector<std::string>{"Found Errors and Warnings:", "Save As",
                                                     std::string("TARNO|The EDS cannot be saved as ") + kSerafin +
                                                         ". A file with that name is already opened."}));
    EXPECT_EQ(ReadFile(taken), takenBytes);
    EXPECT_EQ(frame->GetDocument()->m_strEDSName, kWarningsOnly);

    // A file of a name no document has is replaced after the usual question.
    const QString old = QDir(dir.path()).filePath(QStringLiteral("old.eds"));
    WriteFile(QStringLiteral("old.eds"), "old");
    script.seen.clear();
    choose(old);
    script.ThenBox(QMessageBox::Yes);
    Run(FileSaveAs);
    ASSERT_EQ(script.seen.size(), 3u);
    EXPECT_EQ(script.seen[2].rfind("Save As|old.eds already exists.", 0), 0u) << script.seen[2];
    EXPECT_EQ(frame->GetDocument()->m_strEDSName, "old.eds");
    EXPECT_NE(ReadFile(old), "old");
}

TEST_F(DocumentIntegrationTest, TheScalingQuestionOfAFileIsAskedInItsDialog)
{
    // Two parameters with scaling factors but no Descriptor bit: the first asks, and "Delete
    // Scaling Factors!" for all such parameters answers for the second as well.
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("scaled.eds")).toStdString();
    std::ofstream(path, std::ios::binary)
        << "[File]\n        DescText = \"T\";\n        CreateDate = 01-02-2020;\n        CreateTime = 10:00:00;\n"
           "        Revision = 1.0;\n"
           "[Device]\n        VendCode = 1;\n        VendName = \"V\";\n        ProdType = 12;\n"
           "        ProdTypeStr = \"Adapter\";\n        ProdCode = 1;\n        MajRev = 1;\n        MinRev = 1;\n"
           "        ProdName = \"P\";\n"
           "[Params]\n"
           "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,1,0,2,1,1,0;\n"
           "        Param2 = 0,,,0x0000,0xC7,2,\"B\",\"\",\"\",0,1,0,3,1,1,0;\n";
    std::string message;
    QString deleteCaption;
    script.Then(&ModalScript::AnswerAsUsual);  // the EDS type
    script.Then([&](QWidget* modal) {
        message = FromUi(modal->findChild<QLabel*>(QStringLiteral("1572"))->text());
        auto* remove = modal->findChild<QAbstractButton*>(QString::number(IDOK));
        deleteCaption = remove->text();
        modal->findChild<QAbstractButton*>(QStringLiteral("1354"))->click();
        remove->click();
    });
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(message, "[Params] - Param1 - Although Scaling Factors exist, an associated Descriptor Bit is not set.\n"
                       "\t\t\t(Scaling Multiplier = 2\n\t\t\t Scaling Divider = 1\n\t\t\t Scaling Base = 1\n\t\t\t "
                       "Scaling Offset = 0)");
    EXPECT_EQ(deleteCaption, QStringLiteral("&Delete Scaling Factors!"));
    EXPECT_EQ(std::count(script.seen.begin(), script.seen.end(), "TARNO"), 1);
    const std::string written = frame->GetDocument()->BuildSaveBytes();
    EXPECT_EQ(written.find("2,1,1,0"), std::string::npos);
    EXPECT_EQ(written.find("3,1,1,0"), std::string::npos);
}

TEST_F(DocumentIntegrationTest, TheTypePaneNamesTheDocumentInFront)
{
    CChildFrame* deviceNet = NewDocument(NetworkType::DeviceNet);
    ASSERT_NE(deviceNet, nullptr);
    EXPECT_EQ(TypePane(), QStringLiteral("DeviceNet"));

    // Loads that end with "Load terminated", of an EtherNet/IP file and of a Generic Safety one:
    // the DeviceNet document stays in front, and the pane says so.
    const std::string failing = "[Connection Manager0]\n        Connection1 = 0;\n";
    const std::string ethernet = "[File]\n        DescText = \"Fails\";\n[Device]\n        VendCode = 1;\n"
                                 "[Device Classification]\n        Class1 = EtherNetIP;\n";
    const std::string genericSafety = "[File]\n        DescText = \"Fails\";\n        EDSFileCRC = 0x00000000;\n"
                                      "[Device]\n        VendCode = 1;\n        ModbusIdentityInfo = \"M\", \"P\", 1;\n";
    int count = 0;
    for (const std::string& text : {ethernet, genericSafety}) {
        script.seen.clear();
        Open(WriteFile(QStringLiteral("fails%1.eds").arg(++count), text + failing));
        ASSERT_FALSE(script.seen.empty());
        EXPECT_NE(script.seen.back().find("Load terminated."), std::string::npos) << script.seen.back();
        EXPECT_EQ(documents.GetFrames().size(), 1u);
        EXPECT_EQ(documents.ActiveFrame(), deviceNet);
        EXPECT_EQ(TypePane(), QStringLiteral("DeviceNet")) << count;
    }

    // It follows the window in front, and says Generic once none is open.
    CChildFrame* safety = NewDocument(NetworkType::EtherNetIP, true);
    ASSERT_NE(safety, nullptr);
    EXPECT_EQ(TypePane(), QStringLiteral("EtherNet/IP (Safety)"));
    Activate(deviceNet);
    EXPECT_EQ(TypePane(), QStringLiteral("DeviceNet"));
    for (CChildFrame* frame : {deviceNet, safety}) {
        frame->GetDocument()->SetModifiedFlag(false);
        Activate(frame);
        Run(FileClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        EXPECT_EQ(TypePane(), frame == deviceNet ? QStringLiteral("EtherNet/IP (Safety)") : QStringLiteral("Generic"));
    }
}

TEST_F(DocumentIntegrationTest, CommandsThatCannotActLookSoAndDeleteKeyDeletes)
{
    ShowMainWindow();
    CChildFrame* frame = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
    ASSERT_NE(devClass, nullptr);
    Entry* class1 = devClass->FindEntryByKeyword("Class1");
    ASSERT_NE(class1, nullptr);
    QAction* addEntry = app.GetMainFrame()->GetAction(AddEntry);

    // Add Entry (tool bar, EDS menu, context menu) acts on a selected section only, and looks so
    // as soon as the selection changes.
    Select(frame, devClass);
    EXPECT_TRUE(addEntry->isEnabled());
    Select(frame, class1);
    EXPECT_FALSE(addEntry->isEnabled());
    EXPECT_TRUE(app.GetMainFrame()->GetAction(AddVendorEntry)->isEnabled());
    EXPECT_TRUE(app.GetMainFrame()->GetAction(DeleteItem)->isEnabled());
    Select(frame, devClass);
    EXPECT_TRUE(addEntry->isEnabled());

    // The Delete key in the tree runs Delete Item, with its question.
    Select(frame, class1);
    CBrowseView* tree = frame->GetTreePane();
    tree->setFocus();
    auto pressDelete = [](QWidget* target) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    };
    script.seen.clear();
    script.ThenBox(QMessageBox::No);
    pressDelete(tree);
    EXPECT_EQ(script.seen, std::vector<std::string>{"Delete Item|Are you sure you want to delete this entry?\nClass1"});
    EXPECT_EQ(devClass->FindEntryByKeyword("Class1"), class1);
    script.ThenBox(QMessageBox::Yes);
    pressDelete(tree);
    EXPECT_EQ(devClass->FindEntryByKeyword("Class1"), nullptr);
    EXPECT_EQ(script.seen.size(), 2u);

    // In a field of the form the key edits the field.
    Select(frame, doc->FindSection(kSectionKindFile, 0));
    auto* field = frame->GetRightPane()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->setCursorPosition(0);
    script.seen.clear();
    pressDelete(field);
    EXPECT_TRUE(script.seen.empty());
    EXPECT_NE(doc->FindSection(kSectionKindFile, 0), nullptr);
}

TEST_F(DocumentIntegrationTest, TheTreeAnswersTheKeysOfTheItemCommands)
{
    ShowMainWindow();
    CChildFrame* frame = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
    ASSERT_NE(devClass, nullptr);
    CBrowseView* tree = frame->GetTreePane();

    // Ctrl+C runs Copy Item on the selected entry (which refuses a ClassN entry), Ctrl+V runs
    // Paste Item (with nothing copied: nothing to paste).
    Select(frame, devClass->FindEntryByKeyword("Class1"));
    tree->setFocus();
    const int before = devClass->GetEntryListSize();
    script.seen.clear();
    QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
    Select(frame, devClass);
    QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(script.seen, (std::vector<std::string>{
                               "TARNO|Cannot copy/paste ClassN entries. It can't be handled by this version of TARNO.",
                               "TARNO|There isn't anything to paste."}));

    // Insert on a section opens Add Entry for it.
    QString opened;
    script.Then([&](QWidget* modal) {
        opened = modal->metaObject()->className();
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::keyClick(tree, Qt::Key_Insert);
    EXPECT_EQ(opened, QStringLiteral("AuxAddEntryDlg"));

    // In a text box of the form the keys keep their meaning for the text.
    Select(frame, doc->FindSection(kSectionKindFile, 0));
    auto* field = frame->GetRightPane()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    const size_t shown = script.seen.size();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Insert);
    EXPECT_EQ(devClass->GetEntryListSize(), before);
    EXPECT_EQ(script.seen.size(), shown);
    doc->SetModifiedFlag(false);
}

TEST_F(DocumentIntegrationTest, SaveAsStartsInTheFolderOfTheDocument)
{
    // A file opened from a folder other than the current one.
    QString from = QDir(dir.path()).filePath(QStringLiteral("from"));
    QString to = QDir(dir.path()).filePath(QStringLiteral("to"));
    QDir().mkpath(from);
    QDir().mkpath(to);
    QFile::copy(QString::fromStdString(CorpusPath(kWarningsOnly)), from + QStringLiteral("/opened.eds"));
    CChildFrame* frame = Open((from + QStringLiteral("/opened.eds")).toStdString());
    ASSERT_NE(frame, nullptr);

    // Save As starts there; saved into another folder, the next Save As starts in that one.
    for (auto [expected, chosen] : {std::pair{from, to + QStringLiteral("/saved.eds")}, std::pair{to, QString()}}) {
        QString shown;
        // The check's warnings first; then the save dialog.
        script.Then(&ModalScript::AnswerAsUsual);
        script.Then([&shown, chosen](QWidget* modal) {
            auto* save = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(save, nullptr);
            shown = save->directory().absolutePath();
            if (chosen.isEmpty()) {
                save->reject();
                return;
            }
            save->selectFile(chosen);
            QMetaObject::invokeMethod(save, "accept");
        });
        Run(FileSaveAs);
        EXPECT_EQ(shown, QDir(expected).absolutePath()) << ::testing::PrintToString(script.seen);
    }
    EXPECT_EQ(frame->GetDocument()->m_strEDSPath, (to + QStringLiteral("/saved.eds")).toStdString());

    // A new document has no folder of its own: its Save As starts in the one used last, not in
    // the folder the program started in.
    CChildFrame* made = NewDocument(NetworkType::Generic);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(QDir(PathToUi(made->GetDocument()->m_strDirectory)).absolutePath(), QDir(to).absolutePath());
    made->GetDocument()->SetModifiedFlag(false);
}


TEST_F(DocumentIntegrationTest, TheFrontWindowAndTheStatusBarFollowTheDocumentsUsed)
{
    CChildFrame* first = NewDocument(NetworkType::EtherNetIP);
    CChildFrame* second = NewDocument(NetworkType::DeviceNet);
    CChildFrame* third = NewDocument(NetworkType::ControlNet);
    ASSERT_TRUE(first && second && third);
    for (CChildFrame* frame : {first, second, third})
        frame->GetDocument()->SetModifiedFlag(false);
    auto typePane = [this] { return app.GetMainFrame()->findChild<QLabel*>(QStringLiteral("edsTypePane"))->text(); };

    // A message stays with its document: another one coming to the front does not show it.
    Activate(second);
    app.GetMainFrame()->SetStatusText("Save Cancelled - the file was not saved");
    Activate(third);
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "For Help, press F1");

    // Closing a window brings the one used before it to the front, not the first one.
    Activate(second);
    Activate(third);
    Run(FileClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(documents.ActiveFrame(), second);

    // With no document left the type pane says Generic, and no message of a document stays.
    app.GetMainFrame()->SetStatusText("Save Cancelled - the file was not saved");
    Run(FileClose);
    Run(FileClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(documents.GetFrames().empty());
    EXPECT_EQ(typePane(), QStringLiteral("Generic"));
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "For Help, press F1");
}

// With no document the tool bar's document buttons are disabled, as their menu items, and look
// it: their pictures are faded to the light grey of a disabled text, also the dark and blue
// ones. A document brings them back.
TEST_F(DocumentIntegrationTest, ToolBarButtonsOfTheDocumentLookDisabledWithoutOne)
{
    ShowMainWindow();
    auto* bar = app.GetMainFrame()->findChild<QToolBar*>(QString::number(kToolBarId));
    ASSERT_NE(bar, nullptr);
    // The lightest grey a picture may show while its button is disabled.
    auto darkest = [](QWidget* button) {
        const QImage shown = button->grab().toImage();
        int value = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                value = std::min(value, qGray(shown.pixel(x, y)));
        return value;
    };
    const int disabledText = qGray(bar->palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    for (int id : {EntryProperties, ViewTextFile, CopyItem, PasteItem, DeleteItem, AddSection, EditUndo, FileSave}) {
        QWidget* button = bar->widgetForAction(app.GetMainFrame()->GetAction(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->isEnabled()) << id;
        EXPECT_GE(darkest(button), disabledText - 32) << id;
    }
    // Help Topics has a picture of its own, and works without a document.
    QWidget* help = bar->widgetForAction(app.GetMainFrame()->GetAction(HelpTopics));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isEnabled());
    EXPECT_FALSE(app.GetMainFrame()->GetAction(HelpTopics)->icon().isNull());

    ASSERT_NE(NewDocument(NetworkType::Generic), nullptr);
    for (int id : {EntryProperties, ViewTextFile, CopyItem, PasteItem})
        EXPECT_TRUE(bar->widgetForAction(app.GetMainFrame()->GetAction(id))->isEnabled()) << id;
}
