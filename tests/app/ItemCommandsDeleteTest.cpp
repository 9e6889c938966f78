/*
 * Checks the delete command from the question to its after-effects. A test builds a document,
 * either loaded from text (FileWindow) or put together by hand (ShellWindow), calls OnDeleteItem,
 * and then compares what is left with what the host and the view recorded: message boxes on one
 * side, view calls such as "show", "delete" and "activate" on the other. Both records grow from
 * call to call, so a test that deletes several times clears them in between. Answers set in the
 * host are used up by the questions, and a question without one counts as agreed to.
 */
#include "document/ItemCommands.h"

#include "app/ShellFixtures.h"
#include "sections/connection/SafetyConnections.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamSection.h"
#include "sections/ports/PortEntry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One box with its caption.
struct Box {
    std::string text;
    std::string caption;
    // EXPECT_EQ on two vectors of Box needs this; caption and text must both match.
    bool operator==(const Box&) const = default;
};

// Keeps the two strings of each recorded box, in the order shown, so that an expectation can be
// written as a plain list. Comparing whole lists also catches a box too many or one in the wrong
// order.
std::vector<Box> Boxes(const RecordingHost& host)
{
    std::vector<Box> boxes;
    for (const auto& box : host.boxes)
        boxes.push_back({box.text, box.caption});
    return boxes;
}

// GoogleTest prints a Box with this when a comparison fails, instead of its raw bytes. It has to
// stay in the namespace of Box, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << '"' << box.text << "\" / " << box.caption;
}

// A [Params] with one parameter, for the groups to name.
const std::string kOneParam = "[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n";

}  // namespace

TEST(ItemCommandsDeleteTest, SectionsThatCannotBeDeleted)
{
    // The program's own sections: each kind says why it stays.
    FileWindow window("[Port]\nPort2 = TCP, \"B\", \"20 F5 24 02\", 2;\n" + SafetyManager({1}, "1,4") +
                      "[Connection Manager2]\n" + SafetyConnectionLine(4, "C4"));
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    Section* file = window.Find(kSectionKindFile);
    Section* compoNet = window.doc->CreateSection(kSectionKindCompoNetDevice);
    // The refusal for the CompoNet device section depends on this section being there: its message
    // asks for [CompoNet_IO] to be deleted first.
    window.doc->CreateSection(kSectionKindCompoNetIO);
    Section* manager = window.Find(kSectionKindConnectionManager);
    Section* manager2 = window.Find(kSectionKindConnectionManager, 2);
    Section* port = window.Find(kSectionKindPort);
    ASSERT_TRUE(file && compoNet && manager && manager2 && port);
    // Starts from an unmodified document after the sections were created, so that the check after
    // the loop speaks of the refused deletions alone.
    window.doc->SetModifiedFlag(false);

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
        // Leaves exactly one box for each case. The comparison then also shows that no "Are you
        // sure" question comes before the refusal.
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

    // Only the first question is answered with No. The second deletion below sets no answer, and
    // so it goes through.
    window.host->answers = {IDNO};
    window.commands.OnDeleteItem(groups);
    EXPECT_EQ(window.doc->FindSection(kSectionKindGroups), groups);

    // The refused attempt has left its own question and view calls behind, which would otherwise
    // stand in front of those expected below.
    window.host->boxes.clear();
    window.ui.calls.clear();
    window.commands.OnDeleteItem(groups);
    EXPECT_EQ(Boxes(*window.host), (std::vector<Box>{{"Are you sure you want to delete this section?\nGroups",
                                                      "Delete Item"}}));
    // Looked up by kind, since the pointer groups must not be followed once its section is
    // deleted.
    EXPECT_EQ(window.doc->FindSection(kSectionKindGroups), nullptr);
    // The order matters: the section is brought to the front while the question is asked, and
    // leaves the view only after the answer.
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
    // Asserted, because an empty buffer after the deletion proves something only if the copy had
    // filled it.
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), first, *window.host));
    window.commands.OnDeleteItem(first);
    EXPECT_TRUE(buffer.IsEmpty());

    // Index 0 is now the parameter added second. This time the copied entry goes indirectly, with
    // the whole section that holds it, and the buffer must notice that too.
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), params->GetEntry(0), *window.host));
    window.commands.OnDeleteItem(params);
    EXPECT_EQ(window.doc->FindSection(kParamsWord), nullptr);
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(ItemCommandsDeleteTest, GroupsCloseTheirNumbers)
{
    FileWindow window(kOneParam + "[Groups]\n"
                      "Group1 = \"G1\", 0;\nGroup2 = \"G2\", 0;\nGroup3 = \"G3\", 0;\nGroup4 = \"G4\", 0;\n"
                      "Group5 = \"G5\", 0;\n7_Vendor_Specific = 1;\n");
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    Section* groups = window.Find(kSectionKindGroups);
    ASSERT_NE(groups, nullptr);
    // Index 2 is Group3. Once it is gone, Group4 and Group5 move down to Group3 and Group4, while
    // 7_Vendor_Specific keeps its 7, as its number is not part of the groups' sequence.
    Entry* third = groups->GetEntry(2);

    window.commands.OnDeleteItem(third);
    EXPECT_EQ(Boxes(*window.host), (std::vector<Box>{{"Are you sure you want to delete this entry?\nGroup3",
                                                      "Delete Item"}}));
    EXPECT_EQ(Keywords(*groups),
              (std::vector<std::string>{"Group1", "Group2", "Group3", "Group4", "7_Vendor_Specific"}));
    // Six entries less one: the count agrees with the five keywords above, the vendor's entry
    // included.
    EXPECT_EQ(groups->m_nEntryCount, 5);
    // The section is refreshed after the entry has left the view, when the groups behind it carry
    // their new numbers.
    EXPECT_EQ(window.ui.calls,
              (std::vector<std::string>{"show Group3", "delete Group3", "update+ Groups", "activate"}));
}

