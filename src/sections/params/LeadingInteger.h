#pragma once
// Reading a number the way the C run-time's text-to-integer conversion does, which some
// parameter fields have always been read with.

#include <cstdint>
#include <string_view>

// Leading white space and one sign are skipped, the decimal digits up to the first other
// character count, no digits give 0 ("12abc" is 12, "0x5" is 0). A number beyond 32 bits
// gives the nearest 32-bit limit.
int32_t ReadLeadingInteger(std::string_view text);
