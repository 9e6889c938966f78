/*
 * Supplies what the generic list form needs to show [Params]. The constructor lays out the rows of
 * kRows and then the list of kList, and the overrides choose which entries are listed, their
 * column texts, their order and whether one may be deleted. The section's m_nNewCodeOnlyParams
 * ties the two halves together: it enables the check box, and ConfirmDelete keeps it right.
 */
#include "sections/params/ui/ParamSectionForm.h"

#include "document/CTARNODoc.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamListOrder.h"
#include "sections/params/ParamSection.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const FieldRow<ParamSection> kRows[] = {
    {.label = "[Params] Section", .kind = FieldKind::Heading, .commentId = ParamSectionForm::kCommentId,
     .comments = Bind::Comments(&ParamSection::m_headerComments, "[Params]")},
    {.label = "use obsolete data type codes when saving the EDS", .kind = FieldKind::Check,
     .id = ParamSectionForm::kObsoleteCodesId, .flag = Bind::Flag(&ParamSection::m_bSaveWithObsoleteCodes),
     .enabled = [](const ParamSection& section, const CTARNODoc&) { return section.m_nNewCodeOnlyParams == 0; }},
};

const EntryListLayout kList = {
    .listId = ParamSectionForm::kListId,
    .addId = ParamSectionForm::kAddId,
    .deleteId = ParamSectionForm::kDeleteId,
    .label = "Parameter List",
    .keywordColumn = "Entry Name",
    // Wide enough for the longest keyword, ProxiedConstructedParamN.
    .keywordWidth = 170,
    .dataColumn = "Param Description",
    .dataWidth = 190,
    .moreColumns = {{"Default Value", 90}},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Parameter Entry",
    .syncTranslations = true,
};

bool IsConstructed(const Entry& entry)
{
    return dynamic_cast<const ConstructedParamEntry*>(&entry) != nullptr;
}

}  // namespace

ParamSectionForm::ParamSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindParams}), kList, parent)
{
    setObjectName(QStringLiteral("ParamSectionForm"));
    auto* grid = new QGridLayout;
    // The rows are added first, because their result tells AddEntryList where in the grid to go
    // on.
    AddEntryList(grid, this, AddRows(grid, this, kRows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

bool ParamSectionForm::Lists(const Entry& entry) const
{
    return !entry.IsVendorSpecific() && (dynamic_cast<const ParamEntry*>(&entry) || IsConstructed(entry));
}

std::string ParamSectionForm::DataText(const Entry& entry) const
{
    if (const auto* param = dynamic_cast<const ParamEntry*>(&entry))
        return std::string(param->GetField(PF_ParameterName));
    return entry.GetKeyword();
}

// One text for the one extra column in kList. A constructed parameter still gives an empty text
// rather than an empty vector, so the texts match the columns.
std::vector<std::string> ParamSectionForm::MoreTexts(const Entry& entry) const
{
    const auto* param = dynamic_cast<const ParamEntry*>(&entry);
    return {param ? std::string(param->GetField(PF_DefaultValue)) : std::string()};
}

bool ParamSectionForm::ListedBefore(const Entry& a, const Entry& b) const
{
    return ParamListLess(a, b);
}

// False keeps the entry. An entry that is not a ParamEntry passes at once and never touches the
// count, which only plain parameters lower here.
bool ParamSectionForm::ConfirmDelete(Section& section, Entry& entry)
{
    const auto* param = dynamic_cast<const ParamEntry*>(&entry);
    if (!param)
        return true;
    if (!Panel().AskReferencesOrDelete(entry))
        return false;
    // Lowered only after the user has agreed, as a refused delete must leave the count alone. Once
    // the count is 0, the obsolete codes can be chosen again.
    auto* params = dynamic_cast<ParamSection*>(&section);
    if (params && IsNewCodeOnlyType(ReadDataTypeCode(param->GetField(PF_DataType))))
        params->LowerNewCodeOnlyParamCount();
    return true;
}
