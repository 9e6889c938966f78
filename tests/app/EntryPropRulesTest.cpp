/*
 * Runs the entry property rules on single entries, with no window involved. MakeEntry supplies an
 * entry of a given section and kind, BuildEntryPropLayout turns it into rows, a selected row and a
 * number, and ApplyEntryProp writes a number and kind back into the same entry. The tests then
 * read the entry's stem, number and kind word to see what changed. Refusal texts and the check of
 * the number are tested apart from that round trip.
 */
#include "document/EntryPropRules.h"

#include "app/ShellFixtures.h"

#include <gtest/gtest.h>

namespace {

// Reduces the rows to their texts, so that one comparison covers their count, order and wording.
std::vector<std::string> RowTexts(const EntryPropLayout& layout)
{
    std::vector<std::string> texts;
    for (const auto& row : layout.rows)
        texts.push_back(row.text);
    return texts;
}

}  // namespace

TEST(EntryPropRulesTest, ProxyParamTakesANewNumberAndKeepsItsStem)
{
    auto made = MakeEntry(kParamsWord, kProxy, 4, "ProxyParam");
    TestEntry& entry = *made;
    EntryPropLayout layout = BuildEntryPropLayout(entry);
    EXPECT_EQ(layout.groupText, "Entry: ProxyParam4");
    EXPECT_EQ(RowTexts(layout), (std::vector<std::string>{"Normal", "Proxy", "Proxied"}));
    EXPECT_EQ(layout.selectedRow, 1);
    EXPECT_TRUE(layout.numberEnabled);
    EXPECT_EQ(layout.number, 4u);
    EXPECT_EQ(layout.kind, kProxy);

    // Kept from before the call: with the kind unchanged, only the number may move, here from 4 to
    // 7.
    ItemKind word = entry.m_dwKind;
    EXPECT_TRUE(ApplyEntryProp(entry, 7, layout.kind));
    EXPECT_EQ(entry.m_nNumber, 7u);
    EXPECT_EQ(entry.m_strKeywordStem, "ProxyParam");
    EXPECT_EQ(entry.m_dwKind, word);
}

TEST(EntryPropRulesTest, LayoutsAndAnswersBySection)
{
    struct Case {
        ItemKind section;
        int kind;
        const char* stem;
        int instance;
        std::vector<std::string> rows;
        // -1 when no row is selected, as for IANA_Port_Admin below.
        int selected;
        bool numberEnabled;
        bool applied;  // OK with the same number
    };
    // The section and kind do not settle everything: the two Connection cases differ only in the
    // instance, 0 or 2, and only the latter enables the number. An enabled number does not imply a
    // true answer either: Array has the one without the other, and Group the reverse.
    const Case cases[] = {
        {kIOInfoWord, EntryKindValue(EK_Output), "Output", 0, {"Input", "Output", "InputExa", "OutputExa"}, 1, false,
         true},
        {kCapacityWord, EntryKindValue(EK_TSpec), "TSpec", 0, {"TSpec"}, 0, false, false},
        {kAssemblyWord, EntryKindValue(EK_Array), "Array", 0, {"Normal", "Proxy", "Proxied"}, 2, true, false},
        {kAssemblyWord, EntryKindValue(EK_Variant), "VariantExa", 0, {"VariantExa"}, 0, true, true},
        {kAssemblyWord, kNormal, "Assem", 0, {"Normal", "Proxy", "Proxied"}, 0, true, true},
        {kGroupsWord, kNormal, "Group", 0, {"Group"}, 0, false, true},
        {kDevClassWord, EntryKindValue(EK_Class), "Class", 0, {"Class"}, 0, false, false},
        {kConnectionManagerWord, kNormal, "Connection", 0, {"Normal", "Proxy", "Proxied", "Test"}, 0, false, true},
        {kConnectionManagerWord, kNormal, "Connection", 2, {"Normal", "Proxy", "Proxied", "Test"}, 0, true, true},
        {kConnectionManagerWord, EntryKindValue(EK_Test), "ConnectivityTestConnect", 0,
         {"Normal", "Proxy", "Proxied", "Test"}, 3, false, true},
        {kTCPIPWord, EntryKindValue(EK_IANAPortAdmin), "IANA_Port_Admin", 0, {"ENetQCT(arget)", "ENetQCO(riginator)"},
         -1, true, false},
        {kEthernetLinkWord, EntryKindValue(EK_InterfaceType), "InterfaceType", 0, {"InterfaceLabel", "InterfaceType"}, 1,
         true, true},
        {kModularWord, kNormal, "Module", 0, {"Normal"}, 0, true, true},
    };
    for (const Case& c : cases) {
        auto made = MakeEntry(c.section, c.kind, 2, c.stem, c.instance);
        TestEntry& entry = *made;
        EntryPropLayout layout = BuildEntryPropLayout(entry);
        std::string what = std::string(c.stem) + " in kind " + std::to_string(SectionKindOf(c.section));
        EXPECT_EQ(RowTexts(layout), c.rows) << what;
        EXPECT_EQ(layout.selectedRow, c.selected) << what;
        EXPECT_EQ(layout.numberEnabled, c.numberEnabled) << what;
        ItemKind word = entry.m_dwKind;
        // Hands the layout's own number and kind straight back. Stem and kind word must survive
        // this whether the answer is true or false.
        EXPECT_EQ(ApplyEntryProp(entry, layout.number, layout.kind), c.applied) << what;
        EXPECT_EQ(entry.m_strKeywordStem, c.stem) << what;
        EXPECT_EQ(entry.m_dwKind, word) << what;
    }
}

