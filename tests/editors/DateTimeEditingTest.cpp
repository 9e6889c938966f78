/*
 * Drives the editor for dates and times of day through its public members: a case sets texts,
 * calls Init, Edited or FillIn, and compares members and recorded boxes with a table. A date
 * counts days from 1972-01-01 in 16 bits, a time of day milliseconds from midnight. Init has to
 * run first, since it spreads the start texts over m_fields. Edited then carries one notation over
 * into the others, and FillIn writes the result back to the start members or refuses.
 */
#include "editors/DateTimeEditing.h"

#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using F = DateTimeEditing::Field;
using Texts = std::vector<std::string>;

constexpr int kDATE = DateTimeEditing::kDATE;
constexpr int kTOD = DateTimeEditing::kTIME_OF_DAY;
constexpr int kDT = DateTimeEditing::kDATE_AND_TIME;

// Type and start texts have to be in place before Init, which reads them to fill m_fields and the
// valid flags. The host has to outlive the returned object, because FillIn puts its boxes there.
DateTimeEditing Open(RecordingHost& host, int type, const std::string& date, const std::string& time)
{
    DateTimeEditing editing(host);
    editing.m_nDataType = type;
    editing.m_strDate = date;
    editing.m_strTimeOfDay = time;
    editing.Init();
    return editing;
}

Texts DateFields(const DateTimeEditing& e)
{
    return {e.m_fields[F::Year], e.m_fields[F::Month], e.m_fields[F::Day], e.m_fields[F::DateDecimal],
            e.m_fields[F::DateHex]};
}

Texts TimeFields(const DateTimeEditing& e)
{
    return {e.m_fields[F::Hours],   e.m_fields[F::Minutes],    e.m_fields[F::Seconds],
            e.m_fields[F::Milliseconds], e.m_fields[F::TimeDecimal], e.m_fields[F::TimeHex]};
}

const Texts kNoDate = {"", "", "", "", ""};
const Texts kNoTime = {"", "", "", "", "", ""};

}  // namespace

// A part that the type lacks stays blank but counts as valid. The two parts of a DATE_AND_TIME are
// judged apart: in the last row the date 1 shows as 1972-01-02 while the time x leaves its fields
// blank.
TEST(DateTimeEditingTest, OpensWithTheValueInEveryNotation)
{
    struct Case {
        int type;
        std::string date, time;
        Texts dateFields, timeFields;
        bool dateValid, timeValid;
    };
    // 0x0010 is 16 days after 1972-01-01, thus 1972-01-17. 2000-01-01 is 28 * 365 + 7 leap days =
    // 10227, or 27F3, and noon is 12 * 3600000 = 43200000 ms. An empty date reads as day 0,
    // whereas 70000 is above 65535 and is refused, not cut to 16 bits.
    const Case cases[] = {
        {kDATE, "0x0010", "", {"1972", "01", "17", "16", "0010"}, kNoTime, true, true},
        {kDATE, "2000-01-01", "", {"2000", "01", "01", "10227", "27F3"}, kNoTime, true, true},
        {kDATE, "", "", {"1972", "01", "01", "0", "0000"}, kNoTime, true, true},
        {kTOD, "", "12:00:00.000", kNoDate, {"12", "00", "00", "000", "43200000", "02932E00"}, true, true},
        {kDT, "10227", "43200000", {"2000", "01", "01", "10227", "27F3"},
         {"12", "00", "00", "000", "43200000", "02932E00"}, true, true},
        // A start value that does not read, or lies out of range, shows nothing and is not valid.
        {kDATE, "70000", "", kNoDate, kNoTime, false, true},
        {kDATE, "-1", "", kNoDate, kNoTime, false, true},
        {kDATE, "2000-13-01", "", kNoDate, kNoTime, false, true},
        {kTOD, "", "0xFFFFFFFF", kNoDate, kNoTime, true, false},
        {kDT, "1", "x", {"1972", "01", "02", "1", "0001"}, kNoTime, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + "/" + c.time);
        RecordingHost host;
        DateTimeEditing editing = Open(host, c.type, c.date, c.time);
        EXPECT_EQ(DateFields(editing), c.dateFields);
        EXPECT_EQ(TimeFields(editing), c.timeFields);
        EXPECT_EQ(editing.m_bDateValid, c.dateValid);
        EXPECT_EQ(editing.m_bTimeValid, c.timeValid);
    }
}

