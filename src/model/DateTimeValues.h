#pragma once
// The readable forms of the CIP date and time types: checks that turn a text into its
// number, and formatters that turn a number back into text.

#include <cstdint>

struct DateTimeValues {
    // Gregorian calendar.
    static bool IsLeapYear(uint32_t year);
    // Length of month 1 to 12 of year; 0 for another month.
    static uint32_t DaysInMonth(uint32_t year, uint32_t month);
};
