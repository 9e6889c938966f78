/*
 * Holds a day count and a millisecond count as text in one shared array of fields, with a validity
 * flag for each of the two parts. Init parses the caller's strings and fills the fields, Edited
 * parses what the user changed and rewrites the other notations of that part, and FillIn turns the
 * fields into result strings. The decimal fields carry the value between these steps: each valid
 * edit leaves them current, and FillIn reads nothing else. After a failed edit they still hold the
 * previous value, so the flags must be consulted with them.
 */
#include "editors/DateTimeEditing.h"

#include "model/DateTimeValues.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

namespace {

// Longer text passes unchanged, and empty text becomes all zeros.
std::string PadLeft(const std::string& text, size_t width)
{
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Zeros go behind the digits, as fits a decimal fraction: "05" becomes "050".
std::string PadRight(const std::string& text, size_t width)
{
    return text.size() < width ? text + std::string(width - text.size(), '0') : text;
}

// The value of a part as the caller passed it: formatted notation, else a number; false when
// it is neither or lies beyond last.
template <class Check>
bool ReadStartValue(const std::string& text, Check check, uint32_t last, uint32_t& value)
{
    // The formatted check runs first and the number parser only when it fails. A negative number
    // wraps to a huge unsigned value in the cast and so fails the range test. On false, value must
    // not be used.
    bool ok = true;
    std::string message;
    value = check(text, ok, message);
    if (!ok)
        value = static_cast<uint32_t>(NumberParsing::ParseInt32(text, ok));
    return ok && value <= last;
}

}  // namespace

std::string DateTimeEditing::Caption() const
{
    switch (NotationOf(m_nDataType)) {
    case TypeNotation::Date:
        return "Edit DATE";
    case TypeNotation::TimeOfDay:
        return "Edit TIME_OF_DAY";
    case TypeNotation::DateAndTime:
        return "Edit DATE_AND_TIME";
    // HasDate and HasTime are false for such a type too, so Init fills no fields and FillIn
    // succeeds without setting a result.
    default:
        return {};
    }
}

// The three switches let an edit leave out the notation being typed in. Day 10 shows as 1972, 01,
// 11, as "10" and as "000A", the last without a prefix because Edited adds one.
void DateTimeEditing::ShowDate(uint32_t day, bool formatted, bool decimal, bool hex)
{
    bool ok = true;
    const std::string text = DateTimeValues::FormatDate(day, ok);  // "yyyy-mm-dd"
    if (formatted && ok) {
        m_fields[Year] = text.substr(0, 4);
        m_fields[Month] = text.substr(5, 2);
        m_fields[Day] = text.substr(8, 2);
    }
    if (decimal)
        m_fields[DateDecimal] = fmt::sprintf("%i", static_cast<int>(day));
    if (hex)
        m_fields[DateHex] = fmt::sprintf("%04X", day);
}

// Works like ShowDate: 3661005 gives 01, 01, 01, 005 and "0037DCCD".
void DateTimeEditing::ShowTime(uint32_t milliseconds, bool formatted, bool decimal, bool hex)
{
    bool ok = true;
    const std::string text = DateTimeValues::FormatTimeOfDay(milliseconds, ok);  // "hh:nn:ss.iii"
    if (formatted && ok) {
        m_fields[Hours] = text.substr(0, 2);
        m_fields[Minutes] = text.substr(3, 2);
        m_fields[Seconds] = text.substr(6, 2);
        m_fields[Milliseconds] = text.substr(9, 3);
    }
    if (decimal)
        m_fields[TimeDecimal] = fmt::sprintf("%i", static_cast<int>(milliseconds));
    if (hex)
        m_fields[TimeHex] = fmt::sprintf("%08X", milliseconds);
}

void DateTimeEditing::ClearDate()
{
    for (Field field : {Year, Month, Day, DateDecimal, DateHex})
        m_fields[field].clear();
}

void DateTimeEditing::ClearTime()
{
    for (Field field : {Hours, Minutes, Seconds, Milliseconds, TimeDecimal, TimeHex})
        m_fields[field].clear();
}

// Flags are only lowered here; a part that reads well keeps the flag it had.
void DateTimeEditing::Init()
{
    uint32_t value = 0;
    if (HasDate()) {
        if (ReadStartValue(m_strDate, DateTimeValues::CheckDate, DateTimeValues::kLastDate, value)) {
            ShowDate(value, true, true, true);
        } else {
            ClearDate();
            m_bDateValid = false;
        }
    }
    if (HasTime()) {
        if (ReadStartValue(m_strTimeOfDay, DateTimeValues::CheckTimeOfDay, DateTimeValues::kLastTimeOfDay, value)) {
            ShowTime(value, true, true, true);
        } else {
            ClearTime();
            m_bTimeValid = false;
        }
    }
}

// An invalid value leaves the other notations as they were and lowers the part's flag; the next
// valid edit raises it again.
void DateTimeEditing::Edited(Field field)
{
    bool ok = true;
    std::string message;
    uint32_t value = 0;
    const std::string& text = m_fields[field];
    switch (field) {
    case DateDecimal:
        value = static_cast<uint32_t>(NumberParsing::ParseInt32(text, ok));
        // The parser also takes numbers with a "0x" prefix, which the decimal field must refuse.
        ok = ok && value <= DateTimeValues::kLastDate && !LooksHexadecimal(text);
        if (ok)
            ShowDate(value, true, false, true);
        break;
    case DateHex:
        value = static_cast<uint32_t>(NumberParsing::ParseInt32("0x" + text, ok));
        ok = ok && value <= DateTimeValues::kLastDate;
        if (ok)
            ShowDate(value, true, true, false);
        break;
    case Year:
    case Month:
    case Day:
        // Padding lets single digits count while typing: 1999, 7, 4 is checked as "1999-07-04".
        value = DateTimeValues::CheckDate(PadLeft(m_fields[Year], 4) + "-" + PadLeft(m_fields[Month], 2) + "-" +
                                              PadLeft(m_fields[Day], 2),
                                          ok, message);
        // The three fields keep the user's own unpadded digits.
        if (ok)
            ShowDate(value, false, true, true);
        break;
    case TimeDecimal:
        value = static_cast<uint32_t>(NumberParsing::ParseInt32(text, ok));
        ok = ok && value <= DateTimeValues::kLastTimeOfDay && !LooksHexadecimal(text);
        if (ok)
            ShowTime(value, true, false, true);
        break;
    case TimeHex:
        value = static_cast<uint32_t>(NumberParsing::ParseInt32("0x" + text, ok));
        ok = ok && value <= DateTimeValues::kLastTimeOfDay;
        if (ok)
            ShowTime(value, true, true, false);
        break;
    // Hours 1, minutes 2, seconds 3 and milliseconds 5 are checked as "01:02:03.500", which is
    // 3723500.
    case Hours:
    case Minutes:
    case Seconds:
    case Milliseconds:
        // The milliseconds are a fraction: "5" is 500 ms.
        value = DateTimeValues::CheckTimeOfDay(PadLeft(m_fields[Hours], 2) + ":" + PadLeft(m_fields[Minutes], 2) +
                                                   ":" + PadLeft(m_fields[Seconds], 2) + "." +
                                                   PadRight(m_fields[Milliseconds], 3),
                                               ok, message);
        if (ok)
            ShowTime(value, false, true, true);
        break;
    case kFieldCount:
        return;
    }
    (IsDateField(field) ? m_bDateValid : m_bTimeValid) = ok;
}

// The date is handled first, so when the time of day then fails, m_strDate is already rewritten
// while m_strDateAndTime keeps its old text.
bool DateTimeEditing::FillIn(Notation notation)
{
    bool ok = true;
    if (HasDate()) {
        const uint32_t day = static_cast<uint32_t>(NumberParsing::ParseInt32(m_fields[DateDecimal], ok));
        // Parsing alone is not enough: after a bad year the decimal field still holds the last
        // good day, and only the flag tells.
        m_bDateValid = m_bDateValid && ok && day <= DateTimeValues::kLastDate;
        if (!m_bDateValid) {
            m_host->ShowMessage(kDateMessage);
            return false;
        }
        // Day 10 becomes "1972-01-11", "10" or "0x000A"; the prefix, absent in the hex field, lets
        // Init read the result back as a number.
        if (notation == Notation::Formatted)
            m_strDate = DateTimeValues::FormatDate(day, ok);
        else
            m_strDate = fmt::sprintf(notation == Notation::Decimal ? "%i" : "0x%04X", static_cast<int>(day));
    }
    if (HasTime()) {
        const uint32_t time = static_cast<uint32_t>(NumberParsing::ParseInt32(m_fields[TimeDecimal], ok));
        m_bTimeValid = m_bTimeValid && ok && time <= DateTimeValues::kLastTimeOfDay;
        if (!m_bTimeValid) {
            m_host->ShowMessage(kTimeMessage);
            return false;
        }
        if (notation == Notation::Formatted)
            m_strTimeOfDay = DateTimeValues::FormatTimeOfDay(time, ok);
        else
            m_strTimeOfDay = fmt::sprintf(notation == Notation::Decimal ? "%i" : "0x%08X", static_cast<int>(time));
    }
    // Day 10 with time 3723500 gives "1972-01-11-01:02:03.500" or, in decimal, "{3723500, 10}".
    if (NotationOf(m_nDataType) == TypeNotation::DateAndTime) {
        // The formatted value puts the date first, the pair the time of day first.
        m_strDateAndTime = notation == Notation::Formatted ? m_strDate + "-" + m_strTimeOfDay
                                                           : "{" + m_strTimeOfDay + ", " + m_strDate + "}";
    }
    return true;
}
