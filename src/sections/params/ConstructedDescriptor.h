#pragma once
// The descriptor of a constructed parameter as its form edits it. Five bits are settable (see
// kSettableDescriptorBits). ConstructedParamN and ProxiedConstructedParamN write the descriptor
// as "0x%04X" of these five bits. A ProxyConstructedParamN keeps "0b" and 16 characters, bit 15
// first, each '0', '1' or 'M' (module-defined), and its form writes only the five places.

#include <array>
#include <string>

using DescriptorBits = std::array<int, 5>;

// The five bits of a descriptor read as a number (decimal, "0x" or "0b"); none when it does
// not read.
DescriptorBits ConstructedDescriptorBits(const std::string& text);
// "0x%04X" of the five bits; every other bit is dropped.
std::string ConstructedDescriptorValue(const DescriptorBits& bits);
// A ProxyConstructedParamN descriptor in the "0b" + 16 characters form: text itself when it
// has that form, else the binary digits of the number it reads as (0 when it does not read).
std::string ProxyDescriptorForm(const std::string& text);
// Writes each of the five places of a text in that form: 'M' for a marked bit, else the
// bit's digit.
void WriteDescriptorPlaces(std::string& text, const DescriptorBits& bits, const DescriptorBits& marks);
