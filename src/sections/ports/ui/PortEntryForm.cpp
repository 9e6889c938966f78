/*
 * Edits one [Port] entry: its plain fields through a table of bound rows, its port type through an
 * editable combo box, and its associated objects and vendor fields through two lists. Both lists
 * run on the same methods, each described by a RowList that names the entry's vector it edits.
 * Such a vector is flat, three strings to a row: comment before, value, comment behind.
 * LoadControls fills everything from EditedItem, and the handlers write back to it and call
 * NoteEdit. The port type governs the vendor list, which is enabled only while the type starts
 * with a digit.
 */
#include "sections/ports/ui/PortEntryForm.h"

#include "ui/forms/ListPlace.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/WrapLabel.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ui/FieldList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <algorithm>

namespace {

// The public port types as the sorted list shows them; a vendor's type goes behind the first.
const char* const kPortTypes[] = {
    "<VendorID_VendorSpecific>", "CompoNet", "ControlNet", "ControlNet_Redundant", "DeviceNet", "HART",
    "IO-Link", "ModbusSL", "ModbusTCP", "SERCOS_III", "TCP",
};

// The seven routing capability boxes, bit 0 first.
const char* const kRoutingBits[] = {
    "Routing of incoming Unconnected Messaging supported (Bit0)",
    "Routing of outgoing Unconnected Messaging supported (Bit1)",
    "Routing of incoming Transport Class 0/1 Connections supported (Bit2)",
    "Routing of outgoing Transport Class 0/1 Connections supported (Bit3)",
    "Routing of incoming Transport Class 2/3 Connections supported (Bit4)",
    "Routing of outgoing Transport Class 2/3 Connections supported(Bit5)",
    "Routing of outgoing DeviceNet CIP Safety Connections supported1(Bit6)",
};
// Sets both the mask of the changeable bits and the shift that leaves the reserved ones, so it
// must equal the number of boxes.
constexpr int kRoutingBitCount = static_cast<int>(std::size(kRoutingBits));

constexpr const char* kNoLongerVendorSpecific =
    "The port type is no longer vendor specific, so the\nVendor Specific Port Information will be deleted.\n\n"
    "Do you want to continue?";

// The bits 0 to 6 of a stored routing text; none when it does not read.
unsigned ShownRoutingBits(const std::string& stored)
{
    bool ok = false;
    const uint32_t value = NumberParsing::ParseUInt32(stored, ok);
    // The mask for seven boxes is 0x7f: a stored 0x85 gives 0x05, which ticks the boxes of bits 0
    // and 2. Bit 7 is left to the reserved box.
    return ok ? value & ((1u << kRoutingBitCount) - 1) : 0;
}

using Row = FieldRow<PortEntry>;

// Gives a row the comment button for its field; the field's number is its index in
// m_fieldComments.
Row FieldComments(Row row, PortEntryFields field)
{
    row.comments = Bind::Comments(&PortEntry::m_fieldComments, static_cast<size_t>(field), "...,");
    return row;
}

}  // namespace

// What the shared list methods need to know of one list. The pointer to member selects the vector
// of the entry being edited at that moment, so nothing here has to change when another entry is
// shown.
struct PortEntryForm::RowList {
    std::vector<std::string> PortEntry::*triples = nullptr;
    // The number shown beside row 0; PlaceOfField subtracts it to get from a field number back to
    // a row.
    int firstNumber = 1;
    FieldList::Ids ids{};
    ValueListIds valueIds{};
    int editId = 0;
    QLineEdit* edit = nullptr;
    std::unique_ptr<FieldList> fields;
    ValueList* values = nullptr;
};

bool PortEntryForm::IsVendorType(const std::string& type)
{
    // A type such as "12_Bus" counts as a vendor's. The reminder "<VendorID_VendorSpecific>"
    // starts with a bracket and does not, nor does an empty type.
    return !type.empty() && type[0] >= '0' && type[0] <= '9';
}

