// The rules of the dialog that adds an Object_Authorization rule: the roles text and the codes
// it accepts.

#include "sections/objectclass/ObjectAuthorizationRules.h"

#include <gtest/gtest.h>

namespace Rules = ObjectAuthorizationRules;

// The bits of all boxes are joined and the boxes without a bit are counted. The mask 0x3F is bits
// 0 to 5; the three reserved boxes have bit 0 and add nothing to it.
TEST(ObjectAuthorizationRulesTest, TheRolesAreTheBitsOfTheSixRoleBoxes)
{
    uint32_t all = 0;
    int reserved = 0;
    for (const Rules::RoleBox& box : Rules::kRoleBoxes) {
        all |= box.bit;
        reserved += box.bit == 0;
    }
    EXPECT_EQ(all, 0x3Fu);
    EXPECT_EQ(reserved, 3);
    // 0x1 | 0x4 is 5, padded to four digits.
    EXPECT_EQ(Rules::RolesText(0x1 | 0x4), "0x0005");
    EXPECT_EQ(Rules::RolesText(0), "0x0000");
    EXPECT_EQ(Rules::RolesText(all), "0x003F");
}

// Blanks around the code are dropped and the prefix becomes a small 0x, while the digits keep
// their case and number: 0X4c gives 0x4c, 1 gives 0x1. Only one prefix is taken off, so 0x0x1
// fails at its second x.
TEST(ObjectAuthorizationRulesTest, ACodeIsHexadecimalWithOrWithoutItsPrefix)
{
    struct Case {
        const char* typed;
        const char* stored;  // null: refused
    };
    const Case cases[] = {
        {"1", "0x1"},   {"4C", "0x4C"}, {"0x4C", "0x4C"}, {"0X4c", "0x4c"}, {" 5d ", "0x5d"},
        {"", nullptr},  {"0x", nullptr}, {"  ", nullptr}, {"4G", nullptr},   {"0x0x1", nullptr},
        {"4 C", nullptr}, {"-1", nullptr},
    };
    for (const Case& c : cases) {
        auto stored = Rules::CodeText(c.typed);
        if (c.stored) {
            ASSERT_TRUE(stored) << c.typed;
            EXPECT_EQ(*stored, c.stored) << c.typed;
        } else {
            EXPECT_FALSE(stored) << c.typed;
        }
    }
}
