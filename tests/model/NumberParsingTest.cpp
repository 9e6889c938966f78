/*
 * Runs tables of texts through the number parsers of EDSItem and checks both results of a call:
 * the value returned and the flag set through the reference. ExpectCases does this for the
 * parsers, so a table row needs only the text, the expected flag and the value. The tables sit on
 * the limits of each type and on the forms a parser refuses. Further tests cover the free
 * functions, the rewriting of real numbers by FormatReal, single digits and the highest set bit.
 */
#include "model/EDSItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// One text and what a parser must make of it. The value counts only when ok is true; failing rows
// carry 0 as a filler.
template <typename T>
struct Case {
    std::string text;
    bool ok;
    T value;
};

// T has to be named in each call, because it cannot be deduced from nested braces; the parser's
// type is deduced from the function passed.
template <typename T, typename Parser>
void ExpectCases(const char* name, Parser parse, std::initializer_list<Case<T>> cases)
{
    for (const auto& c : cases) {
        bool ok = !c.ok;  // the parser must set the flag either way
        T value = parse(c.text, ok);
        EXPECT_EQ(ok, c.ok) << name << " \"" << c.text << "\"";
        // A refused text must return zero, not the part read before the error: "12a" gives 0, not
        // 12.
        EXPECT_EQ(value, c.ok ? c.value : T{}) << name << " \"" << c.text << "\"";
    }
}

} // namespace

// Text without any digit is accepted as zero by the integer and real parsers alike, so the flag
// does not tell an empty field from a written 0.
TEST(NumberParsingTest, EmptyAndBlankTextIsZero)
{
    for (const char* text : {"", "   ", "\t\r\n"}) {
        ExpectCases<uint32_t>("ParseUDecimal", EDSItem::ParseUDecimal, {{text, true, 0}});
        ExpectCases<int16_t>("ParseInt16", EDSItem::ParseInt16, {{text, true, 0}});
        ExpectCases<int32_t>("ParseInt32", EDSItem::ParseInt32, {{text, true, 0}});
        ExpectCases<int64_t>("ParseInt64", EDSItem::ParseInt64, {{text, true, 0}});
        ExpectCases<uint32_t>("ParseUInt32", EDSItem::ParseUInt32, {{text, true, 0}});
        ExpectCases<uint64_t>("ParseUInt64", EDSItem::ParseUInt64, {{text, true, 0}});
        ExpectCases<double>("ParseReal", EDSItem::ParseReal, {{text, true, 0}});
        ExpectCases<double>("ParseLReal", EDSItem::ParseLReal, {{text, true, 0}});
    }
}

TEST(NumberParsingTest, ParseInt32)
{
    // Decimal text is held to the signed range, but hexadecimal text gives the 32 bits themselves:
    // 2147483648 is refused, while 0x80000000 is the same bits and reads as INT32_MIN. Leading
    // zeros do not count towards the width, so nine hex digits pass when the first is 0. A bare
    // "-" or "0x" is zero, but a sign before "0x", a plus sign or a blank inside is refused.
    ExpectCases<int32_t>("ParseInt32", EDSItem::ParseInt32,
                         {
                             {"2147483647", true, 2147483647},
                             {"2147483648", false, 0},
                             {"-2147483648", true, INT32_MIN},
                             {"-2147483649", false, 0},
                             {"0xFFFFFFFF", true, -1},
                             {"0x80000000", true, INT32_MIN},
                             {"0X7fffffff", true, INT32_MAX},
                             {"0x000000001", true, 1},
                             {"0x100000000", false, 0},
                             {"  42\t", true, 42},
                             {"007", true, 7},
                             {"+1", false, 0},
                             {"1 2", false, 0},
                             {"-0x1", false, 0},
                             {"0b1", false, 0},
                             {"0x1G", false, 0},
                             {"12a", false, 0},
                             {"-", true, 0},
                             {"0x", true, 0},
                             {"- 1", false, 0},
                         });
}

TEST(NumberParsingTest, ParseInt16)
{
    // The bit pattern rule at 16 bits: 0xFFFF is -1, but 65535, the same number in decimal, is out
    // of range.
    ExpectCases<int16_t>("ParseInt16", EDSItem::ParseInt16,
                         {
                             {"32767", true, 32767},
                             {"32768", false, 0},
                             {"-32768", true, -32768},
                             {"-32769", false, 0},
                             {"0x8000", true, -32768},
                             {"0xFFFF", true, -1},
                             {"0x0000FFFF", true, -1},
                             {"0x10000", false, 0},
                             {"65535", false, 0},
                         });
}

