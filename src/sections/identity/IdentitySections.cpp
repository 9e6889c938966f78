#include "sections/identity/IdentitySections.h"

#include "document/CTARNODoc.h"
#include "model/SectionKinds.h"
#include "sections/identity/DevClassSection.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/FileSection.h"

namespace {

constexpr SectionKindInfo kFile = {
    .kind = kSectionKindFile,
    .name = "File",
    .namedInVendorMessages = true,
    .sectionForm = "FileForm",
    .copy = {.section = CopyRefusals::kSectionNotCopied},
};

constexpr SectionKindInfo kDevice = {
    .kind = kSectionKindDevice,
    .name = "Device",
    .namedInVendorMessages = true,
    .sectionForm = "DeviceForm",
    .copy = {.section = CopyRefusals::kSectionNotCopied},
    // [Device] refers by its status assembly field, which has no number.
    .references = {.unnumbered = "DeviceStatusAssembly(2)"},
};

constexpr EntryFormRow kDevClassEntryForms[] = {{kAnyEntryKind, "DevClassEntryForm"}};
constexpr EntryPropChoice kDevClassProps[] = {{"Class", EK_Class}};

constexpr SectionKindInfo kDeviceClassification = {
    .kind = kSectionKindDeviceClassification,
    .name = "Device Classification",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "DevClassForm",
    .entryForms = kDevClassEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kDevClassProps, .numberFixed = true},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
};

}  // namespace

void RegisterIdentitySections(SectionKindRegistry& registry)
{
    registry.Register(kFile, [](CTARNODoc& doc, int) { return std::make_unique<FileSection>(doc); });
    registry.Register(kDevice, [](CTARNODoc& doc, int) { return std::make_unique<DeviceSection>(doc); });
    registry.Register(kDeviceClassification,
                      [](CTARNODoc& doc, int) { return std::make_unique<DevClassSection>(doc); });
}
