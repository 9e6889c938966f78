#pragma once
// The data types of parameters and fields, told once: every question about a type (its family,
// size, range, the lists it allows, how its value is written, its written codes) is a column
// of one row, so that a place that needs an answer asks the row instead of listing types.
//
// A parameter's Data Type field stores the code: 0 not specified, 1 to 30 the elementary type
// code less 0xC0 (1 BOOL is 0xC1, 30 STRINGI is 0xDE), 31 the keyword Module, which only a
// ProxyParamN may hold. The field checker takes the elementary type codes themselves.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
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

// Which group of value checks judges a parameter of the type.
enum class DataTypeFamily : uint8_t { None, Integer, Real, DateTime, String, BitString, Module };

// How a value of the type is written and read.
enum class TypeNotation : uint8_t {
    None,         // not specified, Module: no value of its own
    Integer,      // decimal or "0x" text
    Real,         // a floating point number, written in its normal notation
    Date,         // a day number or "yyyy-mm-dd"
    TimeOfDay,    // milliseconds or "hh:mm:ss.mmm"
    DateAndTime,  // a pair of the two above
    FTime,        // durations: a number or their own text each
    LTime,
    ITime,
    Time,
    String,       // a Default Value in double quotes
    String2,      // a Default Value in double quotes after an L
    StringN,      // in double quotes like String; the field checker cannot judge it
    EngUnit,
    StringI,      // the languages and texts of the international string lists
};

// How an integer value of the type reads as a number of the type's own arithmetic (for
// enumerations, ranges and the order of values).
enum class IntegerReading : uint8_t {
    None,         // not an integer read so
    Unsigned32,   // BOOL, USINT, UINT, UDINT
    SmallSigned,  // SINT, INT: the upper half of the unsigned span, written as "0x", is negative
    Signed32,     // DINT
    Signed64,     // LINT
    Unsigned64,   // ULINT
    BitString,    // BYTE to LWORD: a bit pattern
};

struct DataTypeRow {
    const char* name;                // as the data type list shows it
    int fixedSize = 0;               // Data Size in bytes; 0 for a type without a fixed size
    const char* newCode = "";        // written under the new numbering
    const char* obsoleteCode = "";   // written under the obsolete numbering
    DataTypeFamily family = DataTypeFamily::None;
    TypeNotation notation = TypeNotation::None;
    IntegerReading reading = IntegerReading::None;
    int64_t minimum = 0;             // the range of an integer or bit string type; 0 and 0 otherwise
    uint64_t maximum = 0;
    uint8_t lengthBits = 0;          // the length before a character string's characters; 0 for others
    bool allowsEnumeration = false;  // an EnumN of numbers (beside what a parameter kind adds)
    bool allowsRanges = false;       // a ranges list that is judged
    bool allowsFixedBits = false;    // a FixedN
    bool newCodeOnly = false;        // only the new numbering can express it
    bool sizeMayBeModule = false;    // Data Size "Module" stays
    bool sizeStaysEmpty = false;     // a Data Size is removed
    bool allowsBounds = true;        // Minimum and Maximum values
    bool indirectReference = false;  // may hold an indirect parameter reference
    bool sizeAdder = false;          // a ProxyParamN of the type may have a ProxyParamSizeAdderN
};

namespace DataTypeColumns {
using F = DataTypeFamily;
using N = TypeNotation;
using R = IntegerReading;
inline constexpr int64_t kI8 = std::numeric_limits<int8_t>::min();
inline constexpr int64_t kI16 = std::numeric_limits<int16_t>::min();
inline constexpr int64_t kI32 = std::numeric_limits<int32_t>::min();
inline constexpr int64_t kI64 = std::numeric_limits<int64_t>::min();
inline constexpr uint64_t kU64 = std::numeric_limits<uint64_t>::max();
}  // namespace DataTypeColumns