TEST(NumberParsingTest, ParseInt64)
{
    // Twenty hex digits pass here because nineteen are leading zeros; a 1 followed by sixteen
    // zeros needs 65 bits and fails.
    ExpectCases<int64_t>("ParseInt64", EDSItem::ParseInt64,
                         {
                             {"9223372036854775807", true, INT64_MAX},
                             {"9223372036854775808", false, 0},
                             {"-9223372036854775808", true, INT64_MIN},
                             {"-9223372036854775809", false, 0},
                             {"0xFFFFFFFFFFFFFFFF", true, -1},
                             {"0x00000000000000000001", true, 1},
                             {"0x10000000000000000", false, 0},
                         });
}

TEST(NumberParsingTest, ParseUInt32)
{
    // Binary text is taken here, though ParseInt32 refuses "0b1". Its width is counted after the
    // leading zeros: 32 ones fit, 33 do not. A minus sign is refused even before 0.
    ExpectCases<uint32_t>("ParseUInt32", EDSItem::ParseUInt32,
                          {
                              {"4294967295", true, 4294967295u},
                              {"4294967296", false, 0},
                              {"0b" + std::string(32, '1'), true, 4294967295u},
                              {"0b000" + std::string(33, '1'), false, 0},
                              {"0B0000000000000000000000000000000000001", true, 1},
                              {"0xffffffff", true, 4294967295u},
                              {"0x00000000FFFFFFFF", true, 4294967295u},
                              {"0x1FFFFFFFF", false, 0},
                              {"0b102", false, 0},
                              {"-1", false, 0},
                              {"-0", false, 0},
                              {"0B", true, 0},
                              {"+5", false, 0},
                          });
}

TEST(NumberParsingTest, ParseUInt64)
{
    // Unlike the 32-bit parser, this one takes a minus sign and wraps the value: -1 becomes
    // UINT64_MAX. The lowest such value is that of int64_t, so -9223372036854775808 gives
    // 0x8000000000000000 and one less is refused.
    ExpectCases<uint64_t>("ParseUInt64", EDSItem::ParseUInt64,
                          {
                              {"18446744073709551615", true, UINT64_MAX},
                              {"18446744073709551616", false, 0},
                              {"99999999999999999999", false, 0},
                              {"000000000000000000000001", true, 1},
                              {"-1", true, UINT64_MAX},
                              {"-9223372036854775808", true, 0x8000000000000000u},
                              {"-9223372036854775809", false, 0},
                              {"0xFFFFFFFFFFFFFFFF", true, UINT64_MAX},
                              {"0x1FFFFFFFFFFFFFFFF", false, 0},
                              {"0b" + std::string(64, '1'), true, UINT64_MAX},
                              {"0B000" + std::string(64, '1'), true, UINT64_MAX},
                              {"0b" + std::string(65, '1'), false, 0},
                          });
}

TEST(NumberParsingTest, ParseUDecimalKnowsOnlyDecimal)
{
    // A lone "-" fails here, where ParseInt32 reads it as zero.
    ExpectCases<uint32_t>("ParseUDecimal", EDSItem::ParseUDecimal,
                          {
                              {"4294967295", true, 4294967295u},
                              {"4294967296", false, 0},
                              {"0000000000000012", true, 12},
                              {"0x1", false, 0},
                              {"-1", false, 0},
                              {"-", false, 0},
                              {" 12 ", true, 12},
                              {"007", true, 7},
                              {"1 2", false, 0},
                              {"12a", false, 0},
                          });
}