std::string PortEntryForm::RoutingWithBit(const std::string& stored, int bit, bool on)
{
    // The reserved bits of the file stay as they are.
    bool ok = false;
    // Text that does not read counts as 0, so the result then holds just the bit switched on. With
    // a stored "0x80", switching bit 0 on gives "0x81"; a lone bit 0 is written "0x01", with two
    // digits at least. A bit number outside the boxes changes no bit.
    const uint32_t read = NumberParsing::ParseUInt32(stored, ok);
    uint32_t bits = ok ? read : 0;
    if (bit >= 0 && bit < kRoutingBitCount)
        bits = on ? bits | (1u << bit) : bits & ~(1u << bit);
    return fmt::format("0x{:02x}", bits);
}

// Builds the controls once, from top to bottom; the values come later with LoadControls. The
// RowLists are made first, because MakeRowList fills in their widgets and the handlers keep
// references to them.
PortEntryForm::PortEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindPort), parent)
{
    setObjectName(QStringLiteral("PortEntryForm"));
    auto makeList = [](std::vector<std::string> PortEntry::*triples, int firstNumber, FieldList::Ids ids,
                       ValueListIds valueIds, int editId) {
        auto list = std::make_unique<RowList>();
        list->triples = triples;
        list->firstNumber = firstNumber;
        list->ids = ids;
        list->valueIds = valueIds;
        list->editId = editId;
        return list;
    };
    // The paths share one pair of comments, that of PEF_AssociatedObjects, so this list names no
    // comment id for its rows. The vendor list below does, as its comments are edited row by row.
    m_lists[0] = makeList(&PortEntry::m_associatedObjects, 1, {kAssocListId, 0, kAssocInsertId, 0},
                          {.add = kAssocAddId, .remove = kAssocDeleteId, .moveUp = kAssocMoveUpId,
                           .moveDown = kAssocMoveDownId},
                          kAssocEditId);
    // Vendor fields follow the entry's fixed fields, so their numbering starts one past PEF_Count.
    m_lists[1] = makeList(&PortEntry::m_vendorInfo, PEF_Count + 1, {kVendorListId, 0, kVendorInsertId, kVendorCommentId},
                          {.add = kVendorAddId, .remove = kVendorDeleteId, .moveUp = kVendorMoveUpId,
                           .moveDown = kVendorMoveDownId},
                          kVendorEditId);

    QWidget* page = MakeScrollPage();
    auto* column = new QVBoxLayout(page);

    auto* top = new QGridLayout;
    m_title = Named(new QLabel(QStringLiteral("[Port] Entry -"), page), kTitleId);
    top->addWidget(m_title, 0, 0);
    top->addWidget(CommentButton(page, kKeywordCommentId,
                                 {[](PortEntry& entry) {
                                      return CommentRef{&entry.m_keywordComments.before,
                                                        &entry.m_keywordComments.behind};
                                  },
                                  [](const PortEntry& entry) { return entry.GetKeyword() + " ="; }}),
                   0, 1);
    top->setColumnStretch(0, 1);
    column->addLayout(top);

    // The order of the rows is the order on the page. Port Type is a custom row because choosing
    // it can enable, disable or empty the vendor list, which a plain binding would not do.
    std::vector<Row> rows = {
        FieldComments({.label = "Port Type",
                       .kind = FieldKind::Custom,
                       .commentId = kPortTypeCommentId,
                       .make = [this](QWidget* parent) { return MakePortTypeBox(parent); }},
                      PEF_PortType),
        FieldComments({.label = "Port Name",
                       .kind = FieldKind::Text,
                       .id = kPortNameId,
                       .commentId = kPortNameCommentId,
                       .text = Bind::String(&PortEntry::m_strPortName),
                       .note = "NOTE: Enter the Port Name if the CIP port shares a physical network port with "
                               "another CIP port."},
                      PEF_PortName),
        FieldComments({.label = "Link Object",
                       .kind = FieldKind::Text,
                       .id = kPortObjectId,
                       .commentId = kPortObjectCommentId,
                       .button = {"Create/Decode Path", kPortObjectPathId},
                       .text = Bind::Text(&PortEntry::m_strPortObject)},
                      PEF_PortObject),
        FieldComments({.label = "Port Number",
                       .kind = FieldKind::Number,
                       .id = kPortNumberId,
                       .commentId = kPortNumberCommentId,
                       .text = Bind::Text(&PortEntry::m_strPortNumber)},
                      PEF_PortNumber),
        FieldComments({.label = "Routing Capabilities:", .kind = FieldKind::Heading, .commentId = kRoutingCommentId},
                      PEF_RoutingCapabilities),
    };
    // The seven boxes share one stored text. Each setter reads the whole text, changes its own bit
    // and writes it back, so one box does not disturb the others.
    for (int bit = 0; bit < kRoutingBitCount; ++bit)
        rows.push_back({.label = kRoutingBits[bit],
                        .kind = FieldKind::Check,
                        .id = kFirstRoutingBitId + bit,
                        .flag = {[bit](const PortEntry& entry) {
                                     // The shift binds tighter than the mask: the wanted bit is
                                     // moved to place 0 and then tested.
                                     return (ShownRoutingBits(entry.m_strRoutingCapabilities) >> bit & 1u) != 0;
                                 },
                                 [bit](PortEntry& entry, bool on) {
                                     entry.m_strRoutingCapabilities =
                                         RoutingWithBit(entry.m_strRoutingCapabilities, bit, on);
                                 }}});
    auto* grid = new QGridLayout;
    const FieldGrid laid = AddRows(grid, page, rows);
    // The reserved bits are shown as the file has them; nobody may set them.
    m_reservedBits = Named(new QCheckBox(QStringLiteral("Reserved (Bit7-31)"), page), kReservedBitsId);
    m_reservedBits->setEnabled(false);
    m_reservedBits->setToolTip(QStringLiteral("Bits 7 to 31 are reserved: ticked when the file sets any of them. "
                                              "They cannot be changed here."));
    // Goes on the first line free below the bound rows, so rows added to the table push it down.
    grid->addWidget(m_reservedBits, laid.nextLine, 0, 1, laid.SpanBeforeComments());
    column->addLayout(grid);

    auto* assocPath = Named(new QPushButton(QStringLiteral("Create/Decode Path"), page), kAssocPathId);
    // This button edits the comments of the field as a whole; MakeRowList puts it where the vendor
    // list has its own comment button.
    QPushButton* assocComment = CommentButton(
        page, kAssocCommentId, Bind::Comments(&PortEntry::m_fieldComments, static_cast<size_t>(PEF_AssociatedObjects), "...,"));
    column->addLayout(MakeRowList(Assoc(), page, "Associated Communication Objects (Path)", "No.", assocPath,
                                  assocComment));
    column->addLayout(MakeRowList(
        Vendor(), page, "Vendor Specific Port Information (NOTE: In the EDS, this will appear as written here!)",
        "Field No.", nullptr, nullptr));
    column->addStretch();

    // The first of these buttons was made by the Link Object row, the second is assocPath above.
    ActOnClick(kPortObjectPathId, "PortEntryForm::OnEditPortObjectPath", [this] { OnEditPortObjectPath(); });
    ActOnClick(kAssocPathId, "PortEntryForm::OnEditAssocObjectPath", [this] { OnEditAssocObjectPath(); });
}

