/*
 * Connects the [Internationalization] section to the general section code through a table of hooks
 * and a descriptive record, both handed to the registry. Each hook receives a general Section or
 * Entry, casts it to the type used here and forwards the call. When the cast fails, the hook does
 * nothing or answers false or zero, so callers need not check the type first. The record points to
 * the hook table and the form list, which is why those are defined before it.
 */
#include "sections/intl/IntlSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/intl/InternationalizationSection.h"

namespace {

// Casting the address gives null for a section of another type, where casting the reference would
// throw std::bad_cast.
InternationalizationSection* AsIntl(Section& section)
{
    return dynamic_cast<InternationalizationSection*>(&section);
}

const InternationalizationEntry* AsTranslation(const Entry& entry)
{
    return dynamic_cast<const InternationalizationEntry*>(&entry);
}

// Designated initializers must follow the order in which SectionKindHooks declares its members, so
// a new hook goes in at its declared place. The lambdas capture nothing: whatever they work on
// arrives as an argument.
constexpr SectionKindHooks kHooks = {
    .writeJoint = [](const Section& section, TextWriter& file, PartJoint& joint, const Entry* next) {
        if (auto* intl = dynamic_cast<const InternationalizationSection*>(&section))
            intl->WriteJoint(file, joint, next);
    },
    .setLanguageSettings = [](Section& section, const std::vector<std::string>& settings) {
        InternationalizationSection* intl = AsIntl(section);
        return intl && intl->SetLanguageSettings(settings);
    },
    .addPublicEntries = [](Section& section, EDSDocument& doc) {
        InternationalizationSection* intl = AsIntl(section);
        return intl && intl->AddPublicEntries(doc);
    },
    .serviceDescriptionsChanged = [](Section& section, const Entry& classEntry, int index, bool added) {
        InternationalizationSection* intl = AsIntl(section);
        return intl && intl->ServiceDescriptionsChanged(classEntry, index, added);
    },
    .followRemovals = [](Section& section, std::vector<Entry*>& stale) {
        InternationalizationSection* intl = AsIntl(section);
        return intl && intl->FollowRemovals(stale);
    },
    .translatedKind = [](const Entry& entry) {
        const InternationalizationEntry* translation = AsTranslation(entry);
        // Zero stands for "no translation" here, as it does for the selection number below.
        return translation ? translation->GetTranslatedKind() : ItemKind{0};
    },
    .selectionNumber = [](const Entry& entry) {
        const InternationalizationEntry* translation = AsTranslation(entry);
        return translation ? translation->GetSelectionNumber() : uint32_t{0};
    },
    .hasInternationalEnumeration = [](const Entry& entry) {
        const InternationalizationEntry* translation = AsTranslation(entry);
        return translation && translation->HasInternationalEnumeration();
    },
    .clearInternationalEnumeration = [](Entry& entry) {
        if (auto* translation = dynamic_cast<InternationalizationEntry*>(&entry))
            translation->ClearInternationalEnumeration();
    },
};

// A single row for kAnyEntryKind gives entries of every kind the same form.
constexpr EntryFormRow kEntryForms[] = {{kAnyEntryKind, "InternationalizationEntryForm"}};

// The pointer to kHooks stays valid because namespace-scope constants live as long as the program.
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
    .load = {.time = LoadTime::AfterFileOrder},
    .hooks = &kHooks,
    .add = {.asksLanguageSettings = true},
};

}  // namespace

void RegisterIntlSections(SectionKindRegistry& registry)
{
    // The factory builds a new section for the given document on each call and ignores its int
    // argument.
    registry.Register(kInternationalization,
                      [](EDSDocument& doc, int) { return std::make_unique<InternationalizationSection>(doc); });
}
