/*
 * Checks that CP1252 bytes and the UI's text convert into each other without loss, and what
 * becomes of characters that have no byte.
 */
#include "ui/Cp1252Text.h"

#include <gtest/gtest.h>

#include <set>

TEST(Cp1252TextTest, EveryByteSurvivesTheWayToTheScreenAndBack)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    QString shown = ToUi(all);
    ASSERT_EQ(shown.size(), 256);
    std::set<char16_t> distinct;
    for (QChar c : shown)
        distinct.insert(c.unicode());
    // A character shared by two bytes could turn back into only one of them.
    EXPECT_EQ(distinct.size(), 256u);
    EXPECT_EQ(FromUi(shown), all);
}

TEST(Cp1252TextTest, MapsTheWindowsCharacters)
{
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    // Bytes such as 0x81 and 0x9D show the control character of the same number, while 0x80 shows
    // U+20AC.
    const Case cases[] = {
        {'A', u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'},
        {0x90, u'\u0090'}, {0x92, u'\u2019'}, {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'},
        {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252Text::CharOf(c.byte), c.character) << int(c.byte);
        EXPECT_EQ(Cp1252Text::ByteOf(c.character), c.byte) << int(c.byte);
    }
}

// The last character is a surrogate pair in UTF-16, yet it gives a single question mark.
TEST(Cp1252TextTest, CharactersOutsideTheTableBecomeQuestionMarks)
{
    // U+0080 is not in the table: its byte shows the euro sign.
    EXPECT_EQ(FromUi(QString::fromUtf16(u"\u0100x\u0080\u20AC\U0001F600")), "?x?\x80?");
}
