/*
 * Decides whether the text of a date or time value can be opened in an editor for its type, and
 * words the refusal when it cannot. The type's notation picks the case, and the text is first
 * tried as a number, then as the type's own notation; either is enough. A date with a time of day
 * takes its own route, because it must also hand back its two parts. The messages the checks
 * produce are dropped, since only the verdict is kept.
 */
#include "sections/params/ParamValueEditing.h"

#include "model/DateTimeValues.h"
#include "model/NumberParsing.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntryFields.h"

#include <fmt/format.h>

namespace {

// A number read as int32 within first to last.
bool NumberWithin(const std::string& text, int64_t first, int64_t last)
{
    // The bounds are int64_t, so the int32_t value is widened before it is compared and a bound
    // beyond the int32_t range still compares correctly.
    bool ok = true;
    const int32_t value = NumberParsing::ParseInt32(text, ok);
    return ok && value >= first && value <= last;
}

// Turns the ok out-parameter of a reader into a return value, so two readings can be joined with
// ||. Each attempt starts from a fresh flag, and the second runs only when the first failed.
template <class Read> bool Reads(Read read)
{
    bool ok = true;
    read(ok);
    return ok;
}

}  // namespace

ValueEditorStart ValueEditorStartOf(int code, const std::string& text)
{
    ValueEditorStart start;
    std::string message;
    switch (NotationOf(code)) {
    case TypeNotation::Date:
        start.accepted = NumberWithin(text, 0, DateTimeValues::kLastDate) ||
                         Reads([&](bool& ok) { CheckDateValue(text, ok, message); });
        break;
    case TypeNotation::TimeOfDay:
        start.accepted = NumberWithin(text, 0, DateTimeValues::kLastTimeOfDay) ||
                         Reads([&](bool& ok) { CheckTimeOfDayValue(text, ok, message); });
        break;
    case TypeNotation::DateAndTime: {
        bool ok = true;
        uint32_t date = 0;
        uint32_t timeOfDay = 0;
        CheckDateAndTimeStructValue(text, ok, message, date, timeOfDay);
        ok = ok && date <= DateTimeValues::kLastDate && timeOfDay <= DateTimeValues::kLastTimeOfDay;
        if (!ok) {
            // A failed or out-of-range first reading leaves the flag false; it has to be set again
            // before the second check reports through it.
            ok = true;
            CheckDateAndTimeValue(text, ok, message, date, timeOfDay);
        }
        start.accepted = ok;
        if (ok) {
            start.date = fmt::format("{}", static_cast<int32_t>(date));
            start.timeOfDay = fmt::format("{}", static_cast<int32_t>(timeOfDay));
        }
        break;
    }
    case TypeNotation::FTime:
        start.accepted = Reads([&](bool& ok) { NumberParsing::ParseInt32(text, ok); }) ||
                         Reads([&](bool& ok) { CheckFTIMEValue(text, ok, message); });
        break;
    case TypeNotation::LTime:
        start.accepted = Reads([&](bool& ok) { NumberParsing::ParseInt64(text, ok); }) ||
                         Reads([&](bool& ok) { CheckLTIMEValue(text, ok, message); });
        break;
    case TypeNotation::ITime:
        start.accepted = Reads([&](bool& ok) { NumberParsing::ParseInt16(text, ok); }) ||
                         Reads([&](bool& ok) { CheckITIMEValue(text, ok, message); });
        break;
    case TypeNotation::Time:
        start.accepted = Reads([&](bool& ok) { NumberParsing::ParseInt32(text, ok); }) ||
                         Reads([&](bool& ok) { CheckTIMEValue(text, ok, message); });
        break;
    default:
        break;
    }
    return start;
}

std::string ValueRefusal(int field)
{
    // Any field other than the minimum and the maximum is worded as the default.
    const char* name = field == PF_MinimumValue ? "Min" : field == PF_MaximumValue ? "Max" : "Default";
    return fmt::format("{} Value is invalid and so it cannot be converted.", name);
}
