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

// Texts of eight bytes and more are compared a word at a time: every pair of bytes, at a
// place in a short text, in a first word and in an overlapping last word, compares as the two
// bytes folded one by one do (only a to z fold; bytes with the high bit set stay apart).
TEST(TextUtilTest, EqualsNoCaseFoldsEveryBytePairAsEachByteAlone)
{
    struct Place {
        size_t size;
        size_t at;
    };
    const Place places[] = {{3, 1}, {8, 0}, {11, 2}, {11, 10}, {17, 16}};
    for (const Place& place : places) {
        std::string a(place.size, 'k');
        std::string b(place.size, 'K');
        for (int x = 0; x < 256; ++x) {
            for (int y = 0; y < 256; ++y) {
                a[place.at] = static_cast<char>(x);
                b[place.at] = static_cast<char>(y);
                const bool expected = ToUpperAscii(static_cast<char>(x)) == ToUpperAscii(static_cast<char>(y));
                ASSERT_EQ(EqualsNoCase(a, b), expected) << "size " << place.size << " at " << place.at << " bytes "
                                                        << x << ", " << y;
            }
        }
    }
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
