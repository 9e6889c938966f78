#include "app/ItemCommands.h"

#include "app/ShellFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One box with its caption.
struct Box {
    std::string text;
    std::string caption;
    bool operator==(const Box&) const = default;
};

std::vector<Box> Boxes(const RecordingHost& host)
{
    std::vector<Box> boxes;
    for (const auto& box : host.boxes)
        boxes.push_back({box.text, box.caption});
    return boxes;
}

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << '"' << box.text << "\" / " << box.caption;
}

}  // namespace

TEST(ItemCommandsDeleteTest, SectionsThatCannotBeDeleted)
{
    ShellWindow window;
    ShellSection* file = window.AddSection(kFileWord, "File");
    ShellSection* compoNet = window.AddSection(kCompoNetDeviceWord, "CompoNet_Device");
    window.AddSection(kCompoNetIOWord, "CompoNet_IO");
    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    manager->m_bDefaultSafety = true;
    ShellSection* manager2 = window.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    manager2->AddShell(kNormal, 4)->m_bDefaultSafety = true;
    ShellSection* port = window.AddSection(kPortWord, "Port", "Port");
    port->Add(EntryKindValue(EK_KeywordEntry), 0, "Port");
    port->Add(kNormal, 2);

    struct Case {
        Section* section;
        std::string text;
    };
    const Case cases[] = {
        {file, "Sorry, this section is required."},
        {compoNet, "Sorry, you must delete the [CompoNet_IO] section at first."},
        {manager, "Sorry, there are default safety ConnectionN entries."},
        {manager2, "Sorry, this section contains default safety ConnectionN entries."},
        {port, "Sorry, delete the entries first."},
    };
    size_t sections = window.doc->m_sections.size();
    for (const Case& c : cases) {
        window.host->boxes.clear();
        window.commands.OnDeleteItem(c.section);
        EXPECT_EQ(Boxes(*window.host), (std::vector<Box>{{c.text, "Delete Item"}}));
    }
    EXPECT_EQ(window.doc->m_sections.size(), sections);
    EXPECT_FALSE(window.doc->IsModified());

    // In expert mode the refusal is silent, and still a refusal.
    window.host->boxes.clear();
    window.host->settings.expertMode = 1;
    window.commands.OnDeleteItem(file);
    EXPECT_TRUE(window.host->boxes.empty());
    EXPECT_EQ(window.doc->FindSection(kSectionKindFile), file);
}

TEST(ItemCommandsDeleteTest, SectionDeletedAfterTheQuestion)
{
    ShellWindow window;
    ShellSection* groups = window.AddSection(kGroupsWord, "Groups", "Group");
    groups->Add(kNormal, 1);

    window.host->answers = {IDNO};
    window.commands.OnDeleteItem(groups);
    EXPECT_EQ(window.doc->FindSection(kSectionKindGroups), groups);

    window.host->boxes.clear();
    window.ui.calls.clear();
    window.commands.OnDeleteItem(groups);
    EXPECT_EQ(Boxes(*window.host), (std::vector<Box>{{"Are you sure you want to delete this section?\nGroups",
                                                      "Delete Item"}}));
    EXPECT_EQ(window.doc->FindSection(kSectionKindGroups), nullptr);
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"show Groups", "delete Groups", "activate"}));
    EXPECT_EQ(window.host->titles.back(), "test.eds - Test");
    EXPECT_TRUE(window.doc->IsModified());
}

TEST(ItemCommandsDeleteTest, TheCopyBufferForgetsWhatIsDeleted)
{
    // Through the document's host alone: the commands need not tell the buffer themselves.
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* first = params->Add(kNormal, 1);
    params->Add(kNormal, 2);
    CopyBuffer& buffer = window.host->buffer;
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), first, *window.host));
    window.commands.OnDeleteItem(first);
    EXPECT_TRUE(buffer.IsEmpty());

    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), params->GetEntry(0), *window.host));
    window.commands.OnDeleteItem(params);
    EXPECT_EQ(window.doc->FindSection(kParamsWord), nullptr);
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(ItemCommandsDeleteTest, GroupsCloseTheirNumbers)
{
    ShellWindow window;
    ShellSection* groups = window.AddSection(kGroupsWord, "Groups", "Group");
    for (int n = 1; n <= 5; ++n)
        groups->Add(kNormal, n);
    AddVendorEntry(*groups, "7_Vendor_Specific");
    Entry* third = groups->GetEntry(2);

    window.commands.OnDeleteItem(third);
    EXPECT_EQ(Boxes(*window.host), (std::vector<Box>{{"Are you sure you want to delete this entry?\nGroup3",
                                                      "Delete Item"}}));
    EXPECT_EQ(Keywords(*groups),
              (std::vector<std::string>{"Group1", "Group2", "Group3", "Group4", "7_Vendor_Specific"}));
    EXPECT_EQ(groups->m_nEntryCount, 5);
    EXPECT_EQ(window.ui.calls,
              (std::vector<std::string>{"show Group3", "delete Group3", "update+ Groups", "activate"}));
}

