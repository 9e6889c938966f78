// The edits of the [Modular] form without a widget: the mode switch, the slot-0 rule with its
// notices, and the normalisation of the first stored edit.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/ModEditing.h"
#include "sections/misc/ModEntry.h"
#include "sections/misc/ModSection.h"

#include <gtest/gtest.h>

using namespace ModEditing;

namespace {

// Runs the edit functions straight on ModEntry values and compares both the entry left behind and
// the notices returned, texts and order included. MakeModule fills in every identification value,
// so whatever a rule takes away shows as a difference. The slot list passed to it decides which
// half of the slot-0 rule applies. Only the mode switch from a chassis loads an EDS, because its
// SlotDisplayRule needs a real parameter to link to.
const std::string kExternalID = "ExternalID will be removed from the EDS, as the Module may be placed into slot 0.";
const std::string kQuery = "The Query entry will be removed from the EDS, as the Module may not be placed into slot 0.";
const std::string kGenericID = "GenericID will be removed from the EDS, as the Module may not be placed into slot 0.";
const std::string kExactMatch =
    "ExternalIDExactMatch will be removed from the EDS, as the Module may not be placed into slot 0.";

// A module with every identification keyword, its only rack allowing the slots given.
void MakeModule(ModEntry& entry, const std::string& legalSlots)
{
    // 0 stands for a module and 1 for a chassis, the same values SetMode leaves behind.
    entry.m_nChassis = 0;
    entry.m_racks.emplace_back().m_strLegalSlots = legalSlots;
    entry.m_bHasExternalID = entry.m_bHasGenericID = entry.m_bHasQuery = true;
    entry.m_strExternalID = "01";
    entry.m_strGenericID = "02";
    // Any value but -1 counts as present here; -1 is what the rule and the mode switch leave when
    // the keyword goes.
    entry.m_nExactMatch = 2;
    entry.m_strQueryPath = "20 01";
    // These comments are set so the tests can see that a removed keyword or field takes its
    // comments with it.
    entry.m_keywordComments[MK_ExternalID] = {"e", ""};
    entry.m_keywordComments[MK_Query] = {"q", ""};
    entry.m_fieldComments[MF_QueryPath] = {"p", ""};
}

}  // namespace

TEST(ModEditingTest, TheSlotZeroRuleRemovesWhatTheSlotsDoNotAllowWithItsNotices)
{
    // Slot 0 has to be a whole item of the list: "10" and "20" contain the digit 0 but do not
    // allow slot 0, while "1,0,2" does.
    const struct {
        const char* slots;
        bool slotZero;
    } cases[] = {{"0", true}, {"1,0", true}, {"1,0,2", true}, {"0,2", true}, {"10", false}, {"20", false},
                 {"1,2", false}};
    for (const auto& c : cases) {
        ModEntry entry;
        MakeModule(entry, c.slots);
        EXPECT_EQ(MayGoIntoSlotZero(entry), c.slotZero) << c.slots;
        const std::vector<std::string> notices = ApplySlotZeroRule(entry);
        if (c.slotZero) {
            EXPECT_EQ(notices, std::vector<std::string>{kExternalID}) << c.slots;
            EXPECT_FALSE(entry.m_bHasExternalID);
            // The value and its comment are joined so that one comparison with "" proves both are
            // empty.
            EXPECT_EQ(entry.m_strExternalID + entry.m_keywordComments[MK_ExternalID].before, "");
            EXPECT_TRUE(entry.m_bHasQuery && entry.m_bHasGenericID && entry.m_nExactMatch == 2);
        } else {
            EXPECT_EQ(notices, (std::vector<std::string>{kQuery, kGenericID, kExactMatch})) << c.slots;
            EXPECT_FALSE(entry.m_bHasQuery || entry.m_bHasGenericID);
            EXPECT_EQ(entry.m_nExactMatch, -1);
            EXPECT_EQ(entry.m_strQueryPath + entry.m_fieldComments[MF_QueryPath].before, "");
            EXPECT_EQ(entry.m_strQueryService, "<none>");
            EXPECT_TRUE(entry.m_bHasExternalID);
        }
        // Once the rule holds, it says nothing more.
        EXPECT_TRUE(ApplySlotZeroRule(entry).empty()) << c.slots;
    }
    // A chassis has no identification keywords to lose.
    ModEntry chassis;
    // With slot 0 allowed, a module would lose its ExternalID here, so an empty result shows that
    // the chassis flag alone stops the rule.
    MakeModule(chassis, "0");
    chassis.m_nChassis = 1;
    EXPECT_TRUE(ApplySlotZeroRule(chassis).empty());
    EXPECT_TRUE(chassis.m_bHasExternalID);
}

