/*
 * Reads the calculator's texts as numbers, applies the scaling formula in one direction or the
 * other, and writes the result back as text. ScalingCalculation holds only texts and reads all
 * five factors again for each computation, so no parsed value can go stale. A formula that would
 * divide by a zero factor returns false, and the text it would have replaced stays.
 */
#include "editors/ScalingFormulas.h"

#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The text behind leading white space and an optional sign.
std::string_view SkipBlanksAndSign(std::string_view text, bool& negative)
{
    size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    negative = false;
    // At most one sign is taken; a second one stays in the text for the caller to deal with.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return text.substr(i);
}

}  // namespace

ScalingFactors ScalingFactors::Read(std::string_view multiplier, std::string_view divisor, std::string_view base,
                                    std::string_view offset, std::string_view precision)
{
    ScalingFactors factors;
    // The cast from signed keeps the bit pattern, so "-1" becomes 4294967295.
    factors.multiplier = static_cast<uint32_t>(ScalingFormulas::ReadInteger(multiplier));
    factors.divisor = static_cast<uint32_t>(ScalingFormulas::ReadInteger(divisor));
    factors.base = static_cast<uint32_t>(ScalingFormulas::ReadInteger(base));
    factors.offset = ScalingFormulas::ReadInteger(offset);
    factors.precision = ScalingFormulas::ReadInteger(precision);
    return factors;
}

int32_t ScalingFormulas::ReadInteger(std::string_view text)
{
    bool negative = false;
    std::string_view digits = SkipBlanksAndSign(text, negative);
    // One more than the largest int32_t, which is the magnitude of the smallest one, so a single
    // limit serves both signs.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    // Limiting after each digit keeps the 64-bit product from overflowing, however long the text
    // is. "9999999999" ends as 2147483647 and "-9999999999" as -2147483648.
    for (size_t i = 0; i < digits.size() && IsDigit(digits[i]); ++i)
        value = std::min(value * 10 + (digits[i] - '0'), kLimit);
    value = negative ? -value : std::min(value, kLimit - 1);
    return static_cast<int32_t>(value);
}

double ScalingFormulas::ReadReal(std::string_view text)
{
    bool negative = false;
    std::string_view number = SkipBlanksAndSign(text, negative);
    // from_chars takes a minus sign itself, so without this test "--5" would be read as 5.
    if (!number.empty() && (number[0] == '+' || number[0] == '-'))
        return 0.0;
    double value = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return 0.0;
    // from_chars leaves value unchanged on a range error, so the result has to be set here:
    // "1e400" becomes infinity and "1e-400" becomes 0.
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as 0, as the run-time reads them.
        std::string_view read(number.data(), static_cast<size_t>(end - number.data()));
        size_t exponent = read.find_first_of("eE");
        bool tiny = exponent != std::string_view::npos && exponent + 1 < read.size() && read[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::string ScalingFormulas::Format(double value)
{
    return fmt::sprintf("%f", value);
}

bool ScalingFormulas::EngineeringValue(const ScalingFactors& factors, double actual, double& engineering)
{
    if (factors.divisor == 0)
        return false;
    // With actual 100, offset 10, multiplier 2, base 3, divisor 4 and precision 1 this is 660 / 40
    // = 16.5. A negative precision scales up instead: -2 multiplies by 100.
    engineering = (actual + factors.offset) * static_cast<double>(factors.multiplier) *
                  static_cast<double>(factors.base) /
                  (std::pow(10.0, factors.precision) * static_cast<double>(factors.divisor));
    return true;
}

bool ScalingFormulas::ActualValue(const ScalingFactors& factors, double engineering, double& actual)
{
    if (factors.multiplier == 0 || factors.base == 0)
        return false;
    // The product of two 32-bit factors is formed in double precision, where it cannot wrap.
    const double product = static_cast<double>(factors.multiplier) * static_cast<double>(factors.base);
    // The offset is subtracted last, undoing the addition that comes first in the other direction:
    // 10 * 4 * 16.5 / 6 - 10 gives 100 again.
    actual = std::pow(10.0, factors.precision) * static_cast<double>(factors.divisor) * engineering / product -
             factors.offset;
    return true;
}

ScalingFactors ScalingCalculation::Factors() const
{
    return ScalingFactors::Read(m_strMultiplier, m_strDivisor, m_strBase, m_strOffset, m_strPrecision);
}

void ScalingCalculation::ActualValueChanged()
{
    double engineering = 0;
    // Only the other sample text is written, so what the user typed keeps its form. The result has
    // six decimals, and a later computation from it starts from that rounded text.
    if (ScalingFormulas::EngineeringValue(Factors(), ScalingFormulas::ReadReal(m_strActualValue), engineering))
        m_strEngValue = ScalingFormulas::Format(engineering);
}

void ScalingCalculation::EngineeringValueChanged()
{
    double actual = 0;
    if (ScalingFormulas::ActualValue(Factors(), ScalingFormulas::ReadReal(m_strEngValue), actual))
        m_strActualValue = ScalingFormulas::Format(actual);
}

void ScalingCalculation::FactorChanged()
{
    // The function called is named after the value taken as input, not the one recomputed: 1 keeps
    // the actual value and renews the engineering value. Any other number does the reverse.
    if (m_nRecompute == 1)
        ActualValueChanged();
    else
        EngineeringValueChanged();
}
