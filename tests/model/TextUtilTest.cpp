#include "model/TextUtil.h"

#include <gtest/gtest.h>

TEST(TextUtilTest, TrimsEdsWhiteSpaceOnly)
{
    EXPECT_EQ(Trim(" \t\r\n\v\fab c \r\n"), "ab c");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a non-breaking space is a byte like any other
    EXPECT_EQ(Trim("   "), "");
    // Trimmed where it stands, to the same text.
    for (const char* text : {" \t\r\n\v\fab c \r\n", "ab c", "  x", "x  ", "   ", "", "\xA0x\xA0"}) {
        std::string trimmed = text;
        TrimInPlace(trimmed);
        EXPECT_EQ(trimmed, Trim(text)) << text;
    }
}

TEST(TextUtilTest, FoldsAsciiCaseOnly)
{
    EXPECT_EQ(ToUpper("abc\xE4z"), "ABC\xE4Z");
    EXPECT_TRUE(EqualsNoCase("Device", "DEVICE"));
    EXPECT_FALSE(EqualsNoCase("\xE4", "\xC4"));
    EXPECT_EQ(FindNoCase("xxEndSelection1", "ENDSELECTION"), 2u);
    // The case-blind hash agrees with EqualsNoCase, folds no byte above ASCII, and carries on.
    EXPECT_EQ(HashNoCase("Connection Manager"), HashNoCase("CONNECTION manager"));
    EXPECT_NE(HashNoCase("\xE4"), HashNoCase("\xC4"));
    EXPECT_EQ(HashNoCase("param", HashNoCase("Enum")), HashNoCase("ENUMPARAM"));
}

TEST(TextUtilTest, ContainsOnlyAndIsLetter)
{
    EXPECT_TRUE(ContainsOnly(1, ""));
    EXPECT_TRUE(ContainsOnly(1, "ab_C", "_"));
    EXPECT_FALSE(ContainsOnly(1, "ab_C"));
    EXPECT_FALSE(ContainsOnly(0, "12a3"));
    EXPECT_TRUE(ContainsOnly(0, "1.5", "."));
    EXPECT_FALSE(IsLetter('0'));
    EXPECT_FALSE(IsLetter('\0'));
    EXPECT_FALSE(IsLetter('\xE4'));
    EXPECT_TRUE(IsLetter('z'));
}
