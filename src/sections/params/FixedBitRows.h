#pragma once
// The fixed-bit dialog's view of a FixedN list: which of the bits 0 to 63 are fixed, the value
// and the two comments of each, and the comments of the FixedN keyword. A pair whose bit number
// is not a number from 0 to 63 has no row: it is kept as it is and written after the rows, so
// nothing is lost. OK writes the fixed bits in ascending order ("%i" bit, "%u" value).

#include "sections/params/ParamPairList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FixedBitRows {
public:
    static constexpr int kBits = 64;

    explicit FixedBitRows(const ParamPairList& list);

    bool IsFixed(int bit) const { return bit >= 0 && bit < kBits && ((m_mask >> bit) & 1u) != 0; }
    uint64_t Mask() const { return m_mask; }
    // Fixing a bit starts it with value 0 and no comments; freeing it forgets them. A bit that
    // already is as asked keeps what it has. Without any fixed bit (and no kept pair) the
    // keyword comments go.
    void SetFixed(int bit, bool fixed);
    uint32_t Value(int bit) const { return m_values[static_cast<size_t>(bit)]; }
    void SetValue(int bit, uint32_t value);
    std::string& CommentBefore(int bit) { return m_commentsBefore[static_cast<size_t>(bit)]; }
    std::string& CommentBehind(int bit) { return m_commentsBehind[static_cast<size_t>(bit)]; }
    // Whether the keyword comments can be edited: some bit is fixed or a pair is kept.
    bool HasPairs() const { return m_mask != 0 || m_kept.size() > 2; }

    // The FixedN list; empty when no bit is fixed and no pair is kept.
    ParamPairList ToList() const;

    std::string m_strCommentBefore;
    std::string m_strCommentBehind;

private:
    uint64_t m_mask = 0;
    std::array<uint32_t, kBits> m_values{};
    std::array<std::string, kBits> m_commentsBefore;
    std::array<std::string, kBits> m_commentsBehind;
    // The pairs without a row, in a pair list of their own.
    ParamPairList m_kept;
};

// The bit that a bit number text names, read as a 64-bit number; none unless 0 to 63.
std::optional<int> FixedBitNumber(std::string_view text);

// The captions of the value boxes that an enumeration gives: "Bit %i: " and the string of each
// pair whose value names a bit of the type (its decimal data type code); empty for the others.
// In the [EnumPar] form the pairs name the bits from startBit on, whatever values they hold.
std::array<std::string, FixedBitRows::kBits> FixedBitCaptions(const ParamPairList& enumList, const std::string& dataType,
                                                              bool enumPar, uint32_t startBit);
