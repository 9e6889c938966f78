#pragma once
// The readable forms of the CIP date and time types: checks that turn a text into its
// number, and formatters that turn a number back into text.
//
// A check trims the text, sets ok to true on entry and, at the first rule the text breaks,
// sets ok to false, writes the one message for that rule and returns 0 (out values are 0).
//
//   DATE           days since 1972-01-01, 0 to 65535       "yyyy-mm-dd"
//   TIME_OF_DAY    milliseconds since midnight             "hh:nn:ss.iii"
//   DATE_AND_TIME  time of day and date                    "{time, date}" or "yyyy-mm-dd-hh:nn:ss.iii"
//   FTIME          signed 32-bit microseconds              "xxmyy.yyyyyys"
//   ITIME          signed 16-bit milliseconds              "xxsyyyms"
//   TIME           signed 32-bit milliseconds              "xxdyyhzzmaa.aaas"
//   LTIME          signed 64-bit microseconds              "aaaaaaaaadbbhccmdd.dddddds"

#include <cstdint>
#include <string>
#include <string_view>

struct DateTimeValues {
    static uint32_t CheckDate(std::string_view text, bool& ok, std::string& message);
    static uint32_t CheckTimeOfDay(std::string_view text, bool& ok, std::string& message);
    static void CheckDateAndTime(std::string_view text, bool& ok, std::string& message, uint32_t& day,
                                 uint32_t& milliseconds);
    // The pair form "{time of day, date}"; an empty text is the pair {0, 0}.
    static void CheckDateAndTimeStruct(std::string_view text, bool& ok, std::string& message, uint32_t& date,
                                       uint32_t& timeOfDay);
    static int32_t CheckFTIME(std::string_view text, bool& ok, std::string& message);
    static int32_t CheckITIME(std::string_view text, bool& ok, std::string& message);
    static int32_t CheckTIME(std::string_view text, bool& ok, std::string& message);
    static int64_t CheckLTIME(std::string_view text, bool& ok, std::string& message);

    // Empty text and ok false for a number beyond the type's range.
    static std::string FormatDate(uint32_t day, bool& ok);
    static std::string FormatTimeOfDay(uint32_t milliseconds, bool& ok);
    // Every value has a text, which the check of its type reads back to the same value.
    static std::string FormatFTIME(int32_t microseconds);
    static std::string FormatITIME(int32_t milliseconds);
    static std::string FormatTIME(int32_t milliseconds);
    static std::string FormatLTIME(int64_t microseconds);

    // Gregorian calendar.
    static bool IsLeapYear(uint32_t year);
    // Length of month 1 to 12 of year; 0 for another month.
    static uint32_t DaysInMonth(uint32_t year, uint32_t month);
    // True when text holds any white space (the date and time forms allow none inside).
    static bool ContainsBlank(std::string_view text);

    static constexpr uint32_t kLastDate = 65535;              // 2151-06-06
    static constexpr uint32_t kLastTimeOfDay = 86399999;      // 23:59:59.999
    static constexpr const char* kNoSpacesMessage = "Field value is invalid. It shall not include spaces.";
    static constexpr const char* kDateAndTimeOutOfRangeMessage =
        "Field value is out of range ({0, 0} to {86399999, 65535} or {0x00000000, 0x0000} to {0x05265BFF, 0xFFFF}).";
};

// The same checks and formatters under the names the value editors use. The duration checks
// word the limits of their fraction and millisecond parts as "0 through" in place of
// "000 through" and "000000 through"; everything else is shared.
int32_t CheckFTIMEValue(std::string_view text, bool& ok, std::string& message);
int32_t CheckITIMEValue(std::string_view text, bool& ok, std::string& message);
int32_t CheckTIMEValue(std::string_view text, bool& ok, std::string& message);
int64_t CheckLTIMEValue(std::string_view text, bool& ok, std::string& message);

inline uint32_t CheckDateValue(std::string_view text, bool& ok, std::string& message)
{
    return DateTimeValues::CheckDate(text, ok, message);
}
inline uint32_t CheckTimeOfDayValue(std::string_view text, bool& ok, std::string& message)
{
    return DateTimeValues::CheckTimeOfDay(text, ok, message);
}
inline void CheckDateAndTimeValue(std::string_view text, bool& ok, std::string& message, uint32_t& day,
                                  uint32_t& milliseconds)
{
    DateTimeValues::CheckDateAndTime(text, ok, message, day, milliseconds);
}
inline void CheckDateAndTimeStructValue(std::string_view text, bool& ok, std::string& message, uint32_t& date,
                                        uint32_t& timeOfDay)
{
    DateTimeValues::CheckDateAndTimeStruct(text, ok, message, date, timeOfDay);
}
inline std::string FormatDateValue(uint32_t day, bool& ok) { return DateTimeValues::FormatDate(day, ok); }
inline std::string FormatTimeOfDayValue(uint32_t ms, bool& ok) { return DateTimeValues::FormatTimeOfDay(ms, ok); }
inline std::string FormatFTIMEValue(int32_t us) { return DateTimeValues::FormatFTIME(us); }
inline std::string FormatITIMEValue(int32_t ms) { return DateTimeValues::FormatITIME(ms); }
inline std::string FormatTIMEValue(int32_t ms) { return DateTimeValues::FormatTIME(ms); }
inline std::string FormatLTIMEValue(int64_t us) { return DateTimeValues::FormatLTIME(us); }