// Short decimal and "0x" texts are read in one pass; these are the edges of that reading, each
// read by every parser of 32 bits or more, and by the 16-bit one, which reads them fully.
TEST(NumberParsingTest, ShortFormsReadAlikeInEveryParser)
{
    // The value is kept as 32 unsigned bits and cast for each parser. fitsInt16 is false for a
    // good number that the 16-bit parser must refuse; failing rows set it to true, as they fail
    // there in any case.
    struct Row {
        std::string text;
        bool ok;
        uint32_t value;
        bool fitsInt16;
    };
    // The refused characters are the ASCII neighbours of the digit ranges: '/' and ':' around 0 to
    // 9, '@' and 'G' around A to F, '`' and 'g' around a to f. The byte 0xC1 is 'A' with its top
    // bit set. The text with a zero byte needs its length given, or the string would end at that
    // byte, and its literal is split so that the escape does not take in the 1.
    const Row rows[] = {
        {"999999999", true, 999999999, false},
        {"1000000000", true, 1000000000, false},
        {"0000000009", true, 9, true},
        {"0x", true, 0, true},
        {"0X7fFfFfF", true, 0x7FFFFFF, false},
        {"0xABCDEF0", true, 0xABCDEF0, false},
        {"0x12345678", true, 0x12345678, false},
        {"0x7FFFFFFF", true, 0x7FFFFFFF, false},
        {"0x80000000", true, 0x80000000, false},
        {"0x000000001", true, 1, true},
        {"0x12345", true, 0x12345, false},
        {"0x0000001", true, 1, true},
        {"0x7FFF", true, 0x7FFF, true},
        {"12/", false, 0, true},
        {"1:", false, 0, true},
        {"0x@", false, 0, true},
        {"0xG", false, 0, true},
        {"0x`", false, 0, true},
        {"0xg", false, 0, true},
        {"0x/", false, 0, true},
        {"0x:", false, 0, true},
        {std::string("0\0" "1", 3), false, 0, true},
        {"1\xC1", false, 0, true},
        {"0x\xC1", false, 0, true},
        {"0y1", false, 0, true},
        {"1x1", false, 0, true},
    };
    for (const Row& row : rows) {
        const std::string& text = row.text;
        ExpectCases<uint32_t>("ParseUInt32", EDSItem::ParseUInt32, {{text, row.ok, row.value}});
        ExpectCases<uint64_t>("ParseUInt64", EDSItem::ParseUInt64, {{text, row.ok, row.value}});
        ExpectCases<int64_t>("ParseInt64", EDSItem::ParseInt64, {{text, row.ok, row.value}});
        // 0x80000000 is left out, as it reads as a negative number in 32 signed bits.
        if (row.value <= INT32_MAX)
            ExpectCases<int32_t>("ParseInt32", EDSItem::ParseInt32,
                                 {{text, row.ok, static_cast<int32_t>(row.value)}});
        if (row.fitsInt16)
            ExpectCases<int16_t>("ParseInt16", EDSItem::ParseInt16, {{text, row.ok, static_cast<int16_t>(row.value)}});
        else
            ExpectCases<int16_t>("ParseInt16", EDSItem::ParseInt16, {{text, false, 0}});
        // ParseUDecimal must refuse the hexadecimal rows that the other parsers accept, so success
        // is expected only for texts made of digits alone.
        const bool decimal = text.find_first_not_of("0123456789") == std::string::npos;
        ExpectCases<uint32_t>("ParseUDecimal", EDSItem::ParseUDecimal,
                              {{text, row.ok && decimal, row.value}});
    }
}

// The flag is not reset between calls: the last one must turn the true left by the call before it
// into false.
TEST(NumberParsingTest, FreeFunctionsShareTheParsers)
{
    bool ok = false;
    EXPECT_EQ(ParseInt16Value("0x8000", ok), -32768);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ParseUInt64Value("-1", ok), UINT64_MAX);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ParseUDecimalValue("1x", ok), 0u);
    EXPECT_FALSE(ok);
}

TEST(NumberParsingTest, ParseReal)
{
    // A number without point or exponent must lie within 16777216, which is 2 to the 24th, either
    // way; "16777217.0" escapes that limit by its point. With an exponent, 11 mantissa digits pass
    // and 12 do not; without one, 16 digits pass and 17 do not. The exponent may have two digits
    // but not three, so 1E39 is read although a float could not hold it. The names for infinity
    // and not-a-number are accepted but give 0.0.
    ExpectCases<double>("ParseReal", EDSItem::ParseReal,
                        {
                            {"16777216", true, 16777216.0},
                            {"-16777216", true, -16777216.0},
                            {"16777217", false, 0},
                            {"16777217.0", true, 16777217.0},
                            {"1.5E+38", true, 1.5e38},
                            {"1.5e38", true, 1.5e38},
                            {"1E39", true, 1e39},
                            {"1E100", false, 0},
                            {"12345678901.5E2", false, 0},  // 12 mantissa digits with an exponent
                            {"1234567890.5E2", true, 123456789050.0},
                            {"1234567890123456.0", false, 0},  // 17 digits
                            {"123456789012345.6", true, 123456789012345.6},
                            {"quiet-nan", true, 0.0},
                            {" -Infinity ", true, 0.0},
                            {"+INFINITY", true, 0.0},
                            {"1.2.3", false, 0},
                            {"E5", false, 0},
                            {"1E5E5", false, 0},
                            {"+1.5", false, 0},
                            {"1,5", false, 0},
                            {".5", true, 0.5},
                            {"-.5", true, -0.5},
                            {"-2.5e-3", true, -0.0025},
                            {"1.5E+00", true, 1.5},
                            {"1.0E+", true, 1.0},
                            {"1.0E-", true, 1.0},
                        });
    // The wider limits of ParseLReal: whole numbers up to 2 to the 53rd, 16 mantissa digits with
    // an exponent, and an exponent of three digits.
    ExpectCases<double>("ParseLReal", EDSItem::ParseLReal,
                        {
                            {"9007199254740992", true, 9007199254740992.0},
                            {"-9007199254740993", false, 0},
                            {"1.797693134862315E+308", true, 1.797693134862315e308},
                            {"1.7976931348623157E+308", false, 0},  // 17 mantissa digits
                            {"1E1000", false, 0},
                            {"123456789012.5E+10", true, 123456789012.5e10},
                            {"12345678901234567.0", false, 0},
                        });
}