TEST(ItemCommandsDeleteTest, AGroupIsDeletedWithTheUsualQuestionItsMembersNameItNot)
{
    FileWindow window(kOneParam + "[Groups]\nGroup1 = \"G1\", 1, 1;\n");
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    Section* groups = window.Find(kSectionKindGroups);
    ASSERT_NE(groups, nullptr);
    Entry* group = groups->GetEntry(0);
    // The group names one member, Param1, and holds the link to it. Referrers looks the other way:
    // the parameter has a referrer and the group has none, so deleting the group brings the plain
    // question and not the list of references.
    ASSERT_EQ(group->m_links.size(), 1u);
    EXPECT_TRUE(window.doc->Referrers(*group).empty());
    // The parameter is still named by its group.
    EXPECT_EQ(window.doc->Referrers(*group->m_links[0]), (std::vector<const Entry*>{group}));

    window.commands.OnDeleteItem(group);
    EXPECT_EQ(Boxes(*window.host), (std::vector<Box>{{"Are you sure you want to delete this entry?\nGroup1",
                                                      "Delete Item"}}));
    EXPECT_EQ(groups->GetEntryListSize(), 0);
}

TEST(ItemCommandsDeleteTest, NumbersClosedPerSection)
{
    // The sections of the program, each closing the numbers of its own entries.
    ShellWindow window;
    // Passing no entry but an id makes the section create the entry itself, of that kind and
    // number.
    auto add = [](Section* section, int kind, int n) {
        EntryId id{n, kind};
        return section->AddEntry(nullptr, &id);
    };
    Section* io = window.doc->CreateSection(kSectionKindIOInfo);
    ASSERT_NE(io, nullptr);
    for (int n = 1; n <= 3; ++n)
        add(io, EntryKindValue(EK_Input), n);
    for (int n = 1; n <= 2; ++n)
        add(io, EntryKindValue(EK_OutputExa), n);
    Section* manager = window.doc->CreateSection(kSectionKindConnectionManager);
    // The last argument is the number of the section, which makes this [Connection Manager2]
    // beside the main one.
    Section* manager2 = window.doc->CreateSection(kSectionKindConnectionManager, false, nullptr, 2);
    ASSERT_TRUE(manager && manager2);
    // With neither entry nor id the section adds its own entry, listed below as "Connection
    // Manager0". It takes index 0, so the numbered entries start at index 1.
    manager->AddEntry(nullptr, nullptr);
    manager2->AddEntry(nullptr, nullptr);
    for (int n = 1; n <= 3; ++n)
        add(manager, kNormal, n);
    add(manager, kProxy, 5);
    add(manager, kProxy, 7);
    add(manager2, kNormal, 4);
    add(manager2, kNormal, 6);
    Section* capacity = window.doc->CreateSection(kSectionKindCapacity);
    Section* classes = window.doc->CreateSection(kSectionKindDeviceClassification);
    ASSERT_TRUE(capacity && classes);
    capacity->AddEntry(nullptr, nullptr);
    for (int n = 1; n <= 3; ++n)
        add(capacity, EntryKindValue(EK_TSpec), n);
    for (int n = 1; n <= 3; ++n)
        add(classes, EntryKindValue(EK_Class), n);

    // Each kind closes its own numbers. Without Input1, the old Input2 and Input3 become Input1
    // and Input2. Index 2 is then OutputExa1, and with it deleted OutputExa2 becomes OutputExa1.
    window.commands.OnDeleteItem(io->GetEntry(0));
    window.commands.OnDeleteItem(io->GetEntry(2));
    EXPECT_EQ(Keywords(*io), (std::vector<std::string>{"Input1", "Input2", "OutputExa1"}));

    // Index 1 is Connection1, so Connection2 and Connection3 move down by one. Index 4 is then
    // ProxyConnect7. ProxyConnect5 keeps its 5 throughout: proxies are not renumbered from 1.
    window.commands.OnDeleteItem(manager->GetEntry(1));
    window.commands.OnDeleteItem(manager->GetEntry(4));
    EXPECT_EQ(Keywords(*manager),
              (std::vector<std::string>{"Connection Manager0", "Connection1", "Connection2", "ProxyConnect5"}));
    // Deletes Connection4. Unlike in the main manager the gap stays, and Connection6 is not moved
    // down.
    window.commands.OnDeleteItem(manager2->GetEntry(1));
    EXPECT_EQ(Keywords(*manager2), (std::vector<std::string>{"Connection Manager0", "Connection6"}));

    // Index 1 is TSpec1, behind the section's own Capacity0. The classes below have no such entry,
    // so there index 0 is already Class1.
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
    // This link is what makes the deletion show the list of references.
    param->AddLink(assembly->Add(kNormal, 100));

    // The answer to the list decides alone: Cancel keeps the parameter and OK deletes it. No
    // message box follows in either case, and the list appears once for each attempt, hence the
    // count of 2.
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
    // Its number is 0, and the question must say "Device", not "Device0".
    Entry* own = device->Add(EntryKindValue(EK_KeywordEntry), 0, "Device");
    window.host->answers = {IDNO};
    window.commands.OnDeleteItem(own);
    EXPECT_EQ(window.host->BoxTexts().back(), "Are you sure you want to delete this entry?\nDevice");
    EXPECT_EQ(device->GetEntryListSize(), 1);
}

