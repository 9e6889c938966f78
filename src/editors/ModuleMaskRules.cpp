/*
 * Translates between the choices shown in the dialogs and the mask and values behind them. The
 * field and application type functions keep no state and work on what the caller passes in.
 * ConnectionTypeRules does keep state: Open must record the mask and both type sets before the
 * first Click, since unchecking a box goes back to them.
 */
#include "editors/ModuleMaskRules.h"

namespace {

constexpr int kAppTypeBit = 24;
constexpr int kNull = 1;
constexpr int kMulticast = 2;
constexpr int kPointToPoint = 4;

// The direction's first bit and type bit of a connection type box.
int DirectionBase(int bit)
{
    return bit < 20 ? 16 : 20;
}

int TypeBit(int bit)
{
    // The position within the direction gives the type: bit 18 is 1 << 2, POINT2POINT for O->T,
    // and bit 21 is 1 << 1, MULTICAST for T->O.
    return 1 << (bit - DirectionBase(bit));
}

// The types a type excludes: NULL the other two, MULTICAST and POINT2POINT NULL.
int Excludes(int type)
{
    if (type == kNull)
        return kMulticast | kPointToPoint;
    if (type == kMulticast || type == kPointToPoint)
        return kNull;
    return 0;
}

}  // namespace

void ModuleMaskRules::SetMasked(uint32_t& mask, int bit, bool masked)
{
    // The bit must be 0 to 31, the width of the shifted value.
    if (masked)
        mask |= 1U << bit;
    else
        mask &= ~(1U << bit);
}

MChoice ModuleMaskRules::FieldChoice(const MaskField& field, int k, uint32_t mask, int value)
{
    // The mask is asked first, because a masked bit also has a 1 in the value and would otherwise
    // show as "1".
    if (IsMasked(mask, field.lowBit + k))
        return MChoice::M;
    return (value >> k) & 1 ? MChoice::One : MChoice::Zero;
}

void ModuleMaskRules::ApplyField(const MaskField& field, const MChoice* choices, uint32_t& mask, int& value)
{
    // The value is rebuilt from nothing and is not shifted to lowBit. For a field at bit 4 with
    // the choices 1, M, 0, the value becomes 3 and only bit 5 is masked.
    value = 0;
    for (int k = 0; k < field.width; ++k) {
        SetMasked(mask, field.lowBit + k, choices[k] == MChoice::M);
        if (choices[k] != MChoice::Zero)
            value |= 1 << k;
    }
}

std::array<MChoice, 4> ModuleMaskRules::ApplicationTypeChoices(uint32_t mask, int appType)
{
    std::array<MChoice, 4> choices{};
    for (int k = 0; k < 4; ++k) {
        if (IsMasked(mask, kAppTypeBit + k))
            choices[k] = MChoice::M;
        else
            choices[k] = appType == k + 1 ? MChoice::One : MChoice::Zero;
    }
    return choices;
}

int ModuleMaskRules::ApplyApplicationType(std::array<MChoice, 4>& choices, uint32_t& mask,
                                          std::array<bool, 4>& enabled)
{
    for (int k = 0; k < 4; ++k) {
        // The first "1" wins and the function returns from inside the loop. With "1" at index 2
        // the type is 3, and an "M" in another combo is overwritten along with its mask bit.
        if (choices[k] != MChoice::One)
            continue;
        for (int other = 0; other < 4; ++other) {
            if (other != k)
                choices[other] = MChoice::Zero;
            enabled[other] = other == k;
            SetMasked(mask, kAppTypeBit + other, false);
        }
        return k + 1;
    }
    for (int k = 0; k < 4; ++k) {
        SetMasked(mask, kAppTypeBit + k, choices[k] == MChoice::M);
        enabled[k] = true;
    }
    return 0;
}

void ConnectionTypeRules::Open(uint32_t mask)
{
    m_nInitialMask = mask;
    m_nInitialOTConnType = m_nOTConnType;
    m_nInitialTOConnType = m_nTOConnType;
}

void ConnectionTypeRules::Click(uint32_t& mask, int bit, bool checked)
{
    const int base = DirectionBase(bit);
    const int type = TypeBit(bit);
    // A reference, so that the changes below reach the set of the direction clicked.
    int& types = base == 16 ? m_nOTConnType : m_nTOConnType;
    const int initial = base == 16 ? m_nInitialOTConnType : m_nInitialTOConnType;
    ModuleMaskRules::SetMasked(mask, bit, checked);
    if (checked) {
        types |= type;
        return;
    }
    types &= ~type;
    // A bit masked when the dialog opened has no plain value to go back to, so its type stays out
    // of the set.
    if (ModuleMaskRules::IsMasked(m_nInitialMask, bit))
        return;
    // A bit that was not module-defined returns to its value, and excludes what it excludes.
    types |= initial & type;
    if (!(types & type))
        return;
    const int excluded = Excludes(type);
    // Example for O->T: POINT2POINT is set at opening, then bits 18 and 16 are checked, which
    // makes the set 5. Unchecking 18 brings POINT2POINT back unmasked, so NULL leaves the set,
    // giving 4, and mask bit 16 is cleared.
    types &= ~excluded;
    for (int k = 0; k < 4; ++k)
        if (excluded & (1 << k))
            ModuleMaskRules::SetMasked(mask, base + k, false);
}

bool ConnectionTypeRules::Excluded(uint32_t mask, int bit) const
{
    const int base = DirectionBase(bit);
    const int types = base == 16 ? m_nOTConnType : m_nTOConnType;
    // A masked type excludes nothing: with POINT2POINT set, the NULL box is blocked until the
    // POINT2POINT bit is masked.
    auto active = [&](int type, int k) { return (types & type) && !ModuleMaskRules::IsMasked(mask, base + k); };
    switch (TypeBit(bit)) {
    case kMulticast:
    case kPointToPoint:
        return active(kNull, 0);
    case kNull:
        return active(kMulticast, 1) || active(kPointToPoint, 2);
    default:
        return false;
    }
}
