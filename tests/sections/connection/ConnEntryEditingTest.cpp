// What the connection entry form stores: the reference rule of the slots, the words of a safety
// connection, the connection modes, allow Reconfiguration, Module fields and marks, the words
// and DefaultSafetyConnections normalised when an edit is stored, and the application paths the
// connection path editor prepares.

#include "sections/connection/ConnectionFixtures.h"
#include "sections/connection/SafetyConnections.h"

#include "editors/ConnPathModel.h"
#include "sections/common/MarkedBits.h"
#include "sections/connection/ConnEntryEditing.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ConnEntryEditing;

namespace {

// A ConnectionN of [Connection Manager] beside the entries of every kind a slot may name.
const std::string kPlain = kReferenced + "[Connection Manager]\n" + ConnectionLine("Connection1", "0x04010002", "0x44640405");

// Counts instead of only looking for the entry, because an entry is linked once for each slot that
// names the target: three slots with Assem5 give 3. A null target counts as 0.
size_t LinksTo(const Entry* target, const Entry* entry)
{
    return target ? static_cast<size_t>(std::count(target->m_links.begin(), target->m_links.end(), entry)) : 0;
}

}  // namespace

// The steps run on one entry without a reset, so each one starts from the text and reference the
// step before it left. That is how replacing, keeping and dropping a reference are covered.
TEST(ConnEntryEditingTest, ASlotNamesTheEntryItsTextNamesAndKeepsItWhileItsNameIsTypedOver)
{
    ConnEds eds(kPlain);
    ConnEntry* entry = eds.Connection(1);
    ASSERT_NE(entry, nullptr);
    Section* params = eds.Get(kSectionKindParams);
    Section* assembly = eds.Get(kSectionKindAssembly);
    Entry* param1 = params->FindEntryByKeyword("Param1");
    Entry* param12 = params->FindEntryByKeyword("Param12");
    Entry* constructed = params->FindEntryByKeyword("ConstructedParam1");
    Entry* assem5 = assembly->FindEntryByKeyword("Assem5");
    // When the slot already names Param1, its display name "Param1 - Ones" is cut back to the
    // keyword. Otherwise the text is stored as typed, with its case and outer blanks: " Param1 "
    // still finds the entry. Text that names no entry is kept with a null reference.
    const struct {
        const char* name;
        int slot;
        std::string text;
        Entry* named;
        std::string stored;
    } steps[] = {
        {"a keyword in any case", CRS_OTRpi, "param1", param1, "param1"},
        {"its display name typed over", CRS_OTRpi, "Param1 - Ones", param1, "Param1"},
        {"another parameter", CRS_OTRpi, "Param12", param12, "Param12"},
        {"back to the first", CRS_OTRpi, " Param1 ", param1, " Param1 "},
        {"a ProxiedParamN is a literal", CRS_OTRpi, "PROXIEDPARAM3", nullptr, "PROXIEDPARAM3"},
        {"a constructed parameter", CRS_OTRpi, "ConstructedParam1", constructed, "ConstructedParam1"},
        {"a number", CRS_OTRpi, "5000", nullptr, "5000"},
        {"an assembly", CRS_OTFormat, "Assem5", assem5, "Assem5"},
        {"a name that is not there", CRS_OTFormat, "Assem9", nullptr, "Assem9"},
        {"the assembly again", CRS_OTFormat, "ASSEM5", assem5, "ASSEM5"},
        {"the placeholder chosen", CRS_OTFormat, "", nullptr, ""},
    };
    for (const auto& s : steps) {
        SetSlotText(*eds.doc, *entry, s.slot, s.text);
        EXPECT_EQ(entry->m_pReferences[static_cast<size_t>(s.slot)], s.named) << s.name;
        EXPECT_EQ(entry->m_strSlotTexts[static_cast<size_t>(s.slot)], s.stored) << s.name;
        // All four possible targets are looked at after each step. The entry now named must have
        // exactly one link, also when the step names the same entry again, and the one named
        // before must have lost its link.
        for (Entry* target : {param1, param12, constructed, assem5})
            EXPECT_EQ(LinksTo(target, entry), target == s.named ? 1u : 0u) << s.name << " " << target->GetKeyword();
    }
    // CRS_Count is one past the last slot and must be ignored. No slot names Param1 any more at
    // this point, so a single link would show that the call had stored something.
    SetSlotText(*eds.doc, *entry, CRS_Count, "Param1");
    EXPECT_TRUE(param1->m_links.empty());
}

