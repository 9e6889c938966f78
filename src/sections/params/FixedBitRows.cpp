/*
 * Spreads a fixed-bit pair list over arrays indexed by bit number, with a mask telling which bits
 * are fixed, and gathers it again. Pairs without a valid bit number wait in m_kept, a pair list
 * with its own two leading comment slots, which is why a size above 2 means it holds pairs.
 * FixedBitCaptions stands apart from that state and labels bits from an enumeration.
 */
#include "sections/params/FixedBitRows.h"

#include "model/NumberParsing.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamListRules.h"

#include <fmt/format.h>

std::optional<int> FixedBitNumber(std::string_view text)
{
    bool ok = true;
    const uint64_t bit = NumberParsing::ParseUInt64(text, ok);
    if (!ok || bit >= FixedBitRows::kBits)
        return std::nullopt;
    return static_cast<int>(bit);
}

FixedBitRows::FixedBitRows(const ParamPairList& list)
{
    const int count = PairCount(list);
    if (count == 0)
        return;
    m_strCommentBefore = list[0];
    m_strCommentBehind = list[1];
    for (int k = 1; k <= count; ++k) {
        const size_t at = static_cast<size_t>(4 * k - 2);
        const std::optional<int> bit = FixedBitNumber(list[at + 1]);
        if (!bit) {
            // The list stores a pair as comment, bit, value, comment, while AppendPair takes both
            // comments last.
            AppendPair(m_kept, list[at + 1], list[at + 2], list[at], list[at + 3]);
            continue;
        }
        // A bit named twice: the later pair wins.
        const auto b = static_cast<size_t>(*bit);
        m_mask |= uint64_t{1} << *bit;
        bool ok = true;
        m_values[b] = static_cast<uint32_t>(NumberParsing::ParseUInt64(list[at + 2], ok));
        m_commentsBefore[b] = list[at];
        m_commentsBehind[b] = list[at + 3];
    }
}

void FixedBitRows::SetFixed(int bit, bool fixed)
{
    if (bit < 0 || bit >= kBits || IsFixed(bit) == fixed)
        return;
    const auto b = static_cast<size_t>(bit);
    // The early return has ruled out a bit already in the wanted state, so flipping it sets or
    // frees it as asked.
    m_mask ^= uint64_t{1} << bit;
    m_values[b] = 0;
    m_commentsBefore[b].clear();
    m_commentsBehind[b].clear();
    // Asked after the flip, so that freeing the last bit counts as having no pairs.
    if (!HasPairs()) {
        m_strCommentBefore.clear();
        m_strCommentBehind.clear();
    }
}

void FixedBitRows::SetValue(int bit, uint32_t value)
{
    // A free bit takes no value, so its slot stays 0.
    if (IsFixed(bit))
        m_values[static_cast<size_t>(bit)] = value;
}

ParamPairList FixedBitRows::ToList() const
{
    ParamPairList list;
    for (int bit = 0; bit < kBits; ++bit) {
        if (!IsFixed(bit))
            continue;
        const auto b = static_cast<size_t>(bit);
        AppendPair(list, fmt::format("{}", bit), fmt::format("{}", m_values[b]), m_commentsBefore[b],
                   m_commentsBehind[b]);
    }
    if (m_kept.size() > 2) {
        // With kept pairs alone, no AppendPair call has made the two leading comment slots, so
        // they are added here; the kept list's own two are skipped below.
        if (list.empty())
            list.resize(2);
        list.insert(list.end(), m_kept.begin() + 2, m_kept.end());
    }
    if (!list.empty()) {
        list[0] = m_strCommentBefore;
        list[1] = m_strCommentBehind;
    }
    return list;
}

std::array<std::string, FixedBitRows::kBits> FixedBitCaptions(const ParamPairList& enumList, const std::string& dataType,
                                                              bool enumPar, uint32_t startBit)
{
    std::array<std::string, FixedBitRows::kBits> captions;
    const uint32_t highest = HighestFixedBit(ReadDataTypeCode(dataType));
    for (int k = 1; k <= PairCount(enumList); ++k) {
        // With startBit 4, the third pair names bit 6.
        const std::string value =
            enumPar ? fmt::format("{}", static_cast<uint32_t>(startBit + static_cast<uint32_t>(k - 1))) : PairFirst(enumList, k).Str();
        bool ok = true;
        const auto bit = static_cast<uint32_t>(NumberParsing::ParseUInt64(value, ok));
        // The bit indexes captions next, so this relies on HighestFixedBit staying below kBits.
        // When two pairs name one bit, the later caption replaces the earlier.
        if (!ok || bit > highest)
            continue;
        captions[bit] = fmt::format("Bit {}: ", bit) + PairSecond(enumList, k);
    }
    return captions;
}
