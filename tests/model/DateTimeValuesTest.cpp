/*
 * Pins how EDSItem turns date and time text into whole numbers, how it turns those numbers back
 * into text, and which message each bad text earns. A check takes the text and reports through a
 * flag and a message. Checks with one result return it, while those with a date and a time fill
 * two references. Tables of cases drive the checks, the later tests compare the message wording of
 * the free functions used by editors, and the last test sends edge values through a formatter and
 * back through its check. Expected messages are compared in full, so a change of wording breaks
 * these tests.
 */
#include "model/EDSItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A check's outcome: the value on success, the message on failure.
template <typename T>
struct Case {
    std::string text;
    // Looked at for valid texts only. A row with a message expects T{} instead, so its 0 here is
    // just a filler.
    T value;
    // An expected message doubles as the mark of a bad text, so a row can't describe a failure
    // that leaves the message empty.
    std::string message;  // empty: the text is valid
};

// T has to be named by the caller because it can't be deduced from the braced table, while the
// type of the check is deduced from the function passed in.
template <typename T, typename Check>
void ExpectCases(const char* name, Check check, const std::vector<Case<T>>& cases)
{
    for (const Case<T>& c : cases) {
        bool ok = c.message.empty() ? false : true;  // the check must set the flag either way
        // Valid rows expect an empty message, so a check that succeeds without clearing this text
        // fails the row.
        std::string message = "left over";
        T value = check(c.text, ok, message);
        EXPECT_EQ(ok, c.message.empty()) << name << " \"" << c.text << "\"";
        // A rejected text must give zero and not the part that was read before the error.
        EXPECT_EQ(value, c.message.empty() ? c.value : T{}) << name << " \"" << c.text << "\"";
        EXPECT_EQ(message, c.message) << name << " \"" << c.text << "\"";
    }
}

// Expected where a space stands in the place of a digit. A space in the place of a separator
// breaks the form and earns the message about the form instead.
const std::string kNoSpaces = "Field value is invalid. It shall not include spaces.";
// The general message for a day that is no number or lies outside 01 through 31. A day that only
// the given month lacks gets a narrower one: 2001-04-32 ends here, but 2001-04-31 is told 01
// through 30.
const std::string kDateDay = "Field value is invalid (dd = 01 through 31 (depending upon the month and year)).";

// The plus-minus sign of the messages is the Windows-1252 byte.
const std::string kPlusMinus = "\xB1";

} // namespace

// A date is the count of days since 1972-01-01, which is day 0. As 1972 is a leap year, 1973-01-01
// is day 366. The count has to fit 16 bits, so the last date is 2151-06-06, day 65535, and the
// year 2151 has its own limits for month and day.
TEST(DateTimeValuesTest, CheckDate)
{
    // Spaces around the text are dropped, but the rest must have its full width: 2001-01-1 fails
    // on its form. 2100-02-29 is refused because a century year not divisible by 400 has no leap
    // day, while 2000-02-29 is valid.
    ExpectCases<uint32_t>("CheckDate", EDSItem::CheckDate,
                          {
                              {"1972-01-01", 0, ""},
                              {" 1972-01-02 ", 1, ""},
                              {"1973-01-01", 366, ""},
                              {"2000-02-29", 10286, ""},
                              {"2151-06-06", 65535, ""},
                              {"2151-05-31", 65529, ""},
                              {"2151-06-07", 0, "Field value is invalid (dd = 01 through 06 in June 2151)."},
                              {"2151-07-01", 0, "Field value is invalid (mm = 01 through 06 in 2151)."},
                              {"2100-02-29", 0, "Field value is invalid (dd = 01 through 28)."},
                              {"2001-04-31", 0, "Field value is invalid (dd = 01 through 30)."},
                              {"2001-04-32", 0, kDateDay},
                              {"2001-04-00", 0, kDateDay},
                              {"2001-04-xx", 0, kDateDay},
                              {"1971-12-31", 0, "Field value is invalid (yyyy = 1972 through 2151)."},
                              {"2152-01-01", 0, "Field value is invalid (yyyy = 1972 through 2151)."},
                              {"2001-13-01", 0, "Field value is invalid (mm = 01 through 12)."},
                              {"2001-00-01", 0, "Field value is invalid (mm = 01 through 12)."},
                              {"2001-1a-01", 0, "Field value is invalid (mm = 01 through 12)."},
                              {"2001 01-01", 0, "Field value is invalid. It must be yyyy-mm-dd."},
                              {"2001-0 -01", 0, kNoSpaces},
                              {"2001-01-1", 0, "Field value is invalid. It must be yyyy-mm-dd."},
                              {"", 0, "Field value is invalid. It must be yyyy-mm-dd."},
                          });
}

