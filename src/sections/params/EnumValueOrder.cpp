/*
 * Orders enumeration value texts by the numbers they stand for in the parameter's data type.
 * EnumValueToNumber turns a text into 64 bits according to the type's integer reading, and Compare
 * takes those bits as signed or unsigned. Neither comparing function looks at ok, so an unreadable
 * text ranks as 0.
 */
#include "sections/params/EnumValueOrder.h"

#include "model/NumberParsing.h"
#include "sections/params/DataTypeCode.h"

#include <algorithm>
#include <numeric>

namespace {

bool ComparesUnsigned(const std::string& dataType)
{
    // Unsigned 32-bit numbers need no unsigned comparison: they fit in int64_t without turning
    // negative.
    return DataTypeOf(ReadDataTypeCode(dataType)).reading == IntegerReading::Unsigned64;
}

int Compare(bool isUnsigned, int64_t a, int64_t b)
{
    if (isUnsigned) {
        const auto ua = static_cast<uint64_t>(a);
        const auto ub = static_cast<uint64_t>(b);
        return ua < ub ? -1 : ua > ub ? 1 : 0;
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

int64_t EnumValueToNumber(const std::string& dataType, std::string_view value, bool& ok)
{
    ok = true;
    int64_t number = 0;
    const DataTypeRow& type = DataTypeOf(ReadDataTypeCode(dataType));
    switch (type.reading) {
    case IntegerReading::Unsigned32:
    case IntegerReading::BitString:
        number = NumberParsing::ParseUInt32(value, ok);
        break;
    case IntegerReading::SmallSigned: {
        const int32_t pattern = NumberParsing::ParseInt32(value, ok);
        // Only the low 8 or 16 bits count, taken as signed: 255 is -1 for a one-byte type but
        // stays 255 for the two-byte one.
        number = type.fixedSize == 1 ? static_cast<int8_t>(static_cast<uint8_t>(pattern))
                                     : static_cast<int16_t>(static_cast<uint16_t>(pattern));
        break;
    }
    case IntegerReading::Signed32:
        number = NumberParsing::ParseInt32(value, ok);
        break;
    case IntegerReading::Signed64:
    case IntegerReading::Unsigned64:
        number = static_cast<int64_t>(NumberParsing::ParseUInt64(value, ok));
        break;
    default:
        // Each value of such a type becomes 0, so the stable sort leaves the rows where they were.
        ok = false;
        break;
    }
    return ok ? number : 0;
}

int CompareEnumValues(const std::string& dataType, const std::string& a, const std::string& b)
{
    bool ok = true;
    const int64_t na = EnumValueToNumber(dataType, a, ok);
    const int64_t nb = EnumValueToNumber(dataType, b, ok);
    return Compare(ComparesUnsigned(dataType), na, nb);
}

std::vector<size_t> EnumValueOrder(const std::string& dataType, const std::vector<std::string>& values)
{
    std::vector<int64_t> numbers;
    numbers.reserve(values.size());
    for (const std::string& value : values) {
        bool ok = true;
        numbers.push_back(EnumValueToNumber(dataType, value, ok));
    }
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const bool isUnsigned = ComparesUnsigned(dataType);
    // Positions are sorted, not texts: for a DINT, "5", "x" and "-1" read as 5, 0 and -1, which
    // gives the order 2, 1, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Compare(isUnsigned, numbers[a], numbers[b]) < 0; });
    return order;
}