// ApplySafety works on the separate fields of the entry; the two Encode methods put the words
// together from them, so the expected numbers cover every field it sets.
TEST(ConnEntryEditingTest, SafetyGivesTheWordsOfASafetyConnectionOfTheDirection)
{
    // The client result differs from the server result only in 0x00200000, the T->O MULTICAST bit
    // it may keep. HIGH together with SCHEDULED in one direction is enough to give both to both
    // directions: 0x44640405 becomes 0x22445505 for a server, but 0x46640405 becomes 0x66445505.
    const struct {
        const char* name;
        int direction;
        std::string cp;
        uint32_t tt;
        uint32_t expected;
    } cases[] = {
        {"server", 1, "0x44640405", 0x84040001, 0x22445505},
        {"client keeps T->O MULTICAST", 0, "0x44640405", 0x02040001, 0x22645505},
        {"HIGH and SCHEDULED O->T: both directions", 1, "0x46640405", 0x84040001, 0x66445505},
        {"HIGH and SCHEDULED T->O: both directions", 0, "0x64640405", 0x02040001, 0x66645505},
    };
    for (const auto& c : cases) {
        ConnEds eds(kReferenced + "[Connection Manager]\n" + ConnectionLine("Connection1", "0x04010012", c.cp));
        ConnEntry* entry = eds.Connection(1);
        ASSERT_NE(entry, nullptr) << c.name;
        // The direction has to be set before ApplySafety, which chooses the words by it.
        // Reconfiguration is switched on first so that its being switched off can be seen.
        entry->m_nDirection = c.direction;
        entry->m_bAllowReconfiguration = 1;
        ApplySafety(*entry, true);
        EXPECT_EQ(entry->EncodeTriggerAndTransport(), c.tt) << c.name;
        EXPECT_EQ(entry->EncodeConnectionParameters(), c.expected) << c.name;
        EXPECT_EQ(entry->m_bAllowReconfiguration, 0) << c.name;
        EXPECT_EQ(entry->m_nConnectionMode, CM_Normal) << c.name;
    }

    // Switching safety off empties the values only a safety connection has, and the comments of
    // their lines go with them. No document is needed, as only the entry's own fields change.
    ConnEntry entry;
    entry.m_bSafety = 1;
    entry.m_bDefaultSafety = 1;
    entry.m_strAsync = "1";
    entry.m_strMaxConsumerNumber = "3";
    entry.m_lineComments[CCG_Async].before = "a";
    entry.m_lineComments[CCG_MaxConsumerNumber].behind = "m";
    ApplySafety(entry, false);
    EXPECT_EQ(entry.m_bSafety, 0);
    EXPECT_EQ(entry.m_bDefaultSafety, 0);
    EXPECT_EQ(entry.m_strAsync, "");
    EXPECT_EQ(entry.m_strMaxConsumerNumber, "");
    EXPECT_EQ(entry.m_lineComments[CCG_Async].before, "");
    EXPECT_EQ(entry.m_lineComments[CCG_MaxConsumerNumber].behind, "");
}

