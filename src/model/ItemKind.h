#pragma once
// The 32-bit kind word of every item. Byte 0 is the section kind (1 to 120), byte 1 the
// entry kind (0 for a section), byte 2 the section traits, bit 24 the section flag.

#include <cstdint>

using ItemKind = uint32_t;

// Entry kinds, as stored in byte 1 of the kind word.
enum EntryKind : int {
    EK_None = 0x00,
    EK_KeywordEntry = 0x01,
    EK_Normal = 0x02,
    EK_Proxy = 0x03,
    EK_Proxied = 0x04,
    EK_Test = 0x05,
    EK_Class = 0x06,
    EK_Input = 0x07,
    EK_Output = 0x08,
    EK_InputExa = 0x09,
    EK_OutputExa = 0x0A,
    EK_Variant = 0x0B,
    EK_TSpec = 0x0C,
    EK_Selection = 0x0D,
    EK_Event = 0x0E,
    EK_Symbolic = 0x0F,
    EK_ConnectionTarget = 0x10,
    EK_InterfaceLabel = 0x11,
    EK_InterfaceType = 0x12,
    EK_ENetQCT = 0x13,
    EK_ENetQCO = 0x14,
    EK_VariantExa = 0x15,       // request only: stored as Variant
    EK_AssemExa = 0x16,         // request only: stored as Normal
    EK_ProxyAssemExa = 0x17,    // request only: stored as Proxy
    EK_ProxiedAssemExa = 0x18,  // request only: stored as Proxied
    EK_VendorSpecific = 0x19,
    EK_Array = 0x1A,
    EK_BitStringVariant = 0x1B,
    EK_Fixed = 0x1C,
    EK_ConstructedParam = 0x1D,
    EK_ProxyConstructedParam = 0x1E,
    EK_ProxiedConstructedParam = 0x1F,
    EK_IANAPortAdmin = 0x24,
};

// Entry kind values in the shifted form in which they are compared with (word & 0xFF00).
inline constexpr int EntryKindValue(int entryKind) { return entryKind << 8; }

// Section traits, byte 2 of a section's kind word.
enum SectionTraits : uint32_t {
    ST_PerKindNumbering = 0x01,
    ST_VendorEntriesOnly = 0x02,
    ST_OwnKeywordEntry = 0x04,
    ST_RequiredSection = 0x08,
};

inline constexpr uint32_t kSectionKindMask = 0x000000FF;
inline constexpr uint32_t kEntryKindMask = 0x0000FF00;
inline constexpr uint32_t kTraitsMask = 0x00FF0000;
inline constexpr uint32_t kSectionFlag = 0x01000000;
// An entry that takes its section's word loses the traits and the section flag.
inline constexpr uint32_t kEntryWordMask = 0xFE00FFFF;

inline constexpr int SectionKindOf(ItemKind w) { return static_cast<int>(w & kSectionKindMask); }
inline constexpr int EntryKindValueOf(ItemKind w) { return static_cast<int>(w & kEntryKindMask); }
inline constexpr bool IsSectionWord(ItemKind w) { return (w & kEntryKindMask) == 0; }
inline constexpr bool IsVendorSpecificWord(ItemKind w) { return (w & kEntryKindMask) == 0x1900; }
// A section's own keyword entry.
inline constexpr bool IsKeywordEntryWord(ItemKind w)
{
    return (w & kEntryKindMask) == static_cast<ItemKind>(EntryKindValue(EK_KeywordEntry));
}
inline constexpr bool HasTrait(ItemKind w, uint32_t trait) { return (w & (trait << 16)) != 0; }
// A section that takes only vendor-specific entries (traits 0x02 and 0x04 together).
inline constexpr bool IsClosedSectionWord(ItemKind w) { return (w & 0x60000) == 0x60000; }
// The word of an entry that takes its section's kind: an object class section's keyword
// entry and every vendor-specific entry.
inline constexpr ItemKind EntryWordInSection(ItemKind sectionWord, ItemKind entryWord)
{
    return (sectionWord | entryWord) & kEntryWordMask;
}

// Section kinds the code refers to by name; the numbers are those of the section table.
inline constexpr int kSectionKindFile = 1;
inline constexpr int kSectionKindDevice = 2;
inline constexpr int kSectionKindDeviceClassification = 3;
inline constexpr int kSectionKindCompoNetDevice = 4;
inline constexpr int kSectionKindCompoNetIO = 5;
inline constexpr int kSectionKindIOInfo = 6;
inline constexpr int kSectionKindVariantIOInfo = 7;
inline constexpr int kSectionKindSymbolicTranslation = 8;
inline constexpr int kSectionKindParamClass = 9;
inline constexpr int kSectionKindParams = 10;
inline constexpr int kSectionKindGroups = 11;
inline constexpr int kSectionKindAssembly = 12;
inline constexpr int kSectionKindConnectionManager = 13;
inline constexpr int kSectionKindAdditionalConnectionManager = 14;
inline constexpr int kSectionKindPort = 15;
inline constexpr int kSectionKindModular = 16;
inline constexpr int kSectionKindCapacity = 17;
inline constexpr int kSectionKindControlNetPhysicalLayer = 18;
inline constexpr int kSectionKindEventEnum = 21;
inline constexpr int kSectionKindConnectionConfiguration = 22;
inline constexpr int kSectionKindDLR = 23;
inline constexpr int kSectionKindTCPIPInterface = 24;
inline constexpr int kSectionKindEthernetLink = 25;
inline constexpr int kSectionKindInternationalization = 26;
inline constexpr int kSectionKindTimeSync = 84;
inline constexpr int kSectionKindCIPSecurity = 93;
inline constexpr int kSectionKindPRP = 97;
inline constexpr int kSectionKindModbusMapper = 102;
inline constexpr int kSectionKindIngressEgress = 115;
inline constexpr int kSectionKindVendorSpecific = 119;
inline constexpr int kSectionKindEndComment = 120;
