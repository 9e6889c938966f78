/*
 * Checks the rules by which the browse tree presents a document: the text and image of a node,
 * whether an entry gets a node, and where the node of a new section goes. Each test builds its
 * sections in a ShellWindow of its own, so nothing carries over between tests, and asks the rule
 * functions directly instead of reading a tree widget. Within a test the state builds up: entries
 * added for one expectation still count in the next.
 */
#include "app/BrowseTreeRules.h"

#include "app/ShellFixtures.h"

#include <gtest/gtest.h>

TEST(BrowseTreeRulesTest, SectionLabels)
{
    ShellWindow window;
    ShellSection* port = window.AddSection(kPortWord, "Port", "Port");
    // The section's own keyword entry is left out of the count. Alone it gives a label with no
    // number, and with entries 1 to 3 beside it the label says 3, not 4.
    port->Add(EntryKindValue(EK_KeywordEntry), 0, "Port");
    EXPECT_EQ(TreeSectionLabel(*port), "[Port]");
    for (int n = 1; n <= 3; ++n)
        port->Add(kNormal, n);
    EXPECT_EQ(TreeSectionLabel(*port), "[Port] (3)");

    // Without an own keyword entry every entry counts, vendor-specific ones too.
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    // Empty and without a keyword entry, the section shows a zero instead of dropping the number.
    // Four normal entries and one vendor-specific entry then make 5.
    EXPECT_EQ(TreeSectionLabel(*params), "[Params] (0)");
    for (int n = 1; n <= 4; ++n)
        params->Add(kNormal, n);
    AddVendorEntry(*params, "1_Vendor_Specific");
    EXPECT_EQ(TreeSectionLabel(*params), "[Params] (5)");

    // No brackets and no count here, although this section is as empty as [Params] was when it
    // showed (0).
    ShellSection* end = window.AddSection(kEndCommentWord, "End Comment");
    EXPECT_EQ(TreeSectionLabel(*end), "End Comment");
    ShellSection* file = window.AddSection(kFileWord, "File");
    file->Add(EntryKindValue(EK_KeywordEntry), 0, "File");
    EXPECT_EQ(TreeSectionLabel(*file), "[File]");
}

TEST(BrowseTreeRulesTest, EntryLabelsFollowTheDescriptiveNamesOption)
{
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 5);
    param->m_strName = "Speed";
    EXPECT_EQ(TreeEntryLabel(*param, true), "Param5 - Speed");
    EXPECT_EQ(TreeEntryLabel(*param, false), "Param5");

    ShellSection* device = window.AddSection(kDeviceWord, "Device");
    // This entry is given no name, so both settings must yield the bare keyword, with no trailing
    // separator.
    Entry* own = device->Add(EntryKindValue(EK_KeywordEntry), 0, "Device");
    EXPECT_EQ(TreeEntryLabel(*own, true), "Device");
    EXPECT_EQ(TreeEntryLabel(*own, false), "Device");
}

TEST(BrowseTreeRulesTest, ImageIndices)
{
    ShellWindow window;
    EXPECT_EQ(TreeImageIndex(*window.AddSection(kParamsWord, "Params")), 1);
    EXPECT_EQ(TreeImageIndex(*window.AddSection(kFileWord, "File")), 2);

    struct Case {
        int entryKind;
        int image;
    };
    const Case cases[] = {
        {EK_KeywordEntry, 0}, {EK_Normal, 3},     {EK_Proxy, 4},          {EK_Proxied, 5},  {EK_Test, 10},
        {EK_Class, 9},        {EK_Input, 7},      {EK_InputExa, 7},       {EK_Output, 8},   {EK_OutputExa, 8},
        {EK_Variant, 3},      {EK_Selection, 0},  {EK_InterfaceType, 3},  {EK_ENetQCT, 10}, {EK_ENetQCO, 8},
        {EK_VariantExa, 0},   {EK_VendorSpecific, 6}, {EK_Array, 3},      {EK_Fixed, 3},    {EK_ProxiedConstructedParam, 3},
        {EK_IANAPortAdmin, 10},
    };
    for (const Case& c : cases) {
        // The kind word joins a section kind in its low byte with the entry kind above it. The
        // section part stays the same for every case, so only the entry kind can change the image.
        TestEntry entry("X", 0x0A | static_cast<ItemKind>(EntryKindValue(c.entryKind)));
        EXPECT_EQ(TreeImageIndex(entry), c.image) << "entry kind " << c.entryKind;
    }
}

TEST(BrowseTreeRulesTest, WhichEntriesAreShown)
{
    ShellWindow window;
    ShellSection* device = window.AddSection(kDeviceWord, "Device");
    EXPECT_FALSE(IsEntryShownInTree(*device->Add(EntryKindValue(EK_KeywordEntry), 0, "Device"), *window.doc));
    EXPECT_TRUE(IsEntryShownInTree(*AddVendorEntry(*device, "1_Vendor_Specific"), *window.doc));

    // A [Connection Manager2] without the main section: its entries are shown.
    ShellSection* manager2 = window.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    EXPECT_TRUE(IsEntryShownInTree(*manager2->Add(kNormal, 3), *window.doc));

    // An entry whose section kind the document does not have is not.
    TestEntry stranger("Group", 0x0B | static_cast<ItemKind>(kNormal));
    stranger.m_nNumber = 1;
    EXPECT_FALSE(IsEntryShownInTree(stranger, *window.doc));
    TestEntry strangerConnection("Connection", 0x0D | static_cast<ItemKind>(kNormal));
    // This entry carries instance 4, while the manager section added above has instance 2.
    strangerConnection.m_nInstance = 4;
    EXPECT_FALSE(IsEntryShownInTree(strangerConnection, *window.doc));
}

TEST(BrowseTreeRulesTest, SectionNodesByKindThenInstance)
{
    ShellWindow window;
    ShellSection* manager2 = window.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    ShellSection* port = window.AddSection(kPortWord, "Port");
    ShellSection* capacity = window.AddSection(kCapacityWord, "Capacity");
    // The list is already in tree order and stays unchanged, so each index below is measured
    // against the same three nodes.
    std::vector<const Section*> roots = {manager2, port, capacity};

    ShellSection modular(*window.doc, kModularWord, "Modular");
    EXPECT_EQ(TreeSectionInsertIndex(roots, modular), 2u);
    ShellSection manager3(*window.doc, kConnectionManagerWord, "Connection Manager3", "Connection", 3);
    EXPECT_EQ(TreeSectionInsertIndex(roots, manager3), 1u);
    // Instance 0 sorts before the instance 2 at the front, so the main section goes first, while
    // instance 3 above landed just behind it.
    ShellSection manager(*window.doc, kConnectionManagerWord, "Connection Manager", "Connection", 0);
    EXPECT_EQ(TreeSectionInsertIndex(roots, manager), 0u);
    // Equal kind and instance: after the one present.
    ShellSection secondPort(*window.doc, kPortWord, "Port");
    EXPECT_EQ(TreeSectionInsertIndex(roots, secondPort), 2u);
    // An index equal to the size of the list means the node is appended.
    ShellSection end(*window.doc, kEndCommentWord, "End Comment");
    EXPECT_EQ(TreeSectionInsertIndex(roots, end), 3u);
}