// An entry holds the words as last read or stored beside the fields the form changes.
// ApplyDirection changes the fields, and StoreEdit encodes them into the words, which the findings
// then have to agree with.
TEST(ConnEntryEditingTest, AServerTurnedClientIsJudgedByTheWordsSetNotTheWordsRead)
{
    ConnEds eds(SafetyManager({}, "", ConnectionLine("Connection1", "0x84040001", "0x22445505", ",,,,,,,,,",
                                                     "\"N\",\"\",\"20 04\"", "1, 1")));
    ConnEntry* entry = eds.Connection(1);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->m_bSafety, 1);
    // Direction 0 is the client. The application type follows the direction, because the type a
    // server had would not fit the client's words.
    ApplyDirection(*entry, 0);
    EXPECT_EQ(entry->m_nApplicationType, 2);
    // Adds MULTICAST beside POINT2POINT, as a user may for a client. In the word this is
    // 0x00200000, so 0x22445505 becomes 0x22645505.
    entry->m_nTOConnectionTypes |= 0x2;
    // Must come before the checks below: until then m_dwTriggerAndTransport and
    // m_dwConnectionParameters still hold the server's words.
    StoreEdit(*eds.doc, *entry);
    EXPECT_EQ(entry->m_dwTriggerAndTransport, 0x02040001u);
    EXPECT_EQ(entry->m_dwConnectionParameters, 0x22645505u);
    // Only the findings about safety values are excluded; others may be there without failing the
    // test.
    for (const std::string& finding : eds.ManagerFindings())
        EXPECT_EQ(finding.find("is valid value in safety"), std::string::npos) << finding;

    // Back to a server: Exclusive-Owner, T->O POINT2POINT alone.
    ApplyDirection(*entry, 1);
    // The MULTICAST bit added above is gone again, 0x22645505 back to 0x22445505. The encoded
    // words are read here since this change has not been stored.
    EXPECT_EQ(entry->EncodeTriggerAndTransport(), 0x84040001u);
    EXPECT_EQ(entry->EncodeConnectionParameters(), 0x22445505u);
}

// The modes are applied one after the other to the same entry: Configure only, Ping a device,
// Configure only again and Normal. What one mode clears, a later one does not bring back.
TEST(ConnEntryEditingTest, PingADeviceAndConfigureOnlyClearTheWordsAndTheDirections)
{
    // The slots in the file are in another order than in m_strSlotTexts, where the configuration
    // comes first. The last four here, 8, empty, Param1 and Assem5, are found below as "8",
    // "Param1", "", "Assem5".
    ConnEds eds(kReferenced + "[Connection Manager]\n" +
                ConnectionLine("Connection1", "0x04010012", "0x44640405", "Param1,2,Assem5,,4,Assem5,8,,Param1,Assem5"));
    ConnEntry* entry = eds.Connection(1);
    ASSERT_NE(entry, nullptr);
    Entry* assem5 = eds.Get(kSectionKindAssembly)->FindEntryByKeyword("Assem5");
    // Assem5 stands in three slots, two for the directions and one for the configuration, and has
    // a link for each.
    ASSERT_EQ(LinksTo(assem5, entry), 3u);

    ApplyConnectionMode(*eds.doc, *entry, CM_ConfigureOnly);
    EXPECT_EQ(entry->EncodeTriggerAndTransport(), 0u);
    // The NULL type of both directions: 0x1 for O->T at bit 16 and 0x1 for T->O at bit 20 make
    // 0x00110000.
    EXPECT_EQ(entry->EncodeConnectionParameters(), 0x00110000u);
    // The configuration slots survive. Of the directions the sizes 2 and 4 become "0" and the
    // other slots are emptied.
    EXPECT_EQ(entry->m_strSlotTexts,
              (std::array<std::string, CRS_Count>{"8", "Param1", "", "Assem5", "", "0", "", "", "0", ""}));
    // Clearing a slot must also take back its link. Two of the three slots with Assem5 were
    // cleared, so one link is left.
    EXPECT_EQ(LinksTo(assem5, entry), 1u);
    EXPECT_EQ(entry->m_strPath, "20 04");

    // Ping a device goes further than Configure only: it empties the configuration slots too, with
    // their links, and replaces the path by a fixed one.
    ApplyConnectionMode(*eds.doc, *entry, CM_PingDevice);
    EXPECT_EQ(entry->m_strSlotTexts,
              (std::array<std::string, CRS_Count>{"", "", "", "", "", "0", "", "", "0", ""}));
    EXPECT_EQ(LinksTo(assem5, entry), 0u);
    EXPECT_EQ(entry->m_strPath, "20 01 24 01");
    EXPECT_EQ(entry->m_nConnectionMode, CM_PingDevice);

    // From Ping a device to Configure only the path stays.
    ApplyConnectionMode(*eds.doc, *entry, CM_ConfigureOnly);
    EXPECT_EQ(entry->m_strPath, "20 01 24 01");
    ApplyConnectionMode(*eds.doc, *entry, CM_Normal);
    // Normal takes the two NULL types away, 0x00110000 to 0, and chooses no type instead.
    EXPECT_EQ(entry->EncodeConnectionParameters(), 0u);
    EXPECT_EQ(entry->m_nConnectionMode, CM_Normal);
}