// Indexed by the code. STIME, EPATH, ENGUNIT and STRINGI have no obsolete number: they are
// written with their new code under either numbering. The name of TIME keeps its trailing
// blank, so that selecting a list item by the start of its name never takes TIME_OF_DAY.
// STIME is checked as a DINT but allows no list; BOOL allows an enumeration but no ranges. A
// column a row leaves out keeps the default of DataTypeRow.
inline constexpr std::array<DataTypeRow, 32> kDataTypes = [] {
    using namespace DataTypeColumns;
    return std::array<DataTypeRow, 32>{{
        {.name = "<Not Specified>", .sizeMayBeModule = true},
        {.name = "BOOL", .fixedSize = 1, .newCode = "0xC1", .obsoleteCode = "4", .family = F::Integer,
         .notation = N::Integer, .reading = R::Unsigned32, .maximum = 1, .allowsEnumeration = true},
        {.name = "SINT", .fixedSize = 1, .newCode = "0xC2", .obsoleteCode = "5", .family = F::Integer,
         .notation = N::Integer, .reading = R::SmallSigned, .minimum = kI8, .maximum = 127, .allowsEnumeration = true,
         .allowsRanges = true},
        {.name = "INT", .fixedSize = 2, .newCode = "0xC3", .obsoleteCode = "3", .family = F::Integer,
         .notation = N::Integer, .reading = R::SmallSigned, .minimum = kI16, .maximum = 32767,
         .allowsEnumeration = true, .allowsRanges = true},
        {.name = "DINT", .fixedSize = 4, .newCode = "0xC4", .obsoleteCode = "6", .family = F::Integer,
         .notation = N::Integer, .reading = R::Signed32, .minimum = kI32, .maximum = INT32_MAX,
         .allowsEnumeration = true, .allowsRanges = true},
        {.name = "LINT", .fixedSize = 8, .newCode = "0xC5", .obsoleteCode = "7", .family = F::Integer,
         .notation = N::Integer, .reading = R::Signed64, .minimum = kI64, .maximum = INT64_MAX,
         .allowsEnumeration = true, .allowsRanges = true},
        {.name = "USINT", .fixedSize = 1, .newCode = "0xC6", .obsoleteCode = "8", .family = F::Integer,
         .notation = N::Integer, .reading = R::Unsigned32, .maximum = 255, .allowsEnumeration = true,
         .allowsRanges = true, .indirectReference = true},
        {.name = "UINT", .fixedSize = 2, .newCode = "0xC7", .obsoleteCode = "2", .family = F::Integer,
         .notation = N::Integer, .reading = R::Unsigned32, .maximum = 65535, .allowsEnumeration = true,
         .allowsRanges = true, .indirectReference = true, .sizeAdder = true},
        {.name = "UDINT", .fixedSize = 4, .newCode = "0xC8", .obsoleteCode = "9", .family = F::Integer,
         .notation = N::Integer, .reading = R::Unsigned32, .maximum = UINT32_MAX, .allowsEnumeration = true,
         .allowsRanges = true, .indirectReference = true},
        {.name = "ULINT", .fixedSize = 8, .newCode = "0xC9", .obsoleteCode = "10", .family = F::Integer,
         .notation = N::Integer, .reading = R::Unsigned64, .maximum = kU64, .allowsEnumeration = true,
         .allowsRanges = true},
        {.name = "REAL", .fixedSize = 4, .newCode = "0xCA", .obsoleteCode = "11", .family = F::Real,
         .notation = N::Real, .allowsRanges = true},
        {.name = "LREAL", .fixedSize = 8, .newCode = "0xCB", .obsoleteCode = "12", .family = F::Real,
         .notation = N::Real, .allowsRanges = true},
        {.name = "STIME", .fixedSize = 8, .newCode = "0xCC", .obsoleteCode = "0xCC", .family = F::Integer,
         .notation = N::Integer, .minimum = kI32, .maximum = INT32_MAX, .newCodeOnly = true},
        {.name = "DATE", .fixedSize = 2, .newCode = "0xCD", .obsoleteCode = "17", .family = F::DateTime,
         .notation = N::Date},
        {.name = "TIME_OF_DAY", .fixedSize = 4, .newCode = "0xCE", .obsoleteCode = "18", .family = F::DateTime,
         .notation = N::TimeOfDay},
        {.name = "DATE_AND_TIME", .fixedSize = 6, .newCode = "0xCF", .obsoleteCode = "19", .family = F::DateTime,
         .notation = N::DateAndTime},
        {.name = "STRING", .fixedSize = 1, .newCode = "0xD0", .obsoleteCode = "20", .family = F::String,
         .notation = N::String, .lengthBits = 16},
        {.name = "BYTE", .fixedSize = 1, .newCode = "0xD1", .obsoleteCode = "24", .family = F::BitString,
         .notation = N::Integer, .reading = R::BitString, .maximum = 255, .allowsEnumeration = true,
         .allowsRanges = true, .allowsFixedBits = true},
        {.name = "WORD", .fixedSize = 2, .newCode = "0xD2", .obsoleteCode = "1", .family = F::BitString,
         .notation = N::Integer, .reading = R::BitString, .maximum = 65535, .allowsEnumeration = true,
         .allowsRanges = true, .allowsFixedBits = true},
        {.name = "DWORD", .fixedSize = 4, .newCode = "0xD3", .obsoleteCode = "25", .family = F::BitString,
         .notation = N::Integer, .reading = R::BitString, .maximum = UINT32_MAX, .allowsEnumeration = true,
         .allowsRanges = true, .allowsFixedBits = true},
        {.name = "LWORD", .fixedSize = 8, .newCode = "0xD4", .obsoleteCode = "26", .family = F::BitString,
         .notation = N::Integer, .reading = R::BitString, .maximum = kU64, .allowsEnumeration = true,
         .allowsRanges = true, .allowsFixedBits = true},
        {.name = "STRING2", .fixedSize = 2, .newCode = "0xD5", .obsoleteCode = "21", .family = F::String,
         .notation = N::String2, .lengthBits = 16},
        {.name = "FTIME", .fixedSize = 4, .newCode = "0xD6", .obsoleteCode = "15", .family = F::DateTime,
         .notation = N::FTime},
        {.name = "LTIME", .fixedSize = 8, .newCode = "0xD7", .obsoleteCode = "16", .family = F::DateTime,
         .notation = N::LTime},
        {.name = "ITIME", .fixedSize = 2, .newCode = "0xD8", .obsoleteCode = "13", .family = F::DateTime,
         .notation = N::ITime},
        {.name = "STRINGN", .newCode = "0xD9", .obsoleteCode = "22", .family = F::String, .notation = N::StringN,
         .lengthBits = 32, .sizeMayBeModule = true},
        {.name = "SHORT_STRING", .fixedSize = 1, .newCode = "0xDA", .obsoleteCode = "23", .family = F::String,
         .notation = N::String, .lengthBits = 8},
        {.name = "TIME ", .fixedSize = 4, .newCode = "0xDB", .obsoleteCode = "14", .family = F::DateTime,
         .notation = N::Time},
        {.name = "EPATH", .newCode = "0xDC", .obsoleteCode = "0xDC", .family = F::String, .notation = N::String,
         .newCodeOnly = true, .sizeStaysEmpty = true},
        {.name = "ENGUNIT", .fixedSize = 2, .newCode = "0xDD", .obsoleteCode = "0xDD", .family = F::String,
         .notation = N::EngUnit, .newCodeOnly = true, .allowsBounds = false},
        {.name = "STRINGI", .newCode = "0xDE", .obsoleteCode = "0xDE", .family = F::String, .notation = N::StringI,
         .newCodeOnly = true, .sizeStaysEmpty = true},
        {.name = "Module", .newCode = "Module", .obsoleteCode = "Module", .family = F::Module, .sizeMayBeModule = true,
         .sizeAdder = true},
    }};
}();

