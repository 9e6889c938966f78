#pragma once
// The order of the values of an enumeration: each value text is read as a number of the
// parameter's data type, given as its decimal data type code (the Data Type field), and the
// numbers are compared, unsigned for ULINT and signed for every other type. The enumeration
// dialogs of [Params] and of [Internationalization] sort their rows by it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The number of value for the type: BOOL, USINT, UINT, UDINT and the bit strings as unsigned
// 32-bit numbers, SINT and INT as the signed number of their low 8 or 16 bits, DINT as a
// signed 32-bit number, LINT and ULINT as 64 bits (the bits of a ULINT returned as they are).
// A text that is no number of its type, and a value of any other type, is 0 with ok false.
int64_t EnumValueToNumber(const std::string& dataType, std::string_view value, bool& ok);
// -1, 0 or 1 as a's number is below, equal to or above b's.
int CompareEnumValues(const std::string& dataType, const std::string& a, const std::string& b);
// The positions of values in ascending order of their numbers; equal numbers keep their order.
// Each value is read once.
std::vector<size_t> EnumValueOrder(const std::string& dataType, const std::vector<std::string>& values);
