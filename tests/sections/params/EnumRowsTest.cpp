// The order of enumeration values and the rows of the enumeration dialog, without widgets.

#include "ParamSectionFixtures.h"

#include "sections/params/EnumRows.h"
#include "sections/params/EnumValueOrder.h"

#include <gtest/gtest.h>

namespace {

Strings Values(const EnumRows& rows)
{
    Strings values;
    for (const EnumRow& row : rows.Rows())
        values.push_back(row.value);
    return values;
}

ParamPairList List(const Pairs& pairs)
{
    ParamPairList list;
    AppendPairs(list, pairs);
    return list;
}

}  // namespace

TEST(EnumRowsTest, ValuesCompareAsNumbersOfTheDataType)
{
    struct Case {
        const char* type;
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"2", "255", "0", -1},                    // SINT: the low 8 bits, -1
        {"6", "255", "0", 1},                     // USINT
        {"3", "0xFFFF", "1", -1},                 // INT: -1
        {"4", "-5", "3", -1},                     // DINT
        {"9", "18446744073709551615", "1", 1},    // ULINT compares unsigned
        {"5", "-1", "1", -1},                     // LINT
        {"5", "18446744073709551615", "0", -1},   // LINT: the pattern of -1
        {"7", "abc", "0", 0},                     // not a number: 0
        {"7", "5", "0x5", 0},
        {"8", "0b101", "5", 0},
        {"10", "2.5", "1", 0},                    // REAL values have no order
        {"17", "0x80", "7", 1},
        {"0", "3", "4", 0},
        {"9abc", "2", "1", 1},                    // the code is the leading number of the field
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareEnumValues(c.type, c.a, c.b), c.expected) << c.type << ": " << c.a << " ? " << c.b;
    bool ok = true;
    EXPECT_EQ(EnumValueToNumber("2", "0xFF", ok), -1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(EnumValueToNumber("2", "x", ok), 0);
    EXPECT_FALSE(ok);
}

TEST(EnumRowsTest, RowsStaySortedAndEqualNumbersKeepTheirOrder)
{
    ParamPairList list = List({{"5", "five"}, {"0x5", "hex five"}, {"255", "minus one"}, {"0", "zero"}});
    list[0] = "keyword before";
    EnumRows rows(list, "2", std::nullopt);
    EXPECT_EQ(Values(rows), (Strings{"255", "0", "5", "0x5"}));

    // The same value text takes the new string; 0x5 and 5 differ.
    EXPECT_EQ(rows.Insert(" 5 ", "FIVE"), 2);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.Rows()[2].text, "FIVE");
    EXPECT_EQ(rows.Insert("", "x"), -1);
    EXPECT_EQ(rows.Insert("3", ""), -1);
    EXPECT_EQ(rows.Insert("3", "three"), 2);

    // Editing a value moves its row; an empty value leaves it.
    EXPECT_EQ(rows.SetValue(2, "-7"), 0);
    EXPECT_EQ(rows.SetValue(0, ""), 0);
    EXPECT_EQ(Values(rows), (Strings{"-7", "255", "0", "5", "0x5"}));

    ParamPairList written = rows.ToList();
    EXPECT_EQ(written[0], "keyword before");
    EXPECT_EQ(PairTexts(written), (Strings{"-7|three", "255|minus one", "0|zero", "5|FIVE", "0x5|hex five"}));

    rows.Clear();
    EXPECT_TRUE(rows.ToList().empty());
}

TEST(EnumRowsTest, EnumParFormNumbersTheRowsItself)
{
    EnumRows rows({}, "7", EnumParDialogNumbering(DT_UINT, "1"));
    for (const char* text : {"a", "b", "c"})
        EXPECT_GE(rows.Insert(rows.NextValue(), text), 0);
    EXPECT_EQ(Values(rows), (Strings{"1", "2", "3"}));
    rows.Remove(1);
    EXPECT_EQ(Values(rows), (Strings{"1", "2"}));
    EXPECT_EQ(rows.Rows()[1].text, "c");

    // Whatever the pairs held, the values are the numbering's.
    EnumRows read(List({{"9", "x"}, {"4", "y"}}), "7", EnumParDialogNumbering(DT_UINT, "10"));
    EXPECT_EQ(PairTexts(read.ToList()), (Strings{"10|x", "11|y"}));

    // The last row's removal takes the keyword comments.
    read.m_strCommentBefore = "c";
    read.Remove(0);
    read.Remove(0);
    EXPECT_EQ(read.m_strCommentBefore, "");
}