// Bit 0x1 of the connection types is NULL. The tested method changes both directions in one call,
// because whether NULL may be taken out of one depends on the other.
TEST(ConnEntryEditingTest, AllowReconfigurationSetsAndClearsTheNullTypes)
{
    // Switching on adds 0x1 to both, 0x4 and 0x2 giving 0x5 and 0x3. Switching off removes it
    // where another type remains, 0x5 to 0x4, and leaves a direction that has NULL alone as it is:
    // 0x1 and 0x5 give 0x1 and 0x4. If both have NULL alone, both end up with no type.
    const struct {
        bool on;
        int ot, to;
        int otAfter, toAfter;
    } cases[] = {
        {true, 0x4, 0x2, 0x5, 0x3},
        {false, 0x1, 0x5, 0x1, 0x4},
        {false, 0x3, 0x1, 0x2, 0x1},
        {false, 0x5, 0x5, 0x4, 0x4},
        {false, 0x1, 0x1, 0x0, 0x0},
    };
    for (const auto& c : cases) {
        ConnEntry entry;
        entry.m_nOTConnectionTypes = c.ot;
        entry.m_nTOConnectionTypes = c.to;
        ApplyReconfiguration(entry, c.on);
        EXPECT_EQ(entry.m_bAllowReconfiguration, c.on ? 1 : 0);
        EXPECT_EQ(entry.m_nOTConnectionTypes, c.otAfter) << c.ot << " " << c.to;
        EXPECT_EQ(entry.m_nTOConnectionTypes, c.toAfter) << c.ot << " " << c.to;
    }
}

// Marks are kept beside the values as a mask of the bits whose value is left open. The entry must
// be a proxy here, and the calls build on each other, each working on the fields the one before it
// left.
TEST(ConnEntryEditingTest, WordsShowTheirMarksAndMarksSetTheBitsTheyMark)
{
    EXPECT_EQ(WordText(0, 0, false), "0b0000000000000000 0000000000000000 ");
    // The mask 0x03000000 covers bits 25 and 24. The top byte 0x84 is 10000100, and its last two
    // digits are shown as M. The final argument makes the whole word "Module", whatever its bits
    // are.
    EXPECT_EQ(WordText(0x84040001, 0x03000000, false), "0b100001MM00000100 0000000000000001 ");
    EXPECT_EQ(WordText(0x84040001, 0, true), "Module");

    ConnEntry entry;
    entry.m_dwKind |= EntryKindValue(EK_Proxy);
    // Bit 1 is set and, by the old marks assigned below, marked. The new marks drop it and take
    // bit 0 instead, so the value has to go from 0x2 to 0x1.
    entry.m_dwClassesAndTriggers = 0x2;
    entry.m_nApplicationType = 3;
    // Bit 0 newly marked counts as set, bit 1 no longer marked as clear; the application type is
    // the dialog's.
    entry.m_dwTriggerAndTransportMarks = 0x2;
    ApplyTriggerAndTransportMarks(entry, 0x03000001, 1, 1);
    EXPECT_EQ(entry.m_dwClassesAndTriggers, 0x1u);
    EXPECT_EQ(entry.m_nApplicationType, 1);
    EXPECT_EQ(entry.m_nDirection, 1);
    // The value passed is 0, so the M can only come from the marks. Four bits from bit 24 are
    // shown highest first: 27 and 26 are clear, 25 and 24 marked.
    EXPECT_EQ(MarkedFieldText(0, entry.m_dwTriggerAndTransportMarks, 24, 4), "00MM");
    EXPECT_EQ(WordText(entry.EncodeTriggerAndTransport(), entry.m_dwTriggerAndTransportMarks, false),
              "0b100000MM00000000 000000000000000M ");

    // O->T NULL marked: set; the bytes per slot of the dialog, bit 4 marked: "1M".
    ApplyConnectionParametersMarks(entry, 0x00010010, 2, 0, 4, 0);
    EXPECT_EQ(entry.m_nOTConnectionTypes, 1);
    EXPECT_EQ(entry.m_nOTBytesPerSlot, 2);
    EXPECT_EQ(entry.m_nOTRealTimeFormat, 4);
    // The two bits from bit 4 hold the bytes per slot, 2 or binary 10. The mark on bit 4 hides the
    // lower digit, which gives "1M".
    EXPECT_EQ(MarkedFieldText(entry.EncodeConnectionParameters(), entry.m_dwConnectionParametersMarks, 4, 2), "1M");

    // Module stands for the whole field, so its value and its marks are dropped, and one bit of
    // m_dwModuleFields, at the number of the field, remembers it.
    SetModule(entry, CEF_ConnectionParameters, true);
    EXPECT_EQ(entry.EncodeConnectionParameters(), 0u);
    EXPECT_EQ(entry.m_dwConnectionParametersMarks, 0u);
    EXPECT_EQ(entry.m_dwModuleFields, 1u << CEF_ConnectionParameters);
    entry.m_strName = "N";
    SetModule(entry, CEF_Name, true);
    EXPECT_EQ(entry.m_strName, "");
    // Taking Module back clears the bit of this field alone; the one for the connection parameters
    // stays.
    SetModule(entry, CEF_Name, false);
    EXPECT_EQ(entry.m_dwModuleFields, 1u << CEF_ConnectionParameters);
}

