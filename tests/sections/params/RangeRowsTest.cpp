// The ranges dialog's rows: pairs refused where they overlap, compared in the data type.

#include "ParamSectionFixtures.h"

#include "sections/params/RangeRows.h"

#include <gtest/gtest.h>

using Result = RangeRows::InsertResult;

// Exercises the editable rows behind a list of minimum and maximum pairs. Rows are loaded from a
// ParamPairList together with a data type code, Insert answers whether a new pair was taken, and
// ToList turns the rows back into a list. The first test checks Insert's answer per type, the
// second the round trip through removal and clearing.
TEST(RangeRowsTest, APairThatOverlapsARowIsRefused)
{
    struct Case {
        const char* type;
        Pairs rows;
        const char* minimum;
        const char* maximum;
        Result result;
    };
    // Both ends belong to a range, so 1 to 5 and 5 to 9 overlap at 5. Single precision would round
    // 16777217 to 16777216 and report a false overlap. Under type 2, 0xFF and -1 are the same
    // value, whereas under type 0 the value -1 must not turn into 18446744073709551615.
    const Case cases[] = {
        {"3", {{"1", "5"}}, "5", "9", Result::Overlaps},
        {"3", {{"1", "5"}}, "0", "1", Result::Overlaps},
        {"3", {{"1", "5"}}, "2", "3", Result::Overlaps},
        {"3", {{"1", "5"}}, "0", "10", Result::Overlaps},
        {"3", {{"1", "5"}}, "6", "9", Result::Inserted},
        {"3", {{"1", "5"}, {"10", "20"}}, "15", "16", Result::Overlaps},
        {"3", {{"1", "5"}}, "", "9", Result::Ignored},
        {"3", {{"abc", "xyz"}}, "abc", "xyz", Result::Overlaps},
        {"3", {}, "abc", "xyz", Result::Inserted},
        // Reversed pairs never overlap; the same texts again are not added twice.
        {"3", {{"9", "5"}}, "9", "5", Result::Duplicate},
        // In the type, not in single precision.
        {"8", {{"16777216", "16777216"}}, "16777217", "16777217", Result::Inserted},
        {"9", {{"18446744073709551614", "18446744073709551614"}}, "18446744073709551615", "18446744073709551615",
         Result::Inserted},
        {"5", {{"-9223372036854775808", "-1"}}, "0", "9223372036854775807", Result::Inserted},
        {"8", {{"0x10", "0x10"}}, "16", "17", Result::Overlaps},
        {"2", {{"0xFF", "0xFF"}}, "-1", "-1", Result::Overlaps},
        {"20", {{"0x100000000", "0x100000000"}}, "0", "4294967295", Result::Inserted},
        {"10", {{"1.5", "2.5"}}, "2.5", "3", Result::Overlaps},
        {"10", {{"1.5", "2.5"}}, "2.6", "3", Result::Inserted},
        {"11", {{"1.0000000001", "1.0000000001"}}, "1.0000000002", "2", Result::Inserted},
        // No number type: each text as the number it is.
        {"0", {{"-1", "5"}}, "18446744073709551615", "18446744073709551615", Result::Inserted},
        {"31", {{"1.5", "2"}}, "2", "3", Result::Overlaps},
    };
    for (const Case& c : cases) {
        ParamPairList list;
        AppendPairs(list, c.rows);
        RangeRows rows(list, c.type);
        EXPECT_EQ(rows.Insert(c.minimum, c.maximum), c.result) << c.type << ": " << c.minimum << "," << c.maximum;
    }
}

TEST(RangeRowsTest, RowsBecomeTheList)
{
    RangeRows rows({}, "3");
    EXPECT_EQ(rows.Insert(" 6 ", "9"), Result::Inserted);
    // The blanks around 6 are gone, and one pair fills six entries, with the minimum at index 3
    // and the maximum at index 4.
    EXPECT_EQ(rows.ToList(), (ParamPairList{"", "", "", "6", "9", ""}));

    ParamPairList list;
    AppendPairs(list, {{"5", "9"}});
    list[0] = "keyword";
    RangeRows read(list, "3");
    read.Remove(0);
    // Accepted because row 0, the same pair, was removed first; otherwise the two would overlap.
    EXPECT_EQ(read.Insert("5", "9"), Result::Inserted);
    // The first entry outlives the removal of the sole row, but Clear below drops it too.
    EXPECT_EQ(read.ToList()[0], "keyword");
    read.Clear();
    EXPECT_TRUE(read.ToList().empty());
    EXPECT_EQ(read.m_strCommentBefore, "");
}
