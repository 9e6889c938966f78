#pragma once
// Converters from field text to numbers. Every parser ignores white space around the text, sets
// ok to true on entry and, on failure, to false and returns 0. An empty text is 0 with
// success: callers that need a value test for emptiness themselves.

#include <cstdint>
#include <string>
#include <string_view>

struct NumberParsing {
    static uint32_t ParseUDecimal(std::string_view text, bool& ok);
    static int16_t ParseInt16(std::string_view text, bool& ok);
    static int32_t ParseInt32(std::string_view text, bool& ok);
    static int64_t ParseInt64(std::string_view text, bool& ok);
    static uint32_t ParseUInt32(std::string_view text, bool& ok);
    static uint64_t ParseUInt64(std::string_view text, bool& ok);
    static double ParseReal(std::string_view text, bool& ok);
    static double ParseLReal(std::string_view text, bool& ok);
    // Brings a real-number text into its one canonical form ("5." -> "5.0", "1e5" -> "1.0e+5").
    static std::string FormatReal(std::string_view text, bool& ok);

    // The value of a digit, or -1 for any other character.
    static int BinaryDigitValue(char c);
    static int DecimalDigitValue(char c);
    static int HexDigitValue(char c);
};

// Number of the highest set bit (63 down to 1); 0 for 0 and 1.
int HighestSetBit64(uint64_t value);
// Highest set bit within the width of BYTE (0xD1), WORD (0xD2) or DWORD (0xD3); 0 for a zero
// value or another type; -1 when no bit within the width is set.
int HighestSetBitOfType(uint32_t value, int type);

// The same parsers under the names the value editors use.
inline uint32_t ParseUDecimalValue(std::string_view t, bool& ok) { return NumberParsing::ParseUDecimal(t, ok); }
inline int16_t ParseInt16Value(std::string_view t, bool& ok) { return NumberParsing::ParseInt16(t, ok); }
inline int32_t ParseInt32Value(std::string_view t, bool& ok) { return NumberParsing::ParseInt32(t, ok); }
inline int64_t ParseInt64Value(std::string_view t, bool& ok) { return NumberParsing::ParseInt64(t, ok); }
inline uint32_t ParseUInt32Value(std::string_view t, bool& ok) { return NumberParsing::ParseUInt32(t, ok); }
inline uint64_t ParseUInt64Value(std::string_view t, bool& ok) { return NumberParsing::ParseUInt64(t, ok); }
inline int BinaryDigitValue(char c) { return NumberParsing::BinaryDigitValue(c); }
inline int DecimalDigitValue(char c) { return NumberParsing::DecimalDigitValue(c); }
inline int HexDigitValue(char c) { return NumberParsing::HexDigitValue(c); }