TEST(DateTimeValuesTest, CheckTimeOfDay)
{
    // Covers a missing part as well as a wrong separator: 23:59:59 without its milliseconds is
    // refused, not filled up with zeros.
    const std::string form = "Field value is invalid. It must be hh:nn:ss.iii.";
    ExpectCases<uint32_t>("CheckTimeOfDay", EDSItem::CheckTimeOfDay,
                          {
                              {"00:00:00.000", 0, ""},
                              {"23:59:59.999", 86399999, ""},
                              {"01:02:03.004", 3723004, ""},
                              {"24:00:00.000", 0, "Field value is invalid (hh = 00 through 23)."},
                              {"00:60:00.000", 0, "Field value is invalid (nn = 00 through 59)."},
                              {"00:00:60.000", 0, "Field value is invalid (ss = 00 through 59)."},
                              {"00:00:00.0x0", 0, "Field value is invalid (sss = 000 through 999)."},
                              {"00:00 00.000", 0, form},
                              {"00:00:0 .000", 0, kNoSpaces},
                              {"23:59:59", 0, form},
                          });
}

// The text is a date and a time of day joined by a hyphen. An error inside one half is worded like
// that of the single check, but opens with DATE or TIME_OF_DAY in place of Field, so the user
// learns which half is wrong.
TEST(DateTimeValuesTest, CheckDateAndTime)
{
    // Two results come back through references, which the shared case table with its single return
    // value can't hold.
    struct Row {
        std::string text;
        uint32_t day;
        uint32_t milliseconds;
        std::string message;
    };
    // Both results are zero on failure even if one half is good: 2001-02-01 with hour 24 doesn't
    // report the day of its valid date.
    const Row rows[] = {
        {"1972-01-02-00:00:01.000", 1, 1000, ""},
        {"2151-06-06-23:59:59.999", 65535, 86399999, ""},
        {"2001-02-29-00:00:00.000", 0, 0, "DATE value is invalid (dd = 01 through 28)."},
        {"2001-02-x9-00:00:00.000", 0, 0,
         "DATE value is invalid (dd = 01 through 31 (depending upon the month and year))."},
        {"2001-02-01-24:00:00.000", 0, 0, "TIME_OF_DAY value is invalid (hh = 00 through 23)."},
        {"2001-02-01 00:00:00.000", 0, 0, "Field value is invalid. It must be yyyy-mm-dd-hh:nn:ss.iii."},
        {"2001-02-01", 0, 0, "Field value is invalid. It must be yyyy-mm-dd-hh:nn:ss.iii."},
    };
    for (const Row& row : rows) {
        bool ok = false;
        std::string message = "x";
        // Both results start at 7, a value no row expects, so a check that leaves either one
        // unwritten on failure is caught.
        uint32_t day = 7;
        uint32_t milliseconds = 7;
        EDSItem::CheckDateAndTime(row.text, ok, message, day, milliseconds);
        EXPECT_EQ(ok, row.message.empty()) << row.text;
        EXPECT_EQ(message, row.message) << row.text;
        EXPECT_EQ(day, row.day) << row.text;
        EXPECT_EQ(milliseconds, row.milliseconds) << row.text;
    }
}

