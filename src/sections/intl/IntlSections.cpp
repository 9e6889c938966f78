#include "sections/intl/IntlSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKinds.h"
#include "sections/intl/InternationalizationSection.h"

namespace {

constexpr EntryFormRow kEntryForms[] = {{kAnyEntryKind, "InternationalizationEntryForm"}};

constexpr SectionKindInfo kInternationalization = {
    .kind = kSectionKindInternationalization,
    .name = "Internationalization",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "InternationalizationSecForm",
    .entryForms = kEntryForms,
    .treeOrder = TreeOrder::ListPosition,
    .entryProps = {.refusal = "Entry Properties are not available for Entries in [Internationalization].",
                   .refusedEntryKind = EK_Normal},
    .copy = {.section = CopyRefusals::kSectionTooComplex,
             .entries = "Cannot copy/paste public entries from the [Internationalization] section. It can't be "
                        "handled by this version of TARNO."},
};

}  // namespace

void RegisterIntlSections(SectionKindRegistry& registry)
{
    registry.Register(kInternationalization,
                      [](EDSDocument& doc, int) { return std::make_unique<InternationalizationSection>(doc); });
}
