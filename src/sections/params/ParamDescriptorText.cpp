/*
 * Converts the Descriptor between its field text, its number and its display with M marks, keeping
 * the low 16 bits throughout.
 */
#include "sections/params/ParamDescriptorText.h"

#include "model/NumberParsing.h"
#include "model/Section.h"

#include <fmt/format.h>

uint32_t DescriptorValue(std::string_view field)
{
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(field, ok);
    return ok ? value & 0xFFFFu : 0;
}

std::string DescriptorBitsText(uint32_t value, uint32_t mask)
{
    return Section::MaskBinary(Section::FormatBinary(value & 0xFFFFu, 16), mask & 0xFFFFu);
}

std::string DescriptorField(uint32_t value)
{
    return fmt::format("0x{:04X}", value & 0xFFFFu);
}

uint32_t DescriptorAfterMarks(uint32_t value, uint32_t oldMask, uint32_t newMask)
{
    // With value 0x0005, old mask 0x0001 and new mask 0x0002, bits 0 and 1 changed: clearing them
    // leaves 0x0004, marking gives 0x0006.
    const uint32_t changed = (oldMask ^ newMask) & 0xFFFFu;
    const uint32_t marked = newMask & 0xFFFFu;
    return ((value & ~changed) | marked) & 0xFFFFu;
}