TEST(EntryPropRulesTest, KindsSetTheStemsOfParamsAndConnections)
{
    auto paramMade = MakeEntry(kParamsWord, kProxied, 3, "ProxiedParam");
    TestEntry& param = *paramMade;
    EXPECT_TRUE(ApplyEntryProp(param, 3, kNormal));
    EXPECT_EQ(param.m_strKeywordStem, "Param");
    // Compares the whole word, so a bit left over from kProxied would show.
    EXPECT_EQ(param.m_dwKind, 0x0000020Au);

    auto connectionMade = MakeEntry(kConnectionManagerWord, kNormal, 3, "Connection");
    TestEntry& connection = *connectionMade;
    // The three calls work on one entry, each starting from the stem the last one left. The final
    // call therefore shows that the plain stem comes back from the test connection's.
    EXPECT_TRUE(ApplyEntryProp(connection, 3, kProxy));
    EXPECT_EQ(connection.m_strKeywordStem, "ProxyConnect");
    EXPECT_TRUE(ApplyEntryProp(connection, 1, EntryKindValue(EK_Test)));
    EXPECT_EQ(connection.m_strKeywordStem, "ConnectivityTestConnect");
    EXPECT_TRUE(ApplyEntryProp(connection, 1, kNormal));
    EXPECT_EQ(connection.m_strKeywordStem, "Connection");

    auto ioMade = MakeEntry(kIOInfoWord, EntryKindValue(EK_Input), 1, "Input");
    TestEntry& io = *ioMade;
    EXPECT_TRUE(ApplyEntryProp(io, 1, EntryKindValue(EK_OutputExa)));
    EXPECT_EQ(io.m_strKeywordStem, "OutputExa");

    // An unhandled kind answers false after the number was written.
    auto tspecMade = MakeEntry(kCapacityWord, EntryKindValue(EK_TSpec), 1, "TSpec");
    TestEntry& tspec = *tspecMade;
    EXPECT_FALSE(ApplyEntryProp(tspec, 5, EntryKindValue(EK_TSpec)));
    // A caller cannot take false to mean an untouched entry: the number has gone from 1 to 5.
    EXPECT_EQ(tspec.m_nNumber, 5u);
}

TEST(EntryPropRulesTest, RefusedEntriesAndNumberZero)
{
    // The section alone decides here: an entry of the same kind, number and stem is accepted in
    // kParamsWord below, where the empty text means no refusal.
    EXPECT_EQ(EntryPropRefusal(*MakeEntry(kIntlWord, kNormal, 1, "Param")),
              "Entry Properties are not available for Entries in [Internationalization].");
    EXPECT_EQ(EntryPropRefusal(*MakeEntry(kDeviceWord, EntryKindValue(EK_KeywordEntry), 0, "Device")),
              "Entry Properties are not available for Sections or Vendor Specific Entries.");
    EXPECT_EQ(EntryPropRefusal(*MakeEntry(kParamsWord, kVendor, 0, "1_Vendor_Specific")),
              "Entry Properties are not available for Sections or Vendor Specific Entries.");
    EXPECT_EQ(EntryPropRefusal(*MakeEntry(kParamsWord, kNormal, 1, "Param")), "");

    RecordingHost host;
    EXPECT_FALSE(CheckEntryPropNumber(0, host));
    EXPECT_TRUE(CheckEntryPropNumber(1, host));
    // Counted after both calls, so a single box also shows that 1 brought up no message. The
    // assertion ends the test before boxes[0] could be read from an empty list.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Please enter a positive integer.");
}
