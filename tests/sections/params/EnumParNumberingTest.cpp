// The values of enumerations kept in the [EnumPar] form, and their one-way conversion into
// EnumN lists, all or none.

#include "ParamSectionFixtures.h"

#include "sections/params/EnumParNumbering.h"

#include <gtest/gtest.h>

// Each minimum is numbered twice, for the dialog and for the conversion, so a row shows where the
// two part. Hexadecimal is read as the type's bit pattern, so 0xFF in SINT is -1. Decimal is a
// plain number, so 255 lies above SINT's 127: the conversion refuses it, while the dialog still
// counts 255, 256. An empty minimum starts at the lowest value of an integer type, a BYTE minimum
// of 0x10 starts at its bit number 4, and the step past an unsigned maximum wraps to 0.
TEST(EnumParNumberingTest, TheDialogAndTheConversionStartFromTheMinimum)
{
    struct Case {
        int code;
        std::string minimum;
        std::string dialog;                     // the first two values the dialog shows
        std::optional<std::string> conversion;  // those the conversion writes; none: refused
    };
    const Case cases[] = {
        {DT_SINT, "0xFF", "-1 0", "-1 0"},
        {DT_SINT, "255", "255 256", std::nullopt},
        {DT_SINT, "256", "0 1", std::nullopt},
        {DT_SINT, "", "-128 -127", "-128 -127"},
        {DT_SINT, "abc", "0 1", std::nullopt},
        {DT_INT, "0x8000", "-32768 -32767", "-32768 -32767"},
        {DT_INT, "40000", "40000 40001", std::nullopt},
        {DT_DINT, "", "-2147483648 -2147483647", "-2147483648 -2147483647"},
        {DT_LINT, "", "-9223372036854775808 -9223372036854775807", "-9223372036854775808 -9223372036854775807"},
        {DT_ULINT, "18446744073709551615", "18446744073709551615 0", "18446744073709551615 0"},
        {DT_UINT, " 7 ", "7 8", "7 8"},
        {DT_UDINT, "4294967295", "4294967295 0", "4294967295 0"},
        {DT_UDINT, "-1", "0 1", std::nullopt},
        {DT_BYTE, "0x10", "4 5", "4 5"},
        {DT_LWORD, "", "0 1", "0 1"},
        {DT_STRING, "x", "0 1", "0 1"},
    };
    for (const Case& c : cases) {
        EnumParNumbering dialog = EnumParDialogNumbering(c.code, c.minimum);
        EXPECT_EQ(dialog.ValueText(0) + " " + dialog.ValueText(1), c.dialog) << c.code << " " << c.minimum;
        std::optional<EnumParNumbering> conversion = EnumParConversionNumbering(c.code, c.minimum);
        // A mismatch has to end the test here, because the comparison below dereferences
        // c.conversion, which is empty in the refused rows.
        ASSERT_EQ(conversion.has_value(), c.conversion.has_value()) << c.code << " " << c.minimum;
        if (conversion) {
            EXPECT_EQ(conversion->ValueText(0) + " " + conversion->ValueText(1), *c.conversion) << c.code;
        }
    }
}

TEST(EnumParNumberingTest, TheConversionIsAllOrNone)
{
    ParamsDoc d;
    d.doc.m_bEnumPar = true;
    // Param1 (UINT, minimum 5) takes its strings from the [EnumPar] text. ProxyParam2 (SINT,
    // minimum 255) has none there and gets its pairs below.
    ASSERT_TRUE(d.Read("[Params]\n"
                       "Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",5,10,5,,,,,,,,,0;\n"
                       "ProxyParam2 = 0,,,0x0000,0xC2,1,\"B\",\"\",\"\",255,,0,,,,,,,,,0,,,;\n"
                       "[EnumPar]\n"
                       "Param1 = \"x\",\"y\";\n"));
    ParamSection& params = *d.Params();
    ParamEntry& one = *d.Param(kParamN, 1);
    ParamEntry& two = *d.Param(kProxyParamN, 2);
    AppendPairs(two.m_enumList, {{"0", "zero"}, {"1", "one"}});
    // These are copies, so a list changed in place before the refusal would show up as a
    // difference.
    const ParamPairList oneBefore = one.m_enumList;
    const ParamPairList twoBefore = two.m_enumList;

    // SINT 255 is no start: nothing is converted, not even Param1.
    EXPECT_EQ(ConvertEnumParEnumerations(params), "ProxyParam2");
    EXPECT_EQ(one.m_enumList, oneBefore);
    EXPECT_EQ(two.m_enumList, twoBefore);
    EXPECT_EQ(EnumParConversionRefusal("ProxyParam2"),
              "[EnumPar] cannot be converted to EnumN entries in [Params], as the Minimum Value in ProxyParam2 is "
              "invalid.");

    two.SetField(PF_MinimumValue, "0xFF");
    // An empty result means that no parameter was refused. The values 0 and 1 that ProxyParam2
    // held are replaced: counted from -1, its two strings get -1 and 0.
    EXPECT_EQ(ConvertEnumParEnumerations(params), "");
    EXPECT_EQ(PairTexts(one.m_enumList), (Strings{"5|x", "6|y"}));
    EXPECT_EQ(PairTexts(two.m_enumList), (Strings{"-1|zero", "0|one"}));
}
