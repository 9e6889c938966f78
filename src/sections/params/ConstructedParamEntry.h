#pragma once
// A constructed parameter of [Params]: ConstructedParamN, ProxyConstructedParamN or
// ProxiedConstructedParamN. Its value is made of five members (six for ETH_MAC_ADDR), each
// with a unit string, a help string, a minimum, a maximum and a default. The Proxy form may
// hold the keyword Module in place of most fields and of single members, and marks descriptor
// bits as module-defined. It is no ParamEntry: it has no lists and no scaling fields.

#include "model/EDSSTRINGIData.h"
#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The 14 fields of the keyword, in the order of the file.
enum ConstructedParamFields : int {
    CF_LinkPath = 1,  // without its enclosing quotes
    CF_Descriptor = 2,
    CF_DataType = 3,  // ConstructedDataType
    CF_DataSize = 4,
    CF_Name = 5,  // Name, Units String, Help String and member strings without quotes
    CF_UnitsString = 6,
    CF_MemberUnits = 7,
    CF_HelpString = 8,
    CF_MemberHelp = 9,
    CF_MemberMin = 10,
    CF_MemberMax = 11,
    CF_MemberDefault = 12,
    CF_TypeSpecificFieldCount = 13,
    CF_TypeSpecificField = 14,
};
inline constexpr int kConstructedFieldCount = 14;

enum ConstructedDataType : int {
    CDT_Reserved = 0,
    CDT_SignedOdometer = 1,
    CDT_Odometer = 2,
    CDT_EthMacAddr = 3,
};

// The five descriptor bits a constructed parameter may set, in the order of its bit arrays
// (Read Only, Monitor, Non-displayed, Not Addressable, Write Only), and the place of each in a
// "0b" + 16 digits text (bit 15 stands at place 2).
inline constexpr std::array<int, 5> kSettableDescriptorBits = {4, 5, 9, 11, 14};
inline constexpr std::array<int, 5> kSettableDescriptorPlaces = {13, 12, 8, 6, 3};

// The five member sets, in the order of their fields.
enum MemberSet : int { MS_Units, MS_Help, MS_Min, MS_Max, MS_Default };
inline constexpr int kMemberSetCount = 5;
inline constexpr int kMemberSlots = 6;
using MemberTexts = std::array<std::string, kMemberSlots>;

// The values of a constructed parameter, copied whole by one assignment.
struct ConstructedParamValues {
    std::string m_strLinkPath;
    std::string m_strDescriptor;
    int32_t m_nDataType = CDT_SignedOdometer;
    std::string m_strDataSize = "10";
    std::string m_strUnits = "New Unit String";
    std::string m_strHelp = "New Help String";
    // Indexed by MemberSet; six slots each, of which a five-member type uses five.
    std::array<MemberTexts, kMemberSetCount> m_members;
    uint32_t m_nTypeSpecificFieldCount = 1;
    int32_t m_nTypeSpecificField = 0;
    // Read Only, Monitor, Non-displayed, Not Addressable, Write Only: the bit and its M mark.
    std::array<int, 5> m_bDescriptorBits{};
    std::array<int, 5> m_bDescriptorBitsM{};
    // ProxyConstructedParamN only. Indexed by field number: set for a field written as Module.
    std::array<bool, kConstructedFieldCount + 1> m_bModule{};
    // Indexed by MemberSet, then member: set for a member written as Module.
    std::array<std::array<bool, kMemberSlots>, kMemberSetCount> m_bMemberModule{};
    CommentPair m_keywordComments;
    // Indexed by field number.
    std::array<CommentPair, kConstructedFieldCount + 1> m_fieldComments;
    // International Name, Units String and Help String: empty values, neither read, written
    // nor checked, so that the translations treat both parameter classes alike.
    EDSSTRINGIData m_intlName;
    EDSSTRINGIData m_intlUnits;
    EDSSTRINGIData m_intlHelp;

    bool operator==(const ConstructedParamValues&) const = default;
};

class ConstructedParamEntry : public Entry, public ConstructedParamValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The stem "ConstructedParam", the kind word 0x0A and the defaults of a new entry
    // (SIGNED_ODOMETER with five members -999 / 999 / 0); the section sets kind, stem and N.
    ConstructedParamEntry();

    // Everything: fields, members, descriptor bits and marks, Module flags, comments and the
    // three international values. N and the stem stay: the receiving section gives them.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Judges Name, Help String, data type, Data Size and the members; trims the texts it
    // judges and fills empty member values with the defaults of the data type.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The Data Size in bytes, as an Assem member that names the entry reads it; empty when it is
    // written as Module.
    std::string GetDataSizeText() const { return IsModule(CF_DataSize) ? std::string() : m_strDataSize; }

    // 6 for ETH_MAC_ADDR, 5 for every other data type.
    int MemberCount() const { return m_nDataType == CDT_EthMacAddr ? kMemberSlots : kMemberSlots - 1; }
    // The Data Size and the Min, Max and Default of all six members from the data type; a code
    // outside 0 to 3 changes nothing.
    void SetMemberDefaults();
    // The five settable descriptor bits and their M marks from a "0b" descriptor text; a text
    // in another form gives no bits.
    void ParseDescriptorModuleBits();

    MemberTexts& Members(MemberSet set) { return m_members[static_cast<size_t>(set)]; }
    const MemberTexts& Members(MemberSet set) const { return m_members[static_cast<size_t>(set)]; }
    bool IsModule(int field) const { return field > 0 && field <= kConstructedFieldCount && m_bModule[field]; }
    bool IsMemberModule(MemberSet set, int member) const;

    // ---- Data ----
};
