#pragma once
// The one judge of a single field text against its data type.

#include <cstdint>
#include <string>
#include <string_view>

// The type argument of the checker: CIP elementary type codes 0xC1 to 0xDE, and the
// program's own text formats 0xF0 to 0xF5 and 0xFF.
using CheckTypeCode = int;

struct FieldValueChecker {
    // The answer of a check that finds the text valid.
    static constexpr int kValid = -1;

    // -1 when the text is valid (message empty), else the severity (0 error, 1 warning) of
    // the one message written into message.
    // When number is given, the number an integer type's check read is written into it: the
    // unsigned value, or the signed value widened with its sign (0 for an empty text and for
    // the other types).
    static int CheckFieldValue(std::string_view text, CheckTypeCode type, std::string& message,
                               uint64_t* number = nullptr);
    // 1 to 16 pairs of hexadecimal digits separated by one blank each ("0A 1B 2C"), as the
    // generic module ids are written. ok is false and message set when the text is not.
    static void CheckHexPairs(std::string_view text, bool& ok, std::string& message);
    // Whether type takes an empty text as it stands: every string and integer type does (an
    // empty number is 0). CheckFieldValue finds such a text valid; most fields are left empty,
    // and their checks ask this first.
    static bool TakesEmptyText(CheckTypeCode type);
};
