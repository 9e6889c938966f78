#pragma once
// What the enumeration editor of a translation offers and looks up in the translated
// parameter's own enumeration: the values of that enumeration valid for the parameter's data
// type (bit numbers for the bit string types), and the string the parameter gives a value.

#include "sections/params/ParamPairList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether value is a value a parameter of dataType (its Data Type field) can enumerate: a value
// of an integer type, or a bit number of a bit string type (a USINT up to 7, 15, 31 or 63).
bool IsEnumerableValue(const std::string& dataType, std::string_view value);
// The values of the parameter's enumeration that are enumerable, in its order.
std::vector<std::string> OfferedEnumValues(const std::string& dataType, const ParamPairList& enumeration);
// The string of the first item of the parameter's enumeration whose value is the same number
// as value ("0x0A" finds the item "10"); nothing when value is not enumerable or no item has it.
std::optional<std::string> ParamStringOfValue(const std::string& dataType, const ParamPairList& enumeration,
                                              const std::string& value);
