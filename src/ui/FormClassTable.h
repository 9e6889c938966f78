#pragma once
// Which form shows an item: sections by their section kind, entries by the section kind and
// entry kind, as the records of the section kinds name them (SectionKindInfo::sectionForm and
// entryForms); vendor-specific entries by one form in every section. Forms are always chosen
// by the kind word, never by a section's name. The answer is the form class's name, by which
// the window finds the factory of the form ("CTARNOView" is the empty placeholder).

#include "model/ItemKind.h"
#include "model/SectionKinds.h"

#include <string_view>

class FormClassTable {
public:
    // The form of an item of that kind word; instance matters only for a kind with a form of
    // its numbered sections (the main [Connection Manager] is instance 0). An entry is shown
    // with instance 0.
    static std::string_view FormFor(ItemKind kind, int instance,
                                    const SectionKindRegistry& kinds = SectionKindRegistry::Standard());
    // The placeholder view of items without a form.
    static constexpr std::string_view kPlaceholder = "CTARNOView";
    // The form of every vendor-specific entry.
    static constexpr std::string_view kVendorEntryForm = "NewVendSpecEntryForm";
};