// The row of a code; null outside 0 to 31.
inline constexpr const DataTypeRow* FindDataType(int code)
{
    return code >= 0 && code < static_cast<int>(kDataTypes.size()) ? &kDataTypes[static_cast<size_t>(code)] : nullptr;
}

// What the questions answer for a number that names no type: no family, no list, no size,
// but bounds like any type but ENGUNIT.
inline constexpr DataTypeRow kUnknownDataType = {.name = ""};

// The row of a code; kUnknownDataType for any number outside 0 to 31.
inline constexpr const DataTypeRow& DataTypeOf(int code)
{
    const DataTypeRow* row = FindDataType(code);
    return row ? *row : kUnknownDataType;
}

// The elementary type code (0xC1 to 0xDE) that the field checker takes for a value of the
// type; 0 for "not specified", Module and any other number.
inline constexpr int CipTypeCode(int code)
{
    return code >= DT_BOOL && code <= DT_STRINGI ? 0xC0 + code : 0;
}

// The data type of an elementary type code 0xC1 to 0xDE; DT_NotSpecified for any other number.
inline constexpr int DataTypeOfCip(int cip)
{
    return cip > 0xC0 && cip <= 0xC0 + DT_STRINGI ? cip - 0xC0 : DT_NotSpecified;
}

// The row of an elementary type code; kUnknownDataType for any other number.
inline constexpr const DataTypeRow& DataTypeOfCipCode(int cip)
{
    return cip > 0xC0 && cip <= 0xC0 + DT_STRINGI ? kDataTypes[static_cast<size_t>(cip - 0xC0)] : kUnknownDataType;
}

inline constexpr DataTypeFamily FamilyOfDataType(int code)
{
    return DataTypeOf(code).family;
}

