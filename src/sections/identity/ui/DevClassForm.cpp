/*
 * Shows the ClassN entries of the section in an entry list, under a heading row for the section's
 * comments. Two constant tables describe the rows and the list, and the constructor hands them to
 * the base form. Lists decides which entries appear, and DataText turns each of those into its
 * summary through the static DevClassDataText.
 */
#include "sections/identity/ui/DevClassForm.h"

#include "sections/identity/DevClassEntry.h"
#include "sections/identity/DevClassSection.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const FieldRow<DevClassSection> kRows[] = {
    {.label = "[Device Classification] Section", .kind = FieldKind::Heading, .commentId = DevClassForm::kCommentId,
     .comments = Bind::Comments(&DevClassSection::m_headerComments, "[Device Classification]")},
};

const EntryListLayout kList = {
    .listId = DevClassForm::kListId,
    .addId = DevClassForm::kAddId,
    .deleteId = DevClassForm::kDeleteId,
    .note = "(Note: Use drag and drop to sort the entries in this list)",
    .deleteQuestion = "Are you sure?\n\nNOTE: The ClassN will be renumbered starting at one and increment by one.",
    .deleteCaption = "Delete Class Entry",
    .renumber = true,
    .dragToReorder = true,
    .moveUpId = DevClassForm::kMoveUpId,
    .moveDownId = DevClassForm::kMoveDownId,
};

}  // namespace

DevClassForm::DevClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindDeviceClassification}), kList, parent)
{
    setObjectName(QStringLiteral("DevClassForm"));
    auto* grid = new QGridLayout;
    AddEntryList(grid, this, AddRows(grid, this, kRows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

// Only entries that pass here may reach DataText, which casts to DevClassEntry without a check;
// loosening this test needs a change there too.
bool DevClassForm::Lists(const Entry& entry) const
{
    return !entry.IsVendorSpecific() && dynamic_cast<const DevClassEntry*>(&entry);
}

std::string DevClassForm::DataText(const Entry& entry) const
{
    return DevClassDataText(static_cast<const DevClassEntry&>(entry));
}

std::string DevClassForm::DevClassDataText(const DevClassEntry& entry)
{
    const int count = entry.GetFieldCount();
    if (count == 0)
        return "<no fields>";
    std::string text;
    for (int k = 0; k < count; ++k)
        text += (k == 0 ? "" : ",") + entry.GetFieldValue(k);
    // The port instances lie flat, three strings to a port with the value in the middle, so the
    // loop takes indexes 1, 4, 7. The two commas before them close the empty reserved fields:
    // field "Safety" with one port "Port1" gives "Safety,,,Port1;".
    const std::vector<std::string>& ports = entry.m_portInstances;
    if (!ports.empty()) {
        text += ",,";
        for (size_t value = 1; value < ports.size(); value += 3)
            text += "," + ports[value];
        return text + ";";
    }
    // No ports, but a comment on the reserved fields: they are still shown, as "Safety,,;".
    if (!entry.m_reservedComments.before.empty() || !entry.m_reservedComments.behind.empty())
        return text + ",,;";
    return text + ";";
}
