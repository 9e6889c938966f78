/*
 * Builds the form from two tables: kRows describes the name row with its comments, and kList the
 * entry list with its control ids, column widths and delete question. The base classes do the
 * loading, storing and listing from them. What is added here is the text of the Data column and
 * the new tree label after a change of name.
 */
#include "sections/vendor/ui/VendSpecSecForm.h"

#include "model/EDSDocument.h"
#include "sections/vendor/VendSpecSection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

const FieldRow<VendSpecSection> kRows[] = {
    {.label = "Section Keyword", .id = VendSpecSecForm::kNameId, .commentId = VendSpecSecForm::kCommentId,
     .text = {[](const VendSpecSection& section) { return section.m_strSectionKeyword; },
              [](VendSpecSection& section, const std::string& name) { section.GetDocument().RenameSection(section, name); }},
     .comments = {[](VendSpecSection& section) {
                      // These point into the section itself, so EditRowComments changes the
                      // section's own strings through them.
                      return CommentRef{&section.m_headerComments.before, &section.m_headerComments.behind};
                  },
                  [](const VendSpecSection& section) { return "[" + section.m_strSectionKeyword + "]"; }}},
};

const EntryListLayout kList = {
    .listId = VendSpecSecForm::kListId,
    .addId = VendSpecSecForm::kAddId,
    .deleteId = VendSpecSecForm::kDeleteId,
    .keywordWidth = 130,
    .dataWidth = 200,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Vendor Specific Entry",
};

}  // namespace

VendSpecSecForm::VendSpecSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindVendorSpecific}), kList, parent)
{
    setObjectName(QStringLiteral("VendSpecSecForm"));
    auto* group = new QGroupBox(QStringLiteral("Vendor Specific Section"), this);
    auto* grid = new QGridLayout(group);
    AddEntryList(grid, group, AddRows(grid, group, kRows, 0, {.stretchControls = false}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

std::string VendSpecSecForm::EntryDataText(const Entry& entry)
{
    const std::vector<std::string>* fields = entry.FieldArray();
    // Two comments of the keyword line and the three strings of one field make 5, so a shorter
    // array has no whole field.
    if (!fields || fields->size() < 5)
        return "<no fields>";
    std::string text;
    // Values stand at places 3, 6, 9 and so on, with comments between them that are left out here.
    // An array of 8 with "1" at 3 and "2" at 6 gives "1,2;".
    for (size_t value = 3; value < fields->size(); value += 3) {
        if (!text.empty())
            text += ",";
        text += (*fields)[value];
    }
    return text + ";";
}

// RowEdited stores the text before this is called, so the label is made from the new name. The
// form has one row, so id needs no test.
void VendSpecSecForm::OnRowEdited(int id)
{
    // The name stands in the tree.
    if (VendSpecSection* section = ShownItem())
        Services().RelabelSection(*section, false);
}
