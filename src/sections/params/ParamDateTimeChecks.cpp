// The value checks of the date and time parameters: DATE, TIME_OF_DAY, DATE_AND_TIME, FTIME,
// LTIME, ITIME and TIME. A value is an integer or the type's own notation; either way it
// stands for one number, compared as a signed 64-bit value (DATE and TIME_OF_DAY are never
// negative, so this is their unsigned order too).

#include "sections/params/ParamEntry.h"

#include "model/DateTimeValues.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamCheck.h"

#include <cstdint>
#include <string>

namespace {

struct DateTimeType {
    int code;
    int checkType;
    const char* emptyMinimum;  // what an empty Minimum or Maximum Value stands for
    const char* emptyMaximum;
};

constexpr DateTimeType Of(int code, const char* emptyMinimum, const char* emptyMaximum)
{
    return {code, CipTypeCode(code), emptyMinimum, emptyMaximum};
}

constexpr DateTimeType kDateTimeTypes[] = {
    Of(DT_DATE, "0", "65535"),
    Of(DT_TIME_OF_DAY, "0", "86399999"),
    Of(DT_DATE_AND_TIME, "{0, 0}", "{86399999, 65535}"),
    Of(DT_FTIME, "-2147483648", "2147483647"),
    Of(DT_LTIME, "-9223372036854775808", "9223372036854775807"),
    Of(DT_ITIME, "-32768", "32767"),
    Of(DT_TIME, "-2147483648", "2147483647"),
};

const DateTimeType& DateTimeTypeOf(int code)
{
    for (const DateTimeType& type : kDateTimeTypes)
        if (type.code == code)
            return type;
    return kDateTimeTypes[0];
}

// A date and a time of day as one number: the date in the upper 32 bits, the time of day
// sign-extended below it, so that a later date is always greater.
int64_t PairKey(uint32_t date, uint32_t timeOfDay)
{
    uint64_t key = (uint64_t{date} << 32) + static_cast<uint64_t>(int64_t{static_cast<int32_t>(timeOfDay)});
    return static_cast<int64_t>(key);
}

// A text that passed the field check of the type, as its number: the integer reader first,
// then the notation reader. An empty text is 0.
int64_t ReadDateTime(int code, std::string_view text)
{
    bool ok = true;
    std::string message;
    switch (NotationOf(code)) {
    case TypeNotation::Date: {
        int32_t days = NumberParsing::ParseInt32(text, ok);
        return ok ? int64_t{static_cast<uint32_t>(days)} : DateTimeValues::CheckDate(text, ok, message);
    }
    case TypeNotation::TimeOfDay: {
        int32_t milliseconds = NumberParsing::ParseInt32(text, ok);
        return ok ? int64_t{static_cast<uint32_t>(milliseconds)} : DateTimeValues::CheckTimeOfDay(text, ok, message);
    }
    case TypeNotation::DateAndTime: {
        uint32_t date = 0;
        uint32_t timeOfDay = 0;
        DateTimeValues::CheckDateAndTimeStruct(text, ok, message, date, timeOfDay);
        if (!ok)
            DateTimeValues::CheckDateAndTime(text, ok, message, date, timeOfDay);
        return PairKey(date, timeOfDay);
    }
    case TypeNotation::FTime: {
        int32_t value = NumberParsing::ParseInt32(text, ok);
        return ok ? value : DateTimeValues::CheckFTIME(text, ok, message);
    }
    case TypeNotation::LTime: {
        int64_t value = NumberParsing::ParseInt64(text, ok);
        return ok ? value : DateTimeValues::CheckLTIME(text, ok, message);
    }
    case TypeNotation::ITime: {
        int16_t value = NumberParsing::ParseInt16(text, ok);
        return ok ? value : DateTimeValues::CheckITIME(text, ok, message);
    }
    default: {
        int32_t value = NumberParsing::ParseInt32(text, ok);
        return ok ? value : DateTimeValues::CheckTIME(text, ok, message);
    }
    }
}

int64_t ReadBound(int code, std::string_view text, const char* whenEmpty)
{
    std::string trimmed = Trim(text);
    return ReadDateTime(code, trimmed.empty() ? std::string(whenEmpty) : trimmed);
}

}  // namespace

void ParamEntry::CheckDateTimeValues(ParamCheck& check, int code)
{
    const DateTimeType& type = DateTimeTypeOf(code);
    const bool boundsValid =
        check.CheckBoundFields(m_fields[PF_MinimumValue], m_fields[PF_MaximumValue], type.checkType);

    int64_t minimum = 0;
    int64_t maximum = 0;
    if (boundsValid) {
        minimum = ReadBound(code, m_fields[PF_MinimumValue], type.emptyMinimum);
        maximum = ReadBound(code, m_fields[PF_MaximumValue], type.emptyMaximum);
        if (minimum > maximum)
            check.Error(" - Minimum Value > Maximum Value.");
    }

    FieldString& defaultValue = m_fields[PF_DefaultValue];
    defaultValue.Trim();
    const bool judgeDefault = check.CheckDefaultField(defaultValue, type.checkType);
    // After an order error every Default is out of range.
    if (boundsValid && judgeDefault) {
        int64_t value = ReadDateTime(code, defaultValue);
        if (value < minimum || value > maximum)
            check.Error(" - Default Value is out of range.");
    }
}
