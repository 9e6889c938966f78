/*
 * Turns a kind word into a form class name, testing for a vendor-specific entry first, then
 * finding the section kind's record and reading its entry rows or section forms; without a
 * matching record or row the placeholder is the answer.
 */
#include "ui/FormClassTable.h"

namespace {

std::string_view OrPlaceholder(std::string_view form)
{
    return form.empty() ? FormClassTable::kPlaceholder : form;
}

std::string_view EntryFormOf(const SectionKindInfo& info, int entryKind)
{
    // The first matching row wins, so a kAnyEntryKind row hides every row after it.
    for (const EntryFormRow& row : info.entryForms)
        if (row.entryKind == kAnyEntryKind || row.entryKind == entryKind)
            return row.form;
    return FormClassTable::kPlaceholder;
}

}  // namespace

std::string_view FormClassTable::FormFor(ItemKind kind, int instance, const SectionKindRegistry& kinds)
{
    // Vendor-specific entries have one form in every section.
    if (!IsSectionWord(kind) && IsVendorSpecificWord(kind))
        return kVendorEntryForm;
    const SectionKindInfo* info = kinds.Find(SectionKindOf(kind));
    if (!info)
        return kPlaceholder;
    if (!IsSectionWord(kind))
        return EntryFormOf(*info, EntryKindValueOf(kind) >> 8);
    if (instance != 0 && !info->numberedSectionForm.empty())
        return info->numberedSectionForm;
    return OrPlaceholder(info->sectionForm);
}
