/*
 * Adapts the shared selector form to BitStringVariant entries: a table of ids, labels and switches
 * tells SelectorEntryForm what to build, and an override narrows what the selector offers.
 * Loading, editing and storing stay with the base.
 */
#include "sections/assembly/ui/BitstringEntryForm.h"

namespace {

// With entryCount 2 a selection holds a value and two keywords. Because editsSelection is false,
// the base ignores changes to its controls while a row is selected.
const SelectorFormLayout kSpec = {
    .objectName = "BitstringEntryForm",
    .entryKind = EK_BitStringVariant,
    .headerId = BitstringEntryForm::kHeaderId,
    .keywordCommentId = BitstringEntryForm::kKeywordCommentId,
    .nameId = BitstringEntryForm::kNameId,
    .nameCommentId = 2211,
    .helpId = BitstringEntryForm::kHelpId,
    .helpCommentId = 2213,
    .reservedIds = {1237, 1233, 1234},
    .reservedCommentId = 2214,
    .selectorLabel = "Bit Switch Selector",
    .selectorId = BitstringEntryForm::kSelectorId,
    .selectorCommentId = 2216,
    .nestedLabelId = BitstringEntryForm::kNestedLabelId,
    .nestedId = BitstringEntryForm::kNestedId,
    .valueId = BitstringEntryForm::kValueId,
    .valueLabel = "Bit Selection Value",
    .entryIds = {BitstringEntryForm::kSetEntryId, BitstringEntryForm::kResetEntryId},
    .entryLabels = {"Bit Set Selection Entry", "Bit Reset Selection Entry"},
    .entryCount = 2,
    .addId = BitstringEntryForm::kAddId,
    .listId = BitstringEntryForm::kListId,
    .deleteId = BitstringEntryForm::kDeleteId,
    .selectionCommentId = BitstringEntryForm::kSelectionCommentId,
    .editsSelection = false,
};

}  // namespace

BitstringEntryForm::BitstringEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : SelectorEntryForm(doc, services, kSpec, parent)
{
}

bool BitstringEntryForm::OffersSelector(const SelectorEntry&, const Entry& candidate) const
{
    const std::string keyword = candidate.GetKeyword();
    // The word may stand anywhere in the keyword, so ProxyAssem3 is offered just like Assem3; the
    // entry's section decides which word is looked for.
    return keyword.find(candidate.GetSectionKind() == kSectionKindParams ? "Param" : "Assem") != std::string::npos;
}