TEST(ModEditingTest, SwitchingTheModeDropsTheOtherModesValues)
{
    ModEntry entry;
    MakeModule(entry, "0");
    entry.m_bHasConnectingSlot = true;
    entry.m_strConnectingSlot = "3";
    entry.m_keywordComments[MK_Width] = {"w", "w"};
    SetMode(entry, true);
    EXPECT_EQ(entry.m_nChassis, 1);
    EXPECT_TRUE(entry.m_racks.empty());
    EXPECT_FALSE(entry.m_bHasConnectingSlot || entry.m_bHasExternalID || entry.m_bHasGenericID || entry.m_bHasQuery);
    EXPECT_EQ(entry.m_nExactMatch, -1);
    // The connecting slot returns to "0", the value it also has after loading a module without
    // that field.
    EXPECT_EQ(entry.m_strConnectingSlot, "0");
    EXPECT_EQ(entry.m_keywordComments[MK_Width].before, "");

    MiscEds eds(kReferencedEntries + "[Modular]\n        DefineSlotsInRack = 4; $ slots\n"
                                     "        SlotDisplayRule = Param1;\n");
    auto* section = dynamic_cast<ModSection*>(eds.Get(kSectionKindModular));
    ASSERT_NE(section, nullptr);
    ModEntry& chassis = *section->GetModEntry();
    Entry* param1 = eds.Get(kSectionKindParams)->FindEntryByKeyword("Param1");
    // The link must exist before the switch, or the null expected afterwards would prove nothing.
    ASSERT_EQ(chassis.GetSlotDisplayRule(), param1);
    SetMode(chassis, false);
    EXPECT_EQ(chassis.m_nChassis, 0);
    EXPECT_EQ(chassis.m_nSlotsInRack, 0u);
    EXPECT_FALSE(chassis.m_bHasSlotDisplayRule);
    EXPECT_EQ(chassis.GetSlotDisplayRule(), nullptr);
    // The reference is held on both sides. If only the chassis forgot it, Param1 would still list
    // an entry that no longer names it.
    EXPECT_TRUE(param1->m_links.empty());
    EXPECT_EQ(chassis.m_keywordComments[MK_DefineSlotsInRack].behind, "");
}

TEST(ModEditingTest, NormalisingKeepsWhatTheModeAndTheSlotsAllow)
{
    ModEntry module;
    MakeModule(module, "1,2");
    // MakeModule sets no connecting slot, so this comment belongs to a field that is not there and
    // has to go.
    module.m_fieldComments[MF_ConnectingSlot] = {"c", ""};
    module.m_keywordComments[MK_GenericID] = {"g", ""};
    EXPECT_EQ(Normalise(module), (std::vector<std::string>{kQuery, kGenericID, kExactMatch}));
    EXPECT_EQ(module.m_fieldComments[MF_ConnectingSlot].before, "");
    EXPECT_EQ(module.m_keywordComments[MK_GenericID].before, "");
    EXPECT_TRUE(module.m_bHasExternalID);
    EXPECT_TRUE(Normalise(module).empty());

    // The mode is not set here, yet the slot count and its comment survive: a fresh entry is
    // normalised as a chassis. Only the comment of the absent SlotDisplayRule is dropped.
    ModEntry chassis;
    chassis.m_nSlotsInRack = 4;
    chassis.m_keywordComments[MK_SlotDisplayRule] = {"s", ""};
    chassis.m_keywordComments[MK_DefineSlotsInRack] = {"d", ""};
    EXPECT_TRUE(Normalise(chassis).empty());
    EXPECT_EQ(chassis.m_nSlotsInRack, 4u);
    EXPECT_EQ(chassis.m_keywordComments[MK_SlotDisplayRule].before, "");
    EXPECT_EQ(chassis.m_keywordComments[MK_DefineSlotsInRack].before, "d");

    EXPECT_EQ(WithoutBlanks(" 1, 2 ,3 "), "1,2,3");
}
