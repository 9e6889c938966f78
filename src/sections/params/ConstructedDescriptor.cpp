/*
 * Turns the descriptor of a constructed parameter from text into five settable bits and back. The
 * number form keeps just those five bits, while the proxy form is edited in place, so that its
 * other eleven characters survive. A bit b stands at place 17 - b of the proxy text: bit 4 at
 * place 13, bit 14 at place 3.
 */
#include "sections/params/ConstructedDescriptor.h"

#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/params/ConstructedParamEntry.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr size_t kFormLength = 18;

bool HasProxyForm(const std::string& text)
{
    // The length is tested first, so begin() + 2 stays inside the text. The prefix may be in
    // either case, but the mark must be a capital M.
    return text.size() == kFormLength && StartsWithNoCase(text, "0b") &&
           std::all_of(text.begin() + 2, text.end(), [](char c) { return c == '0' || c == '1' || c == 'M'; });
}

}  // namespace

DescriptorBits ConstructedDescriptorBits(const std::string& text)
{
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(text, ok);
    DescriptorBits bits{};
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = ok && ((value >> kSettableDescriptorBits[i]) & 1u) != 0 ? 1 : 0;
    return bits;
}

std::string ConstructedDescriptorValue(const DescriptorBits& bits)
{
    uint32_t value = 0;
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            value |= 1u << kSettableDescriptorBits[i];
    // Bits 4 and 14 set give 0x4010.
    return fmt::format("0x{:04X}", value);
}

std::string ProxyDescriptorForm(const std::string& text)
{
    if (HasProxyForm(text))
        return text;
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(text, ok);
    return Section::FormatBinary(ok ? value & 0xFFFFu : 0, 16);
}

void WriteDescriptorPlaces(std::string& text, const DescriptorBits& bits, const DescriptorBits& marks)
{
    // The text must have all 18 characters before the places are written. A mark wins over the
    // bit, whatever its value.
    text = ProxyDescriptorForm(text);
    for (size_t i = 0; i < bits.size(); ++i)
        text[static_cast<size_t>(kSettableDescriptorPlaces[i])] = marks[i] ? 'M' : bits[i] ? '1' : '0';
}
