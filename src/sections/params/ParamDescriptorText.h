#pragma once
// The Descriptor of a parameter as its form shows and edits it: sixteen bit boxes, and for a
// ProxyParamN the text "0b" + 16 digits with 'M' in place of each module-defined bit.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The captions of the sixteen descriptor bits, bit 0 first.
inline constexpr std::array<const char*, 16> kDescriptorBitNames = {
    "Supports Settable Path",
    "Supports Enumerated Strings (via Get_Enum_String service)",
    "Supports Scaling",
    "Supports Scaling Links",
    "Read Only Parameter",
    "Monitor Parameter",
    "Supports Extended Precision Scaling",
    "Supports non-consecutive enumerated strings (obsolete)",
    "Allows both enumeration and min/max range values",
    "Non-displayed parameter",
    "Indirect Parameter Reference",
    "Not Addressable",
    "Save Supported",
    "Apply Supported",
    "Write Only Parameter",
    "Reserved (Bit 15)",
};

// The low 16 bits of the Descriptor field read as a number (decimal, "0x" or "0b"); 0 when it
// does not read.
uint32_t DescriptorValue(std::string_view field);
// "0b" + 16 digits of value, most significant first, with 'M' at each bit of mask.
std::string DescriptorBitsText(uint32_t value, uint32_t mask);
// "0x%04X" of value: the Descriptor field as the form stores it.
std::string DescriptorField(uint32_t value);
// The descriptor value after the module-defined bits changed from oldMask to newMask (bits 0
// to 15): a bit that is module-defined is 1, a bit that no longer is 0, every other bit stays.
uint32_t DescriptorAfterMarks(uint32_t value, uint32_t oldMask, uint32_t newMask);
