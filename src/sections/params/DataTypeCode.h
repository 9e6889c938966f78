#pragma once
// The data type of a parameter as its Data Type field stores it: 0 not specified, 1 to 30 the
// CIP elementary type code less 0xC0 (1 BOOL is 0xC1, 30 STRINGI is 0xDE), 31 the keyword
// Module, which only a ProxyParamN may hold. One table gives, per code, the name the
// parameter form lists, the fixed Data Size, and the texts written under the new and under
// the obsolete type numbering.

#include "sections/params/LeadingInteger.h"

#include <array>
#include <cstdint>
#include <string_view>

enum DataTypeCode : int {
    DT_NotSpecified = 0,
    DT_BOOL = 1,
    DT_SINT = 2,
    DT_INT = 3,
    DT_DINT = 4,
    DT_LINT = 5,
    DT_USINT = 6,
    DT_UINT = 7,
    DT_UDINT = 8,
    DT_ULINT = 9,
    DT_REAL = 10,
    DT_LREAL = 11,
    DT_STIME = 12,
    DT_DATE = 13,
    DT_TIME_OF_DAY = 14,
    DT_DATE_AND_TIME = 15,
    DT_STRING = 16,
    DT_BYTE = 17,
    DT_WORD = 18,
    DT_DWORD = 19,
    DT_LWORD = 20,
    DT_STRING2 = 21,
    DT_FTIME = 22,
    DT_LTIME = 23,
    DT_ITIME = 24,
    DT_STRINGN = 25,
    DT_SHORT_STRING = 26,
    DT_TIME = 27,
    DT_EPATH = 28,
    DT_ENGUNIT = 29,
    DT_STRINGI = 30,
    DT_Module = 31,
};

struct DataTypeRow {
    const char* name;          // as the data type list shows it
    int fixedSize;             // Data Size in bytes; 0 for a type without a fixed size
    const char* newCode;       // written under the new numbering
    const char* obsoleteCode;  // written under the obsolete numbering
};

// Indexed by the code. STIME, EPATH, ENGUNIT and STRINGI have no obsolete number: they are
// written with their new code under either numbering. The name of TIME keeps its trailing
// blank, so that selecting a list item by the start of its name never takes TIME_OF_DAY.
inline constexpr std::array<DataTypeRow, 32> kDataTypes = {{
    {"<Not Specified>", 0, "", ""},
    {"BOOL", 1, "0xC1", "4"},
    {"SINT", 1, "0xC2", "5"},
    {"INT", 2, "0xC3", "3"},
    {"DINT", 4, "0xC4", "6"},
    {"LINT", 8, "0xC5", "7"},
    {"USINT", 1, "0xC6", "8"},
    {"UINT", 2, "0xC7", "2"},
    {"UDINT", 4, "0xC8", "9"},
    {"ULINT", 8, "0xC9", "10"},
    {"REAL", 4, "0xCA", "11"},
    {"LREAL", 8, "0xCB", "12"},
    {"STIME", 8, "0xCC", "0xCC"},
    {"DATE", 2, "0xCD", "17"},
    {"TIME_OF_DAY", 4, "0xCE", "18"},
    {"DATE_AND_TIME", 6, "0xCF", "19"},
    {"STRING", 1, "0xD0", "20"},
    {"BYTE", 1, "0xD1", "24"},
    {"WORD", 2, "0xD2", "1"},
    {"DWORD", 4, "0xD3", "25"},
    {"LWORD", 8, "0xD4", "26"},
    {"STRING2", 2, "0xD5", "21"},
    {"FTIME", 4, "0xD6", "15"},
    {"LTIME", 8, "0xD7", "16"},
    {"ITIME", 2, "0xD8", "13"},
    {"STRINGN", 0, "0xD9", "22"},
    {"SHORT_STRING", 1, "0xDA", "23"},
    {"TIME ", 4, "0xDB", "14"},
    {"EPATH", 0, "0xDC", "0xDC"},
    {"ENGUNIT", 2, "0xDD", "0xDD"},
    {"STRINGI", 0, "0xDE", "0xDE"},
    {"Module", 0, "Module", "Module"},
}};

// The row of a code; null outside 0 to 31.
inline constexpr const DataTypeRow* FindDataType(int code)
{
    return code >= 0 && code < static_cast<int>(kDataTypes.size()) ? &kDataTypes[static_cast<size_t>(code)] : nullptr;
}

// The CIP type code that the field checker takes for a value of the type (0xC1 to 0xDE);
// 0 for "not specified", Module and any other number.
inline constexpr int CipTypeCode(int code)
{
    return code >= DT_BOOL && code <= DT_STRINGI ? 0xC0 + code : 0;
}

// The date and time types, whose values are written in the notation of their type.
inline constexpr bool IsDateOrTimeType(int code)
{
    switch (code) {
    case DT_DATE:
    case DT_TIME_OF_DAY:
    case DT_DATE_AND_TIME:
    case DT_FTIME:
    case DT_LTIME:
    case DT_ITIME:
    case DT_TIME:
        return true;
    default:
        return false;
    }
}

// The types that only the new type codes can express.
inline constexpr bool IsNewCodeOnlyType(int code)
{
    return code == DT_STIME || code == DT_EPATH || code == DT_ENGUNIT || code == DT_STRINGI;
}

// The code a Data Type field holds, read as the run-time library's text-to-integer
// conversion reads it ("12abc" is 12, "abc" is 0); any number, not only 0 to 31.
inline int32_t ReadDataTypeCode(std::string_view text)
{
    return ReadLeadingInteger(text);
}