// The form of the text decides the flag, not the size of the result. "1E309" has a permitted
// three-digit exponent, so it succeeds with infinity, and "1E-400" succeeds with 0. A caller that
// needs a finite number must test the value itself.
TEST(NumberParsingTest, RealOverflowReadsAsInfinity)
{
    bool ok = false;
    double value = EDSItem::ParseLReal("1E309", ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(std::isinf(value) && value > 0);
    value = EDSItem::ParseLReal("-1.5E+400", ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(std::isinf(value) && value < 0);
    value = EDSItem::ParseLReal("1E-400", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, 0.0);
}

TEST(NumberParsingTest, FormatReal)
{
    struct Case {
        const char* text;
        bool ok;
        const char* result;
    };
    // Missing digits beside the point are filled with 0, and an exponent gets a sign and loses its
    // leading zeros: "5.e3" becomes "5.0e+3". A zero exponent is dropped. A whole number gains
    // ".0" only when an exponent follows, so "42" stays. Blanks are trimmed from a number, but a
    // named value and a refused text come back exactly as given.
    const Case cases[] = {
        {".5", true, "0.5"},
        {"5.", true, "5.0"},
        {".", true, "0.0"},
        {"-.5", true, "-0.5"},
        {"5.e3", true, "5.0e+3"},
        {"1e5", true, "1.0e+5"},
        {"2.5e3", true, "2.5e+3"},
        {"1.5E-007", true, "1.5E-7"},
        {"1.5E+00", true, "1.5"},
        {"  12.25  ", true, "12.25"},
        {"42", true, "42"},
        {" quiet-nan ", true, " quiet-nan "},
        {"E5", false, "E5"},
        {" 1.5E ", false, " 1.5E "},
        {"1E5.0", false, "1E5.0"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(EDSItem::FormatReal(c.text, ok), c.result) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

// The result for a character that is no digit is -1, since 0 is a digit's value.
TEST(NumberParsingTest, DigitValues)
{
    EXPECT_EQ(EDSItem::BinaryDigitValue('1'), 1);
    EXPECT_EQ(EDSItem::BinaryDigitValue('2'), -1);
    EXPECT_EQ(EDSItem::DecimalDigitValue('9'), 9);
    EXPECT_EQ(EDSItem::DecimalDigitValue('a'), -1);
    EXPECT_EQ(EDSItem::HexDigitValue('a'), 10);
    EXPECT_EQ(EDSItem::HexDigitValue('F'), 15);
    EXPECT_EQ(EDSItem::HexDigitValue('f'), 15);
    EXPECT_EQ(EDSItem::HexDigitValue('g'), -1);
    EXPECT_EQ(EDSItem::HexDigitValue('\0'), -1);
}

TEST(NumberParsingTest, HighestSetBits)
{
    EXPECT_EQ(HighestSetBit64(uint64_t{1} << 63), 63);
    EXPECT_EQ(HighestSetBit64(UINT64_MAX), 63);
    EXPECT_EQ(HighestSetBit64(2), 1);
    EXPECT_EQ(HighestSetBit64(1), 0);
    // Zero gives 0, the same as a value of 1, so a caller must tell them apart beforehand.
    EXPECT_EQ(HighestSetBit64(0), 0);

    // The value is cut to the width of the type first: 0xD1 keeps 8 bits, so 0x180 becomes 0x80
    // and gives bit 7, while 0x100 has nothing left and gives -1. A value that was zero from the
    // start gives 0 instead.
    EXPECT_EQ(HighestSetBitOfType(0x100, 0xD1), -1);
    EXPECT_EQ(HighestSetBitOfType(0x180, 0xD1), 7);
    EXPECT_EQ(HighestSetBitOfType(0x10000, 0xD2), -1);
    EXPECT_EQ(HighestSetBitOfType(0x8001, 0xD2), 15);
    EXPECT_EQ(HighestSetBitOfType(0x80000000, 0xD3), 31);
    EXPECT_EQ(HighestSetBitOfType(1, 0xD3), 0);
    EXPECT_EQ(HighestSetBitOfType(0, 0xD1), 0);
    // For 0xC7 the answer is 0 although eight bits are set.
    EXPECT_EQ(HighestSetBitOfType(0xFF, 0xC7), 0);
}
