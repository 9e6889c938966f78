#include "sections/dnet_io/DeviceNetIOSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

namespace {

constexpr EntryFormRow kIOInfoEntryForms[] = {{kAnyEntryKind, "IOInfoEntryForm"}};
constexpr int kIOInfoRanks[] = {EK_Input, EK_Output, EK_InputExa, EK_OutputExa};
constexpr EntryPropChoice kIOInfoProps[] = {
    {"Input", EK_Input}, {"Output", EK_Output}, {"InputExa", EK_InputExa}, {"OutputExa", EK_OutputExa}};
constexpr EntryKindStem kIOInfoStems[] = {
    {EK_Input, "Input"}, {EK_Output, "Output"}, {EK_InputExa, "InputExa"}, {EK_OutputExa, "OutputExa"}};

// An entry of a selection block of [Variant_IO_Info] that refers to a translation of the block
// is listed under the block, named by the stem of the translation ("Selection2 - Input").
std::string ReferencesPrefix(const Entry& target, const Entry& /*referrer*/)
{
    const std::string& stem = target.m_strKeywordStem;
    if (target.GetSectionKind() != kSectionKindInternationalization || stem.find("Selection") == std::string::npos)
        return {};
    size_t dash = stem.find('-');
    std::string block = dash == std::string::npos ? std::string() : stem.substr(0, dash);
    return "[Variant_IO_Info] - " + block + "- ";
}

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
    .references = {.prefix = ReferencesPrefix},
    .network = {.presence = NetworkType::DeviceNet},
    .excludes = kSectionKindVariantIOInfo,
    // The one kind whose sections' word has no section flag.
    .word = {.unflagged = true},
};

constexpr EntryFormRow kVariantEntryForms[] = {{kAnyEntryKind, "VariantIOInfoEntryForm"}};

// The translations of a selection block's items are kept in another family's section, which
// writes the comments of the block's lines that its SelectionN keeps.
constexpr SectionKindHooks kVariantHooks = {
    .entriesWrittenElsewhere = true,
    .releaseIntlEntry = [](Entry& entry) {
        if (auto* block = dynamic_cast<VariantIOInfoEntry*>(&entry))
            block->ReleaseIntlEntry();
    },
};

constexpr SectionKindInfo kVariantIOInfo = {
    .kind = kSectionKindVariantIOInfo,
    .name = "Variant_IO_Info",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::DeviceNetSection,
    .sectionForm = "VariantIOInfoSecForm",
    .entryForms = kVariantEntryForms,
    .treeOrder = TreeOrder::Number,
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .network = {.presence = NetworkType::DeviceNet},
    .excludes = kSectionKindIOInfo,
    .hooks = &kVariantHooks,
};

}  // namespace

void RegisterDeviceNetIOSections(SectionKindRegistry& registry)
{
    registry.Register(kIOInfo, [](EDSDocument& doc, int) { return std::make_unique<IOInfoSection>(doc); });
    registry.Register(kVariantIOInfo, [](EDSDocument& doc, int) { return std::make_unique<VariantIOInfoSection>(doc); });
}
