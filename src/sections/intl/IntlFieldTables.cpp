/*
 * Answers how many fields a translation has and what each one is called, from constant tables
 * keyed by the section kind and entry kind of the translated item. For a count, the kinds with a
 * fixed number are looked up first, and assemblies and parameters, where the entry kind decides,
 * are worked out after them. For a caption, the item is mapped to an ItemClass, which picks a row
 * of captions. The form and the check map items differently but read the same rows, so rewording a
 * row changes both.
 */
#include "sections/intl/IntlFieldTables.h"

#include "sections/intl/InternationalizationEntry.h"

#include <array>
#include <string_view>

namespace {

constexpr int kVariant = EntryKindValue(EK_Variant);
constexpr int kArray = EntryKindValue(EK_Array);

// These three kinds get the long field list with member strings in IntlFieldCount and the
// ConstructedParam row in the form; every other kind in [Params] is treated as a plain parameter.
bool IsConstructedKind(int entryKind)
{
    return entryKind == EntryKindValue(EK_ConstructedParam) || entryKind == EntryKindValue(EK_ProxyConstructedParam) ||
           entryKind == EntryKindValue(EK_ProxiedConstructedParam);
}

using Captions = std::array<std::string_view, 3>;

// Field counts by the section kind of the translated item.
struct FieldCountRow {
    int sectionKind;
    int fields;
};
// Only section kinds whose count does not depend on the entry kind belong here: IntlFieldCount
// returns on the first match, so a row for parameters or assemblies would hide the entry-kind
// rules that come after the loop.
constexpr std::array<FieldCountRow, 7> kFieldCounts = {{
    {kSectionKindFile, 1},
    {kSectionKindDevice, 1},
    {kSectionKindGroups, 1},
    {kSectionKindPort, 1},
    {kSectionKindConnectionConfiguration, 1},
    {kSectionKindIOInfo, 2},
    {kSectionKindConnectionManager, 2},
}};

// What the form names the fields of a translation of an item of each class.
enum class ItemClass {
    ServiceDescription,
    DescText,
    ProdTypeStr,
    ProdName,
    InputOutput,
    Param,
    ConstructedParam,
    Group,
    Variant,
    Array,
    OtherAssembly,
    Connection,
    Port,
    ConnectionTarget,
    Other,
};

// One row per ItemClass in the order of its enumerators, because CaptionOf uses the enumerator's
// value as the row index: Param has the value 5 and reads the sixth row. A class that is added or
// moved needs the same change here. An empty cell is a field without a caption.
constexpr std::array<Captions, 15> kFormCaptions = {{
    {"International Name", "", ""},
    {"International Text", "", ""},
    {"International Type", "", ""},
    {"International Name", "", ""},
    {"International Name", "International Help String", ""},
    {"International Parameter Name", "International Engineering Units", "International Help String"},
    {"International Name", "International Units String", "International Help String"},
    {"International Group Name String", "", ""},
    {"Internationalized Variant Name", "Internationalized Variant Help String", ""},
    {"Internationalized Array Name", "Internationalized Array Help String", ""},
    {"Internationalized Assembly Name", "", ""},
    {"Internationalized Connection Name", "Internationalized Connection Help String", ""},
    {"Internationalized Port Name", "", ""},
    {"Internationalized Name", "", ""},
    {"International Field 1", "International Field 2", "International Field 3"},
}};

// The class of the item a translation of that kind word and stem translates.
ItemClass ClassOf(ItemKind translated, const std::string& stem)
{
    const int entryKind = EntryKindValueOf(translated);
    switch (SectionKindOf(translated)) {
    case kSectionKindFile:
        return ItemClass::DescText;
    case kSectionKindDevice:
        // The section kind cannot tell the two [Device] strings apart, so the stem decides, and
        // any stem other than ProdTypeStr counts as ProdName.
        return stem == "ProdTypeStr" ? ItemClass::ProdTypeStr : ItemClass::ProdName;
    case kSectionKindIOInfo:
        return ItemClass::InputOutput;
    case kSectionKindParams:
        return IsConstructedKind(entryKind) ? ItemClass::ConstructedParam : ItemClass::Param;
    case kSectionKindGroups:
        return ItemClass::Group;
    case kSectionKindAssembly:
        if (entryKind == kVariant)
            return ItemClass::Variant;
        return entryKind == kArray ? ItemClass::Array : ItemClass::OtherAssembly;
    case kSectionKindConnectionManager:
        return ItemClass::Connection;
    case kSectionKindPort:
        return ItemClass::Port;
    case kSectionKindConnectionConfiguration:
        return ItemClass::ConnectionTarget;
    default:
        return ItemClass::Other;
    }
}

// The check names the fields by the section kind alone: every [Params] translation as a
// parameter, an ArrayN as an assembly, a service description by its section.
ItemClass CheckClassOf(const InternationalizationEntry& entry)
{
    const int entryKind = EntryKindValueOf(entry.m_dwTargetKind);
    switch (SectionKindOf(entry.m_dwTargetKind)) {
    case kSectionKindDevice:
        return entry.m_strKeywordStem == "ProdTypeStr" ? ItemClass::ProdTypeStr : ItemClass::ProdName;
    case kSectionKindParams:
        return ItemClass::Param;
    case kSectionKindAssembly:
        // Field 1 of an ArrayN is therefore "Internationalized Assembly Name" in a message, where
        // the form shows "Internationalized Array Name".
        return entryKind == kVariant ? ItemClass::Variant : ItemClass::OtherAssembly;
    default:
        return ClassOf(entry.m_dwTargetKind, entry.m_strKeywordStem);
    }
}

std::string_view CaptionOf(ItemClass itemClass, int field)
{
    // Fields count from 1 and columns from 0; without this test, field 0 would wrap to a huge
    // index in the cast below.
    if (field < 1 || field > 3)
        return {};
    return kFormCaptions[static_cast<size_t>(itemClass)][static_cast<size_t>(field - 1)];
}

}  // namespace

