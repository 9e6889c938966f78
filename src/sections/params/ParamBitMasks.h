#pragma once
// The bits of a word outside a span of bit numbers: the bit-string checks AND a value with
// the result to find bits set outside the usable span of a parameter.

#include <cstdint>

// Every bit of a 32-bit word except bits first to last; 0 when first > last. Bit numbers
// outside 0 to 31 name no bit of the word.
uint32_t MakeBitMask(int first, int last);
// The same for a 64-bit word; 0 when first > last or when no bit of the span lies in 0 to 63.
uint64_t MakeBitMask64(int first, int last);
