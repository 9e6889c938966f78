// The value checks of the date and time parameters, strict and lenient side by side.

#include "ParamFixtures.h"

#include <gtest/gtest.h>

#include <optional>

// Both notations of a type come down to the same numbers before they are compared. Day 0 is
// 1972-01-01, so 1972-01-10 is day 9: below a minimum of 0x10, which is day 16. A time of day
// counts milliseconds, so 00:00:01.000 equals 1000 and 999 falls short, and FTIME counts
// microseconds, so -1m00.000000s is -60000000.
TEST(ParamDateTimeCheckTest, BoundsAndDefault)
{
    // A DATE_AND_TIME pair holds the milliseconds first and the day second, but the day decides:
    // {86399999, 10} comes before {0, 11}. An empty default counts as 0 in the strict comparison,
    // so with a minimum of 2000-01-01 it is both missing and out of range, while the lenient check
    // passes over it.
    const std::vector<BoundsCase> cases = {
        {"empty DATE bounds are days 0 and 65535", DT_DATE, "", "", "2000-01-01", {}, std::nullopt},
        {"bounds in two notations",
         DT_DATE,
         "0x10",
         "1972-01-10",
         "1972-01-09",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         std::nullopt},
        {"an empty default is day 0",
         DT_DATE,
         "2000-01-01",
         "",
         "",
         {Err(kP + kRequired), Err(kP + kOutOfRange)},
         Lines{}},
        {"DATE above its last day",
         DT_DATE,
         "-1",
         "",
         "0",
         {Err(kP + " - Minimum Value: Field value is out of range (0 to 65535 or 0x0 to 0xFFFF).")},
         std::nullopt},
        {"a bad minimum stops every comparison",
         DT_TIME_OF_DAY,
         "25:00:00.000",
         "1000",
         "86399999",
         {Err(kP + " - Minimum Value: " + "Field value is invalid (hh = 00 through 23).")},
         std::nullopt},
        {"time of day in both notations",
         DT_TIME_OF_DAY,
         "00:00:01.000",
         "1000",
         "999",
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"DATE_AND_TIME compares the date first",
         DT_DATE_AND_TIME,
         "{86399999, 10}",
         "{0, 11}",
         "{0, 11}",
         {},
         std::nullopt},
        {"DATE_AND_TIME within one day",
         DT_DATE_AND_TIME,
         "{86399999, 10}",
         "{0, 11}",
         "{43200000, 10}",
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"DATE_AND_TIME in its date notation",
         DT_DATE_AND_TIME,
         "1972-01-11-00:00:00.000",
         "{0, 9}",
         "{0, 10}",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         std::nullopt},
        {"empty DATE_AND_TIME bounds", DT_DATE_AND_TIME, "", "", "", {Err(kP + kRequired)}, Lines{}},
        {"FTIME compares signed", DT_FTIME, "-5", "-10", "-7", {Err(kP + kOrder), Err(kP + kOutOfRange)}, std::nullopt},
        {"FTIME in its notation",
         DT_FTIME,
         "-1m00.000000s",
         "0m00.000001s",
         "-60000001",
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"an empty LTIME maximum is the largest", DT_LTIME, "0", "", "9223372036854775807", {}, std::nullopt},
        {"LTIME below its minimum", DT_LTIME, "0", "", "-1", {Err(kP + kOutOfRange)}, std::nullopt},
        {"ITIME is 16 bits wide", DT_ITIME, "", "0x7FFF", "-32768", {}, std::nullopt},
        {"ITIME hexadecimal is its bit pattern", DT_ITIME, "0x8000", "-32767", "-32767", {}, std::nullopt},
        {"TIME in its notation", DT_TIME, "0d00h00m01.000s", "", "999", {Err(kP + kOutOfRange)}, std::nullopt},
    };
    ExpectBoundsCases(cases);
}

// Unlike the bit strings, whose blanks survive the lenient check, these types have the default
// trimmed in place for both kinds.
TEST(ParamDateTimeCheckTest, DefaultIsTrimmedByBothChecks)
{
    for (int kind : {kParamN, kProxiedParamN}) {
        ParamCheckDoc check;
        // The range with x and an empty bound would draw errors from the bit-string checks, so an
        // empty result shows that it is not looked at here.
        auto param = MakeTypedParam(kind, DT_TIME_OF_DAY, "", "", " 12:00:00.000 ", {{"1", "One"}}, {{"x", ""}});
        // Neither the enumeration nor the ranges are this check's.
        EXPECT_EQ(check.Check(*param), Lines{});
        EXPECT_EQ(param->GetField(PF_DefaultValue), "12:00:00.000");
    }
}
