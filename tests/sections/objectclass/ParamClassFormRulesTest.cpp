// The rules of the [ParamClass] form that need no widget: the Descriptor boxes and text, when a
// configuration assembly extension may be chosen, the entries the two assembly lists offer and
// the warnings for a reference that names no entry.

#include "sections/objectclass/ParamClassFormRules.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rules = ParamClassFormRules;

// Binds each bit of the Descriptor to its box. The captions are checked at both ends of each
// group: bits 0 to 3 have a meaning of their own, and bits from 4 up are shown as reserved with
// their number.
TEST(ParamClassFormRulesTest, SixteenDescriptorBoxesWithTheirIdsAndCaptions)
{
    EXPECT_EQ(Rules::DescriptorBitCaption(0), "Supports Parameter Instances");
    EXPECT_EQ(Rules::DescriptorBitCaption(1), "Supports Full Attributes");
    EXPECT_EQ(Rules::DescriptorBitCaption(2), "Must do non-volatile storage save command");
    EXPECT_EQ(Rules::DescriptorBitCaption(3), "Params are stored in Non-Volatile storage");
    EXPECT_EQ(Rules::DescriptorBitCaption(4), "Reserved (Bit 4)");
    EXPECT_EQ(Rules::DescriptorBitCaption(15), "Reserved (Bit 15)");
    // The ids form two runs, 1354 to 1357 for bits 0 to 3 and 1560 to 1571 for bits 4 to 15. An id
    // is therefore not the first one plus the bit: bit 4 has 1560, not 1358.
    const int ids[Rules::kDescriptorBits] = {1354, 1355, 1356, 1357, 1560, 1561, 1562, 1563,
                                             1564, 1565, 1566, 1567, 1568, 1569, 1570, 1571};
    for (int bit = 0; bit < Rules::kDescriptorBits; ++bit)
        EXPECT_EQ(Rules::DescriptorBoxId(bit), ids[bit]) << bit;
}

// Checks both directions between the stored text and the boxes.
TEST(ParamClassFormRulesTest, TheDescriptorIsShownByItsBitsAndStoredInFourHexadecimalDigits)
{
    struct Case {
        const char* text;
        uint32_t bits;
    };
    // Decimal, hexadecimal and binary text are all understood. Text that is empty or no number
    // shows no box ticked, and a value too wide keeps its low 16 bits, so 0x1FFFF becomes 0xFFFF.
    const Case cases[] = {{"0x0009", 0x9}, {"9", 0x9}, {"0b1001", 0x9}, {"", 0}, {"abc", 0}, {"0x1FFFF", 0xFFFF}};
    for (const Case& c : cases)
        EXPECT_EQ(Rules::DescriptorBits(c.text), c.bits) << c.text;
    // The text is padded to four digits whatever notation was read, so a Descriptor read as "9" is
    // stored as 0x0009.
    EXPECT_EQ(Rules::DescriptorText(0x9), "0x0009");
    EXPECT_EQ(Rules::DescriptorText(0x10), "0x0010");
    EXPECT_EQ(Rules::DescriptorText(0), "0x0000");
    EXPECT_EQ(Rules::DescriptorText(0xFFFF), "0xFFFF");
}

// The section's reader keeps to the same rule: it drops a CfgAssemblyExa whose CfgAssembly is not
// 0.
TEST(ParamClassFormRulesTest, AnExtensionGoesOnlyWithAConfigurationAssemblyOfZero)
{
    // The value counts and not its spelling: zero in three notations, with spaces around it or
    // with a leading zero.
    for (const char* zero : {"0", "0x0", "0b0", " 0 ", "00"})
        EXPECT_TRUE(Rules::AllowsExtension(zero)) << zero;
    // An empty field is not taken as zero, and "0x10" shows that a leading 0 is not enough. A sign
    // is refused even before a zero.
    for (const char* other : {"", " ", "5", "0x10", "x", "-0"})
        EXPECT_FALSE(Rules::AllowsExtension(other)) << other;
}

TEST(ParamClassFormRulesTest, TheAssemblyListsOfferTheirKindsOfEntry)
{
    // The assembly entries share this right-hand side, so the rules can tell them apart by nothing
    // but their keyword.
    const std::string assem = "\"In\", \"20 04 24 64 30 03\", 4, 0x0000, , , 8, 0;\n";
    OpenedEds eds(std::string(kMinimalEds) +
                  "[Assembly]\n"
                  "        Assem1 = " + assem +
                  "        AssemExa2 = " + assem +
                  "        ProxyAssem3 = " + assem +
                  "        ProxiedAssem4 = " + assem +
                  "        Array5 = \"a\", \"\", 0, \"\", , , , 8, 0, 0;\n"
                  "        1Assem = 1;\n");
    ASSERT_TRUE(eds.doc);
    std::vector<std::string> extension;
    std::vector<std::string> safety;
    Section* assembly = eds.Get(kSectionKindAssembly);
    ASSERT_TRUE(assembly);
    // GetEntry gives null past the last entry, which ends the loop.
    for (int i = 0; Entry* entry = assembly->GetEntry(i); ++i) {
        // Vendor entries such as 1Assem and the section's keyword entry are passed over first, so
        // the two rules are asked about the remaining entries only.
        if (entry->IsVendorSpecific() || entry->GetEntryKindValue() == EntryKindValue(EK_KeywordEntry))
            continue;
        if (Rules::OffersAsExtension(*entry))
            extension.push_back(entry->GetKeyword());
        if (Rules::OffersAsSafetyAssembly(*entry))
            safety.push_back(entry->GetKeyword());
    }
    // ProxiedAssem4 is in neither list. The safety list takes the plain Assem entry alone, because
    // that reference is stored as a bare number, which the next check turns into a keyword: "5"
    // gives Assem5.
    EXPECT_EQ(extension, (std::vector<std::string>{"Assem1", "AssemExa2", "ProxyAssem3", "Array5"}));
    EXPECT_EQ(safety, (std::vector<std::string>{"Assem1"}));
    EXPECT_EQ(Rules::SafetyAssemblyKeyword("5"), "Assem5");
}

TEST(ParamClassFormRulesTest, TheWarningsNameTheLostReference)
{
    // The extension is passed as a full keyword and the safety assembly below as its number,
    // matching how each is stored; the second warning builds "Assem5" itself.
    EXPECT_EQ(Rules::ExtensionNotFoundWarning("AssemExa7"),
              "WARNING: AssemExa7 could not be referenced. Configuration Assembly Extension A has been set to <None> "
              "and its comments have been deleted.");
    EXPECT_EQ(Rules::SafetyAssemblyNotFoundWarning("5"),
              "WARNING: Assem5 could not be referenced. The Safety Configuration Assembly Instance has been set to "
              "<None> and its comments have been deleted.");
}
