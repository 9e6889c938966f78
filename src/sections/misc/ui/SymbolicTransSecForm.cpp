/*
 * Lists the symbolic entries of the section in a table, below a heading that carries the section's
 * header comments. The constructor hands kList to the base class, and Lists, DataText and
 * MoreTexts supply the rows that it describes.
 */
#include "sections/misc/ui/SymbolicTransSecForm.h"

#include "model/TextUtil.h"
#include "sections/misc/SymbolicEntry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const FieldRow<SymbolicTransSection> kRows[] = {
    {.label = "[SymbolicTranslation] Section", .kind = FieldKind::Heading,
     .commentId = SymbolicTransSecForm::kCommentId,
     .comments = Bind::Comments<SymbolicTransSection>(&SymbolicTransSection::m_headerComments,
                                                      "[SymbolicTranslation]")},
};

// MoreTexts returns one text for each column in moreColumns, in the same order; change them
// together.
const EntryListLayout kList = {
    .listId = SymbolicTransSecForm::kListId,
    .addId = SymbolicTransSecForm::kAddId,
    .deleteId = SymbolicTransSecForm::kDeleteId,
    .label = "Symbolic List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    .dataColumn = "Symbolic Definition",
    .dataWidth = 120,
    .moreColumns = {{"Translation", 120}},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Symbolic Entry",
};

}  // namespace

SymbolicTransSecForm::SymbolicTransSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindSymbolicTranslation}), kList, parent)
{
    setObjectName(QStringLiteral("SymbolicTransSecForm"));
    auto* grid = new QGridLayout;
    // AddRows runs first, and its result is passed on to AddEntryList as the place where the list
    // goes.
    AddEntryList(grid, this, AddRows(grid, this, kRows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

bool SymbolicTransSecForm::Lists(const Entry& entry) const
{
    // The static casts in DataText and MoreTexts rely on this type test.
    return !entry.IsVendorSpecific() && dynamic_cast<const SymbolicEntry*>(&entry);
}

std::string SymbolicTransSecForm::DataText(const Entry& entry) const
{
    return "\"" + static_cast<const SymbolicEntry&>(entry).m_strSymbolicDefinition + "\"";
}

std::vector<std::string> SymbolicTransSecForm::MoreTexts(const Entry& entry) const
{
    const std::string translation = Trim(static_cast<const SymbolicEntry&>(entry).m_strTranslation);
    // For example, " Assem1 " becomes Assem1 without quotes, while "20 04" keeps its quotes
    // because a blank remains inside after trimming.
    return {translation.find(' ') != std::string::npos ? "\"" + translation + "\"" : translation};
}
