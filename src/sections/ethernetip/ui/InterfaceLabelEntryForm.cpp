/*
 * Builds the form of an InterfaceLabelN from a table of field rows and keeps the tree in step with
 * the label. The constructor lays the rows and the title into one grid. The bindings of the rows
 * read and write the entry, while LoadControls fills in the title for the edited entry. The setter
 * of the label writes label and name together, and OnRowEdited then refreshes the tree item.
 */
#include "sections/ethernetip/ui/InterfaceLabelEntryForm.h"

#include "sections/ethernetip/ui/EntryFormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const FieldRow<InterfaceLabelEntry> kRows[] = {
    EntryFormParts::KeywordCommentRow<InterfaceLabelEntry>(InterfaceLabelEntryForm::kKeywordCommentId, &InterfaceLabelEntry::m_keywordComments),
    // The label is the entry's name: storing one stores the other.
    {.label = "Interface Label",
     .id = InterfaceLabelEntryForm::kLabelId,
     .commentId = InterfaceLabelEntryForm::kValueCommentId,
     .text = Bind::String<InterfaceLabelEntry>({[](const InterfaceLabelEntry& entry) { return entry.m_strLabel; },
                                                [](InterfaceLabelEntry& entry, const std::string& text) {
                                                    entry.m_strLabel = text;
                                                    entry.m_strName = text;
                                                }}),
     .comments = Bind::Comments<InterfaceLabelEntry>(&InterfaceLabelEntry::m_valueComments, "...;")},
};

}  // namespace

InterfaceLabelEntryForm::InterfaceLabelEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindEthernetLink, {EK_InterfaceLabel}), parent)
{
    setObjectName(QStringLiteral("InterfaceLabelEntryForm"));
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    m_title = EntryFormParts::AddTitle(grid, this, kTitleId);
    // The control can be looked up only once AddRows has made the rows. The limit holds for typing
    // in the control; the setter of the row stores what it gets without cutting it.
    if (auto* label = Control<QLineEdit>(kLabelId))
        label->setMaxLength(static_cast<int>(InterfaceLabelEntry::kMaxLength));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

void InterfaceLabelEntryForm::LoadControls()
{
    m_title->setText(EntryFormParts::Title("Ethernet Link Class", EditedItem()));
}

void InterfaceLabelEntryForm::OnRowEdited(int id)
{
    // The tree names the entry by its label as the user types.
    if (id == kLabelId)
        UpdateItemInTree();
}
