/*
 * Edits one device classification entry: a list of field values and, for a Safety classification,
 * a list of port instances with the comments of the reserved fields. The entry's string arrays are
 * the data and the two tables are views rebuilt from them, so a table row is turned into an array
 * index wherever the entry is read or changed. Add, delete and move reach the form through the
 * hooks of two ValueList objects, while insert, comments and changes of a selected row have
 * handlers of their own. After each change of a field value the Safety state is worked out again
 * from the entry, and it decides whether the port part is enabled, disabled or emptied.
 */
#include "sections/identity/ui/DevClassEntryForm.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/EntryTable.h"
#include "ui/WrapLabel.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "model/TextUtil.h"
#include "sections/identity/DevClassEntry.h"
#include "sections/identity/DevClassSection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Port instances follow "Safety" and the two reserved fields.
constexpr int kFirstPortField = 4;

constexpr const char* kSafety = "Safety";

// The classifications offered for a field; a Safety EDS offers "Safety" too.
constexpr std::array<const char*, 11> kFieldValues = {
    "CompoNet", "ControlNet", "DeviceNet", "EtherNetIP", "EtherNetIP_In_Cabinet", "EtherNetIP_UDP_Only",
    "ModbusSL", "ModbusTCP", "<VendorID_VendorSpecificField>", "HART", "IOLink",
};

// Spaces around the word and its case do not matter: " safety " counts as Safety.
bool IsSafetyText(const std::string& text)
{
    return EqualsNoCase(Trim(text), kSafety);
}

// Both lists share this layout, number in column 0 and value in column 1. FillRows and
// PlaceOfField rely on it.
QTableWidget* MakeList(QWidget* parent, int id, const QString& valueHeader)
{
    return EntryTable::Make(parent, id, QStringLiteral("Field No."), 60, valueHeader, 240);
}

// Rows of (number, text) from a triple array whose text is at offset + 3 i.
void FillRows(QTableWidget* list, const std::vector<std::string>& triples, size_t offset, int firstNumber)
{
    // Rebuilding the rows must not run the selection handlers, which would reset the value box
    // halfway through. Since they stay silent, the callers put the buttons into their state
    // without a selection themselves.
    const QSignalBlocker blocker(list);
    list->clearContents();
    list->setRowCount(0);
    // The strings around each value are its comments, before and behind, and are not shown. With
    // offset 3 the values are at 3, 6, 9 and so on; with offset 1 they are at 1, 4, 7.
    for (size_t value = offset; value < triples.size(); value += 3) {
        const int row = list->rowCount();
        list->insertRow(row);
        list->setItem(row, 0, new QTableWidgetItem(QString::number(firstNumber + row)));
        list->setItem(row, 1, new QTableWidgetItem(ToUi(triples[value])));
    }
}

// A new ClassN holds one empty field without comments, the place of its first value: the
// first value added goes there, not after it.
bool HoldsOnlyAnEmptyField(const DevClassEntry& entry)
{
    return entry.m_fields.size() == 5 &&
           std::all_of(entry.m_fields.begin() + 2, entry.m_fields.end(), [](const std::string& text) { return text.empty(); });
}

// Gives -1 without a selection, which the callers treat as "the box holds a new value".
int SelectedRow(const QTableWidget* list)
{
    const QList<QTableWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// The value in the list of field values: a value the list offers is its item, chosen as the
// user chooses it; any other (none) is no item.
void ShowFieldValue(QComboBox* list, const QString& value)
{
    // Neither call emits the signals the form listens to for user input, so showing a value does
    // not write it back into the entry. The text is set last because changing the index replaces
    // it.
    list->setCurrentIndex(value.isEmpty() ? -1 : list->findText(value, Qt::MatchExactly));
    list->setEditText(value);
}

}  // namespace