// DefaultSafetyConnections is one list for the document, held by the main section, while the flag
// is held by each connection. The list is built anew from the flags, also when the connection
// edited is in another section.
TEST(ConnEntryEditingTest, DefaultSafetyConnectionsNameEverySectionsDefaultsInOrder)
{
    // Connections 1 to 3 are in the main section, with 3 as the default, and 4 is in [Connection
    // Manager2].
    ConnEds eds(kPorts + SafetyManager({1, 2, 3}, "3") + "[Connection Manager2]\n" + SafetyConnectionLine(4, "C4"));
    ConnSection* main = eds.Manager();
    ASSERT_NE(main, nullptr);
    ConnEntry* second = eds.Connection(4, 2);
    ASSERT_NE(second, nullptr);
    second->m_bDefaultSafety = 1;
    main->m_safetyComments[SK_DefaultSafetyConnections].before = "d";
    // The main section exists, so none had to be made and null is returned. The list gains the 4
    // of the second section behind the 3 it had.
    EXPECT_EQ(StoreEdit(*eds.doc, *second), nullptr);
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "3,4");
    // The main section's connections first, each section in its list order.
    eds.Connection(1)->m_bDefaultSafety = 1;
    RebuildDefaultSafetyConnections(*eds.doc, *second);
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "1,3,4");
    EXPECT_EQ(main->m_safetyComments[SK_DefaultSafetyConnections].before, "d");

    for (ConnEntry* entry : {second, eds.Connection(1), eds.Connection(3)})
        entry->m_bDefaultSafety = 0;
    // With no flag left the list is empty, and the comments of its key go too, since there is no
    // row to carry them.
    RebuildDefaultSafetyConnections(*eds.doc, *second);
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "");
    EXPECT_EQ(main->m_safetyComments[SK_DefaultSafetyConnections].before, "");
}

