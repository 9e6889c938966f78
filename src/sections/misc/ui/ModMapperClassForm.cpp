/*
 * Builds the list form of the Modbus Mapper section: a heading row with the header comments on
 * top, the entry list set up by kList below it. The base class drives the list and asks the two
 * overrides which entries belong in it and whether a delete may go ahead.
 */
#include "sections/misc/ui/ModMapperClassForm.h"

#include "sections/misc/ModMapperEntry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const FieldRow<ModMapperSection> kRows[] = {
    {.label = "[Modbus Mapper] Section", .kind = FieldKind::Heading, .commentId = ModMapperClassForm::kCommentId,
     .comments = Bind::Comments<ModMapperSection>(&ModMapperSection::m_headerComments, "[Modbus Mapper]")},
};

const EntryListLayout kList = {
    .listId = ModMapperClassForm::kListId,
    .addId = ModMapperClassForm::kAddId,
    .deleteId = ModMapperClassForm::kDeleteId,
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    .dataColumn = "Description",
    .dataWidth = 190,
    .moreColumns = {},
    .deleteQuestion =
        "Are you sure?\n\nNOTE: The ModbusMapperN will be renumbered starting at one and increment by one.",
    .deleteCaption = "Delete ModbusMapper Entry",
    .renumber = true,
};

}  // namespace

ModMapperClassForm::ModMapperClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindModbusMapper}), kList, parent)
{
    setObjectName(QStringLiteral("ModMapperClassForm"));
    auto* grid = new QGridLayout;
    // AddRows is evaluated first, since its result tells AddEntryList where to continue in the
    // same grid.
    AddEntryList(grid, this, AddRows(grid, this, kRows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

bool ModMapperClassForm::Lists(const Entry& entry) const
{
    // An entry of another class makes the cast yield null and is left out, as is a vendor-specific
    // one.
    return !entry.IsVendorSpecific() && dynamic_cast<const ModMapperEntry*>(&entry);
}

bool ModMapperClassForm::ConfirmDelete(Section& /*section*/, Entry& entry)
{
    // A No to the first question ends it: the references are then not asked about.
    return Panel().AskDelete() && Panel().AgreeToReferences(entry);
}
