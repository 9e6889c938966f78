/*
 * Builds and runs the form of one array entry. A table of rows binds the simple fields to the
 * entry, while the element type list and the table of dimensions are filled and read by code of
 * their own. LoadControls fills both from the edited item; the handlers write a change to the
 * entry and report it. A row number of the dimension table is also the index into m_dimensions, so
 * both have to change together. EditedItem may be null, so handlers ask first, and adding or
 * editing a dimension asks again once its dialog has closed.
 */
#include "sections/assembly/ui/ArrayEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/DropPlace.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/assembly/ui/ArrayDimensionDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

namespace {

using Row = FieldRow<ArrayEntry>;

// Bit 4 of m_nDescriptor, which repeats what m_bNotAddressable says; both setters below keep the
// two in step.
constexpr uint32_t kNotAddressableBit = 0x10;
constexpr const char* kEmpty = "<Empty>";

// Binds a row to the comment pair at index slot of m_fieldComments, which must exist, as the index
// is not checked. The slot is captured by value because the binding lives on in kRows after this
// call. The pointers lead into the entry, so an edited comment lands there directly.
CommentBinding<ArrayEntry> FieldComments(int slot)
{
    return {[slot](ArrayEntry& entry) {
                const auto k = static_cast<size_t>(slot);
                return CommentRef{&entry.m_fieldComments[k].before, &entry.m_fieldComments[k].behind};
            },
            [](const ArrayEntry&) { return std::string("...,"); }};
}

// Lets the Path row take input only while the entry is addressable. OnRowEdited reloads the
// controls when the Not Addressable box changes, so that the row follows it.
bool Addressable(const ArrayEntry& entry, const CTARNODoc&)
{
    return !entry.m_bNotAddressable;
}

// A reserved part of the descriptor, shown and never set.
Row ReservedBox(const char* label, int id)
{
    // The getter answers false whatever the descriptor holds, the setter does nothing and the box
    // stays disabled, so no input gets from here to the entry.
    return Row{.label = label, .kind = FieldKind::Check, .id = id,
               .flag = {[](const ArrayEntry&) { return false; }, [](ArrayEntry&, bool) {}},
               .enabled = [](const ArrayEntry&, const CTARNODoc&) { return false; }};
}

// The ids given here are the ones by which the constructor and the handlers find the controls
// again. A Custom row only makes its widget in make; what it shows is filled in by LoadControls.
const Row kRows[] = {
    {.label = "Name", .id = ArrayEntryForm::kNameId, .commentId = 1216,
     .text = Bind::String<ArrayEntry>(&ArrayEntry::m_strName), .comments = FieldComments(ARS_Name)},
    {.label = "Path", .id = ArrayEntryForm::kPathId, .commentId = 1217,
     .button = {"Create/Decode Path", ArrayEntryForm::kPathEditorId}, .text = Bind::Text(&ArrayEntry::m_strPath),
     .comments = FieldComments(ARS_Path), .enabled = Addressable},
    {.label = "Descriptor", .kind = FieldKind::Heading, .commentId = 1219, .comments = FieldComments(ARS_Descriptor)},
    ReservedBox("reserved (Bit 0-3)", 1579),
    {.label = "Not Addressable (Bit 4)", .kind = FieldKind::Check, .id = ArrayEntryForm::kNotAddressableId,
     .flag = {[](const ArrayEntry& entry) { return entry.m_bNotAddressable != 0; },
              [](ArrayEntry& entry, bool on) {
                  // The flag is kept twice, so both places are set together. With a descriptor of
                  // 0x200, checking the box gives 0x210 and unchecking it gives 0x200 again.
                  entry.m_bNotAddressable = on ? 1 : 0;
                  entry.m_nDescriptor = on ? entry.m_nDescriptor | kNotAddressableBit : entry.m_nDescriptor & ~kNotAddressableBit;
                  // An entry that is not addressable keeps no path. Unchecking the box does not
                  // bring the old path back.
                  if (on)
                      entry.m_strPath.clear();
              }}},
    ReservedBox("reserved (Bit 5-7)", 1580),
    // Choosing Write Allowed clears the reserved bits of the descriptor.
    {.label = "Write Allowed (Bit 8-10)", .kind = FieldKind::Choice, .id = ArrayEntryForm::kWriteAllowedId,
     .choice = {[](const ArrayEntry& entry) { return static_cast<int>(entry.m_nDescriptor >> 8 & 0x7); },
                [](ArrayEntry& entry, int index) {
                    // An index outside 0 to 7, such as -1 for no choice, changes nothing. Index 3
                    // gives 0x300, or 0x310 when the entry is not addressable; shifting that right
                    // by 8 and masking with 7 reads 3 again.
                    if (index >= 0 && index <= 7)
                        entry.m_nDescriptor = static_cast<uint32_t>(index) << 8 |
                                              (entry.m_bNotAddressable ? kNotAddressableBit : 0);
                }},
     .items = {"<not specified> (0)", "can be written when any I/O connections are open (1)",
               "can not be written when the associated I/O connection is open (2)",
               "can not be written when any I/O connections are open (3)", "reserved (4)", "reserved (5)",
               "reserved (6)", "reserved (7)"}},
    ReservedBox("reserved (Bit 11-15)", 1581),
    {.label = "Help String", .id = ArrayEntryForm::kHelpId, .commentId = 1218,
     .text = Bind::String(&ArrayEntry::m_strHelp), .comments = FieldComments(ARS_Help)},
    // A size that is no number is stored as 0.
    {.label = "Array Element Size", .id = ArrayEntryForm::kElementSizeId, .commentId = 1227,
     .text = {[](const ArrayEntry& entry) { return fmt::format("{}", entry.m_nElementSize); },
              [](ArrayEntry& entry, const std::string& text) {
                  bool ok = true;
                  const uint32_t size = NumberParsing::ParseUInt32(text, ok);
                  entry.m_nElementSize = ok ? size : 0;
              }},
     .comments = FieldComments(ARS_ElementSize)},
    {.label = "Array Element Type", .kind = FieldKind::Custom, .id = ArrayEntryForm::kElementTypeId, .commentId = 1228,
     .comments = FieldComments(ARS_ElementType), .make = [](QWidget* parent) { return new QComboBox(parent); }},
    {.label = "Number of Dimensions:", .kind = FieldKind::Custom, .id = ArrayEntryForm::kDimensionCountId,
     .commentId = 1229, .comments = FieldComments(ARS_DimensionCount),
     .make = [](QWidget* parent) { return new QLabel(parent); }},
};

}  // namespace

