/*
 * Checks the editor for signed durations: TIME and ITIME count milliseconds in 32 and 16 bits,
 * FTIME and LTIME microseconds in 32 and 64. Init spreads m_strValue over the formatted fields, a
 * decimal text and a hexadecimal text. The handler for the notation just typed carries a valid
 * value over into the other two, and FillIn writes the chosen notation back to m_strValue or
 * refuses with a box.
 */
#include "editors/DurationEditing.h"

#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;
using DT = DurationType;

// The type goes in through the constructor, but the value has to be set before Init, which reads
// it.
DurationEditing Open(RecordingHost& host, DT type, const std::string& value)
{
    DurationEditing editing(host, type);
    editing.m_strValue = value;
    editing.Init();
    return editing;
}

// The formatted fields, then decimal and hexadecimal.
Texts Shown(const DurationEditing& editing)
{
    // The number of formatted fields depends on the type: five for TIME and LTIME, three for FTIME
    // and two for ITIME. A row of expected texts has that many plus two.
    Texts texts = editing.m_fields;
    texts.push_back(editing.m_strDecimal);
    texts.push_back(editing.m_strHex);
    return texts;
}

}  // namespace

TEST(DurationEditingTest, OpensWithTheValueInEveryNotation)
{
    struct Case {
        DT type;
        std::string value;
        Texts shown;
        bool valid;
    };
    // The sign sits on the first field even when that is zero: -1 ms shows as -0 days and 001 ms.
    // Hexadecimal is the two's complement in the width of the type, so -1500 as an ITIME is 65536
    // - 1500 = 64036, or FA24. The decimal text 40000 does not fit an ITIME, although 0x8000 does
    // as a bit pattern.
    const Case cases[] = {
        {DT::TIME, "2147483647", {"24", "20", "31", "23", "647", "2147483647", "7FFFFFFF"}, true},
        {DT::TIME, "-1", {"-0", "00", "00", "00", "001", "-1", "FFFFFFFF"}, true},
        {DT::TIME, "1d02h03m04.005s", {"1", "02", "03", "04", "005", "93784005", "059707C5"}, true},
        {DT::FTIME, "60000000", {"1", "00", "000000", "60000000", "03938700"}, true},
        {DT::FTIME, "0x80000000", {"-35", "47", "483648", "-2147483648", "80000000"}, true},
        // The value checks read an ITIME as a 16-bit number: 0x8000 is -32768.
        {DT::ITIME, "0x8000", {"-32", "768", "-32768", "8000"}, true},
        {DT::ITIME, "-1s500ms", {"-1", "500", "-1500", "FA24"}, true},
        {DT::LTIME, "0x7FFFFFFFFFFFFFFF",
         {"106751991", "04", "00", "54", "775807", "9223372036854775807", "7FFFFFFFFFFFFFFF"}, true},
        // A value that reads neither way shows nothing and is not valid.
        {DT::TIME, "junk", {"", "", "", "", "", "", ""}, false},
        {DT::TIME, "2147483648", {"", "", "", "", "", "", ""}, false},
        {DT::ITIME, "40000", {"", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RecordingHost host;
        DurationEditing editing = Open(host, c.type, c.value);
        EXPECT_EQ(Shown(editing), c.shown);
        EXPECT_EQ(editing.m_bValid, c.valid);
    }
}

TEST(DurationEditingTest, AnEditConvertsIntoTheOtherNotationsOnlyWhenValid)
{
    enum Edit { Formatted, Decimal, Hex };
    struct Case {
        DT type;
        Edit edit;
        Texts typed;  // the formatted fields, or the one text of decimal or hexadecimal
        Texts shown;
        bool valid;
    };
    // 1FFFFFFFF is wider than a TIME and is refused, not cut to FFFFFFFF. Fields after the first
    // keep their clock range, so 1 day with 24 hours is not valid. The last TIME field holds the
    // digits after the point: 5 means 500 ms, and 1d 2h 3m 4s gives 93784000 + 500. The decimal
    // field refuses a 0x prefix, although a start value may have one.
    const Case cases[] = {
        {DT::TIME, Decimal, {"2147483647"}, {"24", "20", "31", "23", "647", "2147483647", "7FFFFFFF"}, true},
        {DT::TIME, Decimal, {"2147483648"}, {"0", "00", "00", "00", "000", "2147483648", "00000000"}, false},
        {DT::TIME, Decimal, {"0x10"}, {"0", "00", "00", "00", "000", "0x10", "00000000"}, false},
        {DT::TIME, Hex, {"FFFFFFFF"}, {"-0", "00", "00", "00", "001", "-1", "FFFFFFFF"}, true},
        {DT::TIME, Hex, {"1FFFFFFFF"}, {"0", "00", "00", "00", "000", "0", "1FFFFFFFF"}, false},
        {DT::TIME, Formatted, {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5", "93784500", "059709B4"}, true},
        {DT::TIME, Formatted, {"1", "24", "0", "0", "0"}, {"1", "24", "0", "0", "0", "0", "00000000"}, false},
        {DT::FTIME, Decimal, {"0x10"}, {"0", "00", "000000", "0x10", "00000000"}, false},
        {DT::FTIME, Hex, {"FFFFFFFF"}, {"-0", "00", "000001", "-1", "FFFFFFFF"}, true},
        {DT::ITIME, Hex, {"8000"}, {"-32", "768", "-32768", "8000"}, true},
        {DT::ITIME, Hex, {"10000"}, {"0", "000", "0", "10000"}, false},
        {DT::ITIME, Decimal, {"32768"}, {"0", "000", "32768", "0000"}, false},
        {DT::ITIME, Decimal, {"-32768"}, {"-32", "768", "-32768", "8000"}, true},
        {DT::ITIME, Decimal, {"0x10"}, {"0", "000", "0x10", "0000"}, false},
        {DT::ITIME, Formatted, {"-32", "768"}, {"-32", "768", "-32768", "8000"}, true},
        {DT::LTIME, Hex, {"7FFFFFFFFFFFFFFF"},
         {"106751991", "04", "00", "54", "775807", "9223372036854775807", "7FFFFFFFFFFFFFFF"}, true},
        {DT::LTIME, Decimal, {"0x10"}, {"0", "00", "00", "00", "000000", "0x10", "0000000000000000"}, false},
        {DT::LTIME, Decimal, {"-9223372036854775808"},
         {"-106751991", "04", "00", "54", "775808", "-9223372036854775808", "8000000000000000"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        RecordingHost host;
        DurationEditing editing = Open(host, c.type, "0");
        // Only the edited notation is set before its handler runs. The others still hold the start
        // value 0, so a handler that read the wrong member would show up as 0.
        switch (c.edit) {
        case Formatted:
            // This replaces the whole list, so a row must give as many texts as the type has
            // fields.
            editing.m_fields = c.typed;
            editing.EditedFormatted();
            break;
        case Decimal:
            editing.m_strDecimal = c.typed[0];
            editing.EditedDecimal();
            break;
        case Hex:
            editing.m_strHex = c.typed[0];
            editing.EditedHex();
            break;
        }
        EXPECT_EQ(Shown(editing), c.shown);
        EXPECT_EQ(editing.m_bValid, c.valid);
    }
}

TEST(DurationEditingTest, FillInHandsTheValueBackInTheChosenNotation)
{
    struct Case {
        DT type;
        std::string value;
        std::string formatted, decimal, hex;
    };
    // Hexadecimal is padded to the width of the type: 5 as an ITIME is 0x0005, and -2 as an LTIME
    // fills sixteen digits. Without the sign in -0d, the formatted texts of -1 ms and 1 ms would
    // be the same.
    const Case cases[] = {
        {DT::TIME, "-1", "-0d00h00m00.001s", "-1", "0xFFFFFFFF"},
        {DT::FTIME, "60000000", "1m00.000000s", "60000000", "0x03938700"},
        {DT::ITIME, "0x8000", "-32s768ms", "-32768", "0x8000"},
        {DT::ITIME, "5", "0s005ms", "5", "0x0005"},
        {DT::LTIME, "-2", "-0d00h00m00.000002s", "-2", "0xFFFFFFFFFFFFFFFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::pair<ValueNotation, std::string> results[] = {
            {ValueNotation::Formatted, c.formatted}, {ValueNotation::Decimal, c.decimal}, {ValueNotation::Hex, c.hex}};
        for (const auto& [notation, result] : results) {
            // FillIn overwrites m_strValue, so each notation gets a new editor that opens with the
            // original text.
            RecordingHost host;
            DurationEditing editing = Open(host, c.type, c.value);
            EXPECT_TRUE(editing.FillIn(notation));
            EXPECT_EQ(editing.m_strValue, result);
            EXPECT_THAT(host.boxes, testing::IsEmpty());
        }
    }
}

TEST(DurationEditingTest, FillInRefusesAnInvalidValueWithTheTypesMessage)
{
    // The ranges are those of the signed counts: 2147483648 microseconds are 35 minutes and
    // 47.483648 seconds. The whole message is compared, line breaks included.
    const std::pair<DT, std::string> cases[] = {
        {DT::TIME,
         "Please enter a valid TIME value:\n\nFormatted Notation: -24d20h31m23.648s to 24d20h31m23.647s\nDecimal "
         "Notation: -2147483648 to 2147483647\nHexadecimal Notation: 0x80000000 to 0x7FFFFFFF"},
        {DT::FTIME,
         "Please enter a valid FTIME value:\n\nFormatted Notation: -35m47.483648s to 35m.47.483647s\nDecimal "
         "Notation: -2147483648 to 2147483647\nHexadecimal Notation: 0x80000000 to 0x7FFFFFFF"},
        {DT::ITIME,
         "Please enter a valid ITIME value:\n\nFormatted Notation: -32s768ms to 32s767ms\nDecimal Notation: -32768 "
         "to 32767\nHexadecimal Notation: 0x8000 to 0x7FFF"},
        {DT::LTIME,
         "Please enter a valid LTIME value:\n\nFormatted Notation: -106751991d4h0m54.775808s to "
         "106751991d4h0m.54.775807s\nDecimal Notation: -9223372036854775808 to 9223372036854775807\nHexadecimal "
         "Notation: 0x8000000000000000 to 0x7FFFFFFFFFFFFFFF"},
    };
    for (const auto& [type, message] : cases) {
        RecordingHost host;
        host.settings.expertMode = 1;
        DurationEditing editing = Open(host, type, "0");
        // A decimal text with a prefix is refused for each of the four types, so the same edit
        // serves every row.
        editing.m_strDecimal = "0x10";
        editing.EditedDecimal();
        EXPECT_FALSE(editing.FillIn(ValueNotation::Decimal));
        // A refused FillIn leaves the start text alone.
        EXPECT_EQ(editing.m_strValue, "0");
        EXPECT_EQ(host.BoxTexts(), (Texts{message}));
    }
}
