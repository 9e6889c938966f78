#include "editors/ModuleMaskRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using C = MChoice;

std::vector<bool> Checked(const ConnectionTypeRules& rules, uint32_t mask)
{
    std::vector<bool> checked;
    for (int bit = ConnectionTypeRules::kFirstBit; bit <= ConnectionTypeRules::kLastBit; ++bit)
        checked.push_back(rules.BoxChecked(mask, bit));
    return checked;
}

std::vector<bool> Enabled(const ConnectionTypeRules& rules, uint32_t mask)
{
    std::vector<bool> enabled;
    for (int bit = ConnectionTypeRules::kFirstBit; bit <= ConnectionTypeRules::kLastBit; ++bit)
        enabled.push_back(rules.BoxEnabled(mask, bit));
    return enabled;
}

// Rules opened on a mask and the two connection type sets.
ConnectionTypeRules Open(uint32_t mask, int otTypes, int toTypes)
{
    ConnectionTypeRules rules;
    rules.m_nOTConnType = otTypes;
    rules.m_nTOConnType = toTypes;
    rules.Open(mask);
    return rules;
}

}  // namespace

TEST(ModuleMaskRulesTest, FieldCombosShowValueBitsOrM)
{
    const MaskField assemType{1, 3};
    // Assem Type 5 without M bits: 1, 0, 1 from bit 1 up.
    EXPECT_EQ(ModuleMaskRules::FieldChoice(assemType, 0, 0, 5), C::One);
    EXPECT_EQ(ModuleMaskRules::FieldChoice(assemType, 1, 0, 5), C::Zero);
    EXPECT_EQ(ModuleMaskRules::FieldChoice(assemType, 2, 0, 5), C::One);
    EXPECT_EQ(ModuleMaskRules::FieldChoice(assemType, 1, 0x0004, 5), C::M);

    // "M" in the middle: the bit is masked and leaves a 1 in the value.
    uint32_t mask = 0x8001;
    int value = 5;
    const C choices[] = {C::One, C::M, C::One};
    ModuleMaskRules::ApplyField(assemType, choices, mask, value);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(mask, 0x8005u);

    const C cleared[] = {C::Zero, C::Zero, C::One};
    ModuleMaskRules::ApplyField(assemType, cleared, mask, value);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(mask, 0x8001u);
}

TEST(ModuleMaskRulesTest, ApplicationTypeIsTheFirstBitThatShowsOne)
{
    struct Case {
        std::array<C, 4> choices;  // bits 24 to 27
        uint32_t maskBefore;
        int appType;
        std::array<C, 4> shown;
        uint32_t maskAfter;
        std::array<bool, 4> enabled;
    };
    const Case cases[] = {
        {{C::Zero, C::Zero, C::One, C::Zero}, 0x0F000000, 3, {C::Zero, C::Zero, C::One, C::Zero}, 0,
         {false, false, true, false}},
        {{C::M, C::One, C::One, C::M}, 0x09000000, 2, {C::Zero, C::One, C::Zero, C::Zero}, 0,
         {false, true, false, false}},
        {{C::M, C::Zero, C::Zero, C::M}, 0x00000001, 0, {C::M, C::Zero, C::Zero, C::M}, 0x09000001,
         {true, true, true, true}},
        {{C::Zero, C::Zero, C::Zero, C::Zero}, 0x04000000, 0, {C::Zero, C::Zero, C::Zero, C::Zero}, 0,
         {true, true, true, true}},
    };
    for (const Case& c : cases) {
        std::array<C, 4> choices = c.choices;
        uint32_t mask = c.maskBefore;
        std::array<bool, 4> enabled{};
        EXPECT_EQ(ModuleMaskRules::ApplyApplicationType(choices, mask, enabled), c.appType);
        EXPECT_EQ(choices, c.shown);
        EXPECT_EQ(mask, c.maskAfter);
        EXPECT_EQ(enabled, c.enabled);
    }
    // Opening: "M" where masked, "1" on the bit of the type.
    EXPECT_EQ(ModuleMaskRules::ApplicationTypeChoices(0x08000000, 3), (std::array<C, 4>{C::Zero, C::Zero, C::One, C::M}));
    EXPECT_EQ(ModuleMaskRules::ApplicationTypeChoices(0x04000000, 3), (std::array<C, 4>{C::Zero, C::Zero, C::M, C::Zero}));
}

TEST(ModuleMaskRulesTest, NullAndTheOtherConnectionTypesExcludeEachOther)
{
    // O->T NULL, not masked: MULTICAST and POINT2POINT are cleared and disabled.
    uint32_t mask = 0x00020000;
    ConnectionTypeRules rules = Open(mask, 1, 2);
    EXPECT_EQ(Checked(rules, mask), (std::vector<bool>{false, false, false, false, false, false, false, false}));
    EXPECT_EQ(Enabled(rules, mask), (std::vector<bool>{true, false, false, true, false, true, true, true}));

    // Making NULL module-defined lifts the exclusion; the masked MULTICAST bit that the
    // exclusion cleared on opening is still in the mask.
    rules.Click(mask, 16, true);
    EXPECT_EQ(mask, 0x00030000u);
    EXPECT_EQ(rules.m_nOTConnType, 1);
    EXPECT_EQ(Checked(rules, mask), (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(Enabled(rules, mask), (std::vector<bool>{true, true, true, true, false, true, true, true}));

    // Clearing it again: NULL was not masked on opening, so it is NULL again and clears
    // MULTICAST and POINT2POINT from the set and the mask.
    rules.m_nOTConnType = 7;
    rules.Click(mask, 16, false);
    EXPECT_EQ(rules.m_nOTConnType, 1);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(Enabled(rules, mask), (std::vector<bool>{true, false, false, true, false, true, true, true}));

    // T->O MULTICAST masked on opening: clearing it drops it from the set for good.
    mask = 0x00200000;
    rules = Open(mask, 0, 2);
    rules.Click(mask, 21, false);
    EXPECT_EQ(rules.m_nTOConnType, 0);
    EXPECT_EQ(mask, 0u);
    // The reserved type excludes nothing.
    rules.Click(mask, 23, true);
    EXPECT_EQ(rules.m_nTOConnType, 8);
    EXPECT_EQ(Enabled(rules, mask), (std::vector<bool>(8, true)));
}
