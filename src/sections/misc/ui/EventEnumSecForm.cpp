/*
 * Shows the event entries of a section in a list with the number of code rows of each. The two
 * tables describe the heading and the list, the base class runs the list, and this class decides
 * which entries appear and what their data column says.
 */
#include "sections/misc/ui/EventEnumSecForm.h"

#include "sections/misc/EventEntry.h"

#include <fmt/format.h>

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const FieldRow<EventEnumSection> kRows[] = {
    {.label = "[EventEnum] Section", .kind = FieldKind::Heading, .commentId = EventEnumSecForm::kCommentId,
     .comments = Bind::Comments<EventEnumSection>(&EventEnumSection::m_headerComments, "[EventEnum]")},
};

const EntryListLayout kList = {
    .listId = EventEnumSecForm::kListId,
    .addId = EventEnumSecForm::kAddId,
    .deleteId = EventEnumSecForm::kDeleteId,
    .label = "Event List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    .dataColumn = "Codes",
    .dataWidth = 60,
    .moreColumns = {},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Event Entry",
};

}  // namespace

EventEnumSecForm::EventEnumSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindEventEnum}), kList, parent)
{
    setObjectName(QStringLiteral("EventEnumSecForm"));
    auto* grid = new QGridLayout;
    AddEntryList(grid, this, AddRows(grid, this, kRows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

// Entries of other types and vendor-specific ones are left out.
bool EventEnumSecForm::Lists(const Entry& entry) const
{
    return !entry.IsVendorSpecific() && dynamic_cast<const EventEntry*>(&entry);
}

std::string EventEnumSecForm::DataText(const Entry& entry) const
{
    // The static_cast relies on Lists having let the entry through: only an EventEntry may get
    // here. An entry with three code rows shows "3".
    return fmt::format("{}", static_cast<const EventEntry&>(entry).m_rows.size());
}
