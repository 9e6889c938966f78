/*
 * Edits one ModMapperEntry through a table of rows plus controls the form handles itself. The two
 * link path texts are bound to their fields by kRows, while the Reference list and the order
 * buttons have no text binding: LoadControls fills them from the entry, and OnReference and
 * OnOrder write the user's choice back. Each of these handlers fetches the edited entry anew, does
 * nothing when there is none, and calls NoteEdit after the change.
 */
#include "sections/misc/ui/ModMapperEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/FlowLayout.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/Section.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

using Row = FieldRow<ModMapperEntry>;
using F = ModMapperEntryForm;

CommentBinding<ModMapperEntry> FieldComments(ModMapperEntry::Field field)
{
    return Bind::Comments(&ModMapperEntry::m_fieldComments, field, "...,");
}

QWidget* MakeReferenceList(QWidget* parent)
{
    // Editable, because a Reference may name something the list does not offer; NoInsert keeps
    // Enter from adding the typed text as a new line.
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

// Two radio buttons side by side, or one below the other where the line is short: (caption,
// id) each.
std::function<QWidget*(QWidget*)> MakeRadioPair(const char* low, int lowId, const char* high, int highId)
{
    // Captures by copy, because the row table keeps the returned function and calls it long after
    // the arguments of MakeRadioPair are gone.
    return [=](QWidget* parent) {
        auto* box = new QWidget(parent);
        auto* layout = new FlowLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        // Not exclusive by the group: an order of neither value checks no button.
        auto* group = new QButtonGroup(box);
        group->setExclusive(false);
        for (auto [caption, id] : {std::pair{low, lowId}, std::pair{high, highId}}) {
            auto* button = Named(new QRadioButton(QString::fromLatin1(caption), box), id);
            // Qt makes radio buttons of one parent exclude each other by default, which would also
            // tie them together, so this is switched off too. The buttons therefore do not uncheck
            // each other; OnOrder does it.
            button->setAutoExclusive(false);
            group->addButton(button);
            layout->addWidget(button);
        }
        return box;
    };
}

const Row kRows[] = {
    {.label = "[Modbus Mapper] Entry -", .kind = FieldKind::Heading, .labelId = F::kCaptionId,
     .commentId = F::kKeywordCommentId,
     .comments = {[](ModMapperEntry& entry) {
                      // The heading row shows the comments around the keyword itself, so it binds
                      // to m_keywordComments and not to a field's comments.
                      return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                  },
                  [](const ModMapperEntry& entry) { return entry.GetKeyword() + " ="; }}},
    {.label = "Reference", .kind = FieldKind::Custom, .id = F::kReferenceId, .commentId = 2230,
     .comments = FieldComments(ModMapperEntry::kReference), .make = MakeReferenceList},
    {.label = "Link Path Size", .id = F::kLinkPathSizeId, .commentId = 2232,
     .text = Bind::Text(&ModMapperEntry::m_strLinkPathSize), .comments = FieldComments(ModMapperEntry::kLinkPathSize)},
    {.label = "Link Path", .id = F::kLinkPathId, .commentId = 2235, .button = {"Create/Decode Path", F::kDecodeId},
     .text = Bind::Text(&ModMapperEntry::m_strLinkPath), .comments = FieldComments(ModMapperEntry::kLinkPath)},
    {.label = "Reserved", .kind = FieldKind::Heading},
    {.label = "Array Byte Order", .kind = FieldKind::Custom, .commentId = 2238,
     .comments = FieldComments(ModMapperEntry::kByteOrder),
     .make = MakeRadioPair("Least Significant Byte First", F::kByteLowFirstId, "Most Significant Byte First",
                           F::kByteHighFirstId)},
    {.label = "Array Word Order", .kind = FieldKind::Custom, .commentId = 2239,
     .comments = {[](ModMapperEntry& entry) {
                      // The word order ends the line: what stands behind it is the line's.
                      return CommentRef{&entry.m_fieldComments[ModMapperEntry::kWordOrder].before,
                                        &entry.m_reservedComments.behind};
                  },
                  [](const ModMapperEntry&) { return std::string("...,"); }},
     .make = MakeRadioPair("Least Significant Word First", F::kWordLowFirstId, "Most Significant Word First",
                           F::kWordHighFirstId)},
};

// The order radio buttons: the order each pair shows, and the value of each button.
struct OrderButton {
    int id;
    // Pointer to the member that the button's pair edits, so one loop and one handler serve both
    // the byte and the word order.
    uint32_t ModMapperEntry::*order;
    uint32_t value;
};
// Example: a click on the button kWordHighFirstId stores 1 in m_nWordOrder and leaves m_nByteOrder
// alone. Loading and clicking both go through this table, so a button missing here would neither
// show nor change anything.
const std::array<OrderButton, 4> kOrderButtons = {{
    {F::kByteLowFirstId, &ModMapperEntry::m_nByteOrder, 0},
    {F::kByteHighFirstId, &ModMapperEntry::m_nByteOrder, 1},
    {F::kWordLowFirstId, &ModMapperEntry::m_nWordOrder, 0},
    {F::kWordHighFirstId, &ModMapperEntry::m_nWordOrder, 1},
}};

}  // namespace

