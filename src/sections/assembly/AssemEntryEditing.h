#pragma once
// The rules of the Assem entry form that decide what the entry holds: the member size that a
// member reference suggests, the descriptor of a ProxyAssem entry as text with its 'M' marks,
// the marks set in the "Set M" dialog, and the fields that exclude one another: a path or
// Not Addressable, a path text or the keyword Module, a descriptor of bits or Module.

#include <cstdint>
#include <optional>
#include <string>

class AssemEntry;
class Entry;

namespace AssemEntryEditing {

// The member size in bits suggested for a member that names candidate: the data block size × 8
// of an Assem entry; for a parameter, AssemblyChecks::ParameterBits of its Data Type, Data Size
// and Max Value. Empty when a number it needs is empty or no number (a Module size, a size
// that names a parameter). No suggestion for an entry of any other kind (Variant, Array,
// vendor-specific): the member size stays as it is.
std::optional<std::string> SuggestedMemberSize(const Entry& candidate);

// The descriptor as the form shows it: "Module" when it is written as Module, else "0b" and the
// 16 bits of the encoded word, the highest first, with 'M' at every marked bit.
std::string DescriptorText(const AssemEntry& entry);

// The fields of three bits that the form shows as lists, by their lowest bit.
enum DescriptorField : int {
    DF_AssemType = 1,
    DF_NullIndirectHandling = 5,
    DF_WriteAllowed = 8,
};

// The item a field's list shows while a bit of the field is marked: its three bits, the highest
// first, 'M' for a marked bit and the entry's bit otherwise ("MMM", "1M0"); empty while none is.
std::string MarkedFieldItem(const AssemEntry& entry, DescriptorField field);

// The marks and field values chosen in the "Set M" dialog. A bit marked now that was not counts
// as set, a bit no longer marked as clear, a bit that stays marked as set; the three fields take
// the values given. The single bits and the reserved bits follow.
void ApplyDescriptorMarks(AssemEntry& entry, uint32_t marks, int assemType, int nullIndirectHandling,
                          int writeAllowed);

// The descriptor written as Module, or as bits again. Either way every field and mark is
// cleared.
void SetDescriptorModule(AssemEntry& entry, bool module);

// Not Addressable: once set, the entry has no path, neither a text nor Module.
void SetNotAddressable(AssemEntry& entry, bool notAddressable);

// "Attribute directly addressable from the network:": on, the entry's path is the text given
// in double quotes, and Not Addressable is cleared unless its bit is marked or the descriptor
// is Module; off, the entry has no path.
void SetAddressable(AssemEntry& entry, bool addressable, const std::string& path);

// The path written as Module: it has no text then, and Not Addressable is cleared as an
// addressable path clears it.
void SetPathModule(AssemEntry& entry, bool module);

}  // namespace AssemEntryEditing
