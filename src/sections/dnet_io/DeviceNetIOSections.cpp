#include "sections/dnet_io/DeviceNetIOSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKinds.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

namespace {

constexpr EntryFormRow kIOInfoEntryForms[] = {{kAnyEntryKind, "IOInfoEntryForm"}};
constexpr int kIOInfoRanks[] = {EK_Input, EK_Output, EK_InputExa, EK_OutputExa};
constexpr EntryPropChoice kIOInfoProps[] = {
    {"Input", EK_Input}, {"Output", EK_Output}, {"InputExa", EK_InputExa}, {"OutputExa", EK_OutputExa}};
constexpr EntryKindStem kIOInfoStems[] = {
    {EK_Input, "Input"}, {EK_Output, "Output"}, {EK_InputExa, "InputExa"}, {EK_OutputExa, "OutputExa"}};

constexpr SectionKindInfo kIOInfo = {
    .kind = kSectionKindIOInfo,
    .name = "IO_Info",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::DeviceNetSection,
    .sectionForm = "IOInfoForm",
    .entryForms = kIOInfoEntryForms,
    .treeOrder = TreeOrder::RankThenNumber,
    .rankList = kIOInfoRanks,
    .entryProps = {.rows = kIOInfoProps,
                   .numberFixed = true,
                   .select = EntryPropSelect::RowOfKind,
                   .kindStems = kIOInfoStems},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
};

constexpr EntryFormRow kVariantEntryForms[] = {{kAnyEntryKind, "VariantIOInfoEntryForm"}};

constexpr SectionKindInfo kVariantIOInfo = {
    .kind = kSectionKindVariantIOInfo,
    .name = "Variant_IO_Info",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::DeviceNetSection,
    .sectionForm = "VariantIOInfoSecForm",
    .entryForms = kVariantEntryForms,
    .treeOrder = TreeOrder::Number,
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
};

}  // namespace

void RegisterDeviceNetIOSections(SectionKindRegistry& registry)
{
    registry.Register(kIOInfo, [](EDSDocument& doc, int) { return std::make_unique<IOInfoSection>(doc); });
    registry.Register(kVariantIOInfo, [](EDSDocument& doc, int) { return std::make_unique<VariantIOInfoSection>(doc); });
}