DevClassEntryForm::DevClassEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindDeviceClassification), parent)
{
    setObjectName(QStringLiteral("DevClassEntryForm"));
    // Makes a button whose click runs the given work under the given operation name.
    auto button = [this](QWidget* parent, const QString& caption, int id, const char* operation,
                         std::function<void()> work) {
        auto* made = Named(new QPushButton(caption, parent), id);
        connect(made, &QPushButton::clicked, this, AsAct(operation, std::move(work)));
        return made;
    };

    m_caption = Named(new QLabel(QStringLiteral("[Device Classification] Entry - "), this), kCaptionId);
    auto* keywordComment = button(this, FieldRowSet::CommentCaption(), kKeywordCommentId, "DevClassEntryForm::OnComment",
                                  [this] {
                                      DevClassEntry* entry = EditedItem();
                                      if (!entry)
                                          return;
                                      // The comments are edited as copies. An entry with fewer
                                      // than two strings has no place for them, and it is given
                                      // one only after the edit is accepted, so a cancelled edit
                                      // leaves the array as it was.
                                      std::string before = entry->m_fields.size() >= 2 ? entry->m_fields[0] : "";
                                      std::string behind = entry->m_fields.size() >= 2 ? entry->m_fields[1] : "";
                                      if (!EditComments(before, behind, entry->GetKeyword() + " ="))
                                          return;
                                      if (entry->m_fields.size() < 2)
                                          entry->m_fields.resize(2);
                                      entry->m_fields[0] = before;
                                      entry->m_fields[1] = behind;
                                  });
    m_fieldValue = Named(new QComboBox(this), kFieldValueId);
    m_fieldValue->setEditable(true);
    // The typed text has to reach the entry as typed: Enter must not add it to the offered items,
    // and no completion may fill in or replace part of it.
    m_fieldValue->setInsertPolicy(QComboBox::NoInsert);
    m_fieldValue->setCompleter(nullptr);
    m_fields = MakeList(this, kFieldListId, QStringLiteral("Field Value"));
    auto* insert =
        button(this, QStringLiteral("Insert"), kInsertId, "DevClassEntryForm::OnInsert", [this] { OnInsertField(); });
    auto* fieldComment = button(this, FieldRowSet::CommentCaption(), kFieldCommentId, "DevClassEntryForm::OnFieldComment",
                                [this] { OnFieldComment(); });

    // Whatever the box holds, the empty text too, is a new field on a click of Add; Enter adds
    // what was typed. A selected field is changed in the box: no new one then.
    ValueListHooks fieldHooks;
    fieldHooks.noun = "field";
    fieldHooks.input = [this] {
        return SelectedField() < 0 && !m_fieldValue->currentText().isEmpty() ? ValueInput::Complete() : ValueInput{};
    };
    fieldHooks.emptyAdds = true;
    // A Safety classification has its one field.
    fieldHooks.canAdd = [this] { return EditedItem() && SelectedField() < 0 && !IsSafetyMode(); };
    // Returns the row that now holds the value, or -1 when nothing was added.
    fieldHooks.add = [this](int) { return AddTypedField(); };
    fieldHooks.clearInput = [this] { ShowFieldValue(m_fieldValue, QString()); };
    fieldHooks.remove = [this](int row) { DeleteField(row); };
    fieldHooks.move = [this](int from, int to) { MoveField(from, to); };
    // AddTypedField, DeleteField and MoveField change the entry but not the rows of the field
    // list; this hook rebuilds them. The buttons come second, as the rebuilt list has no
    // selection.
    fieldHooks.refill = [this] {
        FillFieldList();
        ResetFieldButtons();
    };
    m_fieldValues = new ValueList(GetHost(), m_fields, {m_fieldValue},
                                  {.add = kAddId, .remove = kDeleteId, .moveUp = kMoveUpId, .moveDown = kMoveDownId},
                                  std::move(fieldHooks));

    auto* safety = Named(new QGroupBox(QStringLiteral("Safety specific"), this), kSafetyGroupId);
    auto* reserved2 = Named(new QLineEdit(safety), kReserved2Id);
    auto* reserved3 = Named(new QLineEdit(safety), kReserved3Id);
    // Disabled on their own account, so both boxes stay disabled when LoadControls enables the
    // group around them. Just the comments of the reserved fields can be edited.
    reserved2->setEnabled(false);
    reserved3->setEnabled(false);
    auto* reservedComment =
        CommentButton(safety, kReservedCommentId,
                      Bind::Comments(&DevClassEntry::m_reservedComments, "...,"));
    m_portChoice = Named(new QComboBox(safety), kPortChoiceId);
    m_ports = MakeList(safety, kPortListId, QStringLiteral("Port Instance"));
    auto* portInsert = button(safety, QStringLiteral("Insert"), kPortInsertId, "DevClassEntryForm::OnPortInsert",
                              [this] { OnInsertPort(); });
    auto* portComment = button(safety, FieldRowSet::CommentCaption(), kPortCommentId, "DevClassEntryForm::OnPortComment",
                               [this] { OnPortComment(); });

    // The port chosen (none: an empty instance on a click of Add) is a new instance; a selected
    // instance is changed by the choice.
    ValueListHooks portHooks;
    portHooks.noun = "port";
    // Item 0 of the choice stands for no port, so an index above 0 is needed for a complete input.
    portHooks.input = [this] {
        return SelectedPort() < 0 && m_portChoice->currentIndex() > 0 ? ValueInput::Complete() : ValueInput{};
    };
    portHooks.emptyAdds = true;
    portHooks.canAdd = [this] { return EditedItem() && SelectedPort() < 0 && IsSafetyMode(); };
    portHooks.add = [this](int) { return AddChosenPort(); };
    portHooks.clearInput = [this] { m_portChoice->setCurrentIndex(0); };
    portHooks.remove = [this](int row) { DeletePort(row); };
    portHooks.move = [this](int from, int to) { MovePort(from, to); };
    // As for the fields, the port hooks change the entry and leave the rows to this one.
    portHooks.refill = [this] {
        FillPortList();
        ResetPortButtons();
    };
    m_portValues = new ValueList(GetHost(), m_ports, {m_portChoice},
                                 {.add = kPortAddId, .remove = kPortDeleteId, .moveUp = kPortMoveUpId,
                                  .moveDown = kPortMoveDownId},
                                 std::move(portHooks));

    auto* top = new QGridLayout;
    top->addWidget(m_caption, 0, 0);
    top->addWidget(keywordComment, 0, 1);
    top->addWidget(new WrapLabel(QStringLiteral("Field Value (NOTE: In the EDS, this will appear as written here!)"), this),
                   1, 0, 1, 2);
    top->addWidget(m_fieldValue, 2, 0);
    top->addWidget(m_fieldValues->AddButton(), 2, 1);
    top->addWidget(m_fields, 3, 0);
    top->addLayout(m_fieldValues->RowButtons({insert, fieldComment}), 3, 1);

    auto* group = new QGridLayout(safety);
    group->addWidget(Named(new QLabel(QStringLiteral("Reserved (Field 2 and 3)"), safety), kReservedLabelId), 0, 0);
    group->addWidget(reserved2, 0, 1);
    group->addWidget(reserved3, 0, 2);
    group->addWidget(reservedComment, 0, 3);
    group->addWidget(Named(new QLabel(QStringLiteral("Port Instance"), safety), kPortLabelId), 1, 0);
    group->addWidget(m_portChoice, 1, 1, 1, 2);
    group->addWidget(m_portValues->AddButton(), 1, 3);
    group->addWidget(m_ports, 2, 0, 1, 3);
    group->addLayout(m_portValues->RowButtons({portInsert, portComment}), 2, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(safety);

    // Reading order: the keyword's Comment, the field list with its buttons, then the Safety part.
    QWidget::setTabOrder(keywordComment, m_fieldValue);
    // The calls follow the reading order, since each setTabOrder places its second widget right
    // after its first; a call moved elsewhere would break the chain.
    m_fieldValues->SetTabOrder({m_fieldValue, m_fieldValues->AddButton()});
    QWidget::setTabOrder(fieldComment, reservedComment);
    QWidget::setTabOrder(reservedComment, m_portChoice);
    m_portValues->SetTabOrder({m_portChoice, m_portValues->AddButton()});

    connect(m_fields, &QTableWidget::itemSelectionChanged, this,
            AsAct("DevClassEntryForm::OnFieldSelection", [this] { OnFieldSelection(); }));
    OneLine(m_fieldValue->lineEdit());
    // textEdited reports typing but not text set by the program, so ShowFieldValue does not come
    // back here as an edit.
    connect(m_fieldValue->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("DevClassEntryForm::OnEditChangeFieldValue",
                                    [this](const QString& text) { OnFieldValueChanged(text); }));
    // activated is emitted for a choice by the user, not for setCurrentIndex. The text is taken
    // from the item chosen, not from the edit line.
    connect(m_fieldValue, &QComboBox::activated, this,
            AsAct<int>("DevClassEntryForm::OnSelChangeFieldValue",
                         [this](int index) { OnFieldValueChanged(m_fieldValue->itemText(index)); }));
    connect(m_ports, &QTableWidget::itemSelectionChanged, this,
            AsAct("DevClassEntryForm::OnPortSelection", [this] { OnPortSelection(); }));
    connect(m_portChoice, &QComboBox::activated, this,
            AsAct("DevClassEntryForm::OnSelChangePort", [this] { OnPortChosen(); }));
}

bool DevClassEntryForm::IsSafetyEDS() const
{
    return GetDocument()->m_bSafety;
}

// Three things must hold: the document is a Safety EDS, the entry has exactly one field, and that
// field reads Safety. "Safety" followed by "HART" is therefore not Safety mode, and neither is
// "Safety" alone in another EDS. The answer is computed from the entry at each call, so ask after
// changing the fields.
bool DevClassEntryForm::IsSafetyMode() const
{
    const DevClassEntry* entry = EditedItem();
    return IsSafetyEDS() && entry && entry->GetFieldCount() == 1 && IsSafetyText(entry->GetFieldValue(0));
}

// A row the entry has no field for counts as no selection, so a result of 0 or more can be used as
// an index into the entry. Without a selection the -1 passes straight through.
int DevClassEntryForm::SelectedField() const
{
    const DevClassEntry* entry = EditedItem();
    const int row = SelectedRow(m_fields);
    return entry && row < entry->GetFieldCount() ? row : -1;
}

// Three strings make one instance, so 6 strings allow rows 0 and 1.
int DevClassEntryForm::SelectedPort() const
{
    const DevClassEntry* entry = EditedItem();
    const int row = SelectedRow(m_ports);
    return entry && row >= 0 && static_cast<size_t>(row) < entry->m_portInstances.size() / 3 ? row : -1;
}

// ---- Showing ----

void DevClassEntryForm::FillFieldValues()
{
    std::vector<std::string> values(kFieldValues.begin(), kFieldValues.end());
    if (IsSafetyEDS())
        values.emplace_back(kSafety);
    // Compared in upper case, "<VendorID_VendorSpecificField>" comes first, as "<" sorts before
    // the letters, and "Safety" comes last when it is offered.
    std::stable_sort(values.begin(), values.end(),
                     [](const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); });
    // Clearing loses the current item and text, so callers show the value again with
    // ShowFieldValue afterwards.
    m_fieldValue->clear();
    for (const std::string& value : values)
        m_fieldValue->addItem(QString::fromLatin1(value.c_str()));
}

