// The fixed-bit dialog's rows: the FixedN list as bits 0 to 63 and back.

#include "ParamSectionFixtures.h"

#include "sections/params/FixedBitRows.h"

#include <gtest/gtest.h>

TEST(FixedBitRowsTest, TheListIsRewrittenInBitOrderEachPairWithItsComments)
{
    ParamPairList list = {"kw before", "kw behind", "b4", "4", "1", "a4", "b0", "0", "0", "a0"};
    FixedBitRows rows(list);
    EXPECT_EQ(rows.Mask(), 0x11u);
    EXPECT_EQ(rows.ToList(), (ParamPairList{"kw before", "kw behind", "b0", "0", "0", "a0", "b4", "4", "1", "a4"}));

    // A further bit starts at 0 without comments; freeing and fixing again forgets.
    rows.SetFixed(7, true);
    rows.SetValue(7, 1);
    rows.CommentBefore(7) = "c";
    rows.SetFixed(7, true);
    EXPECT_EQ(rows.Value(7), 1u);
    rows.SetFixed(7, false);
    rows.SetFixed(7, true);
    EXPECT_EQ(rows.Value(7), 0u);
    EXPECT_EQ(rows.CommentBefore(7), "");

    // Freeing every bit empties the list and its keyword comments.
    for (int bit : {0, 4, 7})
        rows.SetFixed(bit, false);
    EXPECT_TRUE(rows.ToList().empty());
    EXPECT_EQ(rows.m_strCommentBefore, "");
    EXPECT_FALSE(rows.HasPairs());
}

TEST(FixedBitRowsTest, PairsOfNoBitAreKeptAfterTheBits)
{
    ParamPairList list = {"", "", "", "64", "1", "x", "", "-1", "0", "", "", "abc", "1", "", "", "63", "1", ""};
    FixedBitRows rows(list);
    EXPECT_EQ(rows.Mask(), uint64_t{1} << 63);
    EXPECT_TRUE(rows.HasPairs());
    EXPECT_EQ(PairTexts(rows.ToList()), (Strings{"63|1", "64|1", "-1|0", "abc|1"}));
    rows.SetFixed(63, false);
    EXPECT_EQ(PairTexts(rows.ToList()), (Strings{"64|1", "-1|0", "abc|1"}));
    EXPECT_EQ(FixedBitNumber("0x3F"), 63);
    EXPECT_EQ(FixedBitNumber("64"), std::nullopt);
}

TEST(FixedBitRowsTest, EnumerationStringsNameTheBitsOfTheType)
{
    ParamPairList enums;
    AppendPairs(enums, {{"2", "Ready"}, {"20", "Fault"}, {"x", "No"}});
    auto captions = FixedBitCaptions(enums, "18", false, 0);
    EXPECT_EQ(captions[2], "Bit 2: Ready");
    EXPECT_EQ(captions[20], "");
    EXPECT_EQ(captions[0], "");
    EXPECT_EQ(FixedBitCaptions(enums, "20", false, 0)[20], "Bit 20: Fault");
    // In the [EnumPar] form the strings name the bits from the start bit on.
    auto enumPar = FixedBitCaptions(enums, "18", true, 4);
    EXPECT_EQ(enumPar[4], "Bit 4: Ready");
    EXPECT_EQ(enumPar[5], "Bit 5: Fault");
    EXPECT_EQ(enumPar[6], "Bit 6: No");
}
