/*
 * Lays the section's own rows above the list of its groups, in one grid. SectionRows binds each
 * row to a member of GroupSection, so values are read and written through those bindings, while
 * kList gives the base class the list's ids, columns and delete behaviour. The overrides supply
 * what the list needs to know of an entry: whether it belongs there, its texts and the questions
 * before a delete. Lists has to decide first, because the methods that make the texts cast without
 * a check.
 */
#include "sections/misc/ui/GroupSecForm.h"

#include "sections/misc/GroupEntry.h"

#include <fmt/format.h>

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using Row = FieldRow<GroupSection>;

// The header, the four class keywords (edits 1844, 1846, 1848 and 1850 with their Comment
// buttons beside them) and the object header.
std::vector<Row> SectionRows()
{
    static const char* const kLabels[GroupSection::kClassKeywordCount] = {
        "Revision", "Max Instances", "Number of Static Instances", "Maximum number of Dynamic Instances"};
    std::vector<Row> rows;
    rows.push_back({.label = "[Groups] Section", .kind = FieldKind::Heading, .commentId = GroupSecForm::kCommentId,
                    .comments = Bind::Comments<GroupSection>(&GroupSection::m_headerComments, "[Groups]")});
    for (int k = 0; k < GroupSection::kClassKeywordCount; ++k) {
        const auto keyword = static_cast<GroupSection::ClassKeyword>(k);
        const size_t index = static_cast<size_t>(k);
        // The ids run in pairs from kRevisionId: k = 0 gives edit 1844 and Comment button 1845, k
        // = 3 gives 1850 and 1851. The lambdas copy index, since they are called after the loop
        // has moved on.
        rows.push_back({.label = kLabels[index],
                        .id = GroupSecForm::kRevisionId + 2 * k,
                        .commentId = GroupSecForm::kRevisionId + 2 * k + 1,
                        .text = {[index](const GroupSection& section) { return section.m_classValues[index]; },
                                 [index](GroupSection& section, const std::string& text) {
                                     section.m_classValues[index] = text;
                                 }},
                        .comments = Bind::Comments(&GroupSection::m_classComments, index,
                                                   GroupSection::ClassKeywordName(keyword))});
    }
    rows.push_back({.label = "Parameter Group Object exist in device", .kind = FieldKind::Check,
                    .id = GroupSecForm::kObjectHeaderId, .flag = Bind::Flag(&GroupSection::m_bObjectHeader)});
    return rows;
}

const EntryListLayout kList = {
    .listId = GroupSecForm::kListId,
    .addId = GroupSecForm::kAddId,
    .deleteId = GroupSecForm::kDeleteId,
    .label = "Group List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 70,
    .dataColumn = "Group Description",
    .dataWidth = 250,
    .moreColumns = {{"Members", 80}},
    .deleteQuestion = "Are you sure?\n\nNOTE: The GroupN will be renumbered starting at one and increment by one.",
    .deleteCaption = "Delete Group Entry",
    .renumber = true,
    .syncTranslations = true,
    .dragToReorder = true,
};

}  // namespace

GroupSecForm::GroupSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindGroups}), kList, parent)
{
    setObjectName(QStringLiteral("GroupSecForm"));
    auto* grid = new QGridLayout;
    AddEntryList(grid, this, AddRows(grid, this, SectionRows()));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

bool GroupSecForm::Lists(const Entry& entry) const
{
    return !entry.IsVendorSpecific() && dynamic_cast<const GroupEntry*>(&entry);
}

std::string GroupSecForm::DataText(const Entry& entry) const
{
    return static_cast<const GroupEntry&>(entry).m_strGroupName;
}

// One text for each of kList's moreColumns, in their order; a further column there needs a further
// text here.
std::vector<std::string> GroupSecForm::MoreTexts(const Entry& entry) const
{
    return {fmt::format("{}", static_cast<const GroupEntry&>(entry).CountMembers())};
}

// The references come up only after a Yes to the first question; a No to either answers false.
bool GroupSecForm::ConfirmDelete(Section& /*section*/, Entry& entry)
{
    return Panel().AskDelete() && Panel().AgreeToReferences(entry);
}