TEST(ItemCommandsDeleteTest, NumbersClosedPerSection)
{
    ShellWindow window;
    ShellSection* io = window.AddSection(kIOInfoWord, "IO_Info", "Default");
    for (int n = 1; n <= 3; ++n)
        io->Add(EntryKindValue(EK_Input), n, "Input");
    for (int n = 1; n <= 2; ++n)
        io->Add(EntryKindValue(EK_OutputExa), n, "OutputExa");
    // The connection manager sections of the program: they number their own ConnectionN.
    auto add = [](Section* section, int kind, int n) {
        EntryId id{n, kind};
        return section->AddEntry(nullptr, &id);
    };
    Section* manager = window.doc->CreateSection(kSectionKindConnectionManager);
    Section* manager2 = window.doc->CreateSection(kSectionKindConnectionManager, false, nullptr, 2);
    ASSERT_TRUE(manager && manager2);
    manager->AddEntry(nullptr, nullptr);
    manager2->AddEntry(nullptr, nullptr);
    for (int n = 1; n <= 3; ++n)
        add(manager, kNormal, n);
    add(manager, kProxy, 5);
    add(manager, kProxy, 7);
    add(manager2, kNormal, 4);
    add(manager2, kNormal, 6);
    ShellSection* capacity = window.AddSection(kCapacityWord, "Capacity", "TSpec");
    capacity->Add(EntryKindValue(EK_KeywordEntry), 0, "Capacity");
    for (int n = 1; n <= 3; ++n)
        capacity->Add(EntryKindValue(EK_TSpec), n, "TSpec");
    ShellSection* classes = window.AddSection(kDevClassWord, "Device Classification", "Class");
    for (int n = 1; n <= 3; ++n)
        classes->Add(EntryKindValue(EK_Class), n, "Class");

    window.commands.OnDeleteItem(io->GetEntry(0));
    window.commands.OnDeleteItem(io->GetEntry(2));
    EXPECT_EQ(Keywords(*io), (std::vector<std::string>{"Input1", "Input2", "OutputExa1"}));

    window.commands.OnDeleteItem(manager->GetEntry(1));
    window.commands.OnDeleteItem(manager->GetEntry(4));
    EXPECT_EQ(Keywords(*manager),
              (std::vector<std::string>{"Connection Manager0", "Connection1", "Connection2", "ProxyConnect5"}));
    window.commands.OnDeleteItem(manager2->GetEntry(1));
    EXPECT_EQ(Keywords(*manager2), (std::vector<std::string>{"Connection Manager0", "Connection6"}));

    window.commands.OnDeleteItem(capacity->GetEntry(1));
    EXPECT_EQ(Keywords(*capacity), (std::vector<std::string>{"Capacity0", "TSpec1", "TSpec2"}));
    window.commands.OnDeleteItem(classes->GetEntry(0));
    EXPECT_EQ(Keywords(*classes), (std::vector<std::string>{"Class1", "Class2"}));
}

TEST(ItemCommandsDeleteTest, ReferencedEntriesShowTheReferencesFirst)
{
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    ShellSection* assembly = window.AddSection(kAssemblyWord, "Assembly", "Assem");
    param->AddLink(assembly->Add(kNormal, 100));

    window.ui.linkListAnswer = IDCANCEL;
    window.commands.OnDeleteItem(param);
    EXPECT_EQ(params->GetEntryListSize(), 1);
    window.ui.linkListAnswer = IDOK;
    window.commands.OnDeleteItem(param);
    EXPECT_EQ(params->GetEntryListSize(), 0);
    EXPECT_TRUE(window.host->boxes.empty());
    EXPECT_EQ(std::count(window.ui.calls.begin(), window.ui.calls.end(), "links Param1"), 2);

    // An entry without number is named by its stem.
    ShellSection* device = window.AddSection(kDeviceWord, "Device");
    Entry* own = device->Add(EntryKindValue(EK_KeywordEntry), 0, "Device");
    window.host->answers = {IDNO};
    window.commands.OnDeleteItem(own);
    EXPECT_EQ(window.host->BoxTexts().back(), "Are you sure you want to delete this entry?\nDevice");
    EXPECT_EQ(device->GetEntryListSize(), 1);
}

