/*
 * Checks three text helpers: one cuts a long text into lines, one turns a set of string items into
 * display text, and one reads typed text back into a value. The reader reports through the host it
 * is given, so its tests look at both the returned pointer and the message boxes recorded by
 * RecordingHost. A null result means the text was refused, while a box may also accompany a value
 * that was corrected and kept.
 */
#include "ui/FormTextHelpers.h"

#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSSTRINGIData.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

TEST(FormTextHelpersTest, InsertLineBreaksCutsIntoPiecesOfN)
{
    // 130 characters cut at 60 give pieces of 60, 60 and 10, with a break between pieces and none
    // after the last.
    std::string text130(130, 'x');
    std::string expected = std::string(60, 'x') + "\r\n" + std::string(60, 'x') + "\r\n" + std::string(10, 'x');
    EXPECT_EQ(InsertLineBreaks(text130, 60), expected);
    EXPECT_EQ(InsertLineBreaks("", 60), "");
    EXPECT_EQ(InsertLineBreaks("abcdef", 3), "abc\r\ndef");
    EXPECT_EQ(InsertLineBreaks("abc", 60), "abc");
    // A count below 1 would never end: the text stays as it is.
    EXPECT_EQ(InsertLineBreaks("abc", 0), "abc");
}

TEST(FormTextHelpersTest, FormatSTRINGIForDisplayShowsTextsOnly)
{
    // Null and an empty set must stay distinguishable: the first reads as an error, the second as
    // blank text.
    EXPECT_EQ(FormatSTRINGIForDisplay(nullptr), "Parse Error");
    EDSComplexDataFieldSets none;
    EXPECT_EQ(FormatSTRINGIForDisplay(&none), "");
    EDSComplexDataFieldSets one;
    // The comments "before" and "behind" are dropped, and a single item gets no braces; three
    // items do.
    one.AddItem("0x0E", "before", "behind");
    EXPECT_EQ(FormatSTRINGIForDisplay(&one), "0x0E");
    EDSComplexDataFieldSets three;
    three.AddItem("1", "c", "");
    three.AddItem("2", "", "c");
    three.AddItem("3", "", "");
    EXPECT_EQ(FormatSTRINGIForDisplay(&three), "{1,2,3}");
}

namespace {

const std::string kLanguageCodeBox =
    "Field value has wrong data type (language code (eng) is not enclosed by double quotes).";
const std::string kStringBox =
    "Field value has wrong data type (internationalized string (Hello) is not enclosed by double quotes).";

}  // namespace

TEST(FormTextHelpersTest, ParseSTRINGITextFillsFourteenStringsPerLanguage)
{
    RecordingHost host;
    auto value = ParseSTRINGIText("2, {\"eng\", 0xDA, 4, \"Hello\"}, {\"deu\", 0xDA, 4, \"Hallo\"}", host);
    ASSERT_TRUE(value);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(value->GetLanguageCount(), 2);
    // The four values of a language sit three places apart, at 4, 7, 10 and 13; the second
    // argument counts languages from 1.
    EXPECT_EQ(value->GetLangField(4, 1), "eng");
    EXPECT_EQ(value->GetLangField(7, 1), "0xDA");
    EXPECT_EQ(value->GetLangField(10, 1), "4");
    EXPECT_EQ(value->GetLangField(13, 1), "Hello");
    EXPECT_EQ(value->GetLangField(13, 2), "Hallo");
}

TEST(FormTextHelpersTest, ParseSTRINGITextPadsShortGroupsAndStopsAtAnEmptyField)
{
    RecordingHost host;
    auto value = ParseSTRINGIText("1, {\"eng\", 0xDA},", host);
    ASSERT_TRUE(value);
    EXPECT_TRUE(host.boxes.empty());
    // One language takes 14 strings even when just two values were typed, which leaves 2 of the 16
    // outside the group.
    EXPECT_EQ(value->GetStrings().size(), 16u);
    EXPECT_EQ(value->GetLangField(4, 1), "eng");
    EXPECT_EQ(value->GetLangField(13, 1), "");
}

TEST(FormTextHelpersTest, ParseSTRINGITextRefusesUnquotedTexts)
{
    RecordingHost host;
    EXPECT_EQ(ParseSTRINGIText("1, {eng, 0xDA, 4, Hello}", host), nullptr);
    // Both complaints are expected from one call, so the first bad value does not end the
    // checking.
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{kLanguageCodeBox, kStringBox}));
    EXPECT_EQ(host.boxes[0].type, MB_OK);

    RecordingHost unreadable;
    EXPECT_EQ(ParseSTRINGIText("1, {\"eng\", 0xDA, 4, \"Hello}", unreadable), nullptr);
}

// A fifth value in a language group would shift every later language out of place: it is
// removed after a notice, as when the file is read.
TEST(FormTextHelpersTest, ParseSTRINGITextKeepsFourValuesOfALanguage)
{
    RecordingHost host;
    auto value = ParseSTRINGIText("2, {\"eng\", 0xDA, 4, \"Hello\", 5}, {\"deu\", 0xDA, 4, \"Hallo\"}", host);
    ASSERT_TRUE(value);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{
                                   "Too many fields in {\"eng\", 0xDA, 4, \"Hello\", 5}. They will be removed."}));
    EXPECT_EQ(value->GetLanguageCount(), 2);
    EXPECT_EQ(value->GetLangField(13, 2), "Hallo");
}