int IntlFieldCount(ItemKind translated, bool serviceDescription)
{
    // Tested before the section kind, since a service description would otherwise take the count
    // of its section, which is 3 for a kind that has no rule here.
    if (serviceDescription)
        return 1;
    const int sectionKind = SectionKindOf(translated);
    const int entryKind = EntryKindValueOf(translated);
    for (const FieldCountRow& row : kFieldCounts)
        if (row.sectionKind == sectionKind)
            return row.fields;
    if (sectionKind == kSectionKindAssembly)
        return entryKind == kVariant || entryKind == kArray ? 2 : 1;
    if (sectionKind == kSectionKindParams)
        return IsConstructedKind(entryKind) ? InternationalizationEntry::kMaxFields : 3;
    return 3;
}

std::string IntlFormCaption(const InternationalizationEntry& entry, int field)
{
    // Member strings are numbered from 1 within their own group, so field 4 is unit string 1,
    // field 8 is unit string 5 and field 9 is help string 1. They are settled before the class
    // lookup because the caption rows stop at field 3.
    if (field >= 4 && field <= 8)
        return "International Member Unit String " + std::to_string(field - 3);
    if (field >= 9 && field <= InternationalizationEntry::kMaxFields)
        return "International Member Help String " + std::to_string(field - 8);
    if (entry.TranslatesServiceDescription())
        return std::string(CaptionOf(ItemClass::ServiceDescription, field));
    return std::string(CaptionOf(ClassOf(entry.m_dwTargetKind, entry.m_strKeywordStem), field));
}

std::string_view IntlCheckCaption(const InternationalizationEntry& entry, int field)
{
    // The view refers to a string literal of the table, so it stays valid after entry is gone.
    return CaptionOf(CheckClassOf(entry), field);
}
