#pragma once
// The rules of the [ParamClass] form that need no widget: the sixteen Descriptor bits with
// their boxes, the Descriptor text the form stores, when a configuration assembly extension
// may be chosen, which [Assembly] entries the two assembly lists offer, and the warnings for
// a reference that names no entry.

#include <cstdint>
#include <string>
#include <string_view>

class Entry;

namespace ParamClassFormRules {

inline constexpr int kDescriptorBits = 16;

// The caption of the box of Descriptor bit (0 to 15): "Supports Parameter Instances" ...
// "Reserved (Bit 15)".
std::string DescriptorBitCaption(int bit);
// The control id of the box of Descriptor bit: 1354 to 1357 for bits 0 to 3, 1560 + k for bit
// 4 + k.
int DescriptorBoxId(int bit);
// The bits the boxes show for a Descriptor text, read as a decimal, "0x" or "0b" number; a
// text that is no number shows none.
uint32_t DescriptorBits(std::string_view text);
// The Descriptor text the form stores for the ticked bits: "0x%04X".
std::string DescriptorText(uint32_t bits);

// Whether a CfgAssemblyExa may be chosen beside this CfgAssembly: a text that is not empty
// and reads as the number 0 ("0", "0x0", "0b0", " 0 ").
bool AllowsExtension(std::string_view cfgAssembly);

// The [Assembly] entries offered for CfgAssemblyExa: AssemN (and the AssemExaN kept as such),
// ProxyAssemN and ArrayN entries; not ProxiedAssemN, VariantN or BitStringVariantN.
bool OffersAsExtension(const Entry& entry);
// The [Assembly] entries offered for SafetyCfgAssembly: the AssemN entries alone.
bool OffersAsSafetyAssembly(const Entry& entry);
// The [Assembly] keyword that a SafetyCfgAssembly (the N of an AssemN) names: "Assem" + N.
std::string SafetyAssemblyKeyword(const std::string& number);

// The warning when the user stores an edit while the CfgAssemblyExa named no entry, which is
// then cleared with its comments.
std::string ExtensionNotFoundWarning(const std::string& keyword);
// The same for SafetyCfgAssembly, given as the N of an AssemN.
std::string SafetyAssemblyNotFoundWarning(const std::string& number);

}  // namespace ParamClassFormRules