// The rows are laid out first, since Control finds only widgets that exist. The dimension table
// follows on the next free line of the same grid, and the signals are connected at the end.
ArrayEntryForm::ArrayEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindAssembly, {EK_Array}), parent)
{
    setObjectName(QStringLiteral("ArrayEntryForm"));
    QWidget* page = MakeScrollPage();
    auto* layout = new QVBoxLayout(page);
    m_header = AddHeaderLine(layout, page, kHeaderId, kKeywordCommentId,
                             {[](ArrayEntry& entry) {
                                  return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                              },
                              [](const ArrayEntry& entry) { return entry.GetKeyword() + " ="; }});
    auto* grid = new QGridLayout;
    const FieldGrid laid = AddRows(grid, page, kRows);
    m_elementType = Control<QComboBox>(kElementTypeId);
    // With this policy the box does not grow to its longest item, so a long display name cannot
    // widen the page.
    m_elementType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_dimensionCount = Control<QLabel>(kDimensionCountId);
    Control<QComboBox>(kWriteAllowedId)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    int line = laid.nextLine;
    grid->addWidget(new QLabel(QStringLiteral("Number of Dimension Elements"), page), line++, 0, 1, laid.columnCount);
    m_dimensions = Named(new QTableWidget(0, 2, page), kDimensionListId);
    m_dimensions->setHorizontalHeaderLabels({QStringLiteral("Dimensions"), QStringLiteral("Number of Elements")});
    m_dimensions->horizontalHeader()->resizeSection(0, 150);
    m_dimensions->horizontalHeader()->setStretchLastSection(true);
    m_dimensions->verticalHeader()->hide();
    // The cells are for reading only; a double click opens the dialog that changes the number.
    m_dimensions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dimensions->setMinimumHeight(120);
    grid->addWidget(m_dimensions, line, 0, 1, laid.SpanBeforeComments());
    // No input row: Add asks for the dimension in its dialog. The order of the dimensions is
    // the user's.
    ValueListHooks hooks;
    hooks.noun = "dimension";
    hooks.input = [] { return ValueInput{}; };
    hooks.emptyAdds = true;
    hooks.canAdd = [this] { return EditedItem() != nullptr; };
    hooks.add = [this](int) { return AddDimension(); };
    hooks.remove = [this](int row) { DeleteDimension(row); };
    hooks.move = [this](int from, int to) { MoveDimension(from, to); };
    m_values = new ValueList(GetHost(), m_dimensions, {},
                             {.add = kAddDimensionId, .remove = kDeleteDimensionId, .moveUp = kMoveDimensionUpId,
                              .moveDown = kMoveDimensionDownId},
                             std::move(hooks));
    auto* buttons = m_values->RowButtons();
    buttons->insertWidget(0, m_values->AddButton());
    grid->addLayout(buttons, line, laid.commentColumn);
    // Add stands first beside the list: before the list in the Tab order.
    m_values->SetTabOrder({m_values->AddButton()});
    layout->addLayout(grid);
    layout->addStretch();

    // The activated signal comes only from a choice by the user, so setCurrentIndex in
    // FillElementTypes does not write to the entry.
    connect(m_elementType, &QComboBox::activated, this,
            AsAct<int>("ArrayEntryForm::OnSelChangeElementType", [this](int index) { OnElementTypeChosen(index); }));
    connect(m_dimensions, &QTableWidget::cellDoubleClicked, this,
            AsAct("ArrayEntryForm::OnDblClkDimensions", [this] { OnEditDimension(); }));
    ActOnClick(kPathEditorId, "ArrayEntryForm::OnCreateDecodePath", [this] { OnPathEditor(); });
}

