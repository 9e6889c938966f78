/*
 * Edits the Selector of the section and lists its SelectionN blocks. The list comes from the base
 * form, with Lists and DataText deciding which entries appear and what they show. The Selector
 * passes through ReferenceBox both ways: LoadControls fills the box, and a change of its text is
 * stored at once while an item is being edited. RowHolderOf leads from a keyword written by a
 * block back to the entry that has the row.
 */
#include "sections/dnet_io/ui/VariantIOInfoSecForm.h"

#include "document/CTARNODoc.h"
#include "sections/dnet_io/IOInfoFormRules.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/dnet_io/ui/ReferenceBox.h"
#include "model/TextUtil.h"
#include "ui/forms/ListPlace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const EntryListLayout kList = {
    .listId = VariantIOInfoSecForm::kListId,
    .addId = VariantIOInfoSecForm::kAddId,
    .deleteId = VariantIOInfoSecForm::kDeleteId,
    .label = "Selection List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    .dataColumn = "Value",
    .dataWidth = 100,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Selection Entry",
    .syncTranslations = true,
};

}  // namespace

VariantIOInfoSecForm::VariantIOInfoSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindVariantIOInfo}), kList, parent)
{
    setObjectName(QStringLiteral("VariantIOInfoSecForm"));
    const Row rows[] = {
        {.label = "[Variant_IO_Info] Section", .kind = FieldKind::Heading, .commentId = kHeaderCommentId,
         .comments = Bind::Comments(&VariantIOInfoSection::m_headerComments, "[Variant_IO_Info]")},
        {.label = "Selector", .kind = FieldKind::Custom, .id = kSelectorId, .commentId = kSelectorCommentId,
         .comments = Bind::Comments(&VariantIOInfoSection::m_selectorComments, "Selector = ...;"),
         .make = [this](QWidget* parent) { return m_selector = ReferenceBox::Make(parent, kSelectorId); }},
    };
    auto* grid = new QGridLayout;
    // AddRows runs first, as an argument: its result tells the list where to start, and its make
    // callback sets m_selector, which the connect below needs.
    AddEntryList(grid, this, AddRows(grid, this, rows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    connect(m_selector, &QComboBox::editTextChanged, this,
            AsAct("VariantIOInfoSecForm::OnSelectorChange", [this] {
                // The text can also change when no item is open to editing. Without this test an
                // edit would be noted although StoreControls had stored nothing.
                if (!EditedItem())
                    return;
                StoreControls();
                NoteEdit();
            }));
}

bool VariantIOInfoSecForm::Lists(const Entry& entry) const
{
    return !entry.IsVendorSpecific() && dynamic_cast<const VariantIOInfoEntry*>(&entry);
}

// Occurrence counts from 0 over the blocks that write the keyword. If Input1 is in Selection1 and
// Selection3, occurrence 0 gives Selection1, 1 gives Selection3, and 2 falls back to Selection1.
// The result is null when no block writes it.
const Entry* VariantIOInfoSecForm::RowHolderOf(std::string_view keyword, int occurrence) const
{
    const VariantIOInfoSection* section = ShownItem();
    if (!section || keyword.empty())
        return nullptr;
    const int end = ListPlace::NumberOf(keyword, "EndSelection");
    const auto writes = [&](const Entry* entry) {
        const auto* block = dynamic_cast<const VariantIOInfoEntry*>(entry);
        if (!block || !Lists(*block))
            return false;
        // EndSelection2 belongs to the block numbered 2 and to no other, so the body is not
        // searched for it.
        if (end > 0)
            return block->m_nNumber == static_cast<uint32_t>(end);
        IOInfoSection& body = block->GetBody();
        // Default counts for each listed block, whatever its mask. A connection line, tested below
        // under its standard and its Exa name, counts only when its mask is not 0.
        if (EqualsNoCase(keyword, "Default") || body.FindEntryByKeyword(std::string(keyword)))
            return true;
        for (int row = 0; row < static_cast<int>(IOInfoFormRules::kLineRows.size()); ++row)
            for (const bool exa : {false, true})
                if (EqualsNoCase(IOInfoFormRules::LineKeyword(row, exa), keyword))
                    return IOInfoFormRules::LineOf(body, row, exa).m_wMask != 0;
        return false;
    };
    // The blocks write their lines in the order of the section's entries.
    const Entry* first = nullptr;
    int met = 0;
    for (int i = 0; i < section->GetEntryListSize(); ++i)
        if (const Entry* entry = section->GetEntry(i); writes(entry)) {
            if (met++ == occurrence)
                return entry;
            if (!first)
                first = entry;
        }
    return first;
}

std::string VariantIOInfoSecForm::DataText(const Entry& entry) const
{
    // The cast is unchecked, so this may be called only for entries that Lists accepts.
    return static_cast<const VariantIOInfoEntry&>(entry).m_strSelectionValue;
}

void VariantIOInfoSecForm::LoadControls()
{
    ListSectionForm::LoadControls();
    const VariantIOInfoSection* section = ShownItem();
    // Offered anew at every show: entries added or deleted meanwhile are in or out.
    ReferenceBox::Show(m_selector,
                       IOInfoFormRules::SelectorChoices(GetDocument()->FindSection(kSectionKindAssembly, 0),
                                                        GetDocument()->FindSection(kSectionKindParams, 0)),
                       section ? section->m_strSelector : std::string());
}

// Typing "param3 old" while Param3 is offered stores Param3. The box itself is not rewritten here,
// so the user's typing is not disturbed.
void VariantIOInfoSecForm::StoreControls()
{
    if (VariantIOInfoSection* section = EditedItem())
        section->m_strSelector =
            IOInfoFormRules::StoredAtBlank(ReferenceBox::Text(m_selector), ReferenceBox::Offered(m_selector));
}

void VariantIOInfoSecForm::ForgetItem(EDSItem* item)
{
    ListSectionForm::ForgetItem(item);
    // The box offers entries of the Assembly and Params sections, which are not rows of the base's
    // list, so it has to be told separately.
    ReferenceBox::Forget(m_selector, item);
}
