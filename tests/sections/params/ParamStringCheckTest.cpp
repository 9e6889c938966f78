// The value checks of the string, EPATH, ENGUNIT and STRINGI parameters, strict and lenient
// side by side. Defaults are stored as the reader stores them: without their quotes.

#include "ParamFixtures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs the checks on string-typed parameters built in memory and compares their findings with
// expected lists. One table puts strict findings beside lenient ones; two further tests cover
// empty bounds and what a check does to the stored default. The constants are message tails,
// appended to kP in the strict column and to kX for a proxied parameter.
const std::string kMinimumRequired = " - Minimum Value: This required field is empty.";
const std::string kMaximumRequired = " - Maximum Value: This required field is empty.";
const std::string kDefaultRequired = " - Default Value: This required field is empty.";
const std::string kCannotCheck = " - Default Value: Field value cannot be checked by this version of TARNO.";

}  // namespace

TEST(ParamStringCheckTest, LengthBoundsAndDefault)
{
    // Longer than the STRINGN maximum of 2 below, so the lone warning there shows that no length
    // was compared.
    const std::string longText(300, 'x');
    // Lengths count stored characters and both ends are allowed: ABCD fits 1 to 4, while A\nB is
    // four characters, backslash included, and exceeds 3. Bounds 5 and 4 with ABCD give two
    // findings, since the order is wrong and 4 is below 5. Lines{} in the last column expects no
    // finding, as for an empty minimum.
    const std::vector<BoundsCase> cases = {
        {"a default within its length bounds", DT_STRING, "1", "4", "ABC", {}, std::nullopt},
        {"a default of the largest length", DT_STRING2, "1", "4", "ABCD", {}, std::nullopt},
        {"a default too long", DT_STRING, "1", "4", "ABCDE", {Err(kP + kOutOfRange)}, std::nullopt},
        {"escape sequences count as stored", DT_SHORT_STRING, "0", "3", "A\\nB", {Err(kP + kOutOfRange)}, std::nullopt},
        {"an empty minimum", DT_STRING, "", "4", "ABC", {Err(kP + kMinimumRequired)}, Lines{}},
        {"a minimum of blanks is empty", DT_STRING, "  ", "4", "ABC", {Err(kP + kMinimumRequired)}, Lines{}},
        {"an empty maximum", DT_STRING2, "0", "", "ABC", {Err(kP + kMaximumRequired)}, Lines{}},
        {"an empty default is short", DT_STRING, "1", "4", "", {Err(kP + kOutOfRange)}, std::nullopt},
        {"minimum above maximum", DT_STRING, "5", "4", "ABCD", {Err(kP + kOrder), Err(kP + kOutOfRange)}, std::nullopt},
        {"STRINGN is never measured", DT_STRINGN, "1", "2", longText, {Warn(kP + kCannotCheck)}, std::nullopt},
        {"SHORT_STRING bounds are USINT",
         DT_SHORT_STRING,
         "0",
         "300",
         longText,
         {Err(kP + " - Maximum Value: Field value is out of range (0-255).")},
         std::nullopt},
        {"an empty SHORT_STRING maximum", DT_SHORT_STRING, "0", "", longText, {Err(kP + kMaximumRequired)}, Lines{}},
        {"a default with a lone backslash",
         DT_STRING,
         "0",
         "10",
         "a\\q",
         {Warn(kP + " - Default Value: Do not use \\ as a simple character, but only in String Escape Sequences.")},
         std::nullopt},
        {"a default with a pasted TAB",
         DT_STRING,
         "0",
         "10",
         "a\tb",
         {Warn(kP + " - Default Value: Do not use TAB (0x09) as a simple character, but only in String Escape "
                    "Sequences.")},
         std::nullopt},
        {"EPATH bounds are optional", DT_EPATH, "", "", "20 04", {}, std::nullopt},
        {"EPATH bounds", DT_EPATH, "6", "", "20 04", {Err(kP + kOutOfRange)}, std::nullopt},
        {"ENGUNIT bounds are not looked at", DT_ENGUNIT, "x", "y", "0x1001", {}, std::nullopt},
        {"ENGUNIT default",
         DT_ENGUNIT,
         "",
         "",
         "",
         {Err(kP + kDefaultRequired), Warn(kP + " - Default Value: Specified Engineering Unit is reserved to prevent "
                                                "overlap with the SEMI Standard.")},
         Lines{}},
        {"STRINGI bounds are ordered but not compared", DT_STRINGI, "10", "5", "{0}", {Err(kP + kOrder)}, std::nullopt},
        {"STRINGI default", DT_STRINGI, "0", "5", "", {Err(kP + kDefaultRequired)}, Lines{}},
        {"STRINGI bounds",
         DT_STRINGI,
         "",
         "65536",
         "{0}",
         {Err(kP + kMinimumRequired), Err(kP + " - Maximum Value: Field value is out of range (0-65535).")},
         Lines{Err(kX + " - Maximum Value: Field value is out of range (0-65535).")}},
    };
    ExpectBoundsCases(cases);
}

TEST(ParamStringCheckTest, OpenBoundsOfAProxiedParameter)
{
    // An empty maximum of a string type reads as 4294967295, of EPATH as 65535.
    ParamCheckDoc check;
    // 300 characters exceed the 255 that a written SHORT_STRING maximum may reach, yet pass,
    // because the open maximum is not cut to that range.
    auto shortString = MakeTypedParam(kProxiedParamN, DT_SHORT_STRING, "", "", std::string(300, 'x'));
    EXPECT_EQ(check.Check(*shortString), Lines{});
    // One character past 65535, so the range error is due even though no maximum was written.
    auto epath = MakeTypedParam(kProxiedParamN, DT_EPATH, "", "", std::string(65536, 'x'));
    EXPECT_EQ(check.Check(*epath), Lines{Err(kX + kOutOfRange)});
    // The strict counterpart sits exactly on 65535 and passes; its empty bounds draw no
    // required-field error, unlike those of STRING.
    auto strictEpath = MakeTypedParam(kParamN, DT_EPATH, "", "", std::string(65535, 'x'));
    EXPECT_EQ(check.Check(*strictEpath), Lines{});
}

TEST(ParamStringCheckTest, OnlyTheStrictChecksOfENGUNITAndSTRINGITrimTheDefault)
{
    struct TrimCase {
        int kind;
        int code;
        // Text expected in the field after the check, with the blanks where they must survive.
        std::string stored;
    };
    const std::vector<TrimCase> cases = {
        {kParamN, DT_ENGUNIT, "0x1001"},  {kProxiedParamN, DT_ENGUNIT, " 0x1001 "},
        {kParamN, DT_STRINGI, "0x1001"},  {kProxiedParamN, DT_STRINGI, " 0x1001 "},
        {kParamN, DT_STRING, " 0x1001 "}, {kParamN, DT_EPATH, " 0x1001 "},
    };
    for (const TrimCase& c : cases) {
        ParamCheckDoc check;
        // The input is 8 characters with its blanks, within 0 to 100, and the same for each row,
        // so a different result comes from kind or type.
        auto param = MakeTypedParam(c.kind, c.code, "0", "100", " 0x1001 ");
        // The findings are not compared here: what matters is that the check can rewrite the
        // parameter's default, which the next line reads back.
        check.Check(*param);
        EXPECT_EQ(param->GetField(PF_DefaultValue), c.stored) << c.kind << " " << c.code;
    }
}
