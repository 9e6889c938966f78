#pragma once
// The scaling of a parameter: the engineering value that Multiplier, Divisor, Base, Offset
// and Decimal Precision make of an actual value, and back.
//
//   EngValue    = (ActualValue + Offset) * Mult * Base / (Div * 10 ^ Precision)
//   ActualValue = EngValue * Div * 10 ^ Precision / (Mult * Base) - Offset

#include <cstdint>
#include <string>
#include <string_view>

struct ScalingFactors {
    uint32_t multiplier = 0;
    uint32_t divisor = 0;
    uint32_t base = 0;
    int32_t offset = 0;
    int32_t precision = 0;

    // The factor texts read as integers; Multiplier, Divisor and Base used unsigned, so a
    // negative one counts as its unsigned 32-bit pattern.
    static ScalingFactors Read(std::string_view multiplier, std::string_view divisor, std::string_view base,
                               std::string_view offset, std::string_view precision);
};

struct ScalingFormulas {
    // An integer as the C run-time's text-to-integer conversion reads it: leading blanks, an
    // optional sign, the digits up to the first other character; no digits is 0, and a value
    // beyond 32 bits the nearest limit.
    static int32_t ReadInteger(std::string_view text);
    // A real number read the same way, always with the decimal point: the longest leading
    // part that is a number; none is 0.
    static double ReadReal(std::string_view text);
    // "%f", in the C locale whatever the user's.
    static std::string Format(double value);

    // False when the divisor is 0.
    static bool EngineeringValue(const ScalingFactors& factors, double actual, double& engineering);
    // False when the multiplier or the base is 0.
    static bool ActualValue(const ScalingFactors& factors, double engineering, double& actual);
};

// The calculator's texts: the five factors and the two sample values. A change of a sample
// value recomputes the other one; a change of a factor recomputes the sample value that
// m_nRecompute names (0 the actual value, 1 the engineering value). Nothing is written when
// the formula cannot be applied.
class ScalingCalculation {
public:
    virtual ~ScalingCalculation() = default;

    void ActualValueChanged();
    void EngineeringValueChanged();
    void FactorChanged();

    std::string m_strMultiplier;
    std::string m_strDivisor;
    std::string m_strBase;
    std::string m_strOffset;
    std::string m_strPrecision;
    std::string m_strActualValue;
    std::string m_strEngValue;
    int m_nRecompute = 0;

private:
    ScalingFactors Factors() const;
};