TEST(ItemCommandsDeleteTest, PortEntryTakesItsConnectionManagerAlong)
{
    FileWindow window("[Port]\nPort1 = TCP, \"A\", \"20 F5 24 01\", 1;\nPort2 = TCP, \"B\", \"20 F5 24 02\", 2;\n" +
                      SafetyManager({}, "3") + "[Connection Manager1]\n[Connection Manager2]\n" +
                      SafetyConnectionLine(3, "C3"));
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    Section* port = window.Find(kSectionKindPort);
    Section* manager2 = window.Find(kSectionKindConnectionManager, 2);
    ASSERT_TRUE(port && manager2 && window.Find(kSectionKindConnectionManager, 1));
    // Found by number and not by index, because the loaded section also holds a Port0 in front of
    // the two ports of the text.
    Entry* port1 = port->FindEntry(kNormal, 1);
    Entry* port2 = port->FindEntry(kNormal, 2);

    window.commands.OnDeleteItem(port1);
    EXPECT_EQ(Boxes(*window.host),
              (std::vector<Box>{{"Are you sure you want to delete this entry?\nPort1", "Delete Item"},
                                {"Corresponding [Connection Manager1] section will be deleted as well.\n\nAre you "
                                 "sure?",
                                 "Delete Port Entry"}}));
    // Port1 takes [Connection Manager1] along, the section of the same number. Port2 is not
    // renumbered to Port1, so it still matches [Connection Manager2].
    EXPECT_EQ(window.doc->FindSection(kSectionKindConnectionManager, 1), nullptr);
    EXPECT_EQ(Keywords(*port), (std::vector<std::string>{"Port0", "Port2"}));
    // The connection manager leaves the view before the port entry does.
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"show Port1", "delete Connection Manager1", "delete Port1",
                                                         "update+ Port", "activate"}));

    window.host->boxes.clear();
    // Here the refusal comes only after both questions were agreed to. It stops the whole
    // deletion: the section stays, and so does Port2, which with Port0 makes the two entries
    // counted at the end.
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
    Section* port = window.doc->CreateSection(kSectionKindPort);
    Section* manager = window.doc->CreateSection(kSectionKindConnectionManager);
    ASSERT_TRUE(port && manager);
    Entry* port0 = port->AddEntry(std::make_unique<PortEntry>(), nullptr);
    ASSERT_NE(port0, nullptr);
    // Number 0 matches the main connection manager, which exists here. The single box expected is
    // the usual question; the one about a corresponding section must not appear.
    port0->m_nNumber = 0;
    window.commands.OnDeleteItem(port0);
    EXPECT_EQ(window.host->boxes.size(), 1u);
    EXPECT_EQ(window.doc->FindSection(kSectionKindConnectionManager, 0), manager);
    EXPECT_EQ(port->GetEntryListSize(), 0);
}

