#pragma once
// The 24 fields of a ParamN, ProxyParamN or ProxiedParamN in the order of the file. Field 1 is
// reserved: it is not stored and always written as 0. A field's comment slot is its number
// less one; slots 24 to 26 belong to the three values of ProxyParamSizeAdderN, slot 27 to the
// parameter's keyword and slot 28 to the ProxyParamSizeAdderN keyword.

enum ParamEntryFields : int {
    PF_Reserved = 1,
    PF_LinkPathSize = 2,
    PF_LinkPath = 3,  // with its enclosing double quotes; "" (two quotes) is an empty path
    PF_Descriptor = 4,
    PF_DataType = 5,  // the DataTypeCode as a decimal text
    PF_DataSize = 6,
    PF_ParameterName = 7,  // Parameter Name, Units String and Help String without quotes
    PF_UnitsString = 8,
    PF_HelpString = 9,
    PF_MinimumValue = 10,
    PF_MaximumValue = 11,
    PF_DefaultValue = 12,  // the Default of a string type or EPATH without quotes
    PF_ScalingMultiplier = 13,
    PF_ScalingDivisor = 14,
    PF_ScalingBase = 15,
    PF_ScalingOffset = 16,
    PF_MultiplierLink = 17,
    PF_DivisorLink = 18,
    PF_BaseLink = 19,
    PF_OffsetLink = 20,
    PF_DecimalPrecision = 21,
    PF_IntlParameterName = 22,  // STRINGI texts
    PF_IntlEngineeringUnits = 23,
    PF_IntlHelpString = 24,
};

inline constexpr int kParamFieldCount = 24;
// Comment slots of the fields: one per field, then the three ProxyParamSizeAdderN values.
inline constexpr int kParamCommentSlots = 27;
inline constexpr int kSizeAdderFirstSlot = 24;
// The slots of the two keywords behind them.
inline constexpr int kParamKeywordSlot = 27;
inline constexpr int kSizeAdderKeywordSlot = 28;
inline constexpr int kParamAllCommentSlots = 29;
