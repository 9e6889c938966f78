#pragma once
// Whether a Minimum, Maximum or Default Value can be opened in the value editor of its date or
// time type: it reads as a number the type allows, or it is a valid text of the type. The
// date editor is also given the date and the time of day of a DATE_AND_TIME value.

#include <string>

struct ValueEditorStart {
    bool accepted = false;
    // DATE_AND_TIME: the date and the time of day as decimal numbers.
    std::string date;
    std::string timeOfDay;
};

// For DATE, TIME_OF_DAY, DATE_AND_TIME, FTIME, LTIME, ITIME and TIME; any other type accepts
// nothing.
ValueEditorStart ValueEditorStartOf(int code, const std::string& text);
// The refusal of field 10, 11 or 12: "Min Value is invalid and so it cannot be converted." ...
std::string ValueRefusal(int field);
inline constexpr const char* kNoValueEditor = "Cannot be handled by this version of TARNO.";
