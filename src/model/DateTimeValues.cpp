/*
 * Converts date, time-of-day and duration texts to numbers and back, and says in a message why a
 * text is refused. The checkers share one protocol: they set ok to true and empty the message,
 * then stop at the first fault with ok false and zero as the result. The combined date and time
 * check splits its text and hands the halves to the two single checks. The durations have no code
 * of their own: constant tables describe their parts, limits and messages, and one checker and one
 * formatter walk them. The tables hold two wordings, and the entry points differ only in the table
 * and wording they pass.
 */
#include "model/DateTimeValues.h"

#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <array>

#include <fmt/format.h>
#include <fmt/printf.h>

namespace {

// Day number 0 is 1 January of this year; CheckDate and FormatDate both count from it, so they
// must change together.
constexpr uint32_t kFirstYear = 1972;
// This year is cut short: 2151-06-06 is day 65535, the last that fits in 16 bits. 1972 through
// 2150 make 65379 days, January through May 2151 another 151, and the sixth of June adds 5.
constexpr uint32_t kLastYear = 2151;

// February stands at 28 here; DaysInMonth answers 29 for a leap year before it looks at this
// table.
constexpr std::array<uint32_t, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Which wording a check uses: the data model's, or the value editors' (which write the
// smallest fraction and millisecond parts as "0").
enum class Wording { Item, Editor };

// A message in the data model's wording and, where the editors word it differently, in theirs.
struct Text {
    // Null marks a message that is not set; CheckDuration tests this member to see whether a part
    // has its own parse message.
    const char* item = nullptr;
    // Null where both wordings are the same, in which case For falls back to item.
    const char* editor = nullptr;

    const char* For(Wording wording) const { return wording == Wording::Editor && editor ? editor : item; }
};

// ---------------------------------------------------------------------------------------
// DATE, TIME_OF_DAY, DATE_AND_TIME

constexpr const char* kDateForm = "Field value is invalid. It must be yyyy-mm-dd.";
constexpr const char* kDateYear = "Field value is invalid (yyyy = 1972 through 2151).";
constexpr const char* kDateMonth = "Field value is invalid (mm = 01 through 12).";
constexpr const char* kDateMonthOfLastYear = "Field value is invalid (mm = 01 through 06 in 2151).";
constexpr const char* kDateDay = "Field value is invalid (dd = 01 through 31 (depending upon the month and year)).";
constexpr const char* kDateDayOfLastMonth = "Field value is invalid (dd = 01 through 06 in June 2151).";
// A printf format, unlike its neighbours: CheckDate fills in the length of the month.
constexpr const char* kDateDayOfMonth = "Field value is invalid (dd = 01 through %02u).";

constexpr const char* kTimeOfDayForm = "Field value is invalid. It must be hh:nn:ss.iii.";
constexpr const char* kTimeOfDayHours = "Field value is invalid (hh = 00 through 23).";
constexpr const char* kTimeOfDayMinutes = "Field value is invalid (nn = 00 through 59).";
constexpr const char* kTimeOfDaySeconds = "Field value is invalid (ss = 00 through 59).";
constexpr const char* kTimeOfDayMilliseconds = "Field value is invalid (sss = 000 through 999).";

constexpr const char* kDateAndTimeForm = "Field value is invalid. It must be yyyy-mm-dd-hh:nn:ss.iii.";

// The braces hold the time of day first and the date second, the reverse of the order in the
// written form yyyy-mm-dd-hh:nn:ss.iii.
constexpr const char* kPairWrongType = "Field value has wrong data type ({0, 0} to {86399999, 65535} or "
                                       "{0x00000000, 0x0000} to {0x05265BFF, 0xFFFF}).";
constexpr const char* kPairDateWrongType = "DATE value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).";
constexpr const char* kPairTimeWrongType =
    "TIME_OF_DAY value has wrong data type (0 to 86399999 or 0x0 to 0x05265BFF).";

// Records a failure and gives the caller a zero to return in the same statement. Zero is also a
// good value (1972-01-01, midnight, an empty duration), so callers must look at ok and not at the
// result. The void functions use it with int and drop the result.
template <typename T>
T Fail(bool& ok, std::string& message, std::string text)
{
    ok = false;
    message = std::move(text);
    return T{};
}

// The caller must have checked the length of the text first, because substr throws when the start
// lies beyond the end.
uint32_t ReadPart(std::string_view text, size_t at, size_t length, bool& ok)
{
    return NumberParsing::ParseUDecimal(text.substr(at, length), ok);
}

uint32_t DaysInYear(uint32_t year)
{
    return DateTimeValues::IsLeapYear(year) ? 366 : 365;
}

// ---------------------------------------------------------------------------------------
// Durations: FTIME, ITIME, TIME, LTIME

// One part of a duration text: the digits before `unit`. A part is limited by `limit`, and
// more tightly by `edgeLimit` while every part before it stands at the edge of the type's
// range (35m in 35m47.483647s); the last part's edge differs between the positive and the
// negative end.
struct DurationPart {
    std::string_view unit;
    int width;  // digits when formatted; the leading part takes as many as it needs
    // What one of this part counts in the smallest unit of the type: microseconds for FTIME and
    // LTIME, milliseconds for ITIME and TIME. The last part of a form has 1, and FormatDuration
    // divides by these from the largest down.
    int64_t scale;
    uint32_t limit;
    Text limitMessage;
    // Also the value that keeps the following parts on the edge, for either sign. That works
    // because only the last part has a different negative limit, and nothing follows it.
    uint32_t edgeLimit;
    Text edgeMessage;
    uint32_t negativeEdgeLimit;
    Text negativeEdgeMessage;
    Text parseMessage;  // when the digits do not parse; unset: the range message that applies
};

// One duration type as a table row. The parts stand from the largest unit to the smallest, and
// entries from partCount on are not read. CheckDuration has a digits array of the same five
// places, so a form with more parts needs both enlarged.
struct DurationForm {
    const char* formMessage;
    size_t partCount;
    size_t fractionWidth;  // the last part follows "." and is a fraction of this many digits; 0: none
    std::array<DurationPart, 5> parts;
};

// The leading part: one limit for both ends.
constexpr DurationPart LeadingPart(std::string_view unit, int64_t scale, uint32_t limit, const char* message)
{
    return {unit, 1, scale, limit, {message}, limit, {message}, limit, {message}, {}};
}

// A middle part: the same edge at both ends.
constexpr DurationPart MiddlePart(std::string_view unit, int64_t scale, uint32_t limit, const char* message,
                                  uint32_t edgeLimit, const char* edgeMessage)
{
    return {unit, 2, scale, limit, {message}, edgeLimit, {edgeMessage}, edgeLimit, {edgeMessage}, {}};
}

// The plus-minus sign is the Windows-1252 byte 0xB1, like all text of the program.
constexpr DurationForm kFTIME = {
    "Field value is invalid. It must be xxmyy.yyyyyys.",
    3,
    6,
    {{
        LeadingPart("M", 60000000, 35, "Field value is invalid (xxmyy.yyyyyys: xx = -35 through 35)."),
        MiddlePart(".", 1000000, 59, "Field value is invalid (xxmyy.yyyyyys: yy = 0 through 59).", 47,
                   "Field value is invalid (xxmyy.yyyyyys: yy = 0 through 47 if xx = \xB1"
                   "35)."),
        {"S", 6, 1, 999999,
         {"Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 999999).",
          "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 999999)."},
         483647,
         {"Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 483647 if xxmyy = 35m47).",
          "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 483647 if xxmyy = 35m47)."},
         483648,
         {"Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 483648 if xxmyy = -35m47).",
          "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 483648 if xxmyy = -35m47)."},
         {"Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 999999).",
          "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 0 through 999999)."}},
    }},
};

// The edge is the 16-bit range: 32s767ms is 32767 and -32s768ms is -32768. The milliseconds are a
// whole number and not a fraction, so fractionWidth is 0 and 1s5ms means 1005, not 1500.
constexpr DurationForm kITIME = {
    "Field value is invalid. It must be xxsyyyms.",
    2,
    0,
    {{
        LeadingPart("S", 1000, 32, "Field value is invalid (xxsyyyms: xx = -32 through 32)."),
        {"MS", 3, 1, 999,
         {"Field value is invalid (xxsyyyms: yyy = 000 through 999).",
          "Field value is invalid (xxsyyyms: yyy = 0 through 999)."},
         767,
         {"Field value is invalid (xxsyyyms: yyy = 000 through 767 if xx = 32).",
          "Field value is invalid (xxsyyyms: yyy = 0 through 767 if xx = 32)."},
         768,
         {"Field value is invalid (xxsyyyms: yyy = 000 through 768 if xx = -32).",
          "Field value is invalid (xxsyyyms: yyy = 0 through 768 if xx = -32)."},
         {"Field value is invalid (xxsyyyms: yyy = 000 through 999).",
          "Field value is invalid (xxsyyyms: yyy = 0 through 999)."}},
    }},
};

// The edge is the signed 32-bit range in milliseconds: 24d20h31m23.647s is 2073600000 + 72000000 +
// 1860000 + 23000 + 647 = 2147483647. The parse message of the last part has a single text, so
// both wordings show it.
constexpr DurationForm kTIME = {
    "Field value is invalid. It must be xxdyyhzzmaa.aaas.",
    5,
    3,
    {{
        LeadingPart("D", 86400000, 24, "Field value is invalid (xxdyyhzzmaa.aaas: xx = -24 through 24)."),
        MiddlePart("H", 3600000, 23, "Field value is invalid (xxdyyhzzmaa.aaas: yy = 0 through 23).", 20,
                   "Field value is invalid (xxdyyhzzmaa.aaas: yy = 0 through 20 if xx = \xB1"
                   "24)."),
        MiddlePart("M", 60000, 59, "Field value is invalid (xxdyyhzzmaa.aaas: zz = 0 through 59).", 31,
                   "Field value is invalid (xxdyyhzzmaa.aaas: zz = 0 through 31 if xxdyyh = \xB1"
                   "24d20h)."),
        MiddlePart(".", 1000, 59, "Field value is invalid (xxdyyhzzmaa.aaas: aa = 0 through 59).", 23,
                   "Field value is invalid (xxdyyhzzmaa.aaas: aa = 0 through 23 if xxdyyhzzm = \xB1"
                   "24d20h31m)."),
        {"S", 3, 1, 999,
         {"Field value is invalid (xxdyyhzzmaa.aaas: aaa = 000 through 999).",
          "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 999)."},
         647,
         {"Field value is invalid (xxdyyhzzmaa.aaas: aaa = 000 through 647 if xxdyyhzzmaa = 24d20h31m23).",
          "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 647 if xxdyyhzzmaa = 24d20h31m23)."},
         648,
         {"Field value is invalid (xxdyyhzzmaa.aaas: aaa = 000 through 648 if xxdyyhzzmaa = -24d20h31m23).",
          "Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 648 if xxdyyhzzmaa = -24d20h31m23)."},
         {"Field value is invalid (xxdyyhzzmaa.aaas: aaa = 0 through 999)."}},
    }},
};

// The edge is the signed 64-bit range in microseconds, which ends at 106751991d04h00m54.775807s.
// The edge limit of the minutes is 0, so at 106751991d4h any other minute is refused.
constexpr DurationForm kLTIME = {
    "Field value is invalid. It must be aaaaaaaaadbbhccmdd.dddddds.",
    5,
    6,
    {{
        LeadingPart("D", 86400000000, 106751991,
                    "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: aaaaaaaaa = -106751991 through "
                    "106751991)."),
        MiddlePart("H", 3600000000, 23, "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: bb = 0 through 23).",
                   4,
                   "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: bb = 0 through 4 if aaaaaaaaa = \xB1"
                   "106751991)."),
        MiddlePart("M", 60000000, 59, "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: cc = 0 through 59).",
                   0,
                   "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: cc must be 0 if aaaaaaaaadbbh = \xB1"
                   "106751991d4h)."),
        MiddlePart(".", 1000000, 59, "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dd = 0 through 59).",
                   54,
                   "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dd = 0 through 54 if aaaaaaaaadbbh = \xB1"
                   "106751991d4h)."),
        {"S", 6, 1, 999999,
         {"Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 000000 through 999999).",
          "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 999999)."},
         775807,
         {"Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 000000 through 775807 if "
          "aaaaaaaaadbbhccmdd = 106751991d04h00m54).",
          "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 775807 if "
          "aaaaaaaaadbbhccmdd = 106751991d04h00m54)."},
         775808,
         {"Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 000000 through 775808 if "
          "aaaaaaaaadbbhccmdd = -106751991d04h00m54).",
          "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 775808 if "
          "aaaaaaaaadbbhccmdd = -106751991d04h00m54)."},
         {"Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 000000 through 999999).",
          "Field value is invalid (aaaaaaaaadbbhccmdd.dddddds: dddddd = 0 through 999999)."}},
    }},
};

// Works in two passes: the first cuts the text at the units, the second reads the digits from the
// largest part down, checks them and adds them up. Range checking goes part by part, so the sum
// cannot leave the range of the type and the message can name the part at fault.
int64_t CheckDuration(const DurationForm& form, Wording wording, std::string_view input, bool& ok,
                      std::string& message)
{
    ok = true;
    message.clear();
    // The units in the tables are in capitals, so the text is raised to match and 35m47.5s and
    // 35M47.5S read alike. The views in digits point into this string.
    const std::string text = ToUpper(Trim(input));

    // Every unit must be there, in order, each after at least one character, the last one
    // ending the text.
    std::array<std::string_view, 5> digits;
    size_t partStart = 0;
    for (size_t k = 0; k < form.partCount; ++k) {
        std::string_view unit = form.parts[k].unit;
        // The search starts at the beginning of the text, not at partStart. A unit that first
        // occurs too early, or directly after the previous one, therefore gives a position not
        // beyond partStart and is refused: in 35m.5s the point is at 3, where the second part
        // starts.
        size_t at = text.find(unit);
        if (at == std::string::npos || at <= partStart)
            return Fail<int64_t>(ok, message, form.formMessage);
        digits[k] = std::string_view(text).substr(partStart, at - partStart);
        partStart = at + unit.size();
    }
    // Anything after the last unit is a fault of form.
    if (partStart != text.size())
        return Fail<int64_t>(ok, message, form.formMessage);
    // Comes after the form check, so a blank gets its own message only in a text whose units are
    // all in place, such as 35m 47.5s.
    if (DateTimeValues::ContainsBlank(text))
        return Fail<int64_t>(ok, message, DateTimeValues::kNoSpacesMessage);

    bool negative = false;
    // The first pass let no part through empty, so there is a first character to look at. A sign
    // is taken off the leading part only and holds for the whole duration.
    if (digits[0][0] == '-' || digits[0][0] == '+') {
        negative = digits[0][0] == '-';
        digits[0].remove_prefix(1);
    }

    uint64_t magnitude = 0;
    // True while all parts so far equal the edge of the range. For FTIME, 35m48.0s is refused
    // because 35 keeps the edge and 48 is above 47, while 34m48.0s leaves the edge at 34, is held
    // to 59 and gives 2088000000.
    bool onEdge = true;
    for (size_t k = 0; k < form.partCount; ++k) {
        const DurationPart& part = form.parts[k];
        std::string partText(digits[k]);
        if (form.fractionWidth > 0 && k + 1 == form.partCount) {
            // Digits beyond the fraction's width may only be trailing zeros.
            if (partText.size() > form.fractionWidth) {
                if (partText.find_first_not_of('0', form.fractionWidth) != std::string::npos)
                    return Fail<int64_t>(ok, message, form.formMessage);
                // What is cut off is zeros only, so the value stays the same: .4836470 becomes
                // 483647.
                partText.resize(form.fractionWidth);
            }
            // Fills a short fraction up on the right, since its digits count from the point: in
            // 1.5s the 5 becomes 500000 microseconds. The cut above keeps the size within the
            // width, so the subtraction cannot wrap below zero.
            partText.append(form.fractionWidth - partText.size(), '0');
        }

        uint32_t limit = part.limit;
        Text rangeMessage = part.limitMessage;
        if (onEdge) {
            limit = negative ? part.negativeEdgeLimit : part.edgeLimit;
            rangeMessage = negative ? part.negativeEdgeMessage : part.edgeMessage;
        }
        bool parsed = true;
        uint32_t value = NumberParsing::ParseUDecimal(partText, parsed);
        // A part with a parse message of its own shows the full range here even on the edge; the
        // leading and middle parts have none and show the range that applies to them.
        if (!parsed)
            return Fail<int64_t>(ok, message, (part.parseMessage.item ? part.parseMessage : rangeMessage).For(wording));
        if (value > limit)
            return Fail<int64_t>(ok, message, rangeMessage.For(wording));
        // Once false it stays false, because a smaller part before leaves the later parts their
        // full range.
        onEdge = onEdge && value == part.edgeLimit;
        // Summed unsigned, because the negative end of LTIME has the magnitude
        // 9223372036854775808, one more than int64_t holds.
        magnitude += value * static_cast<uint64_t>(part.scale);
    }
    // The negative end of the range is one larger than the positive end: negate unsigned.
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// The inverse of CheckDuration: the leading part carries the sign and the others are padded to
// their width. For FTIME, -2147483648 gives a lead of -35 and a rest of 47483648, which becomes 47
// and 483648 and so the text -35m47.483648s.
std::string FormatDuration(const DurationForm& form, int64_t value)
{
    const int64_t leadScale = form.parts[0].scale;
    const int64_t lead = value / leadScale;
    const int64_t remainder = value % leadScale;
    // Only the remainder is negated, not the value, since the smallest int64_t has no positive
    // counterpart. The remainder is smaller than one leading unit, so its negation fits.
    uint64_t rest = static_cast<uint64_t>(remainder < 0 ? -remainder : remainder);

    // Below one leading unit the sign has no other place to go.
    std::string out = value < 0 && lead == 0 ? "-" : "";
    // Division rounds toward zero, so a negative lead brings its own sign; only a lead of 0 needs
    // the one set above, as in -0s500ms for an ITIME of -500.
    out += fmt::format("{}", lead);
    out += ToLower(form.parts[0].unit);
    for (size_t k = 1; k < form.partCount; ++k) {
        const DurationPart& part = form.parts[k];
        const uint64_t scale = static_cast<uint64_t>(part.scale);
        out += fmt::format("{:0{}}", rest / scale, part.width);
        out += ToLower(part.unit);
        rest %= scale;
    }
    return out;
}

} // namespace





// Returns the days since 1972-01-01. The checks go from form to year, month and day, and the
// tighter limits of 2151 are tested before the general ones so that their messages win.
uint32_t DateTimeValues::CheckDate(std::string_view input, bool& ok, std::string& message)
{
    ok = true;
    message.clear();
    const std::string text = Trim(input);
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return Fail<uint32_t>(ok, message, kDateForm);
    if (ContainsBlank(text))
        return Fail<uint32_t>(ok, message, kNoSpacesMessage);

    bool parsed = true;
    uint32_t year = ReadPart(text, 0, 4, parsed);
    if (!parsed || year < kFirstYear || year > kLastYear)
        return Fail<uint32_t>(ok, message, kDateYear);
    uint32_t month = ReadPart(text, 5, 2, parsed);
    if (!parsed)
        return Fail<uint32_t>(ok, message, kDateMonth);
    // Must come before the general month check: month 13 in 2151 then reports 01 through 06, and
    // months 7 to 12 of that year are caught at all.
    if (year == kLastYear && (month < 1 || month > 6))
        return Fail<uint32_t>(ok, message, kDateMonthOfLastYear);
    if (month < 1 || month > 12)
        return Fail<uint32_t>(ok, message, kDateMonth);
    uint32_t day = ReadPart(text, 8, 2, parsed);
    if (!parsed)
        return Fail<uint32_t>(ok, message, kDateDay);
    // Months after June were refused above, so this is the only month of 2151 whose days are cut
    // short.
    if (year == kLastYear && month == 6 && (day < 1 || day > 6))
        return Fail<uint32_t>(ok, message, kDateDayOfLastMonth);
    if (day < 1 || day > 31)
        return Fail<uint32_t>(ok, message, kDateDay);
    uint32_t monthLength = DaysInMonth(year, month);
    // Catches days up to 31 that the month does not have: 2023-02-30 reports 01 through 28.
    if (day > monthLength)
        return Fail<uint32_t>(ok, message, fmt::sprintf(kDateDayOfMonth, monthLength));

    uint32_t days = 0;
    for (uint32_t y = kFirstYear; y < year; ++y)
        days += DaysInYear(y);
    for (uint32_t m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    // Day 1 of a month adds nothing, hence the less one. For 1972-03-01 the months give 31 + 29
    // and the result is 60.
    return days + day - 1;
}

// Returns the milliseconds since midnight: 01:02:03.004 is 3600000 + 120000 + 3000 + 4 = 3723004.
// The fixed length means that all zeros must be written, so 1:02:03.004 fails on form.
uint32_t DateTimeValues::CheckTimeOfDay(std::string_view input, bool& ok, std::string& message)
{
    ok = true;
    message.clear();
    const std::string text = Trim(input);
    if (text.size() != 12 || text[2] != ':' || text[5] != ':' || text[8] != '.')
        return Fail<uint32_t>(ok, message, kTimeOfDayForm);
    if (ContainsBlank(text))
        return Fail<uint32_t>(ok, message, kNoSpacesMessage);

    // Position, length and limit of one number in the fixed layout, with the milliseconds that one
    // of it counts.
    struct Part {
        size_t at;
        size_t length;
        uint32_t max;
        uint32_t scale;
        const char* message;
    };
    constexpr Part parts[] = {
        {0, 2, 23, 3600000, kTimeOfDayHours},
        {3, 2, 59, 60000, kTimeOfDayMinutes},
        {6, 2, 59, 1000, kTimeOfDaySeconds},
        {9, 3, 999, 1, kTimeOfDayMilliseconds},
    };
    uint32_t milliseconds = 0;
    for (const Part& part : parts) {
        bool parsed = true;
        uint32_t value = ReadPart(text, part.at, part.length, parsed);
        if (!parsed || value > part.max)
            return Fail<uint32_t>(ok, message, part.message);
        milliseconds += value * part.scale;
    }
    return milliseconds;
}

// Reads yyyy-mm-dd-hh:nn:ss.iii. Both results stay 0 unless both halves are good, so a failure
// leaves no half-filled pair.
void DateTimeValues::CheckDateAndTime(std::string_view input, bool& ok, std::string& message, uint32_t& day,
                                      uint32_t& milliseconds)
{
    ok = true;
    message.clear();
    day = 0;
    milliseconds = 0;
    const std::string text = Trim(input);
    // 10 characters of date, the dash and 12 of time make 23. The two checks below judge the
    // layout inside their halves.
    if (text.size() != 23 || text[10] != '-') {
        Fail<int>(ok, message, kDateAndTimeForm);
        return;
    }
    uint32_t date = CheckDate(std::string_view(text).substr(0, 10), ok, message);
    if (!ok) {
        // The single checks speak of the Field value; the replacement makes the message say which
        // half is wrong, as in DATE value is invalid.
        message = ReplaceAll(message, "Field", "DATE");
        return;
    }
    uint32_t time = CheckTimeOfDay(std::string_view(text).substr(11), ok, message);
    if (!ok) {
        message = ReplaceAll(message, "Field", "TIME_OF_DAY");
        return;
    }
    day = date;
    milliseconds = time;
}

// Reads the pair of numbers in braces, time of day first and date second. An empty text is
// accepted and gives 0 and 0, unlike in the other checks here. Both results stay 0 on failure.
void DateTimeValues::CheckDateAndTimeStruct(std::string_view input, bool& ok, std::string& message, uint32_t& date,
                                            uint32_t& timeOfDay)
{
    ok = true;
    message.clear();
    date = 0;
    timeOfDay = 0;
    const std::string text = ToUpper(Trim(input));
    if (text.empty())
        return;
    size_t comma = text.find(',');
    size_t close = text.find('}');
    // The first closing brace must also be the last character, so a second one or any text behind
    // it is refused.
    if (text[0] != '{' || comma == std::string::npos || comma < 1 || close == std::string::npos || close < comma ||
        close != text.size() - 1) {
        Fail<int>(ok, message, kPairWrongType);
        return;
    }
    std::string_view view = text;
    bool parsed = true;
    // Both numbers are read as signed 32-bit texts and held to their ranges unsigned, so a
    // negative one is out of range.
    uint32_t dateValue =
        static_cast<uint32_t>(NumberParsing::ParseInt32(view.substr(comma + 1, close - comma - 1), parsed));
    // The date is read before the time although it stands second, so when both are unreadable the
    // message is about the date.
    if (!parsed) {
        Fail<int>(ok, message, kPairDateWrongType);
        return;
    }
    uint32_t timeValue = static_cast<uint32_t>(NumberParsing::ParseInt32(view.substr(1, comma - 1), parsed));
    if (!parsed) {
        Fail<int>(ok, message, kPairTimeWrongType);
        return;
    }
    if (dateValue > kLastDate || timeValue > kLastTimeOfDay) {
        Fail<int>(ok, message, kDateAndTimeOutOfRangeMessage);
        return;
    }
    date = dateValue;
    timeOfDay = timeValue;
}

// The inverse of CheckDate, taking off whole years and then whole months. For day 60 no year comes
// off, January leaves 29 and February 1972 leaves 0, which is 1972-03-01. Beyond the last date it
// returns an empty text with ok false.
std::string DateTimeValues::FormatDate(uint32_t day, bool& ok)
{
    ok = day <= kLastDate;
    if (!ok)
        return {};
    uint32_t year = kFirstYear;
    while (day >= DaysInYear(year))
        day -= DaysInYear(year++);
    uint32_t month = 1;
    // The year loop left fewer days than the year has, so this ends by December. That matters
    // because DaysInMonth gives 0 for month 13, and the condition would then hold for good.
    while (day >= DaysInMonth(year, month))
        day -= DaysInMonth(year, month++);
    return fmt::sprintf("%04u-%02u-%02u", year, month, day + 1);
}

// The inverse of CheckTimeOfDay; 3723004 becomes 01:02:03.004. The remainders by 60 take out what
// the larger unit already shows.
std::string DateTimeValues::FormatTimeOfDay(uint32_t milliseconds, bool& ok)
{
    ok = milliseconds <= kLastTimeOfDay;
    if (!ok)
        return {};
    return fmt::sprintf("%02u:%02u:%02u.%03u", milliseconds / 3600000, milliseconds / 60000 % 60,
                        milliseconds / 1000 % 60, milliseconds % 1000);
}

// The edge limits in the table keep the result within 32 bits, so the cast loses nothing; the same
// holds for ITIME and TIME.
int32_t DateTimeValues::CheckFTIME(std::string_view text, bool& ok, std::string& message)
{
    return static_cast<int32_t>(CheckDuration(kFTIME, Wording::Item, text, ok, message));
}

int32_t DateTimeValues::CheckITIME(std::string_view text, bool& ok, std::string& message)
{
    return static_cast<int32_t>(CheckDuration(kITIME, Wording::Item, text, ok, message));
}

int32_t DateTimeValues::CheckTIME(std::string_view text, bool& ok, std::string& message)
{
    return static_cast<int32_t>(CheckDuration(kTIME, Wording::Item, text, ok, message));
}

int64_t DateTimeValues::CheckLTIME(std::string_view text, bool& ok, std::string& message)
{
    return CheckDuration(kLTIME, Wording::Item, text, ok, message);
}



std::string DateTimeValues::FormatFTIME(int32_t microseconds)
{
    return FormatDuration(kFTIME, microseconds);
}

// Takes numbers from -32768 to 32767 and does not check this: 40000 would give 40s000ms, a text
// that CheckITIME refuses.
std::string DateTimeValues::FormatITIME(int32_t milliseconds)
{
    return FormatDuration(kITIME, milliseconds);
}

std::string DateTimeValues::FormatTIME(int32_t milliseconds)
{
    return FormatDuration(kTIME, milliseconds);
}

std::string DateTimeValues::FormatLTIME(int64_t microseconds)
{
    return FormatDuration(kLTIME, microseconds);
}

// The century rule matters within the range: 2000 has 366 days, 2100 only 365.
bool DateTimeValues::IsLeapYear(uint32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Gives 0 for a month outside 1 to 12, which also keeps the table index in bounds.
uint32_t DateTimeValues::DaysInMonth(uint32_t year, uint32_t month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kDaysInMonth[month - 1];
}

// The checks call this on trimmed text, so what it finds there is a blank inside the value.
bool DateTimeValues::ContainsBlank(std::string_view text)
{
    return text.find_first_of(kWhiteSpace) != std::string_view::npos;
}





// This and the three functions below accept the same texts and give the same numbers as the class
// members for their type; only some messages differ, such as 0 through 999999 in place of 000000
// through 999999.
int32_t CheckFTIMEValue(std::string_view text, bool& ok, std::string& message)
{
    return static_cast<int32_t>(CheckDuration(kFTIME, Wording::Editor, text, ok, message));
}

int32_t CheckITIMEValue(std::string_view text, bool& ok, std::string& message)
{
    return static_cast<int32_t>(CheckDuration(kITIME, Wording::Editor, text, ok, message));
}

int32_t CheckTIMEValue(std::string_view text, bool& ok, std::string& message)
{
    return static_cast<int32_t>(CheckDuration(kTIME, Wording::Editor, text, ok, message));
}

int64_t CheckLTIMEValue(std::string_view text, bool& ok, std::string& message)
{
    return CheckDuration(kLTIME, Wording::Editor, text, ok, message);
}