// The list needs a main section to stand in. Rebuilding makes one only if the document is a Safety
// EDS and the connection is a default, and the three calls try these conditions one by one.
TEST(ConnEntryEditingTest, ADefaultSafetyConnectionMakesTheMissingConnectionManager)
{
    ConnEds eds(kPorts + "[Connection Manager2]\n" + SafetyConnectionLine(1, "C1"));
    ASSERT_EQ(eds.Manager(), nullptr);
    ConnEntry* entry = eds.Connection(1, 2);
    ASSERT_NE(entry, nullptr);
    // Not in a document that is no Safety EDS, and not for a connection that is no default.
    entry->m_bDefaultSafety = 1;
    EXPECT_EQ(RebuildDefaultSafetyConnections(*eds.doc, *entry), nullptr);
    eds.doc->m_bSafety = true;
    entry->m_bDefaultSafety = 0;
    EXPECT_EQ(RebuildDefaultSafetyConnections(*eds.doc, *entry), nullptr);
    EXPECT_EQ(eds.Manager(), nullptr);

    entry->m_bDefaultSafety = 1;
    // The section made is returned, so the caller can tell it from the case where nothing had to
    // be made.
    Section* made = RebuildDefaultSafetyConnections(*eds.doc, *entry);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, eds.Manager());
    // The new section comes with its class entry and not as a bare heading.
    ASSERT_NE(eds.Manager()->GetConnClassEntry(), nullptr);
    EXPECT_EQ(eds.Manager()->m_strDefaultSafetyConnections, "1");
}

