/*
 * Checks which entry types are offered when entries are added to a section or pasted into it, and
 * whether the start and count controls are enabled. BuildAddEntryTypeList makes the list from the
 * section kind, its instance and a keyword, or from the kind of the copied entry.
 * AddEntryControlsForType then adjusts the two controls when another type is chosen, and its
 * answers agree with the flags the list starts with.
 */
#include "editors/AddEntryTypes.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the list, so comparing the result checks the order of the types as well.
std::vector<std::string> Labels(const AddEntryTypeList& list)
{
    std::vector<std::string> labels;
    for (const auto& item : list.items)
        labels.push_back(item.label);
    return labels;
}

using Labels_t = std::vector<std::string>;

}  // namespace

TEST(AddEntryTypesTest, ListsBySectionKind)
{
    struct Case {
        ItemKind word;
        int instance;
        std::string keyword;
        Labels_t labels;
        int firstCode;
        bool startEnabled;
    };
    // The keyword narrows a list only in its exact case: "Exa" leaves two of the four types, "exa"
    // leaves all four. The instance counts too: 0x0105000D offers ConnectivityTestConnect for
    // instance 0 but not for instance 2, where the start control is enabled instead.
    const Case cases[] = {
        {0x01080003, 0, "", {"Class"}, 0x0600, false},
        {0x00000006, 0, "", {"Input", "Output", "InputExa", "OutputExa"}, 0x0700, false},
        {0x00000006, 0, "Standard", {"Input", "Output"}, 0x0700, false},
        {0x00000006, 0, "Exa", {"InputExa", "OutputExa"}, 0x0900, false},
        {0x00000006, 0, "exa", {"Input", "Output", "InputExa", "OutputExa"}, 0x0700, false},
        {0x0101000A, 0, "", {"Normal", "Proxy", "Proxied", "ConstructedParam", "ProxyConstructedParam",
                             "ProxiedConstructedParam"}, 0x0200, true},
        {0x0105000D, 0, "", {"Normal", "Proxy", "Proxied", "ConnectivityTestConnect"}, 0x0200, false},
        {0x0105000D, 2, "", {"Normal", "Proxy", "Proxied"}, 0x0200, true},
        {0x01000018, 0, "", {"ENetQCT(arget)", "ENetQCO(riginator)", "IANA_Port_AdminN"}, 0x1300, true},
        {0x01000066, 0, "", {"ModbusMapper"}, 0x0200, false},
        {0x0100001B, 0, "", {"Normal"}, 0x0200, true},
    };
    for (const Case& c : cases) {
        AddEntryTypeList list = BuildAddEntryTypeList(c.word, c.instance, c.keyword, 0);
        EXPECT_EQ(Labels(list), c.labels) << std::hex << c.word;
        EXPECT_EQ(list.items.front().code, c.firstCode) << std::hex << c.word;
        EXPECT_EQ(list.startEnabled, c.startEnabled) << std::hex << c.word;
        EXPECT_TRUE(list.countEnabled);
    }
    EXPECT_EQ(BuildAddEntryTypeList(0x0105000C, 0, "", 0).items.size(), 10u);
}

TEST(AddEntryTypesTest, PastingOffersTheCopiedType)
{
    struct Case {
        ItemKind pasteKind;
        std::string label;
        int code;
        bool startEnabled;
        bool countEnabled;
    };
    // The low byte is the section kind, the next one the copied type, which often becomes the
    // code: 0x030A gives 0x0300. It need not: 0x0D07 gives 0x0200, and 0x0906 and 0x1E0A fall back
    // to vendor specific, 0x1900.
    const Case cases[] = {
        {0x0000190A, "<Vendor Specific>", 0x1900, false, true},
        {0x00001903, "<Vendor Specific>", 0x1900, false, true},
        {0x0000030A, "ProxyParam", 0x0300, true, true},
        {0x00001E0A, "<Vendor Specific>", 0x1900, false, true},
        {0x0000020D, "Connection", 0x0200, false, true},
        {0x0000030D, "ProxyConnect", 0x0300, true, true},
        {0x0000050D, "Test", 0x0500, false, false},
        {0x00000906, "<Vendor Specific>", 0x1900, false, true},
        {0x0000020F, "Port", 0x0200, true, true},
        {0x00000D07, "Selection", 0x0200, true, true},
    };
    for (const Case& c : cases) {
        AddEntryTypeList list = BuildAddEntryTypeList(c.pasteKind, 0, "", c.pasteKind);
        // Fatal, because items[0] is read next.
        ASSERT_EQ(list.items.size(), 1u) << std::hex << c.pasteKind;
        EXPECT_EQ(list.items[0].label, c.label) << std::hex << c.pasteKind;
        EXPECT_EQ(list.items[0].code, c.code) << std::hex << c.pasteKind;
        EXPECT_EQ(list.startEnabled, c.startEnabled) << std::hex << c.pasteKind;
        EXPECT_EQ(list.countEnabled, c.countEnabled) << std::hex << c.pasteKind;
    }
    // A section kind without paste rows keeps the list of adding.
    EXPECT_EQ(Labels(BuildAddEntryTypeList(0x0000021B, 0, "", 0x0000021B)), Labels_t{"Normal"});
}

TEST(AddEntryTypesTest, MainConnectionManagerFieldsFollowTheType)
{
    // Both start as true, so the first call has to write both to turn them false.
    bool start = true, count = true;
    EXPECT_TRUE(AddEntryControlsForType(13, 0, 0x0500, start, count));
    EXPECT_FALSE(start);
    EXPECT_FALSE(count);
    EXPECT_TRUE(AddEntryControlsForType(13, 0, 0x0300, start, count));
    EXPECT_TRUE(start);
    EXPECT_TRUE(count);
    EXPECT_TRUE(AddEntryControlsForType(13, 0, 0x0200, start, count));
    EXPECT_FALSE(start);
    EXPECT_TRUE(count);
    // False means that the type does not decide the controls here: for section kind 13 that holds
    // for instance 1, and section kind 10 has no such rule even for instance 0.
    EXPECT_FALSE(AddEntryControlsForType(13, 1, 0x0500, start, count));
    EXPECT_FALSE(AddEntryControlsForType(10, 0, 0x0500, start, count));
}
