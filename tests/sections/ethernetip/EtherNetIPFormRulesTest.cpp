// The rules of the EtherNet/IP object forms that need no widget: the interface type names, the
// revision number of the [TCP/IP Interface Class] form and the entries a lower revision
// removes, the Quick Connect rows and the fields of one IANA port.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/ethernetip/InterfaceTypeNames.h"
#include "sections/ethernetip/TCPIPInterfaceFormRules.h"

#include <gtest/gtest.h>

namespace Rules = TCPIPInterfaceFormRules;

TEST(EtherNetIPFormRulesTest, TheTypeFormNamesFiveTypesAndTheListFour)
{
    struct Case {
        int type;
        const char* item;
        const char* list;
    };
    // The two texts differ in two ways: type 4 has a name in the form but is "Reserved" in the
    // list, and from 5 on the form writes "reserved" in lower case where the list has a capital.
    const Case cases[] = {
        {0, "0 - Unknown", "0 - Unknown"},
        {1, "1 - Internal to the device", "1 - Internal to the device"},
        {2, "2 - Twisted-pair", "2 - Twisted-pair"},
        {3, "3 - Optical fiber", "3 - Optical fiber"},
        {4, "4 - In-Cabinet EtherNet/IP Usage Profile ribbon cable and 10BASE-T1S", "4 - Reserved"},
        {5, "5 - reserved", "5 - Reserved"},
        {200, "200 - reserved", "200 - Reserved"},
        {255, "255 - reserved", "255 - Reserved"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InterfaceTypeNames::TypeItemText(c.type), c.item) << c.type;
        EXPECT_EQ(InterfaceTypeNames::ListText(static_cast<uint32_t>(c.type)), c.list) << c.type;
    }
    // The list text takes a wider number than the 0 to 255 of an interface type and shows it
    // unchanged, not cut to a byte.
    EXPECT_EQ(InterfaceTypeNames::ListText(70000), "70000 - Reserved");
}

TEST(EtherNetIPFormRulesTest, TheFormReadsTheRevisionInThreeNotations)
{
    struct Case {
        const char* text;
        uint32_t number;
        bool allows;
    };
    // "0b10" is 1 * 2 + 0 = 2, and the blanks around " 3 " are ignored. Empty text, letters, a
    // negative number and a prefix without digits all give 0, which lies below the limit of 2 and
    // so disallows the numbered entries.
    const Case cases[] = {{"2", 2, true},     {"0x2", 2, true}, {"0b10", 2, true}, {" 3 ", 3, true},
                          {"1", 1, false},    {"", 0, false},   {"abc", 0, false}, {"-2", 0, false},
                          {"0x", 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::RevisionNumber(c.text), c.number) << c.text;
        EXPECT_EQ(Rules::AllowsNumberedEntries(Rules::RevisionNumber(c.text)), c.allows) << c.text;
    }
}

TEST(EtherNetIPFormRulesTest, ALowRevisionRemovesEveryListedEntryAndNothingElse)
{
    // 1Vendor is the entry that must survive: a low revision removes the Quick Connect and port
    // entries only.
    ClassEds eds("[TCP/IP Interface Class]\n"
                 " Revision = 2;\n"
                 " ENetQCT1 = 350, 50;\n"
                 " ENetQCO2 = 100;\n"
                 " IANA_Port_Admin1 = \"HTTP\", 80, 6, 1, 1;\n"
                 " 1Vendor = 1;\n");
    ASSERT_TRUE(eds.doc);
    Section* section = eds.Get(kSectionKindTCPIPInterface);
    ASSERT_TRUE(section);
    std::vector<std::array<std::string, 4>> rows;
    // The function only collects the entries and leaves the section as it is, which is why the
    // calls below can ask the same section again.
    for (Entry* entry : Rules::EntriesRemovedByRevision(*section, 1))
        rows.push_back(Rules::RowTexts(*entry));
    // The columns are the keyword, the two times of an ENetQCT and the time of an ENetQCO. An
    // entry fills only its own columns, so a port row shows nothing but its keyword.
    EXPECT_EQ(rows, (std::vector<std::array<std::string, 4>>{{"ENetQCT1", "350", "50", ""},
                                                            {"ENetQCO2", "", "", "100"},
                                                            {"IANA_Port_Admin1", "", "", ""}}));
    EXPECT_EQ(Rules::EntriesRemovedByRevision(*section, 0).size(), 3u);
    // 2 is the first revision that allows the entries, so nothing is listed for removal.
    EXPECT_TRUE(Rules::EntriesRemovedByRevision(*section, 2).empty());
}

TEST(EtherNetIPFormRulesTest, APortNeedsAllFiveFieldsAndKeepsThemTrimmed)
{
    std::array<std::string, 5> complete = {" HTTP ", "80", " 6", "1 ", "\t5"};
    // An empty refusal means the fields are accepted. The call also trims the array in place,
    // which the next line checks.
    EXPECT_EQ(Rules::PortFieldsRefusal(complete), "");
    EXPECT_EQ(complete, (std::array<std::string, 5>{"HTTP", "80", "6", "1", "5"}));
    for (int missing = 0; missing < 5; ++missing) {
        // A fresh array for each round, so that exactly one field is missing at a time.
        std::array<std::string, 5> texts = {"HTTP", "80", "6", "1", "5"};
        // Blanks alone count as missing, since the field is empty once trimmed.
        texts[static_cast<size_t>(missing)] = "  ";
        EXPECT_EQ(Rules::PortFieldsRefusal(texts), "All fields are required!") << missing;
    }
}
