/*
 * Edits one TSpecEntry through the rows of kRows and shows the section's TSpec entries in a table
 * underneath. LoadControls sets the caption and fills the table; after an edit of a row,
 * OnRowEdited spreads a "TxRx" direction where needed and fills the table again. The table is
 * rebuilt from the section each time, so it holds no values of its own that could go stale.
 */
#include "sections/misc/ui/TSpecEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "document/CTARNODoc.h"
#include "sections/misc/CapacityEditing.h"
#include "sections/misc/CapacitySection.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Row = FieldRow<TSpecEntry>;

CommentBinding<TSpecEntry> FieldComments(TSpecEntry::Field field, const char* label)
{
    return Bind::Comments(&TSpecEntry::m_fieldComments, field, label);
}

// The order of the TxRx items is tied to TxRxIndex and TxRxText, which turn the stored text into
// an item index and back. Moving an item means changing both.
const Row kRows[] = {
    {.label = "[Capacity] Entry - TSpec", .kind = FieldKind::Heading, .labelId = TSpecEntryForm::kCaptionId,
     .commentId = TSpecEntryForm::kKeywordCommentId,
     .comments = {[](TSpecEntry& tspec) {
                      return CommentRef{&tspec.m_keywordComments.before, &tspec.m_keywordComments.behind};
                  },
                  [](const TSpecEntry& tspec) { return tspec.GetKeyword() + " ="; }}},
    {.label = "TxRx", .kind = FieldKind::Choice, .id = TSpecEntryForm::kTxRxId, .commentId = 1361,
     .choice = {[](const TSpecEntry& tspec) { return CapacityEditing::TxRxIndex(tspec.m_strTxRx); },
                [](TSpecEntry& tspec, int index) { tspec.m_strTxRx = CapacityEditing::TxRxText(index); }},
     .comments = FieldComments(TSpecEntry::kTxRx, "...,"),
     .items = {"<Not Specified>", "Tx", "Rx", "TxRx (NOTE: Will be used in ALL TSpecN entries!)"}},
    {.label = "CIP Connection Size (in bytes)", .kind = FieldKind::Number, .id = TSpecEntryForm::kConnSizeId,
     .commentId = 1362, .text = Bind::Text(&TSpecEntry::m_strConnSize),
     .comments = FieldComments(TSpecEntry::kConnSize, "...,")},
    {.label = "Packets Per Second", .kind = FieldKind::Number, .id = TSpecEntryForm::kPacketsPerSecondId,
     .commentId = 1363, .text = Bind::Text(&TSpecEntry::m_strPacketsPerSecond),
     .comments = FieldComments(TSpecEntry::kPacketsPerSecond, "...;")},
};

}  // namespace

TSpecEntryForm::TSpecEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindCapacity, {EK_TSpec}), parent)
{
    setObjectName(QStringLiteral("TSpecEntryForm"));
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    m_list = EntryTable::Make(this, kListId,
                              {{QStringLiteral("Entry Name"), 80},
                               {QStringLiteral("TxRx"), 110},
                               {QStringLiteral("CIP Connection Size"), 140},
                               {QStringLiteral("Packets Per Second"), 130}});
    // The table is for reading: the entry being edited is the form's own, not a row picked here.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Traffic Specification List"), this));
    layout->addWidget(m_list, 1);
}

CapacitySection* TSpecEntryForm::Section() const
{
    // Gives null when the section is missing or of another type, so callers test the result.
    return dynamic_cast<CapacitySection*>(GetDocument()->FindSection(kSectionKindCapacity, 0));
}

void TSpecEntryForm::FillList()
{
    // Emptied before the tests, so that no rows of an earlier entry remain when there is no edited
    // item or no section.
    m_list->setRowCount(0);
    CapacitySection* section = EditedItem() ? Section() : nullptr;
    if (!section)
        return;
    // The sorted list holds pointers to the section's own entries, and SetRow gets the entry along
    // with its texts, which ties the row to it.
    const std::vector<TSpecEntry*> tspecs = CapacityEditing::TSpecsBySize(*section);
    m_list->setRowCount(static_cast<int>(tspecs.size()));
    for (size_t row = 0; row < tspecs.size(); ++row)
        EntryTable::SetRow(m_list, static_cast<int>(row), *tspecs[row], CapacityEditing::TSpecTexts(*tspecs[row]));
}

void TSpecEntryForm::LoadControls()
{
    const TSpecEntry* tspec = EditedItem();
    // With no edited item the caption falls back to "[Capacity] Entry - TSpec".
    Control<QLabel>(kCaptionId)
        ->setText(ToUi("[Capacity] Entry - " + (tspec ? tspec->GetKeyword() : std::string("TSpec"))));
    FillList();
}

void TSpecEntryForm::OnRowEdited(int id)
{
    TSpecEntry* tspec = EditedItem();
    CapacitySection* section = Section();
    if (!tspec || !section)
        return;
    // Reads the new direction from the entry, so the edit must already be stored when this runs.
    // Only "TxRx" spreads; choosing "Tx" or "Rx" leaves the other entries as they are. The
    // spreading comes before FillList, so that the table shows the changed directions.
    if (id == kTxRxId && tspec->m_strTxRx == "TxRx")
        CapacityEditing::SetTxRxOfAll(*section, "TxRx");
    // A size typed moves the entry's row in the list; its keyword stays.
    FillList();
}

void TSpecEntryForm::ForgetItem(EDSItem* item)
{
    // Rows are tied to entries, so the row of an entry that goes away is dropped here without
    // waiting for the next FillList.
    EntryTable::Drop(m_list, item);
}