void ArrayEntryForm::LoadControls()
{
    const ArrayEntry* entry = EditedItem();
    m_header->setText(ToUi("[Array] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    // Cleared before the test for an entry, so that nothing of the entry shown before stays when
    // there is none. FillElementTypes only appends and relies on an empty list.
    m_elementType->clear();
    m_dimensions->setRowCount(0);
    m_dimensionCount->clear();
    if (!entry)
        return;
    FillElementTypes(*entry);
    FillDimensions(*entry);
}

// Fills the choice and selects the item whose entry has the stored keyword, compared without
// regard to case. Item 0 is the empty choice and holds no entry.
void ArrayEntryForm::FillElementTypes(const ArrayEntry& entry)
{
    EntryChoiceList::Append(m_elementType, kEmpty);
    // Parameters and assemblies under their keywords, Variant and BitStringVariant entries
    // under their display names; the item holds the entry whose keyword a choice stores.
    auto offer = [this](const Section* section, std::initializer_list<const char*> keywords,
                        std::initializer_list<const char*> displayed) {
        if (!section)
            return;
        // The section's class entry and vendor-specific entries are left out of the choice.
        for (const auto& candidate : section->m_entries) {
            if (candidate.get() == section->m_pClassEntry || candidate->IsVendorSpecific())
                continue;
            const std::string keyword = candidate->GetKeyword();
            // The stems are tested as prefixes, so "Assem" takes in AssemExa1 as well. "Variant"
            // does not match BitStringVariant1, which is why that stem is listed too. The break
            // keeps an entry from being offered twice if two stems fit.
            for (const char* stem : keywords)
                if (StartsWith(keyword, stem)) {
                    EntryChoiceList::Append(m_elementType, keyword, candidate.get());
                    break;
                }
            for (const char* stem : displayed)
                if (StartsWith(keyword, stem)) {
                    EntryChoiceList::Append(m_elementType, candidate->GetDisplayName(), candidate.get());
                    break;
                }
        }
    };
    offer(GetDocument()->FindSection(kSectionKindParams, 0), {"Param", "ConstructedParam"}, {});
    offer(GetDocument()->FindSection(kSectionKindAssembly, 0), {"Assem"}, {"Variant", "BitStringVariant"});
    if (entry.m_strElementType.empty())
        return m_elementType->setCurrentIndex(0);
    // Starts behind the empty choice, which has no entry to compare.
    for (int i = 1; i < m_elementType->count(); ++i)
        if (const Entry* candidate = EntryChoiceList::EntryAt(m_elementType, i);
            candidate && EqualsNoCase(candidate->GetKeyword(), entry.m_strElementType))
            return m_elementType->setCurrentIndex(i);
    // Only the box falls back to the empty choice. The entry is const here and keeps its stored
    // type until the user chooses another.
    m_elementType->setCurrentIndex(0);
    GetHost().ShowMessage("[Assembly] - [Array] Entry - " + entry.GetKeyword() +
                          " - Wrong Array Element Type, set Empty as default.");
}

// Rebuilds the whole table, which also numbers the rows anew: index 0 is shown as Dimension1. A
// new item set in a cell replaces the old one, and the table owns it.
void ArrayEntryForm::FillDimensions(const ArrayEntry& entry)
{
    m_dimensions->setRowCount(static_cast<int>(entry.m_dimensions.size()));
    for (size_t k = 0; k < entry.m_dimensions.size(); ++k) {
        const int row = static_cast<int>(k);
        m_dimensions->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Dimension%1").arg(k + 1)));
        m_dimensions->setItem(row, 1, new QTableWidgetItem(QString::number(entry.m_dimensions[k]->m_nElements)));
    }
    m_dimensionCount->setText(QString::number(entry.m_dimensions.size()));
}

// The items of the choice hold entries by pointer. An entry that goes away has to leave the list
// too, or a later choice would ask a dead entry for its keyword.
void ArrayEntryForm::ForgetItem(EDSItem* item)
{
    EntryChoiceList::Drop(m_elementType, item);
}

// The tree shows the name, so it is brought up to date with it. Not Addressable changes the text
// and the state of the Path row, hence the reload.
void ArrayEntryForm::OnRowEdited(int id)
{
    if (id == kNameId)
        UpdateItemInTree();
    else if (id == kNotAddressableId)
        ReloadControls();
}

void ArrayEntryForm::OnElementTypeChosen(int index)
{
    ArrayEntry* entry = EditedItem();
    if (!entry || index < 0)
        return;
    // The item may show a display name, but the keyword is what gets stored, and FillElementTypes
    // searches for it again. The empty choice has no entry and stores an empty string.
    const Entry* chosen = EntryChoiceList::EntryAt(m_elementType, index);
    entry->m_strElementType = chosen ? chosen->GetKeyword() : std::string();
    NoteEdit();
}

void ArrayEntryForm::OnPathEditor()
{
    ArrayEntry* entry = EditedItem();
    if (!entry)
        return;
    // The editor works on a copy, so the path stays as it was when the editor gives no result. A
    // new path goes in through the Path row instead of being written to the entry here.
    std::string path = entry->m_strPath;
    if (!AuxPathDlg::EditPathField(GetHost(), "Path",
                                   EPathOptions::kLogical | EPathOptions::kPadded | EPathOptions::kAttribute,
                                   GetDocument()->FindSection(kSectionKindParams, 0), path, nullptr, false, this))
        return;
    EditRowText(kPathId, path);
}

int ArrayEntryForm::SelectedDimension(const ArrayEntry& entry) const
{
    const QList<QTableWidgetItem*> selected = m_dimensions->selectedItems();
    // Without a selection the row is -1, which passes the comparison and is returned as it is. A
    // row beyond the last dimension gives -1 as well.
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    return row < static_cast<int>(entry.m_dimensions.size()) ? row : -1;
}

int ArrayEntryForm::AddDimension()
{
    ArrayEntry* entry = EditedItem();
    if (!entry)
        return -1;
    ArrayDimensionDlg dialog(this);
    // Other events run while the dialog is open, so the form may show another entry afterwards.
    // The pointer is compared before anything is written.
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return -1;
    bool ok = true;
    const uint32_t elements = NumberParsing::ParseUInt32(dialog.m_strElements, ok);
    // Text that is no number adds nothing, and -1 tells the list of values that no row came.
    if (!ok)
        return -1;
    auto dimension = std::make_unique<ArrayDimension>();
    dimension->m_nElements = elements;
    dimension->m_comments.behind = dialog.m_strCommentAfter;
    // The dimension goes into the entry before its row into the table. Both are appended, so they
    // get the same index and row and index stay matched.
    entry->m_dimensions.push_back(std::move(dimension));
    // The new row shows the number as it was typed until the list is filled again.
    const int row = m_dimensions->rowCount();
    m_dimensions->insertRow(row);
    m_dimensions->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Dimension%1").arg(row + 1)));
    m_dimensions->setItem(row, 1, new QTableWidgetItem(ToUi(dialog.m_strElements)));
    m_dimensionCount->setText(QString::number(entry->m_dimensions.size()));
    NoteEdit();
    return row;
}

void ArrayEntryForm::OnEditDimension()
{
    ArrayEntry* entry = EditedItem();
    const int row = entry ? SelectedDimension(*entry) : -1;
    if (row < 0)
        return;
    ArrayDimension& dimension = *entry->m_dimensions[static_cast<size_t>(row)];
    ArrayDimensionDlg dialog(this);
    // The dialog edits text, so the number is written out for it and parsed again after OK.
    dialog.m_strElements = fmt::format("{}", dimension.m_nElements);
    dialog.m_strCommentBefore = dimension.m_comments.before;
    dialog.m_strCommentAfter = dimension.m_comments.behind;
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    bool ok = true;
    const uint32_t elements = NumberParsing::ParseUInt32(dialog.m_strElements, ok);
    if (!ok)
        return;
    dimension.m_nElements = elements;
    // The dialog does not change this comment; it comes back as it was given.
    dimension.m_comments.before = dialog.m_strCommentBefore;
    dimension.m_comments.behind = dialog.m_strCommentAfter;
    // The refill replaces the cells, and the focus then goes back to the table so that the user
    // can work on with the keys.
    FillDimensions(*entry);
    m_dimensions->setFocus();
    NoteEdit();
}

// Removes the dimension together with its comments. The refill closes the gap in the numbering:
// after the first of three goes, the table shows Dimension1 and Dimension2.
void ArrayEntryForm::DeleteDimension(int row)
{
    ArrayEntry* entry = EditedItem();
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_dimensions.size()))
        return;
    entry->m_dimensions.erase(entry->m_dimensions.begin() + row);
    FillDimensions(*entry);
    NoteEdit();
}

// When the move is refused nothing is refilled and no edit is noted.
void ArrayEntryForm::MoveDimension(int from, int to)
{
    ArrayEntry* entry = EditedItem();
    // A dimension moves with its comments; the rows keep their names by place.
    if (!entry || !MoveElement(entry->m_dimensions, from, to))
        return;
    FillDimensions(*entry);
    NoteEdit();
}


// Turns the name of a field into the control that stands for it. The special cases come first,
// then the rows of the dimension table, and what is left goes to the base form.
FieldPlace ArrayEntryForm::PlaceOfField(std::string_view name) const
{
    // The descriptor is spread over several controls. Its first box is reserved and disabled, so
    // the Not Addressable box stands for the whole.
    if (name == "Descriptor")
        return Control<QWidget>(kNotAddressableId);
    if (name == "Number of Dimensions")
        return m_dimensions;
    if (FieldPlace row = ListPlace::Field(m_dimensions, name, "dimension"))
        return row;
    return TypedForm::PlaceOfField(name);
}
