#include "model/DataTypes.h"
#include "model/FieldValueChecker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every row sits at its code: its new code is the elementary type code of its place, and the
// elementary type code leads back to it.
TEST(DataTypesTest, RowsSitAtTheirCodes)
{
    for (int code = DT_BOOL; code <= DT_STRINGI; ++code) {
        const int cip = CipTypeCode(code);
        EXPECT_EQ(fmt::format("0x{:02X}", cip), kDataTypes[static_cast<size_t>(code)].newCode) << code;
        EXPECT_EQ(DataTypeOfCip(cip), code);
        EXPECT_EQ(&DataTypeOfCipCode(cip), &kDataTypes[static_cast<size_t>(code)]);
        EXPECT_TRUE(IsNewTypeCode(static_cast<uint32_t>(cip)));
    }
    for (int outside : {0, 0xC0, 0xDF, 0xF0, -1})
        EXPECT_EQ(&DataTypeOfCipCode(outside), &kUnknownDataType) << outside;
    EXPECT_EQ(CipTypeCode(DT_NotSpecified), 0);
    EXPECT_EQ(CipTypeCode(DT_Module), 0);
}

// The obsolete numbering names each of its 26 numbers once; the types it cannot express are
// written with their new code under both numberings.
TEST(DataTypesTest, ObsoleteNumbersAreOneEach)
{
    std::set<std::string> numbers;
    for (int code = DT_BOOL; code <= DT_STRINGI; ++code) {
        const DataTypeRow& row = kDataTypes[static_cast<size_t>(code)];
        if (row.newCodeOnly) {
            EXPECT_STREQ(row.obsoleteCode, row.newCode) << row.name;
            continue;
        }
        EXPECT_TRUE(numbers.insert(row.obsoleteCode).second) << row.obsoleteCode;
    }
    EXPECT_EQ(numbers.size(), 26u);
}

// The range of each integer and bit string type is the one the field checker holds its values
// to: the bounds pass, one beyond them does not.
TEST(DataTypesTest, RangesAgreeWithTheFieldChecker)
{
    for (int code = DT_BOOL; code <= DT_STRINGI; ++code) {
        const DataTypeRow& row = kDataTypes[static_cast<size_t>(code)];
        if (row.family != DataTypeFamily::Integer && row.family != DataTypeFamily::BitString)
            continue;
        const int cip = CipTypeCode(code);
        std::string message;
        EXPECT_EQ(FieldValueChecker::CheckFieldValue(fmt::format("{}", row.maximum), cip, message), -1) << row.name;
        if (row.maximum < UINT64_MAX) {
            EXPECT_NE(FieldValueChecker::CheckFieldValue(fmt::format("{}", row.maximum + 1), cip, message), -1)
                << row.name;
        }
        if (row.minimum < 0) {
            EXPECT_EQ(FieldValueChecker::CheckFieldValue(fmt::format("{}", row.minimum), cip, message), -1) << row.name;
            if (row.minimum > INT64_MIN) {
                EXPECT_NE(FieldValueChecker::CheckFieldValue(fmt::format("{}", row.minimum - 1), cip, message), -1)
                    << row.name;
            }
        }
    }
}

// A number that names no type answers like a type without family, lists or size, whose
// bounds are still taken; a bit string's fixed bits reach its width.
TEST(DataTypesTest, QuestionsOfEdgeCodes)
{
    for (int code : {-1, 32, 255, 1000}) {
        const DataTypeRow& row = DataTypeOf(code);
        EXPECT_EQ(row.family, DataTypeFamily::None) << code;
        EXPECT_FALSE(row.sizeMayBeModule || row.allowsEnumeration || row.allowsRanges || row.allowsFixedBits) << code;
        EXPECT_TRUE(row.allowsBounds) << code;
        EXPECT_FALSE(IsQuotedDefaultType(code) || IsIntegerType(code) || IsDateOrTimeType(code)) << code;
    }
    EXPECT_EQ(HighestFixedBit(DT_BYTE), 7u);
    EXPECT_EQ(HighestFixedBit(DT_WORD), 15u);
    EXPECT_EQ(HighestFixedBit(DT_DWORD), 31u);
    EXPECT_EQ(HighestFixedBit(DT_LWORD), 63u);
    EXPECT_EQ(HighestFixedBit(DT_UINT), 63u);
    EXPECT_FALSE(IsIntegerType(DT_STIME));
    EXPECT_EQ(FamilyOfDataType(DT_STIME), DataTypeFamily::Integer);
}

}  // namespace