// The same pair written as two numbers in braces, with the time first and the date second. The
// output parameters stand the other way round, date before time, so {1000, 5} gives date 5 and
// time 1000.
TEST(DateTimeValuesTest, CheckDateAndTimeStruct)
{
    // For a text whose shape is wrong: a brace or the comma is missing, or something other than a
    // space follows the closing brace.
    const std::string wrongType = "Field value has wrong data type ({0, 0} to {86399999, 65535} or "
                                  "{0x00000000, 0x0000} to {0x05265BFF, 0xFFFF}).";
    // For numbers that can be read but exceed their part. 0x05265BFF is 86399999, the last
    // millisecond of a day, and 0xFFFF is 65535, the last day. A negative number counts as out of
    // range, not as a wrong type.
    const std::string outOfRange = "Field value is out of range ({0, 0} to {86399999, 65535} or "
                                   "{0x00000000, 0x0000} to {0x05265BFF, 0xFFFF}).";
    struct Row {
        std::string text;
        uint32_t date;
        uint32_t timeOfDay;
        std::string message;
    };
    // An empty text and empty parts are valid and stand for zero. Hexadecimal digits may be in
    // either case. A part that is no number at all gets a message naming that part, unlike a
    // number beyond its limit.
    const Row rows[] = {
        {"", 0, 0, ""},
        {"{ 1000 , 5 }", 5, 1000, ""},
        {"{0x05265BFF, 0xffff}", 65535, 86399999, ""},
        {"{,}", 0, 0, ""},
        {"{1000, 65536}", 0, 0, outOfRange},
        {"{86400000, 0}", 0, 0, outOfRange},
        {"{-1, 0}", 0, 0, outOfRange},
        {"{1000, x}", 0, 0, "DATE value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
        {"{x, 5}", 0, 0, "TIME_OF_DAY value has wrong data type (0 to 86399999 or 0x0 to 0x05265BFF)."},
        {"1000, 5", 0, 0, wrongType},
        {"{1000 5}", 0, 0, wrongType},
        {"{1000, 5} ", 5, 1000, ""},
        {"{1000, 5}x", 0, 0, wrongType},
        {"{1000} , 5", 0, 0, wrongType},
    };
    for (const Row& row : rows) {
        bool ok = false;
        std::string message = "x";
        uint32_t date = 7;
        uint32_t timeOfDay = 7;
        // Date goes before time here, against the order in the text. Both are 32-bit references,
        // so swapping them would still compile.
        EDSItem::CheckDateAndTimeStruct(row.text, ok, message, date, timeOfDay);
        EXPECT_EQ(ok, row.message.empty()) << row.text;
        EXPECT_EQ(message, row.message) << row.text;
        EXPECT_EQ(date, row.date) << row.text;
        EXPECT_EQ(timeOfDay, row.timeOfDay) << row.text;
    }
}

// The value is a signed 32-bit count of microseconds. The upper limit 35m47.483647s is (35 * 60 +
// 47) * 1000000 + 483647 = 2147483647, and the negative side reaches one further.
TEST(DateTimeValuesTest, CheckFTIME)
{
    const std::string form = "Field value is invalid. It must be xxmyy.yyyyyys.";
    // Digits behind the point are a decimal fraction, so 5.5s is 5500000 microseconds. A seventh
    // digit passes only if it is zero. The sign covers the whole value, which matters with zero
    // minutes: -0m30.5s is -30500000. A part has its narrower range only while the parts before it
    // stand at their limit: 48 seconds are too many after 35m, but after 34m the limit is 59.
    ExpectCases<int32_t>(
        "CheckFTIME", EDSItem::CheckFTIME,
        {
            {"35m47.483647s", INT32_MAX, ""},
            {"-35m47.483648s", INT32_MIN, ""},
            {"+35M47.483647S", INT32_MAX, ""},
            {"1m5.5s", 65500000, ""},
            {"0m0.0s", 0, ""},
            {"-0m30.5s", -30500000, ""},
            {"-1m01.500000s", -61500000, ""},
            {"1m5.1234560s", 65123456, ""},
            {"1m5.1234567s", 0, form},
            {"35m47.483648s", 0,
             "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 483647 if xxmyy = 35m47)."},
            {"-35m47.483649s", 0,
             "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 483648 if xxmyy = -35m47)."},
            {"1m5.5xs", 0, "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 999999)."},
            {"36m0.0s", 0, "Field value is invalid (xxmyy.yyyyyys: xx = -35 through 35)."},
            {"x1m0.0s", 0, "Field value is invalid (xxmyy.yyyyyys: xx = -35 through 35)."},
            {"35m48.0s", 0, "Field value is invalid (xxmyy.yyyyyys: yy = 0 through 47 if xx = " + kPlusMinus + "35)."},
            {"-35m48.0s", 0, "Field value is invalid (xxmyy.yyyyyys: yy = 0 through 47 if xx = " + kPlusMinus + "35)."},
            {"34m60.0s", 0, "Field value is invalid (xxmyy.yyyyyys: yy = 0 through 59)."},
            {"1m 5.5s", 0, kNoSpaces},
            {"1m5.5", 0, form},
            {"1m5s", 0, form},
            {"m5.5s", 0, form},
            {"1m.5s", 0, form},
            {"5.5s1m", 0, form},
            {"", 0, form},
        });
}

// The value is a count of milliseconds limited to 16 bits, from -32768 to 32767, though the check
// returns it in 32 bits.
TEST(DateTimeValuesTest, CheckITIME)
{
    const std::string form = "Field value is invalid. It must be xxsyyyms.";
    // The digits before ms are a plain count and no fraction, so 1s5ms is 1005 and not 1500. A
    // part that is no number gets the general range even where a narrower one applies, as 32s7x7ms
    // shows.
    ExpectCases<int32_t>("CheckITIME", EDSItem::CheckITIME,
                         {
                             {"32s767ms", 32767, ""},
                             {"-32s768ms", -32768, ""},
                             {"1s5ms", 1005, ""},
                             {"-0s005ms", -5, ""},
                             {"1S005MS", 1005, ""},
                             {"32s768ms", 0, "Field value is invalid (xxsyyyms: yyy = 000 through 767 if xx = 32)."},
                             {"-32s769ms", 0, "Field value is invalid (xxsyyyms: yyy = 000 through 768 if xx = -32)."},
                             {"1s1000ms", 0, "Field value is invalid (xxsyyyms: yyy = 000 through 999)."},
                             {"32s7x7ms", 0, "Field value is invalid (xxsyyyms: yyy = 000 through 999)."},
                             {"33s0ms", 0, "Field value is invalid (xxsyyyms: xx = -32 through 32)."},
                             {"768MS", 0, form},
                             {"1s5m", 0, form},
                             {"1s5mss", 0, form},
                         });
}

// The value is a signed 32-bit count of milliseconds. 1d2h3m4.5s is 86400 + 7200 + 180 + 4 = 93784
// seconds and a half, so 93784500.
TEST(DateTimeValuesTest, CheckTIME)
{
    const std::string form = "Field value is invalid. It must be xxdyyhzzmaa.aaas.";
    // The limits narrow step by step along 24d20h31m23: 21 hours are too many after 24d, 32
    // minutes after 24d20h and 24 seconds after 24d20h31m. Once an earlier part is below its
    // limit, the ordinary range returns, so 24d19h60m is told 0 through 59. Only the last step
    // differs by sign, 647 against 648.
    ExpectCases<int32_t>(
        "CheckTIME", EDSItem::CheckTIME,
        {
            {"24d20h31m23.647s", INT32_MAX, ""},
            {"-24d20h31m23.648s", INT32_MIN, ""},
            {"1d2h3m4.5s", 93784500, ""},
            {"-0d00h01m00.000s", -60000, ""},
            {"1d2h3m4.5000s", 93784500, ""},
            {"1d2h3m4.5001s", 0, form},
            {"25d0h0m0.0s", 0, "Field value is invalid (xxdyyhzzmaa.aaas: xx = -24 through 24)."},
            {"24d21h0m0.0s", 0,
             "Field value is invalid (xxdyyhzzmaa.aaas: yy = 0 through 20 if xx = " + kPlusMinus + "24)."},
            {"23d24h0m0.0s", 0, "Field value is invalid (xxdyyhzzmaa.aaas: yy = 0 through 23)."},
            {"24d20h32m0.0s", 0,
             "Field value is invalid (xxdyyhzzmaa.aaas: zz = 0 through 31 if xxdyyh = " + kPlusMinus + "24d20h)."},
            {"24d19h60m0.0s", 0, "Field value is invalid (xxdyyhzzmaa.aaas: zz = 0 through 59)."},
            {"-24d20h31m24.0s", 0,
             "Field value is invalid (xxdyyhzzmaa.aaas: aa = 0 through 23 if xxdyyhzzm = " + kPlusMinus +
                 "24d20h31m)."},
            {"24d20h30m60.0s", 0, "Field value is invalid (xxdyyhzzmaa.aaas: aa = 0 through 59)."},
            {"24d20h31m23.648s", 0,
             "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 000 through 647 if xxdyyhzzmaa = 24d20h31m23)."},
            {"-24d20h31m23.649s", 0,
             "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 000 through 648 if xxdyyhzzmaa = -24d20h31m23)."},
            {"1d2h3m4.x5s", 0, "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 999)."},
            {"1d2h3m4s", 0, form},
        });
}

// The value is a signed 64-bit count of microseconds, which ends at 106751991d04h00m54.775807s, or
// one microsecond further below zero.
TEST(DateTimeValuesTest, CheckLTIME)
{
    // Shared by the range messages. The message about the form doesn't have this opening and is
    // written out in its row.
    const std::string head = "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: ";
    // At 106751991d4h less than a minute is left before the limit, so the minutes must be 0 and
    // the seconds stop at 54. One hour earlier both have their ordinary range up to 59 again.
    ExpectCases<int64_t>(
        "CheckLTIME", EDSItem::CheckLTIME,
        {
            {"106751991d04h00m54.775807s", INT64_MAX, ""},
            {"-106751991d04h00m54.775808s", INT64_MIN, ""},
            {"1d0h0m0.000001s", 86400000001, ""},
            {"106751992d0h0m0.0s", 0, head + "aaaaaaaaa = -106751991 through 106751991)."},
            {"106751991d5h0m0.0s", 0, head + "bb = 0 through 4 if aaaaaaaaa = " + kPlusMinus + "106751991)."},
            {"106751990d24h0m0.0s", 0, head + "bb = 0 through 23)."},
            {"106751991d4h1m0.0s", 0, head + "cc must be 0 if aaaaaaaaadbbh = " + kPlusMinus + "106751991d4h)."},
            {"106751991d3h60m0.0s", 0, head + "cc = 0 through 59)."},
            {"-106751991d4h0m55.0s", 0,
             head + "dd = 0 through 54 if aaaaaaaaadbbh = " + kPlusMinus + "106751991d4h)."},
            {"106751991d3h0m60.0s", 0, head + "dd = 0 through 59)."},
            {"106751991d4h0m54.775808s", 0,
             head + "dddddd = 000000 through 775807 if aaaaaaaaadbbhccmdd = 106751991d04h00m54)."},
            {"-106751991d4h0m54.775809s", 0,
             head + "dddddd = 000000 through 775808 if aaaaaaaaadbbhccmdd = -106751991d04h00m54)."},
            {"1d0h0m0.x0s", 0, head + "dddddd = 000000 through 999999)."},
            {"1d0h0m0s", 0, "Field value is invalid. It must be aaaaaaaaadbbhccmdd.dddddds."},
        });
}

// The free functions word the range of the smallest part with a plain 0, where the EDSItem checks
// for the same texts mostly write 000 or 000000. Two sets of wording therefore have to be kept in
// step when a limit changes.
TEST(DateTimeValuesTest, EditorsWordTheSmallestPartsShort)
{
    // Flag and message are reused by the calls below, so each message has to be compared before
    // the next call replaces it.
    bool ok = true;
    std::string message;
    CheckFTIMEValue("35m47.483648s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 483647 if xxmyy = 35m47).");
    CheckFTIMEValue("-35m47.483649s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 483648 if xxmyy = -35m47).");
    CheckFTIMEValue("1m5.5xs", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 999999).");
    CheckITIMEValue("32s768ms", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxsyyyms: yyy = 0 through 767 if xx = 32).");
    CheckITIMEValue("-32s769ms", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxsyyyms: yyy = 0 through 768 if xx = -32).");
    CheckITIMEValue("1s1000ms", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxsyyyms: yyy = 0 through 999).");
    CheckTIMEValue("24d20h31m23.648s", ok, message);
    EXPECT_EQ(message,
              "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 647 if xxdyyhzzmaa = 24d20h31m23).");
    CheckTIMEValue("-24d20h31m23.649s", ok, message);
    EXPECT_EQ(message,
              "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 648 if xxdyyhzzmaa = -24d20h31m23).");
    // This message is the same in both sets, as the EDSItem check also writes 0 through 999 here.
    CheckTIMEValue("1d2h3m4.x5s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 999).");
    CheckLTIMEValue("106751991d4h0m54.775808s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 775807 if "
                       "aaaaaaaaadbbhccmdd = 106751991d04h00m54).");
    CheckLTIMEValue("-106751991d4h0m54.775809s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 775808 if "
                       "aaaaaaaaadbbhccmdd = -106751991d04h00m54).");
    CheckLTIMEValue("1d0h0m0.x0s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 999999).");
    // Sees the flag of the last call only, the one for 1d0h0m0.x0s.
    EXPECT_FALSE(ok);

    // Every other message is shared.
    CheckTIMEValue("25d0h0m0.0s", ok, message);
    EXPECT_EQ(message, "Field value is invalid (xxdyyhzzmaa.aaas: xx = -24 through 24).");
    // A valid text after a failure must set the flag again and clear the message, and gives the
    // same number as the EDSItem check.
    EXPECT_EQ(CheckFTIMEValue("1m5.5s", ok, message), 65500000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(message, "");
}

// Dates and times of day have numbers without a text, so their formatters report through a flag
// and return an empty text beyond the last day or millisecond. The formatters of signed durations
// have no flag.
TEST(DateTimeValuesTest, Formatters)
{
    bool ok = false;
    EXPECT_EQ(EDSItem::FormatDate(0, ok), "1972-01-01");
    EXPECT_TRUE(ok);
    EXPECT_EQ(EDSItem::FormatDate(10286, ok), "2000-02-29");
    EXPECT_EQ(EDSItem::FormatDate(65535, ok), "2151-06-06");
    EXPECT_EQ(EDSItem::FormatDate(65536, ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(EDSItem::FormatTimeOfDay(86399999, ok), "23:59:59.999");
    EXPECT_TRUE(ok);
    EXPECT_EQ(EDSItem::FormatTimeOfDay(0, ok), "00:00:00.000");
    EXPECT_EQ(EDSItem::FormatTimeOfDay(86400000, ok), "");
    EXPECT_FALSE(ok);

    // The first part is written without padding and the later ones with leading zeros, so
    // -61500000 becomes -1m01.500000s.
    EXPECT_EQ(EDSItem::FormatFTIME(-61500000), "-1m01.500000s");
    // The sign has to come from the whole value, since the minutes are 0 here and can't carry it.
    EXPECT_EQ(EDSItem::FormatFTIME(-500000), "-0m00.500000s");
    // The smallest value has no positive counterpart in 32 bits, so negating it in that type would
    // overflow. FormatLTIME meets the same edge in 64 bits with INT64_MIN.
    EXPECT_EQ(EDSItem::FormatFTIME(INT32_MIN), "-35m47.483648s");
    EXPECT_EQ(EDSItem::FormatITIME(-32768), "-32s768ms");
    EXPECT_EQ(EDSItem::FormatITIME(-5), "-0s005ms");
    EXPECT_EQ(EDSItem::FormatTIME(-60000), "-0d00h01m00.000s");
    EXPECT_EQ(EDSItem::FormatTIME(INT32_MAX), "24d20h31m23.647s");
    EXPECT_EQ(EDSItem::FormatLTIME(INT64_MAX), "106751991d04h00m54.775807s");
    EXPECT_EQ(EDSItem::FormatLTIME(INT64_MIN), "-106751991d04h00m54.775808s");
    EXPECT_EQ(FormatTIMEValue(0), "0d00h00m00.000s");
}

// Every formatted value reads back to itself through the check of its type.
TEST(DateTimeValuesTest, FormattersRoundTripThroughTheirChecks)
{
    std::string message;
    bool ok = false;
    // Days 59 and 60 are 1972-02-29 and the day after it, and 365 is the last day of that leap
    // year. 47540 lies behind February 2100, which has no leap day.
    for (uint32_t day : {0u, 1u, 59u, 60u, 365u, 10286u, 47540u, 65534u, 65535u}) {
        std::string text = EDSItem::FormatDate(day, ok);
        // The check overwrites the flag set by the formatter, so the flag tested next is that of
        // the check.
        EXPECT_EQ(EDSItem::CheckDate(text, ok, message), day) << text;
        EXPECT_TRUE(ok) << text << " " << message;
    }
    for (uint32_t ms : {0u, 1u, 999u, 1000u, 59999u, 3600000u, 86399999u}) {
        std::string text = EDSItem::FormatTimeOfDay(ms, ok);
        EXPECT_EQ(EDSItem::CheckTimeOfDay(text, ok, message), ms) << text;
        EXPECT_TRUE(ok) << text << " " << message;
    }

    // Values next to the points where a part carries over into the next, for both units: 59999 is
    // one millisecond short of a minute, 999999 one microsecond short of a second. Small negative
    // values test the sign while the leading parts are zero.
    const std::vector<int64_t> signedEdges = {0, 1, -1, 5, -5, 999, -999, 1000, -1000, 59999, -60000, 999999,
                                              -1000000, 60000000, -60000001, 86399999, -86400000};
    // Limits and values are held in 64 bits, so one list serves types of different range.
    auto roundTrip32 = [&](const char* name, int64_t min, int64_t max, std::string (*format)(int32_t),
                           int32_t (*check)(std::string_view, bool&, std::string&)) {
        std::vector<int64_t> values = signedEdges;
        // The two values at each end of the range, where the narrower limits of the parts apply.
        values.insert(values.end(), {min, min + 1, max - 1, max});
        for (int64_t value : values) {
            // Must come before the cast to 32 bits. It also keeps ITIME to values its check
            // accepts: 59999 is skipped there because 32767 is the most it allows.
            if (value < min || value > max)
                continue;
            std::string text = format(static_cast<int32_t>(value));
            EXPECT_EQ(check(text, ok, message), value) << name << " " << text;
            EXPECT_TRUE(ok) << name << " " << text << " " << message;
        }
    };
    roundTrip32("FTIME", INT32_MIN, INT32_MAX, EDSItem::FormatFTIME, EDSItem::CheckFTIME);
    // The functions work with 32-bit integers, but the range of the type is 16 bits, hence the
    // tighter limits.
    roundTrip32("ITIME", INT16_MIN, INT16_MAX, EDSItem::FormatITIME, EDSItem::CheckITIME);
    roundTrip32("TIME", INT32_MIN, INT32_MAX, EDSItem::FormatTIME, EDSItem::CheckTIME);
    // Pairs the editors' own formatter and check, which must agree with each other too.
    roundTrip32("TIME editors", INT32_MIN, INT32_MAX, FormatTIMEValue, CheckTIMEValue);

    // LTIME is run separately because its functions take and return 64 bits and don't fit the
    // helper above.
    std::vector<int64_t> values = signedEdges;
    // Adds one day in microseconds on both sides, and the last whole second before each limit,
    // whose fraction is zero. Every value fits the type, so the loop needs no range test.
    values.insert(values.end(), {INT64_MIN, INT64_MIN + 1, INT64_MAX - 1, INT64_MAX, 86400000000,
                                 -86400000000, 9223372036854000000, -9223372036854000000});
    for (int64_t value : values) {
        std::string text = EDSItem::FormatLTIME(value);
        EXPECT_EQ(EDSItem::CheckLTIME(text, ok, message), value) << text;
        EXPECT_TRUE(ok) << text << " " << message;
    }
}
