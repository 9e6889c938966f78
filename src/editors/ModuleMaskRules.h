#pragma once
// The rules of the "Set M" dialogs. A bit of a descriptor or connection word may be
// module-defined ("M"): the M mask keeps bit n set for each such bit n. A single bit is an M
// check box; a bit of a field of several bits is a choice of "0", "1" and "M", where an M bit
// leaves a 1 in the field value.

#include <array>
#include <cstdint>

enum class MChoice { Zero, One, M };

// A field of several bits of the word.
struct MaskField {
    int lowBit;
    int width;
};

struct ModuleMaskRules {
    static bool IsMasked(uint32_t mask, int bit) { return (mask >> bit) & 1U; }
    static void SetMasked(uint32_t& mask, int bit, bool masked);

    // What the combo of bit k of a field (k from 0, the field's lowest bit) shows: "M" when
    // the bit is masked, else the value's bit.
    static MChoice FieldChoice(const MaskField& field, int k, uint32_t mask, int value);
    // A combo of the field changed: each bit is masked when its combo shows "M", and the
    // value has a 1 where its combo shows "1" or "M". choices[k] is bit k of the field.
    static void ApplyField(const MaskField& field, const MChoice* choices, uint32_t& mask, int& value);

    // The application type combos of the Trigger and Transport word (bits 24 to 27, index 0
    // is bit 24) when the dialog opens: "M" where masked, "1" for the bit of the type.
    static std::array<MChoice, 4> ApplicationTypeChoices(uint32_t mask, int appType);
    // The first combo (from bit 24) that shows "1" chooses the application type (1 to 4):
    // the others show "0" and are disabled, and no bit of the four is masked. With none,
    // the type is 0, a bit is masked where its combo shows "M", and all four are enabled.
    static int ApplyApplicationType(std::array<MChoice, 4>& choices, uint32_t& mask, std::array<bool, 4>& enabled);
};

// The connection type boxes of the Connection Parameters word: bits 16 to 19 for O->T and 20
// to 23 for T->O, each direction's types as a set (1 NULL, 2 MULTICAST, 4 POINT2POINT, 8
// reserved). A box is checked while its bit is masked. NULL and the two others exclude each
// other while they are in the set and not masked. The mask is the word's, kept by the caller.
class ConnectionTypeRules {
public:
    // Takes the state when the dialog opens, which the unchecking of a box returns to.
    void Open(uint32_t mask);
    void Click(uint32_t& mask, int bit, bool checked);
    bool BoxChecked(uint32_t mask, int bit) const { return ModuleMaskRules::IsMasked(mask, bit) && !Excluded(mask, bit); }
    bool BoxEnabled(uint32_t mask, int bit) const { return !Excluded(mask, bit); }

    static constexpr int kFirstBit = 16;
    static constexpr int kLastBit = 23;

    int m_nOTConnType = 0;
    int m_nTOConnType = 0;
    uint32_t m_nInitialMask = 0;
    int m_nInitialOTConnType = 0;
    int m_nInitialTOConnType = 0;

private:
    bool Excluded(uint32_t mask, int bit) const;
};
