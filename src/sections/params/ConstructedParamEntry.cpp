/*
 * Gives a constructed parameter its starting values, reads its descriptor marks, and copies, saves
 * and restores it. The values live in the base ConstructedParamValues, which is assigned or saved
 * as a whole, so a field added there is carried along without a change here. The data type picks a
 * row of the default table, so it has to be set before the defaults are asked for.
 */
#include "sections/params/ConstructedParamEntry.h"

#include "model/ItemKind.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

#include <iterator>

namespace {

struct MemberDefaults {
    const char* minimum;
    const char* maximum;
    const char* defaultValue;
    const char* dataSize;
};

// Indexed by ConstructedDataType.
constexpr MemberDefaults kMemberDefaults[] = {
    {"", "", "", "0"},
    {"-999", "999", "0", "10"},
    {"0", "999", "100", "10"},
    {"00", "FF", "01", "6"},
};

}  // namespace

ConstructedParamEntry::ConstructedParamEntry()
{
    m_dwKind = kSectionKindParams;
    m_strKeywordStem = "ConstructedParam";
    m_strName = "New Contructed Parameter";
    // All six slots get texts, though the starting data type uses five, so a change to
    // ETH_MAC_ADDR finds the sixth one filled.
    for (int j = 1; j <= kMemberSlots; ++j) {
        Members(MS_Units)[static_cast<size_t>(j - 1)] = fmt::format("New Member Unit String{}", j);
        Members(MS_Help)[static_cast<size_t>(j - 1)] = fmt::format("New Member Help String{}", j);
    }
    // Relies on m_nDataType starting as CDT_SignedOdometer, which picks the row -999, 999, 0 with
    // Data Size 10.
    SetMemberDefaults();
}

bool ConstructedParamEntry::IsMemberModule(MemberSet set, int member) const
{
    // A member outside 0 to 5 answers false, but set is used as an index unchecked and has to be
    // one of the MemberSet values.
    return member >= 0 && member < kMemberSlots && m_bMemberModule[static_cast<size_t>(set)][static_cast<size_t>(member)];
}

void ConstructedParamEntry::SetMemberDefaults()
{
    // The code comes from the file and may be any number, so it is checked before it indexes the
    // table. Code 0 is a valid row: it empties the member values and sets the Data Size to "0".
    if (m_nDataType < CDT_Reserved || m_nDataType > CDT_EthMacAddr)
        return;
    const MemberDefaults& defaults = kMemberDefaults[m_nDataType];
    m_strDataSize = defaults.dataSize;
    Members(MS_Min).fill(defaults.minimum);
    Members(MS_Max).fill(defaults.maximum);
    Members(MS_Default).fill(defaults.defaultValue);
}

void ConstructedParamEntry::ParseDescriptorModuleBits()
{
    // Only the "0b" form of 16 digits marks bits as module-defined; a number written in any
    // other way carries no bits here.
    const std::string& text = m_strDescriptor;
    // The first place, 13, is the highest of the five, so this one length test covers the others.
    if (text.size() <= static_cast<size_t>(kSettableDescriptorPlaces[0]) || !StartsWithNoCase(text, "0b"))
        return;
    for (size_t i = 0; i < std::size(kSettableDescriptorPlaces); ++i) {
        // In "0b0M00000000010000" place 3 holds M and place 13 holds 1: Write Only gets bit and
        // mark, Read Only the bit alone. Any other character leaves bit and mark as they were.
        switch (text[static_cast<size_t>(kSettableDescriptorPlaces[i])]) {
        case 'M':
            m_bDescriptorBits[i] = 1;
            m_bDescriptorBitsM[i] = 1;
            break;
        case '1':
            m_bDescriptorBits[i] = 1;
            m_bDescriptorBitsM[i] = 0;
            break;
        case '0':
            m_bDescriptorBits[i] = 0;
            m_bDescriptorBitsM[i] = 0;
            break;
        default:
            break;
        }
    }
}

void ConstructedParamEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const ConstructedParamEntry*>(source);
    // A null source, an item of another class and the entry itself all leave the entry unchanged.
    if (!from || from == this)
        return;
    Entry::Copy(source, doc);
    ConstructedParamValues::operator=(*from);
}

std::unique_ptr<ItemState> ConstructedParamEntry::SaveState() const
{
    // RestoreState has to name the same values type as this call, since it reads back what is
    // saved here.
    return SaveItemState<ConstructedParamValues>(*this);
}

void ConstructedParamEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ConstructedParamValues>(*this, state);
}
