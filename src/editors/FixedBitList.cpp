/*
 * Keeps the flat text list of a parameter's fixed bits in ascending order and free of duplicate
 * bit numbers. Add checks what the user typed and hands it to Insert, which refuses a bit already
 * held and otherwise places its four texts. The layout constants tie the functions together: the
 * number of pair k stands at index 2 + 4k + 1.
 */
#include "editors/FixedBitList.h"

#include "editors/ValueNotation.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

namespace {

constexpr size_t kKeywordComments = 2;
constexpr size_t kPairSize = 4;

}  // namespace

uint32_t FixedBitList::HighestBit(const std::string& dataType)
{
    const std::string type = Trim(dataType);
    if (type == "17")  // BYTE
        return 7;
    if (type == "18")  // WORD
        return 15;
    if (type == "19")  // DWORD
        return 31;
    return 63;
}

size_t FixedBitList::PairCount(const std::vector<std::string>& list)
{
    // The size test keeps the unsigned subtraction from wrapping on a short list. Ten texts make
    // (10 - 2) / 4 = 2 pairs.
    return list.size() < kKeywordComments ? 0 : (list.size() - kKeywordComments) / kPairSize;
}

bool FixedBitList::HasBit(const std::vector<std::string>& list, uint32_t number)
{
    for (size_t k = 0; k < PairCount(list); ++k) {
        bool ok = true;
        uint32_t bit = NumberParsing::ParseUInt32(list[kKeywordComments + k * kPairSize + 1], ok);
        if (ok && bit == number)
            return true;
    }
    return false;
}

bool FixedBitList::Insert(std::vector<std::string>& list, const FixedBit& bit)
{
    if (HasBit(list, bit.number))
        return false;
    if (list.size() < kKeywordComments)
        list.assign(kKeywordComments, std::string());
    size_t k = 0;
    for (; k < PairCount(list); ++k) {
        bool ok = true;
        uint32_t number = NumberParsing::ParseUInt32(list[kKeywordComments + k * kPairSize + 1], ok);
        // A pair whose number cannot be read is passed over and never decides the position.
        if (ok && number > bit.number)
            break;
    }
    // The iterator is taken only now, because the assign above may invalidate earlier ones. With
    // bits 1 and 5 in the list, bit 3 stops at k = 1 and goes in at index 6.
    auto at = list.begin() + static_cast<std::ptrdiff_t>(kKeywordComments + k * kPairSize);
    list.insert(at, {bit.commentBefore, fmt::sprintf("%u", bit.number), fmt::sprintf("%u", bit.value),
                     bit.commentBehind});
    return true;
}

bool FixedBitList::Add(Host& host, std::vector<std::string>& list, const std::string& dataType,
                       const std::string& numberText, uint32_t value, const std::string& commentBefore,
                       const std::string& commentBehind)
{
    bool ok = true;
    // Read as signed, so that a negative number gets the range message and not the one asking for
    // an integer.
    const int32_t number = NumberParsing::ParseInt32(numberText, ok);
    if (!ok || Trim(numberText).empty() || LooksHexadecimal(numberText)) {
        host.ShowMessage("Please enter an integer.");
        return false;
    }
    const uint32_t highest = HighestBit(dataType);
    if (number < 0 || static_cast<uint32_t>(number) > highest) {
        host.ShowMessage(fmt::sprintf("Fixed Bit Number is out of range (0-%u).", highest));
        return false;
    }
    FixedBit bit{static_cast<uint32_t>(number), value, commentBefore, commentBehind};
    if (!Insert(list, bit)) {
        host.ShowMessage(fmt::sprintf("Fixed Bit Number %u already exists.", bit.number));
        return false;
    }
    return true;
}