inline constexpr TypeNotation NotationOf(int code)
{
    return DataTypeOf(code).notation;
}

inline constexpr bool IsNotSpecifiedType(int code)
{
    return code == DT_NotSpecified;
}

inline constexpr bool IsModuleType(int code)
{
    return code == DT_Module;
}

// Whether the text of a Data Type field stores the type: its code in decimal, as the reader
// and the form write it.
inline constexpr bool IsStoredDataType(std::string_view stored, int code)
{
    if (!FindDataType(code))
        return false;
    const char ones = static_cast<char>('0' + code % 10);
    if (code < 10)
        return stored.size() == 1 && stored[0] == ones;
    return stored.size() == 2 && stored[0] == static_cast<char>('0' + code / 10) && stored[1] == ones;
}

// The date and time types, whose values are written in the notation of their type.
inline constexpr bool IsDateOrTimeType(int code)
{
    return FamilyOfDataType(code) == DataTypeFamily::DateTime;
}

inline constexpr bool IsRealType(int code)
{
    return FamilyOfDataType(code) == DataTypeFamily::Real;
}

inline constexpr bool IsBitStringType(int code)
{
    return FamilyOfDataType(code) == DataTypeFamily::BitString;
}

// The integer types an EnumN or a ranges list may hold numbers of (BOOL to ULINT; STIME is
// checked as an integer but is none of these).
inline constexpr bool IsIntegerType(int code)
{
    const DataTypeRow& row = DataTypeOf(code);
    return row.family == DataTypeFamily::Integer && row.allowsEnumeration;
}

// The types whose Default Value is written in double quotes (after an L for STRING2).
inline constexpr bool IsQuotedDefaultType(int code)
{
    const TypeNotation notation = NotationOf(code);
    return notation == TypeNotation::String || notation == TypeNotation::String2 ||
           notation == TypeNotation::StringN;
}

// The types that only the new type codes can express.
inline constexpr bool IsNewCodeOnlyType(int code)
{
    return DataTypeOf(code).newCodeOnly;
}

// The highest bit a FixedN of the type may name; 63 for a type that is no bit string.
inline constexpr uint32_t HighestFixedBit(int code)
{
    const DataTypeRow& row = DataTypeOf(code);
    return row.allowsFixedBits ? static_cast<uint32_t>(row.fixedSize * 8 - 1) : 63;
}

// Whether a number is an elementary type code (0xC1 to 0xDE), as a new Data Type is written.
inline constexpr bool IsNewTypeCode(uint32_t value)
{
    return value > 0xC0 && value <= 0xC0 + DT_STRINGI;
}

// The elementary type codes by name, for the fields whose type is fixed.
namespace CipType {
inline constexpr int kBOOL = CipTypeCode(DT_BOOL);
inline constexpr int kSINT = CipTypeCode(DT_SINT);
inline constexpr int kINT = CipTypeCode(DT_INT);
inline constexpr int kDINT = CipTypeCode(DT_DINT);
inline constexpr int kLINT = CipTypeCode(DT_LINT);
inline constexpr int kUSINT = CipTypeCode(DT_USINT);
inline constexpr int kUINT = CipTypeCode(DT_UINT);
inline constexpr int kUDINT = CipTypeCode(DT_UDINT);
inline constexpr int kULINT = CipTypeCode(DT_ULINT);
inline constexpr int kREAL = CipTypeCode(DT_REAL);
inline constexpr int kLREAL = CipTypeCode(DT_LREAL);
inline constexpr int kSTIME = CipTypeCode(DT_STIME);
inline constexpr int kSTRING = CipTypeCode(DT_STRING);
inline constexpr int kBYTE = CipTypeCode(DT_BYTE);
inline constexpr int kWORD = CipTypeCode(DT_WORD);
inline constexpr int kDWORD = CipTypeCode(DT_DWORD);
inline constexpr int kLWORD = CipTypeCode(DT_LWORD);
inline constexpr int kSTRING2 = CipTypeCode(DT_STRING2);
inline constexpr int kSTRINGN = CipTypeCode(DT_STRINGN);
inline constexpr int kSHORT_STRING = CipTypeCode(DT_SHORT_STRING);
inline constexpr int kEPATH = CipTypeCode(DT_EPATH);
inline constexpr int kENGUNIT = CipTypeCode(DT_ENGUNIT);
inline constexpr int kSTRINGI = CipTypeCode(DT_STRINGI);
}  // namespace CipType
