/*
 * Compares enumeration values as numbers under the parameter's data type, not as text. The offered
 * list and the string lookup put each item through the same test, so an item that is not offered
 * is not found either.
 */
#include "sections/intl/IntlEnumEditing.h"

#include "model/FieldValueChecker.h"
#include "model/NumberParsing.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumValueOrder.h"
#include "sections/params/ParamListRules.h"

bool IsEnumerableValue(const std::string& dataType, std::string_view value)
{
    const int code = ReadDataTypeCode(dataType);
    std::string message;
    // The checker answers -1 when it has no complaint.
    if (IsIntegerType(code))
        return FieldValueChecker::CheckFieldValue(value, CipTypeCode(code), message) == -1;
    // A bit string's values are bit numbers.
    if (!IsBitStringType(code) || FieldValueChecker::CheckFieldValue(value, CipType::kUSINT, message) != -1)
        return false;
    bool ok = true;
    // The parse sets ok before && reads it, so the operands must keep this order. With a highest
    // bit of 15, "15" passes while "16", though a valid USINT, does not.
    return static_cast<int>(NumberParsing::ParseUInt32(value, ok)) <= static_cast<int>(HighestFixedBit(code)) && ok;
}

std::vector<std::string> OfferedEnumValues(const std::string& dataType, const ParamPairList& enumeration)
{
    std::vector<std::string> values;
    for (int k = 1; k <= PairCount(enumeration); ++k)
        if (IsEnumerableValue(dataType, PairFirst(enumeration, k)))
            values.push_back(PairFirst(enumeration, k).Str());
    return values;
}

std::optional<std::string> ParamStringOfValue(const std::string& dataType, const ParamPairList& enumeration,
                                              const std::string& value)
{
    if (!IsEnumerableValue(dataType, value))
        return std::nullopt;
    bool ok = true;
    const int64_t number = EnumValueToNumber(dataType, value, ok);
    for (int k = 1; k <= PairCount(enumeration); ++k) {
        const FieldString& item = PairFirst(enumeration, k);
        bool itemOk = true;
        // Items that fail the test are skipped before their number counts. Of two items with one
        // number the first wins.
        if (IsEnumerableValue(dataType, item) && EnumValueToNumber(dataType, item, itemOk) == number && itemOk)
            return PairSecond(enumeration, k).Str();
    }
    return std::nullopt;
}