// A plan holds the options offered, the number of paths, a text if the path is refused, and
// whether the user must be asked first because a proxy leaves parts open.
TEST(ConnEntryEditingTest, TheApplicationPathsFollowTheConnectionsTypesAndConfiguration)
{
    const std::string noDataSegment = "Configuration needs a Data Segment. Specify Configuration Data before you may create a Path.";
    // Rows without a path have only the options 0xC1, whether they are refused or have to ask. A
    // refusal does not always mean no path: the uni- or bidirectional row still has one. Any
    // configuration slot with a text other than Module counts as data, as "Assem5" alone does. For
    // a proxy, marked type bits or Module for the whole word make the types unknown, so it asks.
    const struct {
        const char* name;
        int kind;
        int safety, mode, reconfiguration;
        int ot, to;
        std::array<std::string, 4> config;
        uint32_t cpMarks, moduleFields;
        std::string refusal;
        uint16_t options;
        int paths;
        bool ask;
    } cases[] = {
        {"safety", EK_Normal, 1, 0, 0, 0x4, 0x4, {}, 0, 0, "", 0x7C1, 3, false},
        {"both directions", EK_Normal, 0, 0, 0, 0x4, 0x2, {}, 0, 0, "", 0x6C1, 3, false},
        {"consuming with configuration", EK_Normal, 0, 0, 0, 0x4, 0x1, {" 4 "}, 0, 0, "", 0x3C1, 2, false},
        {"uni- or bidirectional", EK_Normal, 0, 0, 0, 0x4, 0x5, {}, 0, 0,
         "This connection entry specifies a uni- or bidirectional connection.\n\nPath encoding is not supported for "
         "this case by this version of TARNO.",
         0x2C1, 1, false},
        {"reconfiguration without data", EK_Normal, 0, 0, 1, 0x5, 0x5, {}, 0, 0,
         "Re-Configuration needs a Data Segment. Specify Configuration Data before you may create a Path.", 0xC1, 0,
         false},
        {"reconfiguration of NULL only", EK_Normal, 0, 0, 1, 0x1, 0x1, {"", "", "", "Assem5"}, 0, 0,
         "Only Connection Type NULL is selected for both directions. Select another Connection Type or choose "
         "'Configure only' instead. ",
         0x1C1, 1, false},
        {"configure only without data", EK_Normal, 0, 2, 0, 0x1, 0x1, {}, 0, 0, noDataSegment, 0xC1, 0, false},
        {"configure only", EK_Normal, 0, 2, 0, 0x1, 0x1, {"", "8"}, 0, 0, "", 0x1C1, 3, false},
        {"proxy, everything Module", EK_Proxy, 0, 0, 0, 0x4, 0x4, {"Module", "module", "Module", "MODULE"}, 0,
         1u << CEF_ConnectionParameters, "", 0xC1, 0, true},
        {"proxy, all known", EK_Proxy, 0, 0, 0, 0x4, 0x4, {"Param1"}, 0, 0, "", 0x7C1, 3, false},
        {"proxy, types marked", EK_Proxy, 0, 0, 0, 0x4, 0x4, {}, 0x00040000, 0, "", 0xC1, 0, true},
        {"proxy, NULL alone both ways without data", EK_Proxy, 0, 0, 0, 0x1, 0x1, {}, 0, 0, noDataSegment, 0xC1, 0, false},
        {"proxied, both with NULL and data", EK_Proxied, 0, 0, 0, 0x5, 0x3, {"8"}, 0, 0, "", 0x7C1, 3, false},
        {"proxied without types", EK_Proxied, 0, 0, 0, 0x0, 0x4, {"8"}, 0, 0, "", 0xC1, 0, true},
    };
    for (const auto& c : cases) {
        ConnEntry entry;
        entry.m_dwKind |= EntryKindValue(c.kind);
        entry.m_bSafety = c.safety;
        entry.m_nConnectionMode = c.mode;
        entry.m_bAllowReconfiguration = c.reconfiguration;
        entry.m_nOTConnectionTypes = c.ot;
        entry.m_nTOConnectionTypes = c.to;
        entry.m_dwConnectionParametersMarks = c.cpMarks;
        entry.m_dwModuleFields = c.moduleFields;
        // Gives the order of the config column in the cases: size for proxy and target, then
        // format for proxy and target.
        const int configSlots[] = {CRS_ProxyConfigSize, CRS_TargetConfigSize, CRS_ProxyConfigFormat,
                                   CRS_TargetConfigFormat};
        for (size_t i = 0; i < 4; ++i)
            entry.m_strSlotTexts[static_cast<size_t>(configSlots[i])] = c.config[i];
        // A fresh entry is planned for each row, since planning also changes the entry, as the
        // check of the slot text shows.
        const PathPlan plan = PlanApplicationPaths(entry);
        EXPECT_EQ(plan.refusal, c.refusal) << c.name;
        EXPECT_EQ(plan.options, c.options) << c.name;
        EXPECT_EQ(plan.paths, c.paths) << c.name;
        EXPECT_EQ(plan.ask, c.ask) << c.name;
        // Planning trims the configuration texts in the entry itself: " 4 " is left as "4".
        EXPECT_EQ(entry.m_strSlotTexts[CRS_ProxyConfigSize], Trim(c.config[0])) << c.name;
    }

    // A proxy whose parts are open: the answers decide.
    ConnEntry proxied;
    proxied.m_dwKind |= EntryKindValue(EK_Proxied);
    proxied.m_nOTConnectionTypes = 0x1;
    proxied.m_nTOConnectionTypes = 0x1;
    PathPlan plan = PlanApplicationPaths(proxied);
    ASSERT_TRUE(plan.ask);
    // -1 stands for a question not answered yet. The plan must not be completed before the answer
    // is filled in.
    EXPECT_EQ(plan.dataSegment, -1);
    plan.dataSegment = 0;
    // The answers are worked into the same plan. With NULL alone in both directions, this one
    // leads to the 0x1C1 and three paths of the "configure only" row above.
    CompleteProxyPlan(plan);
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.options, 0x1C1);
    EXPECT_EQ(plan.paths, 3);
    EXPECT_FALSE(plan.reconfiguration);
    // NULL together with another type in O->T means reconfiguration. The options rise from 0x1C1
    // to 0x3C1, so completing again works from the present answers and not from the earlier
    // result.
    plan.otTypes = ConnPathSelection::kNull | ConnPathSelection::kNotNull;
    CompleteProxyPlan(plan);
    EXPECT_EQ(plan.options, 0x3C1);
    EXPECT_TRUE(plan.reconfiguration);
    plan.dataSegment = 1;
    plan.toTypes = ConnPathSelection::kNotNull;
    CompleteProxyPlan(plan);
    // T->O now has no NULL while O->T has both kinds, which fits no single kind of connection. The
    // text speaks of the selection, as the types come from the answers.
    EXPECT_EQ(plan.refusal,
              "Your selection specifies a uni- or bidirectional connection.\n\nPath encoding is not supported for this "
              "case by this version of TARNO.");
}