// Defined here because RowList is complete only in this file, and deleting one through a
// unique_ptr needs the complete type.
PortEntryForm::~PortEntryForm() = default;

QWidget* PortEntryForm::MakePortTypeBox(QWidget* parent)
{
    m_portType = Named(new QComboBox(parent), kPortTypeId);
    // As wide as a port type of a few words: the long vendor-specific reminder would take its
    // width from the labels, wrapping them on a small screen. The open list shows it whole.
    m_portType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_portType->setMinimumContentsLength(16);
    // Vendor types are not in the list and have to be typed. NoInsert keeps Enter from adding the
    // typed text as an item.
    m_portType->setEditable(true);
    m_portType->setInsertPolicy(QComboBox::NoInsert);
    for (const char* type : kPortTypes)
        m_portType->addItem(QString::fromLatin1(type));
    // textEdited reports the user's typing but not setEditText, so ShowPortType does not come back
    // here as an edit.
    connect(m_portType->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("PortEntryForm::OnEditchangePortType",
                                    [this](const QString& text) { OnPortTypeEdit(FromUi(text)); }));
    connect(m_portType, &QComboBox::activated, this,
            AsAct<int>("PortEntryForm::OnSelchangePortType", [this](int index) { OnPortTypeChosen(index); }));
    return m_portType;
}

