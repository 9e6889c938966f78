#include "model/DateTimeValues.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

bool DateTimeValues::IsLeapYear(uint32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

uint32_t DateTimeValues::DaysInMonth(uint32_t year, uint32_t month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kDaysInMonth[month - 1];
}
