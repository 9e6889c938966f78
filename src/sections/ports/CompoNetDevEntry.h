#pragma once
// The one keyword entry of [CompoNet_Device]: the device category (what kind of CompoNet node
// the device is), with the comments of its line and of the section header.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <cstdint>
#include <memory>

// What kind of CompoNet node a device is; -1 not specified. Categories 1 to 3 are word slaves,
// 4 to 6 bit slaves.
enum CompoNetDeviceCategory : int32_t {
    CDC_NotSpecified = -1,
    CDC_Master = 0,
    CDC_WordIn = 1,
    CDC_WordOut = 2,
    CDC_WordMix = 3,
    CDC_BitIn = 4,
    CDC_BitOut = 5,
    CDC_BitMix = 6,
    CDC_Repeater = 7,
};

namespace CompoNetCategories {
inline constexpr bool IsWordSlave(int category) { return category >= CDC_WordIn && category <= CDC_WordMix; }
inline constexpr bool IsBitSlave(int category) { return category >= CDC_BitIn && category <= CDC_BitMix; }
// Whether a device of the category must have the input (or the output) info.
inline constexpr bool NeedsInput(int category)
{
    return category == CDC_WordIn || category == CDC_WordMix || category == CDC_BitIn || category == CDC_BitMix;
}
inline constexpr bool NeedsOutput(int category)
{
    return category == CDC_WordOut || category == CDC_WordMix || category == CDC_BitOut || category == CDC_BitMix;
}
}  // namespace CompoNetCategories

// The one keyword of [CompoNet_Device].
enum CompoNetDevKeyword : int {
    CDK_DeviceCategory,
    CDK_Count,
};

// The values of the entry, copied whole by one assignment.
struct CompoNetDevValues {
    // The comments of the "[CompoNet_Device]" line and of the Device_Category line.
    CommentPair m_headerComments;
    CommentPair m_categoryComments;
    int32_t m_nDeviceCategory = CDC_NotSpecified;

    bool operator==(const CompoNetDevValues&) const = default;
};

class CompoNetDevEntry : public Entry, public CompoNetDevValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Category not specified; kind word 0x0104, stem "Device_Category".
    CompoNetDevEntry();

    // Copies the category and every comment.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Category not specified, a slave without [CompoNet_IO], a repeater whose [Device] is no
    // repeater.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    static const char* KeywordName(CompoNetDevKeyword keyword);
};