void DevClassEntryForm::FillPortChoice()
{
    // Filled at every showing, so that it offers the PortN entries there are now.
    EntryChoiceList::Fill(m_portChoice, GetDocument()->FindSection(kSectionKindPort, 0), nullptr);
}

// The first two strings of m_fields are the keyword's comments and the third is the comment before
// the first value, hence offset 3. Rows are numbered from 1.
void DevClassEntryForm::FillFieldList()
{
    const DevClassEntry* entry = EditedItem();
    FillRows(m_fields, entry ? entry->m_fields : std::vector<std::string>(), 3, 1);
}

// m_portInstances has no keyword comments in front, so the first value is at index 1. Its row
// carries number 4, because a Safety entry has "Safety" as field 1 and the reserved fields as 2
// and 3.
void DevClassEntryForm::FillPortList()
{
    const DevClassEntry* entry = EditedItem();
    FillRows(m_ports, entry ? entry->m_portInstances : std::vector<std::string>(), 1, kFirstPortField);
}

// Shows the entry from scratch, with no row selected and the input box empty; without an entry the
// lists are empty too. The offered values are filled before the box is set, because ShowFieldValue
// looks the value up among them.
void DevClassEntryForm::LoadControls()
{
    const DevClassEntry* entry = EditedItem();
    m_caption->setText(ToUi("[Device Classification] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    FillFieldValues();
    ShowFieldValue(m_fieldValue, QString());
    FillFieldList();
    ResetFieldButtons();

    FillPortChoice();
    m_portChoice->setCurrentIndex(0);
    ResetPortButtons();
    FillPortList();

    const bool safetyEDS = IsSafetyEDS();
    // The group depends on the document, the controls inside it on the entry's mode. Both are
    // needed, as a widget in a disabled group cannot be used even when it is enabled itself.
    for (int id : {kSafetyGroupId, kReservedLabelId, kPortLabelId})
        Control<QWidget>(id)->setEnabled(safetyEDS);
    const bool safetyMode = IsSafetyMode();
    for (int id : {kReservedCommentId, kPortChoiceId, kPortListId})
        Control<QWidget>(id)->setEnabled(safetyMode);
    // Updated once more at the end, since the port rows were filled after ResetPortButtons had run
    // and the controls were enabled after that.
    m_fieldValues->UpdateButtons();
    m_portValues->UpdateButtons();
}

// AddChosenPort and OnPortChosen read the entry behind the chosen item, so an entry that is to be
// forgotten has to be dropped from the choice.
void DevClassEntryForm::ForgetItem(EDSItem* item)
{
    EntryChoiceList::Drop(m_portChoice, item);
}

// Sets the state without a selected field: the comment caption carries no field number, and
// Comment and Insert are off because both act on a selected row. Call it after FillFieldList,
// which rebuilds the rows without a selection signal.
void DevClassEntryForm::ResetFieldButtons()
{
    Control<QPushButton>(kFieldCommentId)->setText(FieldRowSet::CommentCaption());
    for (int id : {kFieldCommentId, kInsertId})
        Control<QWidget>(id)->setEnabled(false);
    m_fieldValues->UpdateButtons();
}

// The counterpart for ports; here too Comment and Insert need a selected row.
void DevClassEntryForm::ResetPortButtons()
{
    Control<QPushButton>(kPortCommentId)->setText(FieldRowSet::CommentCaption());
    for (int id : {kPortCommentId, kPortInsertId})
        Control<QWidget>(id)->setEnabled(false);
    m_portValues->UpdateButtons();
}

// ---- The Safety-specific part ----

void DevClassEntryForm::EnableSafetyPart(bool on)
{
    // Changes what can be used, not the entry's data: the instances stay until ClearSafetyPart
    // removes them.
    Control<QWidget>(kReservedCommentId)->setEnabled(on);
    m_portChoice->setEnabled(on);
    m_ports->setEnabled(on);
    m_portValues->UpdateButtons();
    if (on)
        return;
    // Switched off, the part also goes back to no port chosen and no row selected.
    m_portChoice->setCurrentIndex(0);
    ResetPortButtons();
}

// Removes the port instances and the reserved fields' comments from the entry. It does not note
// the edit; both callers do that once their own change is complete.
void DevClassEntryForm::ClearSafetyPart()
{
    DevClassEntry* entry = EditedItem();
    if (!entry)
        return;
    entry->m_portInstances.clear();
    entry->m_reservedComments = {};
    FillPortList();
}

// Returns whether the change may go on. The question is asked when there are port instances to
// lose and the new text is not Safety; No is the default button, so pressing Enter keeps the data.
bool DevClassEntryForm::ConfirmLeavingSafety(const std::string& newText)
{
    const DevClassEntry* entry = EditedItem();
    if (!entry || entry->m_portInstances.empty() || IsSafetyText(newText))
        return true;
    return GetHost().ShowMessage("The device classification is no longer Safety, so the\nSafety Specific Information "
                                 "will be deleted.\n\nDo you want to continue?",
                                 MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

// ---- Fields ----

void DevClassEntryForm::OnFieldSelection()
{
    const DevClassEntry* entry = EditedItem();
    if (!entry)
        return;
    const int row = SelectedField();
    const bool safetyMode = IsSafetyMode();
    auto* comment = Control<QPushButton>(kFieldCommentId);
    // Row 0 is field 1, so the caption gets the row plus one; without a selection it has no
    // number.
    comment->setText(row >= 0 ? FieldRowSet::CommentCaption(row + 1) : FieldRowSet::CommentCaption());
    comment->setEnabled(row >= 0);
    // A Safety classification has its one field, so nothing may be inserted before it.
    Control<QWidget>(kInsertId)->setEnabled(row >= 0 && !safetyMode);
    m_fieldValues->UpdateButtons();
    // The refill empties the box, so the selected value is shown after it. When the selection is
    // gone the box stays empty, ready for a new value.
    FillFieldValues();
    ShowFieldValue(m_fieldValue, row >= 0 ? ToUi(entry->GetFieldValue(row)) : QString());
}

// Runs at each keystroke and each choice from the list. Without a selected row it changes nothing:
// the text waits in the box until it is added.
void DevClassEntryForm::OnFieldValueChanged(const QString& text)
{
    DevClassEntry* entry = EditedItem();
    const int row = SelectedField();
    if (!entry || row < 0)
        return;
    const std::string value = FromUi(text);
    const bool hadPorts = !entry->m_portInstances.empty();
    // Asked before anything is written. On No the entry still holds the old value, and the box is
    // set back to it.
    if (!ConfirmLeavingSafety(value)) {
        ShowFieldValue(m_fieldValue, ToUi(entry->GetFieldValue(row)));
        return;
    }
    // Two keyword comments and the value's own leading comment come first: row 2 is at index 9.
    entry->m_fields[3 + 3 * static_cast<size_t>(row)] = value;
    m_fields->item(row, 1)->setText(text);
    // The mode is read from the entry, so this test has to follow the write. Changing a lone
    // "HART" to "Safety" in a Safety EDS opens the port part here.
    if (IsSafetyMode()) {
        Control<QWidget>(kInsertId)->setEnabled(false);
        EnableSafetyPart(true);
    } else if (IsSafetyEDS() && entry->GetFieldCount() == 1) {
        // The one field of a Safety EDS no longer reads Safety. The data goes first, then the
        // controls are switched off, and Insert is allowed again.
        ClearSafetyPart();
        Control<QWidget>(kInsertId)->setEnabled(true);
        EnableSafetyPart(false);
    } else if (hadPorts) {
        // The user was told that they go.
        ClearSafetyPart();
    }
    NoteEdit();
}

// Puts the text of the box into the entry and returns its row, or -1 without an entry.
int DevClassEntryForm::AddTypedField()
{
    DevClassEntry* entry = EditedItem();
    if (!entry)
        return -1;
    // The field triples start at index 2, so the two keyword comments must exist, even if empty,
    // before one is appended.
    if (entry->m_fields.size() < 2)
        entry->m_fields.resize(2);
    const std::string value = FromUi(m_fieldValue->currentText());
    int row = 0;
    if (HoldsOnlyAnEmptyField(*entry)) {
        entry->m_fields[3] = value;
    } else {
        // Comment before, value and comment behind are added together. An entry with one field
        // grows from 5 to 8 strings, and the new row is 1.
        entry->m_fields.insert(entry->m_fields.end(), {std::string(), value, std::string()});
        row = entry->GetFieldCount() - 1;
    }
    // The canAdd hook refuses an add in Safety mode, so adding can enter that mode but not leave
    // it; no branch for switching off is needed.
    if (IsSafetyMode())
        EnableSafetyPart(true);
    NoteEdit();
    return row;
}

// The empty text passed to the question stands for "not Safety", so a deletion asks whenever port
// instances exist.
void DevClassEntryForm::DeleteField(int row)
{
    DevClassEntry* entry = EditedItem();
    if (!entry || row < 0 || row >= entry->GetFieldCount() || !ConfirmLeavingSafety(std::string()))
        return;
    // Row 1 takes away the strings 5 to 7, the value with both its comments. The strings of the
    // keyword are not touched.
    const auto first = entry->m_fields.begin() + 2 + 3 * row;
    entry->m_fields.erase(first, first + 3);
    ShowFieldValue(m_fieldValue, QString());
    // Worked out from the fields that remain: deleting "HART" behind "Safety" in a Safety EDS
    // leaves a Safety classification, and the port part is enabled.
    const bool safetyMode = IsSafetyMode();
    if (!safetyMode)
        ClearSafetyPart();
    EnableSafetyPart(safetyMode);
    NoteEdit();
}

void DevClassEntryForm::MoveField(int from, int to)
{
    DevClassEntry* entry = EditedItem();
    if (!entry || std::min(from, to) < 0 || std::max(from, to) >= entry->GetFieldCount())
        return;
    // A field moves with its comments.
    const auto fields = entry->m_fields.begin() + 2;
    // Exchanges the two triples, for rows 0 and 1 the strings 2 to 4 with 5 to 7. That equals a
    // move when the rows are neighbours; the fields between distant rows would stay where they
    // are.
    std::swap_ranges(fields + 3 * from, fields + 3 * from + 3, fields + 3 * to);
    NoteEdit();
}

void DevClassEntryForm::OnInsertField()
{
    DevClassEntry* entry = EditedItem();
    const int row = SelectedField();
    if (!entry || row < 0)
        return;
    // The empty field takes the place of the selected one, which moves down with its comments: for
    // row 1 it goes in at index 5 and the old triple starts at 8.
    entry->m_fields.insert(entry->m_fields.begin() + 2 + 3 * row, {std::string(), std::string(), std::string()});
    // Insert does not run through the hooks of the ValueList, so the list, the buttons and the box
    // are brought up to date here.
    FillFieldList();
    ResetFieldButtons();
    ShowFieldValue(m_fieldValue, QString());
    NoteEdit();
}

void DevClassEntryForm::OnFieldComment()
{
    DevClassEntry* entry = EditedItem();
    const int row = SelectedField();
    if (!entry || row < 0)
        return;
    // The comments lie on both sides of the value: for row 1 they are strings 5 and 7, with the
    // value at 6.
    const size_t first = 2 + 3 * static_cast<size_t>(row);
    EditComments(entry->m_fields[first], entry->m_fields[first + 2], "...,");
}

// ---- Port instances ----

void DevClassEntryForm::OnPortSelection()
{
    const DevClassEntry* entry = EditedItem();
    if (!entry)
        return;
    const int row = SelectedPort();
    auto* comment = Control<QPushButton>(kPortCommentId);
    // Port rows are counted as fields of the entry, so row 0 gives number 4.
    comment->setText(row >= 0 ? FieldRowSet::CommentCaption(row + kFirstPortField) : FieldRowSet::CommentCaption());
    for (int id : {kPortCommentId, kPortInsertId})
        Control<QWidget>(id)->setEnabled(row >= 0);
    m_portValues->UpdateButtons();
    int index = 0;
    if (row >= 0) {
        const std::string& instance = entry->m_portInstances[1 + 3 * static_cast<size_t>(row)];
        // The space at the end keeps instance 1 from matching an item for Port10. The search
        // starts at item 1 and stops at the first match.
        const std::string prefix = "Port" + instance + " ";
        for (int i = 1; !instance.empty() && i < m_portChoice->count() && index == 0; ++i)
            if (StartsWith(FromUi(m_portChoice->itemText(i)), prefix))
                index = i;
    }
    // An empty instance, or one without a matching PortN entry, shows as no port. The entry keeps
    // its text, because setting the index does not count as a choice by the user.
    m_portChoice->setCurrentIndex(index);
}

int DevClassEntryForm::AddChosenPort()
{
    DevClassEntry* entry = EditedItem();
    if (!entry)
        return -1;
    // No port gives a null entry and so an empty instance, which still takes up a row.
    const ::Entry* port = EntryChoiceList::EntryAt(m_portChoice, m_portChoice->currentIndex());
    entry->m_portInstances.insert(entry->m_portInstances.end(),
                                  {std::string(), port ? std::to_string(port->m_nNumber) : std::string(), std::string()});
    NoteEdit();
    // The new instance is last: 9 strings make 3 instances, and the row is 2.
    return static_cast<int>(entry->m_portInstances.size() / 3) - 1;
}

void DevClassEntryForm::OnPortChosen()
{
    DevClassEntry* entry = EditedItem();
    const int row = SelectedPort();
    if (!entry || row < 0)
        return;
    const ::Entry* port = EntryChoiceList::EntryAt(m_portChoice, m_portChoice->currentIndex());
    const std::string instance = port ? std::to_string(port->m_nNumber) : std::string();
    entry->m_portInstances[1 + 3 * static_cast<size_t>(row)] = instance;
    // Just the one cell is updated. Refilling the list would lose the selection, and the next
    // choice would then no longer change this instance.
    m_ports->item(row, 1)->setText(ToUi(instance));
    NoteEdit();
}

void DevClassEntryForm::DeletePort(int row)
{
    DevClassEntry* entry = EditedItem();
    if (!entry || row < 0 || static_cast<size_t>(row) >= entry->m_portInstances.size() / 3)
        return;
    // There are no leading keyword comments here, so row 1 covers the strings 3 to 5.
    const auto first = entry->m_portInstances.begin() + 3 * row;
    entry->m_portInstances.erase(first, first + 3);
    m_portChoice->setCurrentIndex(0);
    NoteEdit();
}

void DevClassEntryForm::MovePort(int from, int to)
{
    DevClassEntry* entry = EditedItem();
    // Without an entry the count is 0, so the range test below fails for any pair of rows and the
    // entry is not touched.
    const int count = entry ? static_cast<int>(entry->m_portInstances.size() / 3) : 0;
    if (std::min(from, to) < 0 || std::max(from, to) >= count)
        return;
    // An instance moves with its comments.
    const auto ports = entry->m_portInstances.begin();
    std::swap_ranges(ports + 3 * from, ports + 3 * from + 3, ports + 3 * to);
    NoteEdit();
}

void DevClassEntryForm::OnInsertPort()
{
    DevClassEntry* entry = EditedItem();
    const int row = SelectedPort();
    if (!entry || row < 0)
        return;
    // The empty instance goes in before the selected one, for row 1 at index 3, and the later ones
    // move up by one field number.
    entry->m_portInstances.insert(entry->m_portInstances.begin() + 3 * row,
                                  {std::string(), std::string(), std::string()});
    AfterPortListChange();
}

// Does for Insert what the refill and clearInput hooks provide for the other port changes, and
// notes the edit.
void DevClassEntryForm::AfterPortListChange()
{
    FillPortList();
    ResetPortButtons();
    m_portChoice->setCurrentIndex(0);
    NoteEdit();
}

void DevClassEntryForm::OnPortComment()
{
    DevClassEntry* entry = EditedItem();
    const int row = SelectedPort();
    if (!entry || row < 0)
        return;
    // For row 1 the comments are strings 3 and 5, around the value at 4.
    const size_t first = 3 * static_cast<size_t>(row);
    EditComments(entry->m_portInstances[first], entry->m_portInstances[first + 2], "...,");
}

// Finds the row by the number shown in column 0, in the field list first and then among the ports.
// In a Safety entry field 5 is thus the second port, while 2 and 3 have no row and are left to
// TypedForm, like names that are not field values.
FieldPlace DevClassEntryForm::PlaceOfField(std::string_view name) const
{
    if (const int field = ListPlace::Of(name, "Field Value"); field > 0)
        for (QTableWidget* list : {m_fields, m_ports})
            for (int row = 0; row < list->rowCount(); ++row)
                if (const QTableWidgetItem* number = list->item(row, 0); number && number->text().toInt() == field)
                    return ListPlace::Row(list, row);
    return TypedForm::PlaceOfField(name);
}