TEST(ItemCommandsDeleteTest, PortEntryTakesItsConnectionManagerAlong)
{
    ShellWindow window;
    ShellSection* port = window.AddSection(kPortWord, "Port", "Port");
    port->Add(EntryKindValue(EK_KeywordEntry), 0, "Port");
    Entry* port1 = port->Add(kNormal, 1);
    Entry* port2 = port->Add(kNormal, 2);
    window.AddSection(kConnectionManagerWord, "Connection Manager1", "Connection", 1);
    ShellSection* manager2 = window.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    manager2->AddShell(kNormal, 3)->m_bDefaultSafety = true;

    window.commands.OnDeleteItem(port1);
    EXPECT_EQ(Boxes(*window.host),
              (std::vector<Box>{{"Are you sure you want to delete this entry?\nPort1", "Delete Item"},
                                {"Corresponding [Connection Manager1] section will be deleted as well.\n\nAre you "
                                 "sure?",
                                 "Delete Port Entry"}}));
    EXPECT_EQ(window.doc->FindSection(kSectionKindConnectionManager, 1), nullptr);
    EXPECT_EQ(Keywords(*port), (std::vector<std::string>{"Port0", "Port2"}));
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"show Port1", "delete Connection Manager1", "delete Port1",
                                                         "update+ Port", "activate"}));

    window.host->boxes.clear();
    window.commands.OnDeleteItem(port2);
    EXPECT_EQ(Boxes(*window.host),
              (std::vector<Box>{{"Are you sure you want to delete this entry?\nPort2", "Delete Item"},
                                {"Corresponding [Connection Manager2] section will be deleted as well.\n\nAre you "
                                 "sure?",
                                 "Delete Port Entry"},
                                {"Sorry, corresponding [Connection Manager2] section contains default safety "
                                 "ConnectionN entries.",
                                 "Delete Port Entry"}}));
    EXPECT_EQ(window.doc->FindSection(kSectionKindConnectionManager, 2), manager2);
    EXPECT_EQ(port->GetEntryListSize(), 2);
}

TEST(ItemCommandsDeleteTest, PortZeroLeavesTheMainConnectionManager)
{
    ShellWindow window;
    ShellSection* port = window.AddSection(kPortWord, "Port", "Port");
    Entry* port0 = port->Add(kNormal, 0);
    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    window.commands.OnDeleteItem(port0);
    EXPECT_EQ(window.host->boxes.size(), 1u);
    EXPECT_EQ(window.doc->FindSection(kSectionKindConnectionManager, 0), manager);
    EXPECT_EQ(port->GetEntryListSize(), 0);
}

TEST(ItemCommandsDeleteTest, CountsKeptByParamsAndSelectionBlocks)
{
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    params->m_nNewCodeOnly = 3;
    params->AddShell(kNormal, 1)->m_strDataType = " 28";
    params->AddShell(kProxy, 1, "ProxyParam")->m_strDataType = "5";
    params->AddShell(EntryKindValue(EK_Fixed), 1, "Fixed")->m_strDataType = "30";
    params->AddShell(kProxied, 1, "ProxiedParam")->m_strDataType = "12";
    while (params->GetEntryListSize() > 0)
        window.commands.OnDeleteItem(params->GetEntry(0));
    EXPECT_EQ(params->m_nNewCodeOnly, 1);

    ShellSection* variants = window.AddSection(kVariantIOInfoWord, "Variant_IO_Info", "Selection");
    ShellEntry* block = variants->AddShell(EntryKindValue(EK_Selection), 2);
    ShellSection* intl = window.AddSection(kIntlWord, "Internationalization", "DescText");
    ShellEntry* blockItem = intl->AddShell(kNormal, 1, "Selection2 - Input");
    blockItem->AddLink(block);
    intl->AddShell(kNormal, 2, "NoBlank")->AddLink(block);
    window.commands.OnDeleteItem(blockItem);
    window.commands.OnDeleteItem(intl->GetEntry(0));
    EXPECT_EQ(block->m_nReleased, 1);
}

TEST(ItemCommandsDeleteTest, InternationalizationFollowsTheDeletion)
{
    ShellWindow window;
    ShellSection* device = window.AddSection(kDeviceWord, "Device");
    Entry* deviceEntry = device->Add(EntryKindValue(EK_KeywordEntry), 0, "Device");
    ShellSection* groups = window.AddSection(kGroupsWord, "Groups", "Group");
    for (int n = 1; n <= 3; ++n)
        groups->Add(kNormal, n);
    ShellSection* intl = window.AddSection(kIntlWord, "Internationalization", "DescText");
    auto translate = [&](Entry* item, const std::string& stem, ItemKind kind) {
        ShellEntry* entry = intl->AddShell(kNormal, static_cast<int>(item->m_nNumber), stem);
        entry->m_nTranslated = kind;
        entry->AddLink(item);
        return entry;
    };
    const ItemKind groupKind = 0x020B;
    translate(groups->GetEntry(0), "Group", groupKind);
    translate(groups->GetEntry(1), "Group", groupKind);
    translate(groups->GetEntry(2), "Group", groupKind);
    ShellEntry* prodName = translate(deviceEntry, "ProdName", 0x0102);
    AddVendorEntry(*intl, "1_Vendor_Specific");

    window.ui.calls.clear();
    window.commands.OnDeleteItem(groups->GetEntry(0));
    EXPECT_EQ(Keywords(*groups), (std::vector<std::string>{"Group1", "Group2"}));
    // The translation of the deleted group is gone; the others took their groups' numbers.
    EXPECT_EQ(Keywords(*intl), (std::vector<std::string>{"ProdName0", "Group1", "Group2", "1_Vendor_Specific"}));
    EXPECT_EQ(intl->GetEntry(0), prodName);
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"show Group1", "delete Group1", "update+ Groups",
                                                         "delete Group1", "update+ Internationalization",
                                                         "activate"}));
}