// The edited text stays as typed, so ffff keeps its lower case and month 2 gets no leading zero.
// After an edit that is not valid the other notations show the start value 0, and only the flag of
// the edited part is false.
TEST(DateTimeEditingTest, AnEditConvertsIntoTheOtherNotationsOnlyWhenValid)
{
    struct Case {
        std::vector<std::pair<F, std::string>> typed;  // the last one is the edit
        Texts dateFields, timeFields;
        bool dateValid, timeValid;
    };
    const Texts startDate = {"1972", "01", "01", "0", "0000"};
    const Texts startTime = {"00", "00", "00", "000", "0", "00000000"};
    // Day 65535 is 2151-06-06, the last one; 05265BFF is 86399999 ms, the last of the day, and
    // 05265C00 is a full day. 2000-02-29 is 10227 + 59 = 10286. Milliseconds are read as the
    // digits after the point, so 5 means .5 and gives 43200000 + 500.
    const Case cases[] = {
        {{{F::DateDecimal, "65535"}}, {"2151", "06", "06", "65535", "FFFF"}, startTime, true, true},
        {{{F::DateDecimal, "65536"}}, {"1972", "01", "01", "65536", "0000"}, startTime, false, true},
        {{{F::DateDecimal, "-1"}}, {"1972", "01", "01", "-1", "0000"}, startTime, false, true},
        {{{F::DateDecimal, "0x10"}}, {"1972", "01", "01", "0x10", "0000"}, startTime, false, true},
        {{{F::DateHex, "ffff"}}, {"2151", "06", "06", "65535", "ffff"}, startTime, true, true},
        {{{F::DateHex, "FFFFFFFF"}}, {"1972", "01", "01", "0", "FFFFFFFF"}, startTime, false, true},
        {{{F::Year, "2000"}, {F::Month, "2"}, {F::Day, "29"}}, {"2000", "2", "29", "10286", "282E"}, startTime, true,
         true},
        {{{F::Year, "2000"}, {F::Month, "2"}, {F::Day, "30"}}, {"2000", "2", "30", "0", "0000"}, startTime, false, true},
        {{{F::Hours, "12"}, {F::Minutes, "0"}, {F::Seconds, "0"}, {F::Milliseconds, "5"}}, startDate,
         {"12", "0", "0", "5", "43200500", "02932FF4"}, true, true},
        {{{F::TimeHex, "05265BFF"}}, startDate, {"23", "59", "59", "999", "86399999", "05265BFF"}, true, true},
        {{{F::TimeHex, "05265C00"}}, startDate, {"00", "00", "00", "000", "0", "05265C00"}, true, false},
        // Read as signed numbers these are negative; the range is compared unsigned.
        {{{F::TimeHex, "FFFFFFFF"}}, startDate, {"00", "00", "00", "000", "0", "FFFFFFFF"}, true, false},
        {{{F::TimeHex, "80000000"}}, startDate, {"00", "00", "00", "000", "0", "80000000"}, true, false},
        {{{F::TimeDecimal, "86400000"}}, startDate, {"00", "00", "00", "000", "86400000", "00000000"}, true, false},
        {{{F::TimeDecimal, "43200000"}}, startDate, {"12", "00", "00", "000", "43200000", "02932E00"}, true, true},
        {{{F::TimeDecimal, "0x10"}}, startDate, {"00", "00", "00", "000", "0x10", "00000000"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back().second);
        RecordingHost host;
        DateTimeEditing editing = Open(host, kDT, "0", "0");
        for (const auto& [field, text] : c.typed)
            editing.m_fields[field] = text;
        // One call covers several typed fields: the edit of the day reads year and month from
        // m_fields as well, so the texts have to be stored before it.
        editing.Edited(c.typed.back().first);
        EXPECT_EQ(DateFields(editing), c.dateFields);
        EXPECT_EQ(TimeFields(editing), c.timeFields);
        EXPECT_EQ(editing.m_bDateValid, c.dateValid);
        EXPECT_EQ(editing.m_bTimeValid, c.timeValid);
    }
}

TEST(DateTimeEditingTest, FillInHandsTheValueBackInTheChosenNotation)
{
    struct Case {
        int type;
        ValueNotation notation;
        std::string date, time, dateAndTime;
    };
    // The hexadecimal fields carry no prefix, but the value handed back has 0x. The combined text
    // is filled only for DATE_AND_TIME, and its order changes: formatted it is date, hyphen, time,
    // while the numeric notations put the time first.
    const Case cases[] = {
        {kDATE, ValueNotation::Formatted, "2000-01-01", "", ""},
        {kDATE, ValueNotation::Decimal, "10227", "", ""},
        {kDATE, ValueNotation::Hex, "0x27F3", "", ""},
        {kTOD, ValueNotation::Formatted, "", "12:00:00.000", ""},
        {kTOD, ValueNotation::Decimal, "", "43200000", ""},
        {kTOD, ValueNotation::Hex, "", "0x02932E00", ""},
        {kDT, ValueNotation::Formatted, "2000-01-01", "12:00:00.000", "2000-01-01-12:00:00.000"},
        {kDT, ValueNotation::Decimal, "10227", "43200000", "{43200000, 10227}"},
        {kDT, ValueNotation::Hex, "0x27F3", "0x02932E00", "{0x02932E00, 0x27F3}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + c.time);
        RecordingHost host;
        DateTimeEditing editing = Open(host, c.type, c.type == kTOD ? "" : "2000-01-01",
                                       c.type == kDATE ? "" : "12:00:00.000");
        EXPECT_TRUE(editing.FillIn(c.notation));
        // For a type without this part both sides are empty texts, so what the member holds then
        // is left open.
        EXPECT_EQ(c.type == kTOD ? "" : editing.m_strDate, c.date);
        EXPECT_EQ(c.type == kDATE ? "" : editing.m_strTimeOfDay, c.time);
        EXPECT_EQ(editing.m_strDateAndTime, c.dateAndTime);
        EXPECT_THAT(host.boxes, testing::IsEmpty());
    }
}

TEST(DateTimeEditingTest, FillInRefusesTheFirstInvalidPartInAPlainBox)
{
    struct Case {
        int type;
        std::string dateDecimal, timeDecimal;
        std::string message;
    };
    // 65536 and 86400000 are each the first number above the range. With both parts out of range
    // the box names the date only.
    const Case cases[] = {
        {kDATE, "65536", "", DateTimeEditing::kDateMessage},
        {kTOD, "", "86400000", DateTimeEditing::kTimeMessage},
        {kDT, "10227", "86400000", DateTimeEditing::kTimeMessage},
        {kDT, "65536", "86400000", DateTimeEditing::kDateMessage},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        // ExpertMode silences error boxes but not plain ones, so a box that still appears here is
        // a plain one.
        host.settings.expertMode = 1;
        DateTimeEditing editing = Open(host, c.type, "0", "0");
        editing.m_fields[F::DateDecimal] = c.dateDecimal;
        editing.Edited(F::DateDecimal);
        editing.m_fields[F::TimeDecimal] = c.timeDecimal;
        editing.Edited(F::TimeDecimal);
        EXPECT_FALSE(editing.FillIn(ValueNotation::Decimal));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, c.message);
        EXPECT_EQ(host.boxes[0].caption, "TARNO");
    }
}

TEST(DateTimeEditingTest, CaptionNamesTheType)
{
    RecordingHost host;
    DateTimeEditing editing(host);
    const std::pair<int, std::string> cases[] = {
        {kDATE, "Edit DATE"}, {kTOD, "Edit TIME_OF_DAY"}, {kDT, "Edit DATE_AND_TIME"}};
    for (const auto& [type, caption] : cases) {
        // The object is reused without Init, so the caption has to follow m_nDataType at the time
        // of the call.
        editing.m_nDataType = type;
        EXPECT_EQ(editing.Caption(), caption);
    }
}
