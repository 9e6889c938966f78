/*
 * Edits [Connection Configuration] on one page: the object values, the mapping format, two lists
 * of image size and path pairs, the redundant owner setting and the connection targets.
 * LoadControls fills the controls from the edited entry; the handlers write a change straight back
 * to it and call NoteEdit. The revision governs the mapping format and the images: a revision
 * without images disables them and, after a question, deletes their data. Both image lists run
 * through the same methods, which take the ImageGroup to work on. ShowImageSelection brings a
 * group's fields and buttons in line with its selected row.
 */
#include "sections/connection/ui/ConnConfigSectionForm.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/WrapLabel.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/TextUtil.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <algorithm>

namespace {

using Form = ConnConfigSectionForm;

const EntryListLayout kTargetList = {
    .listId = Form::kTargetListId,
    .addId = Form::kTargetAddId,
    .deleteId = Form::kTargetDeleteId,
    .label = "Connection Target Name List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 160,
    .dataColumn = "Name",
    .dataWidth = 250,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete ConnectionTarget Entry",
    .noSelectionError = "OnDelete: Couldn't delete item",
};

const char* const kMappingFormats[] = {
    "<None>",
    "0 - Single O->T/T->O tables, 16-bit words, 0-based offsets",
    "1 - Multiple O->T/T->O tables, 16-bit words, 0-based offsets",
};

constexpr int kObjectRevisionId = 1844;
constexpr uint16_t kImagePathOptions = 0xC3;

// Puts the selected pair on its comment button: size "4" and path "20 04" give "Comment", then
// "(4," and "20 04)" on lines of their own.
std::string RowCommentCaption(const std::string& size, const std::string& path)
{
    return fmt::format("Comment\n({},\n{})", size, path);
}

}  // namespace

