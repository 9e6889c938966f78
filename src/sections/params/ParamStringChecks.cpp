// The value checks of the text-valued parameters: STRING, STRING2, STRINGN, SHORT_STRING,
// EPATH, ENGUNIT and STRINGI. For the string types and EPATH the Minimum and Maximum Value
// bound the length of the Default Value; STRINGI's bounds are put in order but never compared
// with its Default; ENGUNIT has none.
//
// The Default of a string type or EPATH is stored without its enclosing quotes, so its length
// is the number of characters stored, escape sequences counted character by character.

#include "sections/params/ParamEntry.h"

#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamCheck.h"

#include <cstdint>
#include <string>

namespace {

using CipType::kENGUNIT, CipType::kSTRINGI, CipType::kUDINT, CipType::kUINT, CipType::kUSINT;

struct StringType {
    int code;
    int boundType;        // the field check of the Minimum and Maximum Value
    int defaultType;      // the field check of the Default Value
    bool boundsRequired;  // in a ParamN
    const char* emptyMaximum;
    bool lengthChecked;
    int sizeAdderType;  // the field check of the Minimum and Maximum of a ProxyParamSizeAdderN
};

constexpr StringType Of(int code, int boundType, bool boundsRequired, const char* emptyMaximum, bool lengthChecked,
                        int sizeAdderType)
{
    return {code, boundType, CipTypeCode(code), boundsRequired, emptyMaximum, lengthChecked, sizeAdderType};
}

// An empty Minimum Value always stands for 0. In a ParamN only EPATH may leave its bounds empty.
constexpr StringType kStringTypes[] = {
    Of(DT_STRING, kUINT, true, "4294967295", true, kUDINT),
    Of(DT_STRING2, kUINT, true, "4294967295", true, kUDINT),
    Of(DT_STRINGN, kUINT, true, "4294967295", true, kUDINT),
    Of(DT_SHORT_STRING, kUSINT, true, "4294967295", true, kUDINT),
    Of(DT_EPATH, kUINT, false, "65535", true, kUDINT),
    Of(DT_STRINGI, kUINT, true, "65535", false, kSTRINGI),
};

const StringType* StringTypeOf(int code)
{
    for (const StringType& type : kStringTypes)
        if (type.code == code)
            return &type;
    return nullptr;
}

uint32_t ReadBound(const std::string& trimmed, const char* whenEmpty)
{
    bool ok = true;
    return NumberParsing::ParseUInt32(trimmed.empty() ? std::string(whenEmpty) : trimmed, ok);
}

}  // namespace

void ParamEntry::CheckStringValues(ParamCheck& check, int code)
{
    FieldString& defaultValue = m_fields[PF_DefaultValue];
    const StringType* type = StringTypeOf(code);
    if (!type) {
        // ENGUNIT: only its Default Value, required in a ParamN and a ProxyParamN.
        if (check.strict) {
            defaultValue.Trim();
            if (check.Requires(PF_DefaultValue) && defaultValue.empty())
                check.Error(" - Default Value: This required field is empty.");
            if (!check.IsModule(PF_DefaultValue))
                check.CheckField(defaultValue, kENGUNIT, " - Default Value: ");
        } else if (!defaultValue.empty()) {
            check.CheckField(defaultValue, kENGUNIT, " - Default Value: ");
        }
        if (check.proxy)
            CheckSizeAdder(check, kENGUNIT, kENGUNIT, kENGUNIT);
        return;
    }

    const std::string minimumCopy = Trim(m_fields[PF_MinimumValue]);
    const std::string maximumCopy = Trim(m_fields[PF_MaximumValue]);
    auto checkBound = [&](const std::string& copy, int field, const char* emptySuffix, const char* suffix) {
        if (check.Requires(field) && type->boundsRequired && copy.empty()) {
            check.Error(emptySuffix);
            return 0;
        }
        return check.CheckField(m_fields[static_cast<size_t>(field)], type->boundType, suffix);
    };
    check.minimumVerdict = checkBound(minimumCopy, PF_MinimumValue, " - Minimum Value: This required field is empty.",
                                      " - Minimum Value: ");
    check.maximumVerdict = checkBound(maximumCopy, PF_MaximumValue, " - Maximum Value: This required field is empty.",
                                      " - Maximum Value: ");
    const bool boundsValid = check.minimumVerdict == kValid && check.maximumVerdict == kValid;

    uint32_t minimum = 0;
    uint32_t maximum = 0;
    if (boundsValid) {
        minimum = ReadBound(minimumCopy, "0");
        maximum = ReadBound(maximumCopy, type->emptyMaximum);
        if (minimum > maximum)
            check.Error(" - Minimum Value > Maximum Value.");
    }

    if (NotationOf(code) == TypeNotation::StringI && check.strict) {
        defaultValue.Trim();
        if (check.Requires(PF_DefaultValue) && defaultValue.empty())
            check.Error(" - Default Value: This required field is empty.");
    }
    int defaultVerdict = check.CheckField(defaultValue, type->defaultType, " - Default Value: ");
    // After an order error every length is out of range.
    if (type->lengthChecked && boundsValid && defaultVerdict == kValid && !check.IsModule(PF_DefaultValue) &&
        (defaultValue.size() < minimum || defaultValue.size() > maximum))
        check.Error(" - Default Value is out of range.");
    if (check.proxy)
        CheckSizeAdder(check, type->sizeAdderType, type->sizeAdderType, type->defaultType);
}
