/*
 * Turns choices made in the entry form into the values an AssemEntry holds, and entry values back
 * into the text the form shows. There is no state here: each function works on the entry passed
 * in, and the descriptor lives in its decoded fields, from which EncodeDescriptor builds the word
 * whenever one is needed. The setters for path, Not Addressable and Module clear what their choice
 * excludes, so the order of calls decides which choice survives.
 */
#include "sections/assembly/AssemEntryEditing.h"

#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/AssemblyChecks.h"
#include "sections/common/MarkedBits.h"

#include <fmt/format.h>

namespace {

using namespace AssemEntryEditing;

constexpr uint32_t kWordBits = 0xFFFF;
constexpr uint32_t kNotAddressableBit = 1u << 4;
// Bits 1-3, 5-7 and 8-10, together 0x07EE. Bits 0, 4, 11 and 12-15 lie outside and follow the
// marks alone.
constexpr uint32_t kFieldBits = 0x7u << DF_AssemType | 0x7u << DF_NullIndirectHandling | 0x7u << DF_WriteAllowed;

// A number the suggestion needs: an empty text gives none, as does text that is no number.
std::optional<uint32_t> Number(const std::string& text)
{
    if (TrimView(text).empty())
        return std::nullopt;
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(text, ok);
    return ok ? std::optional<uint32_t>(value) : std::nullopt;
}

std::string Bits(std::optional<uint32_t> bits)
{
    return bits ? fmt::format("{}", *bits) : std::string();
}

// Not Addressable may be cleared while its bit is neither marked nor the descriptor Module.
void ClearNotAddressable(AssemEntry& entry)
{
    // A marked bit counts as set, so clearing the field under its mark would make the two
    // disagree.
    if ((entry.m_dwDescriptorMask & kNotAddressableBit) == 0 && (entry.m_dwModuleFlags & AMF_Descriptor) == 0)
        entry.m_bNotAddressable = 0;
}

}  // namespace

namespace AssemEntryEditing {

std::optional<std::string> SuggestedMemberSize(const Entry& candidate)
{
    // Asked before the kind of entry, so a vendor-specific Assem or parameter gets no suggestion
    // either.
    if (candidate.IsVendorSpecific())
        return std::nullopt;
    if (const auto* assem = dynamic_cast<const AssemEntry*>(&candidate)) {
        const std::optional<uint32_t> bytes = Number(assem->m_strSize);
        // Bytes become bits: a size of "4" suggests "32". A size such as "Module" gives an empty
        // text, which differs from no suggestion.
        return Bits(bytes ? std::optional<uint32_t>(*bytes * 8) : std::nullopt);
    }
    if (candidate.GetSectionKind() != kSectionKindParams)
        return std::nullopt;
    bool ok = true;
    const uint32_t type = NumberParsing::ParseUDecimal(TrimView(HooksOf(candidate).dataTypeText(candidate)), ok);
    const int code = ok ? static_cast<int>(type) : 0;
    const std::optional<uint32_t> dataSize = Number(HooksOf(candidate).dataSizeText(candidate));
    // Only the string types read Max Value.
    const std::optional<uint32_t> maxValue =
        AssemblyChecks::StringLengthBits(code) != 0 ? Number(HooksOf(candidate).maxValueText(candidate)) : std::optional<uint32_t>(0);
    if (!dataSize || !maxValue)
        return std::string();
    return Bits(AssemblyChecks::ParameterBits(code, *dataSize, *maxValue));
}

std::string DescriptorText(const AssemEntry& entry)
{
    if ((entry.m_dwModuleFlags & AMF_Descriptor) != 0)
        return "Module";
    return Section::MaskBinary(Section::FormatBinary(entry.EncodeDescriptor(), 16), entry.m_dwDescriptorMask & kWordBits);
}

std::string MarkedFieldItem(const AssemEntry& entry, DescriptorField field)
{
    return MarkedFieldText(entry.EncodeDescriptor(), entry.m_dwDescriptorMask, field, 3);
}

void ApplyDescriptorMarks(AssemEntry& entry, uint32_t marks, int assemType, int nullIndirectHandling,
                          int writeAllowed)
{
    const uint32_t before = entry.m_dwDescriptorMask & kWordBits;
    const uint32_t after = marks & kWordBits;
    const uint32_t changed = before ^ after;
    uint32_t word = entry.EncodeDescriptor();
    // Bits whose mark did not change and is off keep their value. With word and old marks 0x0010
    // and new marks 0x0001, changed is 0x0011: both bits are cleared, then bit 0 is set, giving
    // 0x0001.
    word = (word & ~changed) | (changed & after) | (before & after);
    // Laid over the marks last, so the values given win even at marked bits. Masking with 0x7
    // keeps a larger value out of the neighbouring bits.
    word = (word & ~kFieldBits) | (static_cast<uint32_t>(assemType) & 0x7) << DF_AssemType |
           (static_cast<uint32_t>(nullIndirectHandling) & 0x7) << DF_NullIndirectHandling |
           (static_cast<uint32_t>(writeAllowed) & 0x7) << DF_WriteAllowed;
    entry.m_bAllowValueEdit = static_cast<int>(word & 0x1);
    entry.m_bNotAddressable = static_cast<int>(word >> 4 & 0x1);
    entry.m_bIndirectParamHandling = static_cast<int>(word >> 11 & 0x1);
    // Kept in place, not shifted down, as Validate compares them directly with the mask's upper
    // four bits.
    entry.m_wReservedBits = static_cast<uint16_t>(word & 0xF000);
    entry.m_nAssemType = assemType & 0x7;
    entry.m_nNullIndirectHandling = nullIndirectHandling & 0x7;
    entry.m_nWriteAllowed = writeAllowed & 0x7;
    entry.m_dwDescriptorMask = after;
}

void SetDescriptorModule(AssemEntry& entry, bool module)
{
    if (module)
        entry.m_dwModuleFlags |= AMF_Descriptor;
    else
        entry.m_dwModuleFlags &= ~static_cast<uint32_t>(AMF_Descriptor);
    entry.m_dwDescriptorMask = 0;
    entry.m_bAllowValueEdit = 0;
    entry.m_bNotAddressable = 0;
    entry.m_bIndirectParamHandling = 0;
    entry.m_wReservedBits = 0;
    entry.m_nAssemType = 0;
    entry.m_nNullIndirectHandling = 0;
    entry.m_nWriteAllowed = 0;
}

void SetNotAddressable(AssemEntry& entry, bool notAddressable)
{
    entry.m_bNotAddressable = notAddressable ? 1 : 0;
    if (!notAddressable)
        return;
    // Setting the flag back to false later does not bring this path back.
    entry.m_strPath.clear();
    entry.m_dwModuleFlags &= ~static_cast<uint32_t>(AMF_Path);
}

void SetAddressable(AssemEntry& entry, bool addressable, const std::string& path)
{
    if (!addressable) {
        entry.m_strPath.clear();
        return;
    }
    // An empty path is stored as two quotes, so m_strPath is not empty and still counts as a path
    // entered.
    entry.m_strPath = "\"" + path + "\"";
    ClearNotAddressable(entry);
}

void SetPathModule(AssemEntry& entry, bool module)
{
    if (!module) {
        entry.m_dwModuleFlags &= ~static_cast<uint32_t>(AMF_Path);
        return;
    }
    entry.m_dwModuleFlags |= AMF_Path;
    entry.m_strPath.clear();
    ClearNotAddressable(entry);
}

}  // namespace AssemEntryEditing