ConnConfigSectionForm::ConnConfigSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindConnectionConfiguration}), parent),
      m_targets(*this, kTargetList,
                {.section = [this]() -> Section* { return ShownItem(); },
                 .lists = [](const Entry& entry) {
                     // Vendor-specific entries are left out even when their stem would match, so
                     // the list shows the section's regular targets only.
                     return !entry.IsVendorSpecific() && entry.m_strKeywordStem == "ConnectionTarget";
                 },
                 .dataText = [](const Entry& entry) { return entry.m_strName; },
                 .noteEdit = [this] { NoteEdit(); },
                 .reload = [this] { ReloadControls(); }})
{
    setObjectName(QStringLiteral("ConnConfigSectionForm"));
    // The index ties a group to its list and its control ids. The handlers keep references to
    // these two elements, so they must stay in place for the life of the form.
    m_images[0] = {.list = CCK_O2TImages, .ids = kO2T, .name = "O2T"};
    m_images[1] = {.list = CCK_T2OImages, .ids = kT2O, .name = "T2O"};
    QWidget* page = MakeScrollPage();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("[Connection Configuration] Section"), page), 1);
    top->addWidget(CommentButton(page, kHeaderCommentId,
                                 {[](ConnConfigEntry& entry) {
                                      return CommentRef{&entry.m_sectionComments.before, &entry.m_sectionComments.behind};
                                  },
                                  [](const ConnConfigEntry&) { return std::string("[Connection Configuration]"); }}));
    // Revision is the object's; the form watches its edits (OnRowEdited).
    std::vector<Row> values = ValueRows();
    // The row comes from the base form with the id of the object's revision. Giving it this form's
    // own id lets OnRowEdited recognise a revision edit, and the comment button needs its new id
    // along with it.
    for (Row& row : values)
        if (row.id == kObjectRevisionId) {
            row.id = kRevisionId;
            row.commentId = kRevisionCommentId;
        }
    auto* valueGrid = new QGridLayout;
    const FieldGrid laid = AddRows(valueGrid, page, values);

    m_mappingFormat = Named(new QComboBox(page), kMappingFormatId);
    // A format outside the list can be typed. NoInsert keeps such text from becoming a further
    // item of the box.
    m_mappingFormat->setEditable(true);
    m_mappingFormat->setInsertPolicy(QComboBox::NoInsert);
    // The long items must not widen the form: the box takes the width of its column.
    m_mappingFormat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_mappingFormat->setMinimumContentsLength(20);
    for (const char* item : kMappingFormats)
        m_mappingFormat->addItem(QString::fromLatin1(item));
    // Placed on the line after the object's rows, in the same columns, so the box and its comment
    // button line up with them.
    valueGrid->addWidget(new QLabel(QStringLiteral("Mapping Attribute Format"), page), laid.nextLine, 0);
    valueGrid->addWidget(m_mappingFormat, laid.nextLine, laid.controlColumn);
    valueGrid->addWidget(CommentButton(page, kMappingFormatCommentId,
                                       {[](ConnConfigEntry& entry) {
                                            return CommentRef{&entry.m_keywordComments[CCK_MappingFormat].before,
                                                              &entry.m_keywordComments[CCK_MappingFormat].behind};
                                        },
                                        [](const ConnConfigEntry&) { return std::string("MappingFormat = ...;"); }}),
                         laid.nextLine, laid.commentColumn);

    auto* images = new QVBoxLayout;
    images->addWidget(MakeImageGroup(page, m_images[0], "Originator to Target Image Size and Paths", "O2TImages ="));
    images->addWidget(MakeImageGroup(page, m_images[1], "Target to Originator Image Size and Paths", "T2OImages ="));

    auto* targets = new QGridLayout;
    m_targets.Lay(targets, page, FieldGrid{.columnCount = 2});
    m_targets.List()->setMinimumHeight(120);

    auto* column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addLayout(valueGrid);
    column->addLayout(images);
    column->addWidget(
        new WrapLabel(QStringLiteral("*NOTE: Image Size specifies the number of 8 bit units in the image table"), page));
    column->addLayout(targets);
    column->addWidget(MakeRedundantOwner(page));
    column->addLayout(LayListRows(page, ObjectClassBlock::WithCheckIds({1354, 1355, 1356, 1357})));
    column->addWidget(ServiceDescriptionGroup(page));
    column->addStretch();

    // Both signals come from the user's acts alone, not from setCurrentIndex or setEditText, so
    // showing a format does not write it back. A picked item and typed text end in the same
    // handler.
    connect(m_mappingFormat, &QComboBox::activated, this,
            AsAct("ConnConfigSectionForm::OnSelchangeMappingFormat", [this] { OnMappingFormat(); }));
    connect(m_mappingFormat->lineEdit(), &QLineEdit::textEdited, this,
            AsAct("ConnConfigSectionForm::OnEditchangeMappingFormat", [this] { OnMappingFormat(); }));
}

