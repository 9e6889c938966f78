#pragma once
// One DATE, TIME_OF_DAY or DATE_AND_TIME value shown three times at once: in formatted
// notation (year, month, day; hours, minutes, seconds, milliseconds), in decimal and in
// hexadecimal notation. An edit of one notation converts the value into the other two; a
// Fill in hands the value back in one notation. The date editor dialog shows these fields.

#include "editors/ValueNotation.h"
#include "model/DataTypes.h"

#include <array>
#include <cstdint>
#include <string>

class Host;

class DateTimeEditing {
public:
    enum Field {
        Year,
        Month,
        Day,
        DateDecimal,
        DateHex,
        Hours,
        Minutes,
        Seconds,
        Milliseconds,
        TimeDecimal,
        TimeHex,
        kFieldCount
    };
    using Notation = ValueNotation;

    static constexpr int kDATE = DT_DATE;
    static constexpr int kTIME_OF_DAY = DT_TIME_OF_DAY;
    static constexpr int kDATE_AND_TIME = DT_DATE_AND_TIME;

    explicit DateTimeEditing(Host& host) : m_host(&host) {}
    virtual ~DateTimeEditing() = default;

    bool HasDate() const
    {
        const TypeNotation notation = NotationOf(m_nDataType);
        return notation == TypeNotation::Date || notation == TypeNotation::DateAndTime;
    }
    bool HasTime() const
    {
        const TypeNotation notation = NotationOf(m_nDataType);
        return notation == TypeNotation::TimeOfDay || notation == TypeNotation::DateAndTime;
    }
    static bool IsDateField(Field field) { return field <= DateHex; }
    // "Edit DATE", "Edit TIME_OF_DAY" or "Edit DATE_AND_TIME".
    std::string Caption() const;

    // Fills the fields from m_strDate and m_strTimeOfDay. A part that reads neither in
    // formatted notation nor as a number of its range shows empty fields and is not valid.
    void Init();
    // The user changed field: when the value it makes is valid, the other notations of its
    // part are rewritten; the field itself never is. The part's flag takes the outcome.
    void Edited(Field field);
    // False (after the part's box) while a part is not valid; otherwise the results are set.
    bool FillIn(Notation notation);

    // In and out, as the caller sets and reads them.
    int m_nDataType = 0;
    bool m_bDateValid = true;
    bool m_bTimeValid = true;
    std::string m_strDate;
    std::string m_strTimeOfDay;
    std::string m_strDateAndTime;

    std::array<std::string, kFieldCount> m_fields;

    static constexpr const char* kDateMessage =
        "Please enter a valid DATE value:\n\nFormatted Notation: 1972-01-01 to 2151-06-06\nDecimal Notation: 0 to "
        "65535\nHexadecimal Notation: 0x0000 to 0xFFFF";
    static constexpr const char* kTimeMessage =
        "Please enter a valid TIME_OF_DAY value:\n\nFormatted Notation: 00:00:00.000 to 23:59:59.999\nDecimal "
        "Notation: 0 to 86399999\nHexadecimal Notation: 0x00000000 to 0x05265BFF";

protected:
    Host* m_host;

private:
    void ShowDate(uint32_t day, bool formatted, bool decimal, bool hex);
    void ShowTime(uint32_t milliseconds, bool formatted, bool decimal, bool hex);
    void ClearDate();
    void ClearTime();
};
