#pragma once
// The fixed bits of a parameter: its FixedN list in the layout of the parameter's pair
// lists: [0] the comment before the FixedN keyword, [1] the comment behind it, then four
// texts per pair: comment before, bit number, bit value, comment behind. The pairs stand in
// ascending bit order; a list without pairs is empty.

#include <cstdint>
#include <string>
#include <vector>

class Host;

struct FixedBit {
    uint32_t number = 0;
    uint32_t value = 0;
    std::string commentBefore;
    std::string commentBehind;
};

struct FixedBitList {
    // The highest bit a parameter of the data type (its decimal data type code) can fix:
    // 7 BYTE, 15 WORD, 31 DWORD, 63 every other type.
    static uint32_t HighestBit(const std::string& dataType);
    static size_t PairCount(const std::vector<std::string>& list);
    static bool HasBit(const std::vector<std::string>& list, uint32_t number);
    // Inserts the pair before the first pair with a greater bit number, leaving every other
    // pair where it is; an empty list first gets its two empty keyword comments. False, and
    // the list unchanged, when the list holds the bit already.
    static bool Insert(std::vector<std::string>& list, const FixedBit& bit);

    // "Add Fixed Bit": the bit number as typed, checked against the data type and the list,
    // then inserted. False after a box that says why, with the list unchanged.
    static bool Add(Host& host, std::vector<std::string>& list, const std::string& dataType,
                    const std::string& numberText, uint32_t value, const std::string& commentBefore,
                    const std::string& commentBehind);
};