// Builds the controls of one image list and wires them to the group. The lambdas capture the group
// by reference and use it long after this method has returned; the list index is captured by
// value.
QWidget* ConnConfigSectionForm::MakeImageGroup(QWidget* parent, ImageGroup& group, const char* title,
                                               const char* keywordLabel)
{
    const ImageIds& ids = group.ids;
    const int list = group.list;
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(CommentButton(box, ids.keywordComment,
                                  {[list](ConnConfigEntry& entry) {
                                       return CommentRef{&entry.m_keywordComments[list].before,
                                                         &entry.m_keywordComments[list].behind};
                                   },
                                   [label = std::string(keywordLabel)](const ConnConfigEntry&) { return label; }}),
                    0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Reserved"), box), 1, 0);
    auto* reserved = new QHBoxLayout;
    // The reserved fields are shown but never enabled here; what can be edited is their comment,
    // through the button beside them.
    for (int id : {ids.reserved1, ids.reserved2}) {
        auto* edit = Named(new QLineEdit(box), id);
        edit->setEnabled(false);
        reserved->addWidget(edit);
    }
    grid->addLayout(reserved, 1, 1);
    grid->addWidget(CommentButton(box, ids.reservedComment,
                                  {[list](ConnConfigEntry& entry) {
                                       return CommentRef{&entry.m_reservedComments[list].before,
                                                         &entry.m_reservedComments[list].behind};
                                   },
                                   [](const ConnConfigEntry&) { return std::string(",,"); }}),
                    1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Image Size*"), box), 2, 0);
    group.size = Named(new QLineEdit(box), ids.size);
    DigitsOnly(group.size);
    grid->addWidget(group.size, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Image Path"), box), 3, 0);
    group.path = Named(new QLineEdit(box), ids.path);
    grid->addWidget(group.path, 3, 1);
    auto* decode = Named(new QPushButton(QStringLiteral("Create/Decode"), box), ids.decode);
    grid->addWidget(decode, 3, 2);
    group.table = EntryTable::Make(box, ids.list, QStringLiteral("Size"), 60, QStringLiteral("Path"), 150);
    group.table->setMinimumHeight(120);
    grid->addWidget(group.table, 4, 0, 1, 2);
    // The size and path typed with no pair selected are the next pair; a selected pair is
    // edited in place by them. The order of the pairs is the user's.
    ValueListHooks hooks;
    // Tells the ValueList what the fields hold. A size makes a complete pair, with or without a
    // path. A path alone is incomplete and points at the size field. Blank fields, a selected pair
    // or a revision without images count as no input.
    hooks.input = [this, &group] {
        const ConnConfigEntry* entry = EditedItem();
        if (!entry || !ConnConfigEntry::HasImages(entry->m_strRevision) || SelectedImage(group) >= 0)
            return ValueInput{};
        if (!Trim(FromUi(group.size->text())).empty())
            return ValueInput::Complete();
        if (!Trim(FromUi(group.path->text())).empty())
            return ValueInput::Incomplete("Image Size", group.size);
        return ValueInput{};
    };
    // Adding needs a free selection: while a pair is selected the fields belong to it, and adding
    // would duplicate it.
    hooks.canAdd = [this, &group] {
        const ConnConfigEntry* entry = EditedItem();
        return entry && ConnConfigEntry::HasImages(entry->m_strRevision) && SelectedImage(group) < 0;
    };
    hooks.notAdded = [this, &group](const ValueInput&) {
        GetHost().ShowMessage(std::string(group.name) +
                              " Image Size must be filled in, otherwise the Image Size/Path pair cannot be added.");
    };
    hooks.add = [this, &group](int) { return AddTypedImage(group); };
    // The remembered size goes too. clear() does not emit textEdited, so OnImageSize would not
    // update it.
    hooks.clearInput = [&group] {
        group.size->clear();
        group.path->clear();
        group.sizeShown.clear();
    };
    // Removing and moving change the entry's list alone; the refill hook rebuilds the table from
    // it.
    hooks.remove = [this, &group](int row) { DeleteImage(group, row); };
    hooks.move = [this, &group](int from, int to) { MoveImage(group, from, to); };
    hooks.refill = [this, &group] { FillImages(group); };
    group.values = new ValueList(GetHost(), group.table, {group.size, group.path},
                                 {.add = ids.add, .remove = ids.remove, .moveUp = ids.moveUp, .moveDown = ids.moveDown},
                                 std::move(hooks));
    grid->addWidget(group.values->AddButton(), 2, 2);
    auto* insert = Named(new QPushButton(QStringLiteral("Insert"), box), ids.insert);
    auto* comment = Named(new QPushButton(FieldRowSet::CommentCaption(), box), ids.rowComment);
    grid->addLayout(group.values->RowButtons({insert, comment}), 4, 2);
    grid->setRowStretch(4, 1);
    // Tab goes from the size to the Add button before the path, following the rows of the grid.
    group.values->SetTabOrder({group.size, group.values->AddButton(), group.path, decode});

    connect(group.table, &QTableWidget::itemSelectionChanged, this,
            AsAct("ConnConfigSectionForm::OnItemchangedImages", [this, &group] { ShowImageSelection(group); }));
    connect(group.size, &QLineEdit::textEdited, this,
            AsAct("ConnConfigSectionForm::OnChangeImageSize", [this, &group] { OnImageSize(group); }));
    connect(group.path, &QLineEdit::textEdited, this,
            AsAct("ConnConfigSectionForm::OnChangeImagePath", [this, &group] { OnImagePath(group); }));
    ActOnClick(ids.insert, "ConnConfigSectionForm::OnInsertImage", [this, &group] { OnImageInsert(group); });
    ActOnClick(ids.rowComment, "ConnConfigSectionForm::OnImageComment", [this, &group] { OnImageComment(group); });
    ActOnClick(ids.decode, "ConnConfigSectionForm::OnDecodeImagePath", [this, &group] { OnImageDecode(group); });
    return box;
}

// Builds the check box that switches the keyword on and the Yes and No buttons for its value. Both
// buttons share one handler, which tells them apart by the captured pointer.
QWidget* ConnConfigSectionForm::MakeRedundantOwner(QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* on = Named(new QCheckBox(QStringLiteral("Redundant Owner Connection Support"), line), kRedundantOwnerId);
    auto* yes = Named(new QRadioButton(QStringLiteral("Yes"), line), kRedundantYesId);
    auto* no = Named(new QRadioButton(QStringLiteral("No"), line), kRedundantNoId);
    auto* choice = new QButtonGroup(line);
    choice->addButton(yes);
    choice->addButton(no);
    layout->addWidget(on);
    layout->addWidget(yes);
    layout->addWidget(no);
    layout->addStretch();
    layout->addWidget(CommentButton(
        line, kRedundantCommentId,
        {[](ConnConfigEntry& entry) {
             return CommentRef{&entry.m_keywordComments[CCK_RedundantOwnerConnections].before,
                               &entry.m_keywordComments[CCK_RedundantOwnerConnections].behind};
         },
         [](const ConnConfigEntry&) { return std::string("RedundantOwnerConnections = ...;"); }}));
    ActOnClick(kRedundantOwnerId, "ConnConfigSectionForm::OnRedundantOwnerConnections",
            [this] { OnRedundantOwnerSwitch(); });
    for (QRadioButton* radio : {yes, no})
        ActOnClick(radio == yes ? kRedundantYesId : kRedundantNoId, "ConnConfigSectionForm::OnRedundantChoice",
                [this, radio, yes] {
                    // Stores exactly "Yes" or "No"; ShowRedundantOwner compares with "Yes" in this
                    // spelling.
                    if (ConnConfigEntry* entry = EditedItem()) {
                        entry->m_strRedundantOwnerConnections = radio == yes ? "Yes" : "No";
                        NoteEdit();
                    }
                });
    return line;
}

// Fills the whole page from the edited entry. It also runs on a form with no entry, which leaves
// the controls of the configuration empty and disabled.
void ConnConfigSectionForm::LoadControls()
{
    CObjectClassGenericForm::LoadControls();
    const ConnConfigEntry* entry = EditedItem();
    // The revision to return to when the user refuses the deletion in OnRowEdited.
    m_revisionShown = entry ? entry->m_strRevision : std::string();
    ShowMappingFormat();
    for (ImageGroup& group : m_images)
        FillImages(group);
    ShowRedundantOwner();
    ApplyRevisionGate();
    m_targets.Fill(ShownItem());
}

// Enables or disables what depends on the revision, without touching the data. The add, delete,
// move, insert and pair comment buttons are missing from the list below because they also depend
// on the selection; ShowImageSelection sets them.
void ConnConfigSectionForm::ApplyRevisionGate()
{
    const ConnConfigEntry* entry = EditedItem();
    const bool on = entry && ConnConfigEntry::HasImages(entry->m_strRevision);
    m_mappingFormat->setEnabled(on);
    Control<QWidget>(kMappingFormatCommentId)->setEnabled(on);
    for (ImageGroup& group : m_images) {
        for (int id : {group.ids.keywordComment, group.ids.reservedComment, group.ids.decode, group.ids.size,
                       group.ids.path, group.ids.list})
            Control<QWidget>(id)->setEnabled(on);
        ShowImageSelection(group);
    }
}

void ConnConfigSectionForm::OnRowEdited(int id)
{
    // The base form handles the edit first, since the checks below read the new revision from the
    // entry.
    CObjectClassGenericForm::OnRowEdited(id);
    ConnConfigEntry* entry = EditedItem();
    if (id != kRevisionId || !entry)
        return;
    // The question is asked only when something would be lost. With no format and no images the
    // new revision is taken over silently.
    if (!ConnConfigEntry::HasImages(entry->m_strRevision) &&
        (!entry->m_strMappingFormat.empty() || !entry->m_arrO2TImages.empty() || !entry->m_arrT2OImages.empty())) {
        // No is the default button, and any answer but Yes counts as a refusal: the former
        // revision is put back and the reload shows it again.
        if (GetHost().ShowMessage("WARNING: The entered Revision does not allow the entries\n'Mapping Attribute "
                                  "Format', 'Originator to Target Image\nSizes and Paths' and 'Target to Originator "
                                  "Image Sizes\nand Paths'.\nThese entries will be deleted.\n\nDo you want to "
                                  "continue?",
                                  MB_YESNO | MB_DEFBUTTON2) != IDYES) {
            entry->m_strRevision = m_revisionShown;
            ReloadControls();
            return;
        }
        // Deletes all three before the reload, so the controls are rebuilt from an entry that
        // agrees with its revision.
        entry->ClearMappingFormat();
        entry->ClearImages(CCK_O2TImages);
        entry->ClearImages(CCK_T2OImages);
        ReloadControls();
    }
    // Only an accepted revision becomes the one to fall back to, so a later refusal returns here
    // and not to an older value.
    m_revisionShown = entry->m_strRevision;
    ApplyRevisionGate();
}

void ConnConfigSectionForm::ShowMappingFormat()
{
    // Holds the box's signals, so that showing a value is not taken for a choice.
    const QSignalBlocker hold(m_mappingFormat);
    const ConnConfigEntry* entry = EditedItem();
    const std::string format = entry ? entry->m_strMappingFormat : std::string();
    if (format.empty()) {
        m_mappingFormat->setCurrentIndex(0);
        return;
    }
    // The added space makes the match cover the whole number: "1" is looked up as "1 " and finds
    // "1 - Multiple...", whereas "10" finds nothing. A format without an item, such as "5", is
    // shown as plain text. Index 0 is excluded because it stands for no format.
    const int item = m_mappingFormat->findText(ToUi(format + " "), Qt::MatchStartsWith);
    if (item > 0)
        m_mappingFormat->setCurrentIndex(item);
    else
        m_mappingFormat->setEditText(ToUi(format));
}

void ConnConfigSectionForm::OnMappingFormat()
{
    if (ConnConfigEntry* entry = EditedItem()) {
        // Works from the text and not from the index, so a picked item and a typed value are
        // converted by the same function.
        entry->m_strMappingFormat = ConnConfigEntry::MappingFormatOfText(FromUi(m_mappingFormat->currentText()));
        NoteEdit();
    }
}

// Shows the setting and unlocks the choice and its comment while it is on. A value other than
// "Yes" is shown as No, and so is a setting that is off.
void ConnConfigSectionForm::ShowRedundantOwner()
{
    const ConnConfigEntry* entry = EditedItem();
    const bool on = entry && entry->m_bRedundantOwnerConnections;
    auto* box = Control<QCheckBox>(kRedundantOwnerId);
    auto* yes = Control<QRadioButton>(kRedundantYesId);
    auto* no = Control<QRadioButton>(kRedundantNoId);
    box->setChecked(on);
    (on && entry->m_strRedundantOwnerConnections == "Yes" ? yes : no)->setChecked(true);
    for (QWidget* control : {static_cast<QWidget*>(yes), static_cast<QWidget*>(no), Control<QWidget>(kRedundantCommentId)})
        control->setEnabled(on);
}

void ConnConfigSectionForm::OnRedundantOwnerSwitch()
{
    ConnConfigEntry* entry = EditedItem();
    if (!entry)
        return;
    // Switching on starts with "No", the button ShowRedundantOwner will check. Switching off
    // clears the value and both comments, so switching on again does not bring the old ones back.
    const bool on = Control<QCheckBox>(kRedundantOwnerId)->isChecked();
    entry->m_bRedundantOwnerConnections = on ? 1 : 0;
    entry->m_strRedundantOwnerConnections = on ? "No" : "";
    if (!on) {
        entry->m_keywordComments[CCK_RedundantOwnerConnections].before.clear();
        entry->m_keywordComments[CCK_RedundantOwnerConnections].behind.clear();
    }
    ShowRedundantOwner();
    NoteEdit();
}

// The row of the selected pair, or -1 for none. Table rows and pairs have the same order, so the
// row is also the index of the pair.
int ConnConfigSectionForm::SelectedImage(const ImageGroup& group) const
{
    const QList<QTableWidgetItem*> selected = group.table->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// Rebuilds the table from the entry's flat list, in which each pair takes IE_Count texts in a row.
// With the four texts that AddTypedImage stores, a list of 8 gives 2 rows, and row 1 starts at
// text 4. Without an entry the table is emptied.
void ConnConfigSectionForm::FillImages(ImageGroup& group)
{
    // Selection signals during the rebuild would run ShowImageSelection on a half-filled table. It
    // is called once at the end instead.
    const QSignalBlocker hold(group.table);
    group.table->setUpdatesEnabled(false);
    group.table->clearContents();
    const ConnConfigEntry* entry = EditedItem();
    const std::vector<std::string> none;
    const std::vector<std::string>& images = entry ? entry->Images(group.list) : none;
    const int rows = static_cast<int>(images.size() / IE_Count);
    group.table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const size_t at = static_cast<size_t>(row) * IE_Count;
        group.table->setItem(row, 0, new QTableWidgetItem(ToUi(images[at + IE_Size])));
        group.table->setItem(row, 1, new QTableWidgetItem(ToUi(images[at + IE_Path])));
    }
    group.table->setUpdatesEnabled(true);
    ShowImageSelection(group);
}

// Brings the fields, the comment caption and the buttons in line with the selection. It runs on a
// selection change, after a refill and when the revision is applied, so it must give the same
// result when repeated.
void ConnConfigSectionForm::ShowImageSelection(ImageGroup& group)
{
    const ConnConfigEntry* entry = EditedItem();
    const int row = SelectedImage(group);
    const bool allowed = entry && ConnConfigEntry::HasImages(entry->m_strRevision);
    const bool selected = allowed && row >= 0;
    auto* comment = Control<QPushButton>(group.ids.rowComment);
    // With the signals of both fields held, listeners do not see these texts arrive; UpdateButtons
    // at the end makes up for it.
    const QSignalBlocker holdSize(group.size);
    const QSignalBlocker holdPath(group.path);
    if (selected) {
        const std::vector<std::string>& images = entry->Images(group.list);
        const size_t at = static_cast<size_t>(row) * IE_Count;
        comment->setText(ToUi(RowCommentCaption(images[at + IE_Size], images[at + IE_Path])));
        group.size->setText(ToUi(images[at + IE_Size]));
        group.path->setText(ToUi(images[at + IE_Path]));
    } else {
        comment->setText(FieldRowSet::CommentCaption());
        // The texts of a pair no longer selected (or deleted) are no pair typed to be added.
        if (group.showsPair || !allowed) {
            group.size->clear();
            group.path->clear();
        }
    }
    // Remembers whether the fields now hold a stored pair. The next call without a selection then
    // knows whether to clear them or to keep what the user has typed for a new pair.
    group.showsPair = selected;
    group.sizeShown = FromUi(group.size->text());
    for (int id : {group.ids.rowComment, group.ids.insert})
        Control<QWidget>(id)->setEnabled(selected);
    group.values->UpdateButtons();
}

// Writes the typed size into the selected pair at each change. With nothing selected the text
// belongs to the next pair and is merely remembered.
void ConnConfigSectionForm::OnImageSize(ImageGroup& group)
{
    ConnConfigEntry* entry = EditedItem();
    const int row = SelectedImage(group);
    if (!entry || row < 0) {
        group.sizeShown = FromUi(group.size->text());
        return;
    }
    const std::string size = Trim(FromUi(group.size->text()));
    // A stored pair must keep a size. If the user deletes the "4" of a selected pair, the message
    // appears, "4" returns to the field and the entry stays as it was.
    if (size.empty()) {
        GetHost().ShowMessage(std::string(group.name) + " Image Size shall not be empty.");
        const QSignalBlocker hold(group.size);
        group.size->setText(ToUi(group.sizeShown));
        return;
    }
    std::vector<std::string>& images = entry->Images(group.list);
    const size_t at = static_cast<size_t>(row) * IE_Count;
    images[at + IE_Size] = size;
    group.sizeShown = size;
    // Changes the one cell instead of refilling the table, which keeps the pair selected while the
    // user types on.
    group.table->item(row, 0)->setText(ToUi(size));
    Control<QPushButton>(group.ids.rowComment)->setText(ToUi(RowCommentCaption(size, images[at + IE_Path])));
    NoteEdit();
}

// Writes the path into the selected pair. Unlike the size it may be empty and is stored untrimmed.
// With nothing selected it does nothing, and the text waits in the field until the pair is added.
void ConnConfigSectionForm::OnImagePath(ImageGroup& group)
{
    ConnConfigEntry* entry = EditedItem();
    const int row = SelectedImage(group);
    if (!entry || row < 0)
        return;
    std::vector<std::string>& images = entry->Images(group.list);
    const size_t at = static_cast<size_t>(row) * IE_Count;
    images[at + IE_Path] = FromUi(group.path->text());
    group.table->item(row, 1)->setText(group.path->text());
    Control<QPushButton>(group.ids.rowComment)
        ->setText(ToUi(RowCommentCaption(images[at + IE_Size], images[at + IE_Path])));
    NoteEdit();
}

// Appends the typed pair and returns its row, or -1 when there is no entry or the size is blank.
// The table is left to the refill hook.
int ConnConfigSectionForm::AddTypedImage(ImageGroup& group)
{
    ConnConfigEntry* entry = EditedItem();
    const std::string size = Trim(FromUi(group.size->text()));
    if (!entry || size.empty())
        return -1;
    std::vector<std::string>& images = entry->Images(group.list);
    // The four texts follow the order of the IE_ indexes, with both comments empty. A text more or
    // fewer would shift all pairs behind it.
    images.insert(images.end(), {std::string(), size, FromUi(group.path->text()), std::string()});
    NoteEdit();
    return static_cast<int>(images.size() / IE_Count) - 1;
}

// Puts a new pair before the selected one: with row 1 selected, the new pair becomes row 1 and the
// old one row 2. It starts with size "0", as a stored pair must not have an empty size.
void ConnConfigSectionForm::OnImageInsert(ImageGroup& group)
{
    ConnConfigEntry* entry = EditedItem();
    const int row = SelectedImage(group);
    if (!entry || row < 0)
        return;
    std::vector<std::string>& images = entry->Images(group.list);
    images.insert(images.begin() + static_cast<std::ptrdiff_t>(row) * IE_Count,
                  {std::string(), std::string("0"), std::string(), std::string()});
    NoteEdit();
    // Drops the selection, which still means the old row numbering, before the table is rebuilt;
    // this also empties the fields.
    group.table->clearSelection();
    FillImages(group);
}

void ConnConfigSectionForm::DeleteImage(ImageGroup& group, int row)
{
    ConnConfigEntry* entry = EditedItem();
    // The row is checked against the list and not the table, since erasing beyond the end would be
    // undefined.
    if (!entry || row < 0 || static_cast<size_t>(row) >= entry->Images(group.list).size() / IE_Count)
        return;
    std::vector<std::string>& images = entry->Images(group.list);
    const auto at = images.begin() + static_cast<std::ptrdiff_t>(row) * IE_Count;
    // Erases all texts of the pair, so its comments go with it and the following pairs stay
    // aligned.
    images.erase(at, at + IE_Count);
    NoteEdit();
}

void ConnConfigSectionForm::MoveImage(ImageGroup& group, int from, int to)
{
    ConnConfigEntry* entry = EditedItem();
    if (!entry)
        return;
    // A pair is IE_Count texts (its comments with it); the pair moves whole.
    std::vector<std::string>& images = entry->Images(group.list);
    const int pairs = static_cast<int>(images.size() / IE_Count);
    // Rejects rows outside the list and a move onto itself, so the rotation below works on a valid
    // range of at least two pairs.
    if (from < 0 || from >= pairs || to < 0 || to >= pairs || from == to)
        return;
    const auto first = images.begin();
    const auto low = static_cast<std::ptrdiff_t>(std::min(from, to)) * IE_Count;
    const auto high = static_cast<std::ptrdiff_t>(std::max(from, to) + 1) * IE_Count;
    // The pairs between the two rows shift by one and keep their order. With four texts a pair,
    // moving row 0 to row 2 rotates texts 0 to 11 about text 4, so A B C becomes B C A. Moving row
    // 2 to row 0 rotates about text 8 and gives C A B.
    if (from < to)
        std::rotate(first + low, first + low + IE_Count, first + high);
    else
        std::rotate(first + low, first + high - IE_Count, first + high);
    NoteEdit();
}

void ConnConfigSectionForm::OnImageComment(ImageGroup& group)
{
    ConnConfigEntry* entry = EditedItem();
    const int row = SelectedImage(group);
    if (!entry || row < 0)
        return;
    std::vector<std::string>& images = entry->Images(group.list);
    const size_t at = static_cast<size_t>(row) * IE_Count;
    // Hands over the two comment texts inside the list itself. The table and the button caption
    // show no comments, so neither is refreshed.
    EditComments(images[at + IE_CommentBefore], images[at + IE_CommentBehind], "...,...,");
}

// Opens the path editor on the text in the path field. This works without a selected pair too: the
// result then stays in the field as the path of the next pair.
void ConnConfigSectionForm::OnImageDecode(ImageGroup& group)
{
    CTARNODoc* doc = GetDocument();
    if (!EditedItem() || !doc)
        return;
    std::string path = FromUi(group.path->text());
    // If the editor returns false, the field and the entry keep their old path.
    if (!AuxPathDlg::EditPathField(GetHost(), std::string(group.name) + " Image Path", kImagePathOptions,
                                   doc->FindSection(kSectionKindParams, 0), path, nullptr, true, this))
        return;
    group.path->setText(ToUi(path));
    // Called directly because setText does not emit textEdited; without it a selected pair would
    // keep its former path.
    OnImagePath(group);
}