TEST(ItemCommandsDeleteTest, CountsKeptByParamsAndSelectionBlocks)
{
    // A parameter of a type only the new type codes express lowers the count (STIME 12,
    // ENGUNIT 28); another type does not.
    FileWindow window("[Params]\n"
                      "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                      "        ProxyParam1 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                      "        ProxiedParam1 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n");
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    auto* params = dynamic_cast<ParamSection*>(window.Find(kSectionKindParams));
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->GetEntryListSize(), 3);
    const char* types[] = {" 28", "5", "12"};
    for (int i = 0; i < 3; ++i) {
        auto* param = dynamic_cast<ParamEntry*>(params->GetEntry(i));
        ASSERT_NE(param, nullptr);
        // Replaces the loaded type 0xC7 directly in the field. The blank in " 28" is deliberate
        // input: the type must be recognised with it.
        param->m_fields[PF_DataType] = types[i];
    }
    // Set by hand to one more than the two parameters that count. Types 28 and 12 take one each
    // and type 5 takes none, so 3 becomes 1; a wrong decrement for type 5 would give 0.
    params->m_nNewCodeOnlyParams = 3;
    // The list shrinks with each deletion, so the next entry is at index 0 again. A refused
    // deletion would keep this loop from ending.
    while (params->GetEntryListSize() > 0)
        window.commands.OnDeleteItem(params->GetEntry(0));
    EXPECT_EQ(params->m_nNewCodeOnlyParams, 1);

    // The translation of an item of a selection block counts one less for the block; another
    // translation does not.
    const std::string text = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
    FileWindow blocks("[Params]\n"
                      "        Param1 = 0,,,0x0000,0xC6,1,\"Selector\",\"\",\"\",0,3,0;\n"
                      "[Variant_IO_Info]\n"
                      "        Selector = Param1;\n"
                      "        Selection1 = 1;\n"
                      "        Default = 0x0001;\n"
                      "        PollInfo = 0x0001, 1, 0;\n"
                      "        Input1 = 2, 16, 0x0001, \"Speed\", 6, \"20 04 24 01 30 03\", \"Help\";\n"
                      "        EndSelection1 = 1;\n"
                      "[Internationalization]\n"
                      "        DescText = " + text + ";\n"
                      "        Selection1 = ;\n"
                      "        Input1 = " + text + ", " + text + ";\n"
                      "        EndSelection1 = ;\n");
    ASSERT_TRUE(blocks.loaded) << testing::PrintToString(blocks.host->BoxTexts());
    auto* block = dynamic_cast<VariantIOInfoEntry*>(blocks.Find(kSectionKindVariantIOInfo)->GetEntry(0));
    Section* intl = blocks.Find(kSectionKindInternationalization);
    ASSERT_TRUE(block && intl);
    // A translation between Selection1 and EndSelection1 carries the name of its block in front of
    // its own.
    Entry* blockItem = intl->FindEntryByKeyword("Selection1 - Input1");
    ASSERT_NE(blockItem, nullptr);
    // Taken after the load, so that the test depends on the change and not on how the load counts.
    // Of the two deletions below only the first belongs to the block; were DescText0 counted as
    // well, the difference would be 2.
    const int count = block->m_nIntlEntryCount;
    blocks.commands.OnDeleteItem(blockItem);
    blocks.commands.OnDeleteItem(intl->FindEntryByKeyword("DescText0"));
    EXPECT_EQ(count - block->m_nIntlEntryCount, 1);
}