// Builds the edit, the table and the buttons of one list and connects them. The lambdas keep a
// reference to the RowList, which holds because it lives on the heap in m_lists and does not move.
QLayout* PortEntryForm::MakeRowList(RowList& list, QWidget* parent, const char* label, const char* numberTitle,
                                    QWidget* pathButton, QPushButton* fieldComment)
{
    auto* box = new QVBoxLayout;
    box->addWidget(new WrapLabel(QString::fromLatin1(label), parent));
    list.edit = Named(new QLineEdit(parent), list.editId);
    list.fields = std::make_unique<FieldList>(parent, list.ids, QStringLiteral("Field Value"), 240);
    list.fields->list->setHorizontalHeaderLabels({QString::fromLatin1(numberTitle), QStringLiteral("Field Value")});
    list.fields->list->setMinimumHeight(110);

    // Whatever the box holds, the empty text too, is a new field on a click of Add; Enter adds
    // what was typed.
    ValueListHooks hooks;
    hooks.noun = "field";
    // The input counts as complete only with no row selected; with one selected, the text in the
    // box is that row's value and not a new field.
    hooks.input = [&list] {
        return list.fields->SelectedRow() < 0 && !list.edit->text().isEmpty() ? ValueInput::Complete() : ValueInput{};
    };
    hooks.emptyAdds = true;
    // The box edits the selected field in place: a new field is typed with none selected.
    hooks.canAdd = [this, &list] { return EditedItem() && list.edit->isEnabled() && list.fields->SelectedRow() < 0; };
    // Add, remove and move change just the entry's vector and the edit; showing the rows anew is
    // the work of the refill hook.
    hooks.add = [this, &list](int) { return AddTypedRow(list); };
    hooks.clearInput = [&list] { list.edit->clear(); };
    hooks.remove = [this, &list](int row) { DeleteRow(list, row); };
    hooks.move = [this, &list](int from, int to) { MoveRow(list, from, to); };
    hooks.refill = [this, &list] { FillRows(list); };
    // Comes after the edit and the table, which it is given, and before the layout below, which
    // takes its buttons from it.
    list.values = new ValueList(GetHost(), list.fields->list, {list.edit}, list.valueIds, std::move(hooks));

    auto* line = new QHBoxLayout;
    line->addWidget(list.edit, 1);
    if (pathButton)
        line->addWidget(pathButton);
    line->addWidget(list.values->AddButton());
    box->addLayout(line);
    auto* rows = new QHBoxLayout;
    rows->addWidget(list.fields->list, 1);
    // The associated list passes in its button for the whole field; the vendor list passes none
    // and uses the one for the selected row.
    rows->addLayout(list.values->RowButtons({list.fields->insert, fieldComment ? fieldComment : list.fields->comment}));
    box->addLayout(rows);
    if (pathButton)
        list.values->SetTabOrder({list.edit, pathButton, list.values->AddButton()});
    else
        list.values->SetTabOrder({list.edit, list.values->AddButton()});

    connect(list.edit, &QLineEdit::textEdited, this,
            AsAct("PortEntryForm::OnChangeFieldValue", [this, &list] { OnRowTextEdited(list); }));
    connect(list.fields->insert, &QPushButton::clicked, this,
            AsAct("PortEntryForm::OnInsert", [this, &list] { OnInsertRow(list); }));
    connect(list.fields->list, &QTableWidget::itemSelectionChanged, this,
            AsAct("PortEntryForm::OnItemchangedList", [this, &list] { OnRowSelected(list); }));
    // A list may have no comment button of its own, so the connection depends on it.
    if (list.fields->comment)
        connect(list.fields->comment, &QPushButton::clicked, this,
                AsAct("PortEntryForm::OnFieldComment", [this, &list] { OnRowComment(list); }));
    return box;
}

