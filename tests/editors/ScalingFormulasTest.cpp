/*
 * Checks the conversion between an actual and an engineering sample value, and the reading and
 * writing of its numbers. The expected results follow engineering = (actual + offset) * multiplier
 * * base / (divisor * 10^precision), and the reverse solves this for the actual value. The
 * formulas report false when they would divide by zero. ScalingCalculation keeps all the fields as
 * text and rewrites one sample value when the other one or a factor changes.
 */
#include "editors/ScalingFormulas.h"

#include "editors/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Factors {
    const char* multiplier;
    const char* divisor;
    const char* base;
    const char* offset;
    const char* precision;
    ScalingFactors Read() const { return ScalingFactors::Read(multiplier, divisor, base, offset, precision); }
};

}  // namespace

TEST(ScalingFormulasTest, ComputesOneSampleValueFromTheOther)
{
    struct Case {
        Factors factors;
        bool fromActual;
        const char* input;
        bool computed;
        std::string result;
    };
    // Row one: 25 * 1 / (10 * 10^1) = 0.25. Row two goes back: 2.5 * 10 * 10 = 250. In row four
    // the base is divided out before the offset is subtracted: 10 / 2 - 5 = 0. A zero divisor
    // stops only the way to the engineering value here, a zero multiplier or base the way back.
    const Case cases[] = {
        {{"1", "10", "1", "0", "1"}, true, "25", true, "0.250000"},
        {{"1", "10", "1", "0", "1"}, false, "2.5", true, "250.000000"},
        {{"1", "1", "1", "5", "0"}, false, "10", true, "5.000000"},
        {{"1", "1", "2", "5", "0"}, false, "10", true, "0.000000"},
        {{"1", "1", "1", "0", "-1"}, true, "3", true, "30.000000"},
        {{"1", "0", "1", "0", "0"}, true, "3", false, ""},
        {{"0", "1", "1", "0", "0"}, false, "3", false, ""},
        {{"1", "1", "0", "0", "0"}, false, "3", false, ""},
        // Multiplier and Base whose 32-bit product wraps to 0: the product stays exact.
        {{"65536", "1", "65536", "0", "0"}, false, "4294967296", true, "1.000000"},
        // A negative factor counts as its unsigned 32-bit pattern.
        {{"-1", "1", "1", "0", "0"}, true, "1", true, "4294967295.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        double value = 0;
        const ScalingFactors factors = c.factors.Read();
        const double input = ScalingFormulas::ReadReal(c.input);
        bool computed = c.fromActual ? ScalingFormulas::EngineeringValue(factors, input, value)
                                     : ScalingFormulas::ActualValue(factors, input, value);
        EXPECT_EQ(computed, c.computed);
        // A refused computation gives no value to compare, so the empty result in those rows is
        // only a filler.
        if (computed) {
            EXPECT_EQ(ScalingFormulas::Format(value), c.result);
        }
    }
}

TEST(ScalingFormulasTest, ReadsNumbersAsTheRunTimeDoes)
{
    // Reading skips leading blanks, takes a sign and digits and stops at the first other
    // character. No digits give 0, and values beyond 32 bits are clamped to the nearest limit.
    const std::pair<const char*, int32_t> integers[] = {
        {"12", 12},  {"  -7x", -7}, {"+3", 3}, {"abc", 0}, {"", 0}, {"1.9", 1}, {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : integers)
        EXPECT_EQ(ScalingFormulas::ReadInteger(text), value) << text;

    // An exponent without digits is dropped, so "1e" is 1, and a comma ends the number, so "2,5"
    // is 2.
    const std::pair<const char*, double> reals[] = {
        {"2.5", 2.5}, {" -0.5e1x", -5.0}, {"+.25", 0.25}, {"1e", 1.0}, {"abc", 0.0}, {"", 0.0}, {"--1", 0.0},
        {"2,5", 2.0},
    };
    for (const auto& [text, value] : reals)
        EXPECT_EQ(ScalingFormulas::ReadReal(text), value) << text;
    EXPECT_TRUE(std::isinf(ScalingFormulas::ReadReal("1e999")));
    EXPECT_EQ(ScalingFormulas::ReadReal("1e-999"), 0.0);
}

TEST(ScalingFormulasTest, ResultsUseThePointWhateverTheLocale)
{
    GermanLocale german;
    // Without a decimal comma in force the checks below would pass even for code that depends on
    // the locale.
    if (!german.Active())
        GTEST_SKIP() << "no German locale";
    EXPECT_EQ(ScalingFormulas::Format(0.25), "0.250000");
    EXPECT_EQ(ScalingFormulas::ReadReal("2.5"), 2.5);
}

TEST(ScalingFormulasTest, CalculationRecomputesTheOtherSampleValue)
{
    ScalingCalculation calc;
    calc.m_strMultiplier = "1";
    calc.m_strDivisor = "1";
    calc.m_strBase = "1";
    calc.m_strOffset = "5";
    calc.m_strPrecision = "0";
    calc.m_strEngValue = "10";
    calc.EngineeringValueChanged();
    EXPECT_EQ(calc.m_strActualValue, "5.000000");
    EXPECT_EQ(calc.m_strEngValue, "10");

    // "Actual" recomputes the actual value from the engineering value.
    calc.m_strBase = "2";
    // 10 / 2 - 5 = 0, with the engineering value as the input.
    calc.FactorChanged();
    EXPECT_EQ(calc.m_strActualValue, "0.000000");

    // "Engineering" recomputes the engineering value; with Divisor 0 nothing is written.
    calc.m_nRecompute = 1;
    calc.m_strDivisor = "0";
    calc.FactorChanged();
    calc.m_strActualValue = "7";
    calc.ActualValueChanged();
    EXPECT_EQ(calc.m_strEngValue, "10");
    calc.m_strDivisor = "4";
    calc.FactorChanged();
    // (7 + 5) * 1 * 2 / 4 = 6, using the actual value typed while the divisor was 0.
    EXPECT_EQ(calc.m_strEngValue, "6.000000");
}