TEST(ItemCommandsDeleteTest, InternationalizationFollowsTheDeletion)
{
    const std::string text = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
    FileWindow window(kOneParam + "[Groups]\n"
                      "        Group1 = \"G1\", 0;\n"
                      "        Group2 = \"G2\", 0;\n"
                      "        Group3 = \"G3\", 0;\n"
                      "[Internationalization]\n"
                      "        ProdName = " + text + ";\n"
                      "        Group1 = " + text + ";\n"
                      "        Group2 = " + text + ";\n"
                      "        Group3 = " + text + ";\n"
                      "        1_Vendor_Specific = 1;\n");
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    Section* groups = window.Find(kSectionKindGroups);
    Section* intl = window.Find(kSectionKindInternationalization);
    ASSERT_TRUE(groups && intl);
    // Kept to show below that this entry is still the same object, not one made anew while the
    // section was renumbered.
    Entry* prodName = intl->FindEntryByKeyword("ProdName0");

    // Drops whatever was recorded up to here, as the whole list of calls is compared below.
    window.ui.calls.clear();
    // Deletes Group1. Group2 and Group3 become Group1 and Group2, and their translations must
    // follow, or they would belong to the wrong groups. In the calls below the second "delete
    // Group1" is the translation of that keyword; it leaves after [Groups] is refreshed, and a
    // single "activate" ends both steps.
    window.commands.OnDeleteItem(groups->GetEntry(0));
    EXPECT_EQ(Keywords(*groups), (std::vector<std::string>{"Group1", "Group2"}));
    // The translation of the deleted group is gone; the others took their groups' numbers.
    EXPECT_EQ(Keywords(*intl), (std::vector<std::string>{"ProdName0", "Group1", "Group2", "1_Vendor_Specific"}));
    EXPECT_EQ(intl->GetEntry(0), prodName);
    // The translation refers to the group: the references are shown first (and answered OK).
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"show Group1", "links Group1", "delete Group1",
                                                         "update+ Groups", "delete Group1",
                                                         "update+ Internationalization", "activate"}));
}
