/*
 * Works out what the [ParamClass] form shows and stores, as functions of their arguments that keep
 * no state. DescriptorBits and DescriptorText convert between the stored text and the ticked
 * boxes, both limited to 16 bits. The remaining functions decide which assembly references can be
 * chosen and word the warnings.
 */
#include "sections/objectclass/ParamClassFormRules.h"

#include "model/Entry.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

namespace {

// The four bits the format names; the others are reserved.
constexpr const char* kNamedBits[] = {
    "Supports Parameter Instances",
    "Supports Full Attributes",
    "Must do non-volatile storage save command",
    "Params are stored in Non-Volatile storage",
};
constexpr int kNamedBitCount = static_cast<int>(std::size(kNamedBits));
constexpr int kFirstNamedBoxId = 1354;
constexpr int kFirstReservedBoxId = 1560;

}  // namespace

namespace ParamClassFormRules {

std::string DescriptorBitCaption(int bit)
{
    if (bit >= 0 && bit < kNamedBitCount)
        return kNamedBits[bit];
    return fmt::sprintf("Reserved (Bit %d)", bit);
}

int DescriptorBoxId(int bit)
{
    // The reserved boxes have an id range of their own: bit 4 gives 1560 and bit 15 gives 1571.
    return bit < kNamedBitCount ? kFirstNamedBoxId + bit : kFirstReservedBoxId + bit - kNamedBitCount;
}

uint32_t DescriptorBits(std::string_view text)
{
    bool ok = true;
    uint32_t value = NumberParsing::ParseUInt32(text, ok);
    // The text "0x1000F" shows bits 0 to 3, as bit 16 has no box.
    return ok ? value & 0xFFFFu : 0;
}

std::string DescriptorText(uint32_t bits)
{
    return fmt::sprintf("0x%04X", bits & 0xFFFFu);
}

bool AllowsExtension(std::string_view cfgAssembly)
{
    // A blank text is turned away before parsing so that it cannot pass for the number 0.
    if (TrimView(cfgAssembly).empty())
        return false;
    bool ok = true;
    // The parse must stay left of &&, because it sets the ok that is read on the right.
    return NumberParsing::ParseUInt32(cfgAssembly, ok) == 0 && ok;
}

bool OffersAsExtension(const Entry& entry)
{
    std::string keyword = entry.GetKeyword();
    // The prefixes are matched at the start of the keyword, so "ProxyAssem1" needs a test of its
    // own and "ProxiedAssem1" matches none. Vendor specific entries are held back only for
    // "Array".
    return StartsWith(keyword, "Assem") || StartsWith(keyword, "ProxyAssem") ||
           (!entry.IsVendorSpecific() && StartsWith(keyword, "Array"));
}

bool OffersAsSafetyAssembly(const Entry& entry)
{
    // The whole stem is compared, not its start as in OffersAsExtension.
    return entry.m_strKeywordStem == "Assem";
}

std::string SafetyAssemblyKeyword(const std::string& number)
{
    return "Assem" + number;
}

std::string ExtensionNotFoundWarning(const std::string& keyword)
{
    return "WARNING: " + keyword +
           " could not be referenced. Configuration Assembly Extension A has been set to <None> and its comments "
           "have been deleted.";
}

std::string SafetyAssemblyNotFoundWarning(const std::string& number)
{
    return "WARNING: Assem" + number +
           " could not be referenced. The Safety Configuration Assembly Instance has been set to <None> and its "
           "comments have been deleted.";
}

}  // namespace ParamClassFormRules
