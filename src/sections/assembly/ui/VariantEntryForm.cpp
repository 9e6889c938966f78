/*
 * Fits the shared selector form to variants: a table of control ids and labels goes to the base
 * constructor, and three overrides answer what an entry may use. Each answer is worked out from
 * the entry passed in, with no state kept here. The keyword stem alone tells a VariantExa from the
 * rest.
 */
#include "sections/assembly/ui/VariantEntryForm.h"

#include "sections/assembly/VariantEntry.h"

namespace {

// With one entry per selection, the second id and label are fillers, 0 and nullptr.
const SelectorFormLayout kSpec = {
    .objectName = "VariantEntryForm",
    .entryKind = EK_Variant,
    .headerId = VariantEntryForm::kHeaderId,
    .keywordCommentId = VariantEntryForm::kKeywordCommentId,
    .nameId = VariantEntryForm::kNameId,
    .nameCommentId = 1230,
    .helpId = VariantEntryForm::kHelpId,
    .helpCommentId = 1232,
    .reservedIds = {1237, 1233, 1234},
    .reservedCommentId = 1238,
    .selectorLabel = "Switch Selector",
    .selectorId = VariantEntryForm::kSelectorId,
    .selectorCommentId = 1240,
    .nestedLabelId = VariantEntryForm::kNestedLabelId,
    .nestedId = VariantEntryForm::kNestedId,
    .valueId = VariantEntryForm::kValueId,
    .valueLabel = "Selection Value",
    .entryIds = {VariantEntryForm::kEntryId, 0},
    .entryLabels = {"Selection Entry", nullptr},
    .entryCount = 1,
    .addId = VariantEntryForm::kAddId,
    .listId = VariantEntryForm::kListId,
    .deleteId = VariantEntryForm::kDeleteId,
    .selectionCommentId = VariantEntryForm::kSelectionCommentId,
    .editsSelection = true,
};

bool IsExa(const SelectorEntry& entry)
{
    return entry.m_strKeywordStem == "VariantExa";
}

}  // namespace

VariantEntryForm::VariantEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : SelectorEntryForm(doc, services, kSpec, parent)
{
}

bool VariantEntryForm::TakesNested(const SelectorEntry& entry) const
{
    return IsExa(entry);
}

bool VariantEntryForm::OffersSelector(const SelectorEntry& entry, const Entry& candidate) const
{
    const std::string keyword = candidate.GetKeyword();
    if (candidate.GetSectionKind() == kSectionKindParams)
        return keyword.find("Param") != std::string::npos;
    // "AssemExa" also contains "Assem", so it needs its own exclusion: AssemExa3 is offered to a
    // VariantExa only, Assem3 to either kind.
    return keyword.find("Assem") != std::string::npos && (IsExa(entry) || keyword.find("AssemExa") == std::string::npos);
}

bool VariantEntryForm::OffersAssemblies(const SelectorEntry& entry) const
{
    return IsExa(entry);
}
