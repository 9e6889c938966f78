#include "sections/vendor/VendorSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/vendor/VendSpecSection.h"

namespace {

// A vendor-specific section holds vendor-specific entries only, and they have one form.
constexpr EntryFormRow kEntryForms[] = {{kAnyEntryKind, "NewVendSpecEntryForm"}};

constexpr SectionKindHooks kHooks = {.namedByVendor = true};

// A vendor-specific section has no fixed name: the name is the section's own. Its entries are
// reported with the name the section gives.
constexpr SectionKindInfo kVendorSpecific = {
    .kind = kSectionKindVendorSpecific,
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .addText = "[Vendor Specific]",
    .sectionForm = "VendSpecSecForm",
    .entryForms = kEntryForms,
    .references = {.prefix = [](const Entry&, const Entry&) { return std::string("Vendor Specific Section - "); }},
    .hooks = &kHooks,
    .writePlace = WritePlace::LastWhenNamedWithDigit,
};

}  // namespace

void RegisterVendorSections(SectionKindRegistry& registry)
{
    registry.Register(kVendorSpecific, [](EDSDocument& doc, int) { return std::make_unique<VendSpecSection>(doc); });
}