// Also copes with no entry: the title ends after the dash, the lists are empty, and the vendor
// controls and the reserved box are off.
void PortEntryForm::LoadControls()
{
    const PortEntry* entry = EditedItem();
    m_title->setText(ToUi("[Port] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    ShowPortType();
    for (auto& list : m_lists) {
        // FillRows leaves the edit alone, so text left from the former entry has to be cleared
        // here.
        list->edit->clear();
        FillRows(*list);
    }
    EnableVendorControls(entry && IsVendorType(entry->m_strPortType));
    bool ok = false;
    const uint32_t routing = entry ? NumberParsing::ParseUInt32(entry->m_strRoutingCapabilities, ok) : 0;
    // Shifting out the seven known bits leaves the reserved ones: 0x80 gives 1 and ticks the box,
    // 0x7f gives 0 and does not.
    m_reservedBits->setChecked(ok && (routing >> kRoutingBitCount) != 0);
}

// Runs further work after a bound row has changed; Port Name is the one field that needs some,
// since the tree shows the entry's name.
void PortEntryForm::OnRowEdited(int id)
{
    PortEntry* entry = EditedItem();
    if (id == kPortNameId && entry) {
        // The port is named after its Port Name.
        entry->m_strName = entry->m_strPortName;
        UpdateItemInTree();
    }
}

void PortEntryForm::ShowPortType()
{
    const PortEntry* entry = EditedItem();
    const std::string type = entry ? entry->m_strPortType : std::string();
    const QSignalBlocker blocker(m_portType);
    // A type missing from the list gives -1, which selects nothing. The index is set before the
    // text because setting it replaces the text in the box.
    m_portType->setCurrentIndex(m_portType->findText(ToUi(type)));
    // Shown with one blank behind it, as the list's prefix match needs.
    m_portType->setEditText(type.empty() ? QString() : ToUi(type + " "));
}

// Clearing the selection keeps a disabled list from showing a chosen row. The buttons are updated
// last, since the canAdd hook asks whether the edit is enabled.
void PortEntryForm::EnableVendorControls(bool on)
{
    RowList& vendor = Vendor();
    if (!on)
        vendor.fields->list->clearSelection();
    vendor.fields->SetEnabled(on);
    vendor.edit->setEnabled(on);
    vendor.values->UpdateButtons();
}

void PortEntryForm::FillRows(RowList& list)
{
    const PortEntry* entry = EditedItem();
    std::vector<QString> texts;
    if (entry) {
        const std::vector<std::string>& triples = entry->*list.triples;
        // Values stand at 1, 4, 7 and so on: nine strings make three rows.
        for (size_t value = 1; value < triples.size(); value += 3)
            texts.push_back(ToUi(triples[value]));
    }
    // Refilling changes the selection, and OnRowSelected would then empty the edit. With the
    // signals held, the state of the buttons is brought up to date by the explicit call below.
    const QSignalBlocker blocker(list.fields->list);
    list.fields->Fill(texts, list.firstNumber);
    ShowRowSelection(list);
}

FieldPlace PortEntryForm::PlaceOfField(std::string_view name) const
{
    if (name == "Associated Communication Objects")
        return m_lists[0]->fields->list;
    const RowList& vendor = *m_lists[1];
    // The field numbered PEF_Count + 1 is row 0 and the next is row 1; column 1 holds the value. A
    // lower number is no vendor field and falls through to the base class.
    if (const int field = ListPlace::Of(name, "Vendor Specific Port Information"); field >= vendor.firstNumber)
        return ListPlace::Row(vendor.fields->list, field - vendor.firstNumber, 1);
    return TypedForm::PlaceOfField(name);
}

void PortEntryForm::ShowRowSelection(RowList& list)
{
    list.fields->ShowSelection();
    list.values->UpdateButtons();
}

// Puts the selected value into the edit: row 2 reads string 7. With no selection the edit is
// emptied, ready for a new field.
void PortEntryForm::OnRowSelected(RowList& list)
{
    const PortEntry* entry = EditedItem();
    const int row = list.fields->SelectedRow();
    if (row >= 0 && entry && static_cast<size_t>(row) * 3 + 1 < (entry->*list.triples).size())
        list.edit->setText(ToUi((entry->*list.triples)[static_cast<size_t>(row) * 3 + 1]));
    else
        list.edit->clear();
    ShowRowSelection(list);
}

void PortEntryForm::OnRowTextEdited(RowList& list)
{
    PortEntry* entry = EditedItem();
    const int row = list.fields->SelectedRow();
    // With no row selected the typed text belongs to no field yet and just waits for Add.
    if (!entry || row < 0 || static_cast<size_t>(row) * 3 + 1 >= (entry->*list.triples).size())
        return;
    (entry->*list.triples)[static_cast<size_t>(row) * 3 + 1] = FromUi(list.edit->text());
    // Changes the one cell instead of refilling the table, so the row stays selected while the
    // user types.
    list.fields->SetRowText(row, list.edit->text());
    NoteEdit();
}

// Appends the text as a new row with empty comments and returns its index, or -1 without an entry.
// Six strings become nine, and 9 / 3 - 1 gives row 2.
int PortEntryForm::AddTypedRow(RowList& list)
{
    PortEntry* entry = EditedItem();
    if (!entry)
        return -1;
    std::vector<std::string>& triples = entry->*list.triples;
    triples.insert(triples.end(), {std::string(), FromUi(list.edit->text()), std::string()});
    NoteEdit();
    return static_cast<int>(triples.size() / 3) - 1;
}

void PortEntryForm::DeleteRow(RowList& list, int row)
{
    PortEntry* entry = EditedItem();
    // Asks for the row's third string, so the erase below stays inside the vector.
    if (!entry || row < 0 || static_cast<size_t>(row) * 3 + 2 >= (entry->*list.triples).size())
        return;
    std::vector<std::string>& triples = entry->*list.triples;
    // Row 1 covers strings 3 to 5, so a value goes together with the comments on either side of
    // it.
    const auto at = triples.begin() + static_cast<std::ptrdiff_t>(row) * 3;
    triples.erase(at, at + 3);
    list.edit->clear();
    NoteEdit();
}

void PortEntryForm::MoveRow(RowList& list, int from, int to)
{
    PortEntry* entry = EditedItem();
    // Testing the smaller index against zero and the larger against the size covers both rows at
    // once.
    if (!entry || std::min(from, to) < 0 || static_cast<size_t>(std::max(from, to)) * 3 + 2 >= (entry->*list.triples).size())
        return;
    // A field moves with its comments.
    std::vector<std::string>& triples = entry->*list.triples;
    // The two rows change places and nothing between them shifts: moving row 0 to 2 would leave
    // row 1 where it is and bring the old row 2 to the top.
    std::swap_ranges(triples.begin() + from * 3, triples.begin() + from * 3 + 3, triples.begin() + to * 3);
    NoteEdit();
}

// Puts an empty row in front of the selected one: with row 1 selected, three empty strings go in
// at index 3 and the old row 1 becomes row 2. Without a selection nothing happens.
void PortEntryForm::OnInsertRow(RowList& list)
{
    PortEntry* entry = EditedItem();
    const int row = list.fields->SelectedRow();
    if (!entry || row < 0 || static_cast<size_t>(row) * 3 + 2 >= (entry->*list.triples).size())
        return;
    std::vector<std::string>& triples = entry->*list.triples;
    triples.insert(triples.begin() + static_cast<std::ptrdiff_t>(row) * 3, 3, std::string());
    list.edit->clear();
    // This button is connected directly and not through the hooks, so the table is refilled here.
    FillRows(list);
    NoteEdit();
}

void PortEntryForm::OnRowComment(RowList& list)
{
    PortEntry* entry = EditedItem();
    const int row = list.fields->SelectedRow();
    if (!entry || row < 0 || static_cast<size_t>(row) * 3 + 2 >= (entry->*list.triples).size())
        return;
    std::vector<std::string>& triples = entry->*list.triples;
    // The strings on either side of the value are the row's comments, before and behind.
    EditComments(triples[static_cast<size_t>(row) * 3], triples[static_cast<size_t>(row) * 3 + 2], "...,");
}

// Settles what follows from a type already written to the entry; old serves to tell whether it
// changed. False means the user refused to lose the vendor fields, and the caller must then put
// the old type back. The callers have checked that there is an entry.
bool PortEntryForm::ApplyPortType(const std::string& old)
{
    PortEntry* entry = EditedItem();
    const bool changed = entry->m_strPortType != old;
    if (IsVendorType(entry->m_strPortType)) {
        EnableVendorControls(true);
        if (changed)
            NoteEdit();
        return true;
    }
    // Without vendor fields there is nothing to lose and no question. Going from "12_Bus" to "TCP"
    // with fields present asks first, with No as the default button.
    if (!entry->m_vendorInfo.empty()) {
        // Always asked: the vendor's fields would be lost.
        if (GetHost().ShowMessage(kNoLongerVendorSpecific, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
            return false;
        // The vector is emptied before the refill, which reads it, and the controls are disabled
        // after that.
        entry->m_vendorInfo.clear();
        FillRows(Vendor());
    }
    EnableVendorControls(false);
    if (changed)
        NoteEdit();
    return true;
}

// Runs on each change the user types, so deleting the leading digit of a vendor's type is enough
// to bring up the question.
void PortEntryForm::OnPortTypeEdit(const std::string& text)
{
    PortEntry* entry = EditedItem();
    if (!entry)
        return;
    const std::string old = entry->m_strPortType;
    // The trailing blank that ShowPortType adds for display is cut off here and does not reach the
    // entry.
    entry->m_strPortType = TrimRight(text);
    if (!ApplyPortType(old)) {
        entry->m_strPortType = old;
        // The box still holds the refused text, so it is filled again from the restored type.
        ShowPortType();
    }
}

void PortEntryForm::OnPortTypeChosen(int index)
{
    PortEntry* entry = EditedItem();
    if (!entry || index < 0)
        return;
    const std::string old = entry->m_strPortType;
    // The chosen item is stored before the question is asked, as ApplyPortType looks at the entry.
    // A refusal is undone below.
    entry->m_strPortType = TrimRight(FromUi(m_portType->itemText(index)));
    if (ApplyPortType(old))
        return;
    entry->m_strPortType = old;
    // The list keeps at most one vendor's type, the one the entry has, behind the first item.
    {
        const QSignalBlocker blocker(m_portType);
        // Goes from the end to the start, because removing an item moves down those behind it and
        // a forward loop would skip one.
        for (int item = m_portType->count() - 1; item >= 0; --item)
            if (IsVendorType(FromUi(m_portType->itemText(item))))
                m_portType->removeItem(item);
        if (IsVendorType(old))
            m_portType->insertItem(1, ToUi(old));
    }
    // Comes after the list has been put right, so that the restored vendor type is found in it and
    // selected.
    ShowPortType();
}

void PortEntryForm::OnEditPortObjectPath()
{
    PortEntry* entry = EditedItem();
    CTARNODoc* doc = GetDocument();
    if (!entry || !doc)
        return;
    // The dialog works on a copy, so leaving it without a result does not touch the entry. An
    // accepted path goes through EditRowText, to the row of the Link Object field.
    std::string path = entry->m_strPortObject;
    if (AuxPathDlg::EditLogicalPathField(GetHost(), "Path to Port Object",
                                         EPathOptions::kLogical | EPathOptions::kPadded,
                                         doc->FindSection(kSectionKindParams, 0), path, this))
        EditRowText(kPortObjectId, path);
}

void PortEntryForm::OnEditAssocObjectPath()
{
    CTARNODoc* doc = GetDocument();
    if (!EditedItem() || !doc)
        return;
    // The editor starts empty; its path waits in the edit for Add, no row changes.
    std::string path;
    if (!AuxPathDlg::EditLogicalPathField(GetHost(), "Path to Port Object",
                                          EPathOptions::kLogical | EPathOptions::kPadded,
                                          doc->FindSection(kSectionKindParams, 0), path, this))
        return;
    // setText does not send textEdited, so OnRowTextEdited does not run and a selected row keeps
    // its value.
    Assoc().edit->setText(ToUi(path));
    NoteEdit();
}