ModMapperEntryForm::ModMapperEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindModbusMapper, {}), parent)
{
    setObjectName(QStringLiteral("ModMapperEntryForm"));
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    // Found by its id, so AddRows must have created the controls before this point.
    m_reference = Control<QComboBox>(kReferenceId);
    // Qt emits activated and textEdited for user actions only. LoadControls can thus clear, fill
    // and set the list without writing back to the entry.
    connect(m_reference, &QComboBox::activated, this,
            AsAct<int>("ModMapperEntryForm::OnSelchangeReference", [this](int index) {
                // A line without an entry behind it, such as the empty first one, clears the
                // Reference.
                const Entry* entry = EntryChoiceList::EntryAt(m_reference, index);
                OnReference(entry ? entry->GetKeyword() : std::string());
            }));
    connect(m_reference->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("ModMapperEntryForm::OnEditchangeReference",
                                    [this](const QString& text) { OnReference(FromUi(text)); }));
    for (const OrderButton& button : kOrderButtons)
        ActOnClick(button.id, "ModMapperEntryForm::OnOrder", [this, button] { OnOrder(button.order, button.value); });
    ActOnClick(kDecodeId, "ModMapperEntryForm::OnCreateDecodePath", [this] { OnCreateDecodePath(); });
}

void ModMapperEntryForm::LoadControls()
{
    const ModMapperEntry* entry = EditedItem();
    Control<QLabel>(kCaptionId)->setText(ToUi("[Modbus Mapper] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    // Filled at every show, so that it offers what the document holds now.
    m_reference->clear();
    EntryChoiceList::Append(m_reference, std::string());
    if (entry) {
        const CTARNODoc* doc = GetDocument();
        // Assembly entries come before Params entries in the list; a section the document lacks is
        // skipped.
        for (int kind : {kSectionKindAssembly, kSectionKindParams})
            if (const Section* section = doc->FindSection(kind, 0))
                for (const auto& candidate : section->m_entries)
                    if (ModMapperEntry::OffersAsReference(*candidate))
                        EntryChoiceList::Append(m_reference, candidate->GetKeyword(), candidate.get());
    }
    const std::string reference = entry ? entry->m_strReference : std::string();
    const int line = reference.empty() ? 0 : m_reference->findText(ToUi(reference), Qt::MatchFixedString);
    if (line >= 0)
        m_reference->setCurrentIndex(line);
    else
        m_reference->setEditText(ToUi(reference));
    // An order of 2, say, equals neither value of its pair, so both buttons stay unchecked;
    // without an entry all four are.
    for (const OrderButton& button : kOrderButtons)
        Control<QRadioButton>(button.id)->setChecked(entry && entry->*button.order == button.value);
}

void ModMapperEntryForm::OnReference(const std::string& reference)
{
    ModMapperEntry* entry = EditedItem();
    if (!entry)
        return;
    entry->m_strReference = reference;
    NoteEdit();
    // Comes after the new Reference is stored, so that the label is made anew from the current
    // value.
    Services().RelabelEntry(*entry);
}

void ModMapperEntryForm::OnOrder(uint32_t ModMapperEntry::*order, uint32_t value)
{
    ModMapperEntry* entry = EditedItem();
    if (!entry)
        return;
    entry->*order = value;
    NoteEdit();
    // With exclusivity off, a click on a checked button would uncheck it and a click on the other
    // would leave both checked. Setting every button from the entry repairs both cases.
    for (const OrderButton& button : kOrderButtons)
        Control<QRadioButton>(button.id)->setChecked(entry->*button.order == button.value);
}

void ModMapperEntryForm::OnCreateDecodePath()
{
    ModMapperEntry* entry = EditedItem();
    if (!entry)
        return;
    // Works on copies of the texts as they stand in the controls, so a cancelled dialog changes
    // nothing.
    std::string path = FromUi(Control<QLineEdit>(kLinkPathId)->text());
    std::string size = FromUi(Control<QLineEdit>(kLinkPathSizeId)->text());
    // The edited entry may change while the dialog is open. Comparing it with the one fetched
    // before keeps the result from being written into a different entry.
    if (!AuxPathDlg::EditPathField(GetHost(), "Link Path", EPathOptions::kLogical | EPathOptions::kAttribute, nullptr,
                                   path, &size, false, this) ||
        EditedItem() != entry)
        return;
    // Path and size are set together, as the dialog may have changed both; going through the rows
    // updates them like an edit of their text.
    EditRowText(kLinkPathId, path);
    EditRowText(kLinkPathSizeId, size);
}

void ModMapperEntryForm::ForgetItem(EDSItem* item)
{
    // The lines of the list hold pointers to the entries offered, taken in LoadControls. The line
    // of a vanishing item must let go of it, or a later choice would read it through EntryAt.
    EntryChoiceList::Drop(m_reference, item);
}
