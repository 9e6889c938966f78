/*
 * Edits a ModEntry, which is either a chassis or a module, through tables of bound rows and a few
 * controls wired by hand: the mode buttons, the slot display rule, the Yes/No pair and the rack
 * list. LoadControls fills the hand-wired ones from the entry. Their handlers fetch EditedItem
 * anew, change it, apply KeepRules and report NoteEdit, and they reload the controls where the
 * change shows elsewhere. The rack list works through the hooks of a ValueList, whose changes all
 * end in RacksChanged. The constructor must lay out the rows before it looks up their controls by
 * id.
 */
#include "sections/misc/ui/ModForm.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/TextUtil.h"
#include "sections/misc/ModEditing.h"
#include "sections/misc/RackRecord.h"
#include "sections/misc/ui/EditRackDlg.h"

#include <fmt/printf.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using Row = FieldRow<ModEntry>;
using Rule = std::function<bool(const ModEntry&, const CTARNODoc&)>;

// Only the value 1 means a chassis; every other value counts as a module, here as in LoadControls
// and OnMode. So exactly one of IsChassis and IsModule holds for an entry.
bool IsChassis(const ModEntry& entry, const CTARNODoc&)
{
    return entry.m_nChassis == 1;
}
bool IsModule(const ModEntry& entry, const CTARNODoc&)
{
    return entry.m_nChassis != 1;
}
// ExternalID belongs to a module that may not go into slot 0, the other identification keywords
// to one that may.
bool TakesExternalID(const ModEntry& entry, const CTARNODoc&)
{
    return entry.m_nChassis != 1 && !ModEditing::MayGoIntoSlotZero(entry);
}
bool TakesQuery(const ModEntry& entry, const CTARNODoc&)
{
    return entry.m_nChassis != 1 && ModEditing::MayGoIntoSlotZero(entry);
}
// The four query fields need more than a suitable module: the Query box must be on as well. That
// box is one of kSwitchIds, so a click on it reloads the controls.
bool QueryOn(const ModEntry& entry, const CTARNODoc& doc)
{
    return TakesQuery(entry, doc) && entry.m_bHasQuery;
}

CommentBinding<ModEntry> KeywordComments(ModKeyword keyword, const char* label)
{
    return Bind::Comments(&ModEntry::m_keywordComments, keyword, label);
}
CommentBinding<ModEntry> FieldComments(ModField field)
{
    return Bind::Comments(&ModEntry::m_fieldComments, field, "...,");
}

// A keyword switched on or off by its check box: off, it goes with its value and comments.
FlagBinding<ModEntry> Presence(bool ModEntry::*flag, void (*clear)(ModEntry&))
{
    // Switching on sets the flag alone and leaves the value as it stands. Switching off is left
    // wholly to the clear function, which has to reset the flag along with the rest, as nothing
    // here does.
    return {[flag](const ModEntry& entry) { return entry.*flag; },
            [flag, clear](ModEntry& entry, bool on) {
                if (on)
                    entry.*flag = true;
                else
                    clear(entry);
            }};
}

// The titles in MakeRackList, the texts in FillRacks and the column numbers in PlaceOfEntryField
// all follow this one column order; a new column has to be added to each of them.
constexpr int kRackColumns = 6;

// The position in this array is the index of the choice in the Query Service row. Place 0 is also
// the fallback for a text or an index that is not listed.
const std::array<const char*, 3> kQueryServices = {"<none>", "Get_Attributes_All", "Get_Attribute_Single"};

// The list starts empty; FillSlotDisplayRules fills it at every load.
QWidget* MakeSlotDisplayRuleList(QWidget* parent)
{
    return new QComboBox(parent);
}

// The list of racks asks for the height it is given as its least: the page lays out the rows
// of the form first and gives the list the height they leave.
class RackTable : public QTableWidget {
public:
    RackTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
    // The minimum height is set by FillRacks from the number of racks, so the hint grows and
    // shrinks with the list.
    QSize sizeHint() const override { return {QTableWidget::sizeHint().width(), minimumHeight()}; }
};

// The racks, each by its number, the identity of its chassis and its legal slots; the buttons
// beside the list are the form's (its list of values).
QWidget* MakeRackList(QWidget* parent)
{
    // The table gets a box of its own, because its label and its column of buttons join it there
    // later. FitNarrowPane and MakeRackValues reach the box as the table's parent and cast its
    // layout to QGridLayout, so both the parent and the kind of layout must stay.
    auto* box = new QWidget(parent);
    auto* list = Named(new RackTable(0, kRackColumns, box), ModForm::kRackListId);
    // Short titles, so that the legal slots stay in sight; each names its field whole as its
    // tool tip, as the rack dialog labels it.
    const std::array<std::pair<const char*, const char*>, kRackColumns> titles = {{{"Rack", "Rack"},
                                                                                  {"Vendor", "Vendor ID"},
                                                                                  {"Type", "Product Type"},
                                                                                  {"Code", "Product Code"},
                                                                                  {"Revision", "Major and Minor Revision"},
                                                                                  {"Legal Slots", "Legal Slots"}}};
    for (int column = 0; column < kRackColumns; ++column) {
        auto* title = new QTableWidgetItem(QString::fromLatin1(titles[static_cast<size_t>(column)].first));
        title->setToolTip(QString::fromLatin1(titles[static_cast<size_t>(column)].second));
        list->setHorizontalHeaderItem(column, title);
    }
    QHeaderView* header = list->horizontalHeader();
    // The columns before the last fit their contents; the last one, the legal slots, takes the
    // width that is left.
    for (int column = 0; column + 1 < kRackColumns; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The label above the list (FitNarrowPane puts it there), the list with its buttons below.
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Row 0 stays free for the label and column 1 for the buttons. The stretch on row 1 and column
    // 0 gives spare room to the list rather than to those two.
    layout->addWidget(list, 1, 0);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
    return box;
}

// Radio buttons exclude one another within one parent. In a box of their own, Yes and No leave the
// Chassis and Module pair, whose parent is the page, as it is.
QWidget* MakeYesNo(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Named(new QRadioButton(QStringLiteral("Yes"), box), ModForm::kYesId));
    layout->addWidget(Named(new QRadioButton(QStringLiteral("No"), box), ModForm::kNoId));
    layout->addStretch();
    return box;
}

// The Query row is only a check box with comments; this empty widget stands where its control
// would be.
QWidget* MakeNothing(QWidget* parent)
{
    return new QWidget(parent);
}

const Row kChassisRows[] = {
    {.label = "Number of Slots", .kind = FieldKind::Number, .id = ModForm::kSlotsInRackId, .labelId = 1186,
     .commentId = 1168, .text = Bind::Number(&ModEntry::m_nSlotsInRack),
     .comments = KeywordComments(MK_DefineSlotsInRack, "DefineSlotsInRack = ...;"), .enabled = IsChassis},
    {.label = "Slot Display Rule", .kind = FieldKind::Custom, .id = ModForm::kSlotDisplayRuleId, .commentId = 1169,
     .switchId = ModForm::kSlotDisplayRuleBoxId,
     .flag = Presence(&ModEntry::m_bHasSlotDisplayRule, ModEditing::ClearSlotDisplayRule),
     .comments = KeywordComments(MK_SlotDisplayRule, "SlotDisplayRule = ...;"), .enabled = IsChassis,
     .make = MakeSlotDisplayRuleList},
};

// For a module, the External ID row and the rows under TakesQuery are never enabled together,
// since their rules ask MayGoIntoSlotZero for opposite answers. For a chassis the whole table is
// off.
const Row kModuleRows[] = {
    {.label = "Width:", .kind = FieldKind::Heading, .labelId = 1188, .commentId = 1190,
     .comments = KeywordComments(MK_Width, "Width ="), .enabled = IsModule},
    {.label = "Number of slots consumed by the module in the chassis:", .id = ModForm::kSlotsConsumedId,
     .labelId = ModForm::kSlotsConsumedLabelId, .commentId = 1191, .text = Bind::Text(&ModEntry::m_strSlotsConsumed),
     .comments = FieldComments(MF_SlotsConsumed), .enabled = IsModule},
    {.label = "Slot of the module that connects to the chassis:", .id = ModForm::kConnectingSlotId,
     .commentId = ModForm::kConnectingSlotCommentId, .switchId = ModForm::kConnectingSlotBoxId,
     .text = Bind::Text(&ModEntry::m_strConnectingSlot),
     .flag = {[](const ModEntry& entry) { return entry.m_bHasConnectingSlot; },
              [](ModEntry& entry, bool on) {
                  // Both directions clear the slot first, so a box switched on does not bring back
                  // an earlier value. The flag is written last, so that it holds whatever the
                  // clearing does to it.
                  ModEditing::ClearConnectingSlot(entry);
                  entry.m_bHasConnectingSlot = on;
              }},
     .comments = FieldComments(MF_ConnectingSlot), .enabled = IsModule},
    {.label = "Rack:", .kind = FieldKind::Custom, .labelId = ModForm::kRackLabelId, .enabled = IsModule,
     .make = MakeRackList},
    {.label = "External ID:", .id = ModForm::kExternalIDId, .commentId = 1200, .switchId = ModForm::kExternalIDBoxId,
     .text = Bind::Text(&ModEntry::m_strExternalID),
     .flag = Presence(&ModEntry::m_bHasExternalID, ModEditing::ClearExternalID),
     .comments = KeywordComments(MK_ExternalID, "ExternalID = ...;"), .enabled = TakesExternalID},
    {.label = "Generic ID:", .id = ModForm::kGenericIDId, .commentId = 1201, .switchId = ModForm::kGenericIDBoxId,
     .text = Bind::Text(&ModEntry::m_strGenericID),
     .flag = Presence(&ModEntry::m_bHasGenericID, ModEditing::ClearGenericID),
     .comments = KeywordComments(MK_GenericID, "GenericID = ...;"), .enabled = TakesQuery},
    {.label = "External ID Exact Match", .kind = FieldKind::Custom, .commentId = 1202,
     .switchId = ModForm::kExactMatchBoxId,
     .flag = {[](const ModEntry& entry) { return entry.m_nExactMatch != -1; },
              [](ModEntry& entry, bool on) {
                  // m_nExactMatch has three states in this form: -1 when the keyword is absent, 1
                  // for Yes and 2 for No. Ticking the box starts at Yes; the radio buttons change
                  // it from there through OnExactMatch.
                  if (on)
                      entry.m_nExactMatch = 1;
                  else
                      ModEditing::ClearExactMatch(entry);
              }},
     .comments = KeywordComments(MK_ExternalIDExactMatch, "ExternalIDExactMatch = ...;"), .enabled = TakesQuery,
     .make = MakeYesNo},
    {.label = "Query:", .kind = FieldKind::Custom, .commentId = 1203, .switchId = ModForm::kQueryBoxId,
     .flag = Presence(&ModEntry::m_bHasQuery, ModEditing::ClearQuery), .comments = KeywordComments(MK_Query, "Query ="),
     .enabled = TakesQuery, .make = MakeNothing},
    {.label = "Query Path", .id = ModForm::kQueryPathId, .labelId = 1180, .commentId = 1204,
     .button = {"Create/Decode Path", ModForm::kDecodePathId}, .text = Bind::Text(&ModEntry::m_strQueryPath),
     .comments = FieldComments(MF_QueryPath), .enabled = QueryOn},
    {.label = "Query Service", .kind = FieldKind::Choice, .id = ModForm::kQueryServiceId, .labelId = 1181,
     .commentId = 1205,
     .choice = {[](const ModEntry& entry) {
                    // A stored service is matched by its exact text: "Get_Attribute_Single" gives
                    // index 2.
                    for (size_t i = 0; i < kQueryServices.size(); ++i)
                        if (entry.m_strQueryService == kQueryServices[i])
                            return static_cast<int>(i);
                    return 0;
                },
                [](ModEntry& entry, int index) {
                    entry.m_strQueryService = kQueryServices[index > 0 && index < 3 ? static_cast<size_t>(index) : 0];
                }},
     .comments = FieldComments(MF_QueryService), .items = {kQueryServices.begin(), kQueryServices.end()},
     .enabled = QueryOn},
    {.label = "Module ID Length", .id = ModForm::kModuleIDLengthId, .labelId = 1182, .commentId = 1206,
     .text = Bind::Text(&ModEntry::m_strModuleIDLength), .comments = FieldComments(MF_ModuleIDLength),
     .enabled = QueryOn},
    {.label = "Empty Slot ID", .id = ModForm::kEmptySlotID, .labelId = 1183, .commentId = 1207,
     .text = Bind::Text(&ModEntry::m_strEmptySlotID), .comments = FieldComments(MF_EmptySlotID), .enabled = QueryOn},
};

const Row kHeaderRows[] = {
    {.label = "[Modular] Section", .kind = FieldKind::Heading, .commentId = ModForm::kHeaderCommentId,
     .comments = Bind::Comments(&ModEntry::m_headerComments, "[Modular]")},
};

// The check boxes after whose change OnRowEdited reloads the controls, because each one adds or
// clears values that other controls show. A new row with a switchId in the tables above belongs
// here too, and the array's size has to grow with it.
constexpr std::array<int, 6> kSwitchIds = {ModForm::kSlotDisplayRuleBoxId, ModForm::kConnectingSlotBoxId,
                                           ModForm::kExternalIDBoxId,      ModForm::kGenericIDBoxId,
                                           ModForm::kExactMatchBoxId,      ModForm::kQueryBoxId};

// A rack's revision as the user reads one: major and minor, joined by a point.
std::string RevisionOf(const RackRecord& rack)
{
    // The point is written only between two parts: major 2 and minor 1 give "2.1", major 2 alone
    // gives "2", and two empty parts give an empty text.
    if (rack.m_strMajorRevision.empty() || rack.m_strMinorRevision.empty())
        return rack.m_strMajorRevision + rack.m_strMinorRevision;
    return rack.m_strMajorRevision + "." + rack.m_strMinorRevision;
}

}  // namespace

ModForm::ModForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindModular}), parent)
{
    setObjectName(QStringLiteral("ModForm"));
    QWidget* page = MakeScrollPage();
    auto* header = new QGridLayout;
    AddRows(header, page, kHeaderRows);
    header->setColumnStretch(0, 1);

    m_chassis = Named(new QRadioButton(QStringLiteral("Chassis"), page), kChassisId);
    m_module = Named(new QRadioButton(QStringLiteral("Module"), page), kModuleId);
    auto* modes = new QHBoxLayout;
    modes->addWidget(m_chassis);
    modes->addWidget(m_module);
    modes->addStretch();

    auto* chassis = new QGroupBox(QStringLiteral("Chassis"), page);
    AddRows(new QGridLayout(chassis), chassis, kChassisRows);
    auto* module = new QGroupBox(QStringLiteral("Module"), page);
    // The grid's description is kept because FitNarrowPane rearranges the module's rows by it; the
    // chassis rows stay as AddRows lays them out.
    const FieldGrid moduleGrid = AddRows(new QGridLayout(module), module, kModuleRows);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(header);
    layout->addLayout(modes);
    layout->addWidget(chassis);
    // The module's rack list takes the height the page has to spare.
    layout->addWidget(module, 1);

    FitNarrowPane(moduleGrid);

    // These controls were made by AddRows from the row tables, so they can be fetched only now.
    m_slotDisplayRule = Control<QComboBox>(kSlotDisplayRuleId);
    m_racks = Control<QTableWidget>(kRackListId);
    m_yes = Control<QRadioButton>(kYesId);
    m_no = Control<QRadioButton>(kNoId);

    // The handlers hang on clicked, and for the combo box on activated, which only the user's
    // action sends. LoadControls can therefore set the checks and the selection without starting
    // an edit.
    connect(m_chassis, &QRadioButton::clicked, this, AsAct("ModForm::OnChassis", [this] { OnMode(true); }));
    connect(m_module, &QRadioButton::clicked, this, AsAct("ModForm::OnModule", [this] { OnMode(false); }));
    connect(m_slotDisplayRule, &QComboBox::activated, this,
            AsAct<int>("ModForm::OnSelchangeSlotDisplayRule", [this](int index) { OnSlotDisplayRule(index); }));
    connect(m_yes, &QRadioButton::clicked, this, AsAct("ModForm::OnYes", [this] { OnExactMatch(1); }));
    connect(m_no, &QRadioButton::clicked, this, AsAct("ModForm::OnNo", [this] { OnExactMatch(2); }));
    // This has to come before the connections below: it makes the Edit button and m_rackValues,
    // and EnableRackButtons and OnEditRack use the latter without a check.
    MakeRackValues();
    connect(m_racks, &QTableWidget::itemSelectionChanged, this, [this] { EnableRackButtons(); });
    connect(m_racks, &QTableWidget::cellDoubleClicked, this, AsAct("ModForm::OnEdit", [this] { OnEditRack(); }));
    ActOnClick(kEditRackId, "ModForm::OnEdit", [this] { OnEditRack(); });
    ActOnClick(kDecodePathId, "ModForm::OnCreateDecodePath", [this] { OnDecodePath(); });
}

void ModForm::FitNarrowPane(const FieldGrid& grid)
{
    // The Yes/No pair and the query path with its button take the width up to the Comment
    // buttons, and the rack list (which has none) takes it all, its buttons under the Comment
    // buttons: so no column is wider than needed and the list shows both its columns.
    const int span = grid.SpanBeforeComments() - grid.controlColumn;
    // Takes a widget out of the grid and answers the row it stood in. The position is read first,
    // since it is gone once the widget is removed. Some calls below want only the removal and drop
    // the answer.
    auto lineOf = [&grid](QWidget* widget) {
        int line = 0, column = 0, lines = 0, columns = 0;
        grid.grid->getItemPosition(grid.grid->indexOf(widget), &line, &column, &lines, &columns);
        grid.grid->removeWidget(widget);
        return line;
    };
    // The rack list takes the whole width of the grid, its label above it, and the height the
    // page has to spare: a module fits many chassis, each a row of its identity.
    auto* rackList = Control<QTableWidget>(kRackListId);
    QWidget* racks = rackList->parentWidget();
    const int rackLine = lineOf(racks);
    auto* rackLabel = Control<QLabel>(kRackLabelId);
    lineOf(rackLabel);
    // The label spans two columns: the list's and that of the buttons, which MakeRackValues adds
    // in column 1.
    static_cast<QGridLayout*>(racks->layout())->addWidget(rackLabel, 0, 0, 1, 2);
    grid.grid->addWidget(racks, rackLine, 0, 1, grid.columnCount);
    grid.grid->setRowStretch(rackLine, 1);
    QWidget* yesNo = Control<QWidget>(kYesId)->parentWidget();
    // lineOf runs while the arguments are evaluated, so the box has left its old cell before it is
    // added again in the same row with the wider span.
    grid.grid->addWidget(yesNo, lineOf(yesNo), grid.controlColumn, 1, span);
    auto* path = Control<QWidget>(kQueryPathId);
    auto* decode = Control<QWidget>(kDecodePathId);
    // The box shows a path of a few segments whole beside its button.
    path->setMinimumWidth(path->fontMetrics().horizontalAdvance(QStringLiteral("20 04 24 01 30 03")) + 16);
    auto* pathLine = new QHBoxLayout;
    // The path and its button go into one line layout at the path's old row; the button is taken
    // out of the grid for it.
    const int line = lineOf(path);
    lineOf(decode);
    pathLine->addWidget(path, 1);
    pathLine->addWidget(decode);
    grid.grid->addLayout(pathLine, line, grid.controlColumn, 1, span);
    // The path and its button are the widest thing of the control column: said of the column
    // itself, so that the grid does not hand the width of the rack list (which spans every
    // column) to a column that does not need it.
    grid.grid->setColumnMinimumWidth(grid.controlColumn, pathLine->minimumSize().width());

    // Without the wrap, this long label would set the least width of its column.
    Control<QLabel>(kSlotsConsumedLabelId)->setWordWrap(true);
    auto* services = Control<QComboBox>(kQueryServiceId);
    // The box would otherwise ask for the width of its longest service, the 20 characters of
    // "Get_Attribute_Single"; now it asks for 8 and may grow with the column.
    services->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    services->setMinimumContentsLength(8);
}

// Copes with no entry: the mode buttons are then disabled, and the two fill methods ask for the
// entry themselves. Yes is checked for every state but 2, so also when the keyword is absent (-1).
void ModForm::LoadControls()
{
    const ModEntry* entry = EditedItem();
    m_chassis->setChecked(entry && entry->m_nChassis == 1);
    m_module->setChecked(entry && entry->m_nChassis != 1);
    m_chassis->setEnabled(entry != nullptr);
    m_module->setEnabled(entry != nullptr);
    m_yes->setChecked(!entry || entry->m_nExactMatch != 2);
    m_no->setChecked(entry && entry->m_nExactMatch == 2);
    FillSlotDisplayRules();
    FillRacks();
}

void ModForm::FillSlotDisplayRules()
{
    const ModEntry* entry = EditedItem();
    Section* params = entry ? GetDocument()->FindSection(kSectionKindParams, 0) : nullptr;
    // The choices are the entries of the section whose keyword starts with "Param". With nothing
    // edited, params is null and no entry is selected.
    EntryChoiceList::Fill(m_slotDisplayRule, params,
                          [](const Entry& candidate) { return StartsWith(candidate.GetKeyword(), "Param"); });
    EntryChoiceList::Select(m_slotDisplayRule, entry ? entry->GetSlotDisplayRule() : nullptr);
}

void ModForm::MakeRackValues()
{
    // No input row: Add and Insert ask for the rack in its dialog. The order of the racks is
    // the user's: it gives them their numbers.
    ValueListHooks hooks;
    hooks.noun = "rack";
    hooks.input = [] { return ValueInput{}; };
    hooks.emptyAdds = true;
    hooks.canAdd = [this] { return EditedItem() != nullptr; };
    // AddRack answers the row of the new rack, or -1 when none was added. The other two hooks
    // answer nothing and leave the entry as it is when a row is out of range.
    hooks.add = [this](int at) { return AddRack(at); };
    hooks.remove = [this](int row) { DeleteRack(row); };
    hooks.move = [this](int from, int to) { MoveRack(from, to); };
    m_rackValues = new ValueList(GetHost(), m_racks, {},
                                 {.add = kAddRackId, .insert = kInsertRackId, .remove = kDeleteRackId,
                                  .moveUp = kMoveRackUpId, .moveDown = kMoveRackDownId},
                                 std::move(hooks));
    QWidget* box = m_racks->parentWidget();
    auto* edit = Named(new QPushButton(QStringLiteral("Edit"), box), kEditRackId);
    QBoxLayout* buttons = m_rackValues->RowButtons({edit});
    // Add and Insert go in at places 0 and 1, so they stand above the buttons that RowButtons has
    // already laid out.
    buttons->insertWidget(0, m_rackValues->AddButton());
    buttons->insertWidget(1, m_rackValues->InsertButton());
    static_cast<QGridLayout*>(box->layout())->addLayout(buttons, 1, 1);
    // The rack list and its buttons come in the Tab order where they stand, between the
    // slot's row and the External ID: the list, then the column of buttons beside it.
    QWidget* chain[] = {Control<QWidget>(kConnectingSlotCommentId), m_racks, m_rackValues->AddButton(),
                        m_rackValues->InsertButton(), m_rackValues->DeleteButton(), m_rackValues->MoveUpButton(),
                        m_rackValues->MoveDownButton(), edit, Control<QWidget>(kExternalIDBoxId)};
    // setTabOrder ties just two widgets together, so the chain is built pair by pair from its
    // start: nine widgets take eight calls.
    for (size_t k = 1; k < std::size(chain); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void ModForm::FillRacks()
{
    // Going down to no rows first deletes the old items, which the table owns, and drops the
    // selection. With no entry the list simply stays empty.
    m_racks->setRowCount(0);
    ModEntry* entry = EditedItem();
    if (entry) {
        m_racks->setRowCount(static_cast<int>(entry->m_racks.size()));
        for (size_t i = 0; i < entry->m_racks.size(); ++i) {
            const RackRecord& rack = entry->m_racks[i];
            // A rack's number is its place in the vector plus one, not a stored value: the rack at
            // index 0 reads "Rack1", and after a delete the racks behind it move up by one number.
            const std::string texts[kRackColumns] = {fmt::sprintf("Rack%u", i + 1), rack.m_strVendorID,
                                                     rack.m_strProductType,          rack.m_strProductCode,
                                                     RevisionOf(rack),               rack.m_strLegalSlots};
            for (int column = 0; column < kRackColumns; ++column)
                m_racks->setItem(static_cast<int>(i), column, new QTableWidgetItem(ToUi(texts[column])));
        }
    }
    // A few racks at least, up to eight, without scrolling; more where the page has room.
    const int shown = std::clamp(m_racks->rowCount(), 4, 8);
    // The height is the header, the counted rows and the frame above and below. Two racks still
    // count as 4 rows, six count as 6 and twenty as 8, beyond which the list scrolls unless the
    // page gives it more.
    m_racks->setMinimumHeight(m_racks->horizontalHeader()->sizeHint().height() +
                              shown * ValueList::OneLineRowHeight(m_racks) + 2 * m_racks->frameWidth());
    // The refill has dropped the selection, so the Edit button's state is worked out again.
    EnableRackButtons();
}

// Finds the cell for a field of a rack. Number 3 with "Minor Revision" gives row 2, column 4, the
// same cell as "Major Revision", because RevisionOf shows both there. A name that is not listed
// leads to column 0, the rack's number. Keywords for which NumberOf answers 0 go to the base
// class.
FieldPlace ModForm::PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const
{
    const int number = ListPlace::NumberOf(keyword, "Rack");
    if (number == 0)
        return TypedForm::PlaceOfEntryField(keyword, occurrence, name);
    // The columns of the list after the rack's own: its identity, its revision, its slots.
    static constexpr std::pair<std::string_view, int> kColumns[] = {
        {"Vendor ID", 1},      {"Product Type", 2},   {"Product Code", 3},
        {"Major Revision", 4}, {"Minor Revision", 4}, {"Legal Slots", 5},
    };
    int column = 0;
    for (const auto& [field, at] : kColumns)
        if (name == field)
            column = at;
    return ListPlace::Row(m_racks, number - 1, column);
}

// Runs at every change of the selection and after every refill. The table's own state counts too,
// so a disabled list does not leave Edit usable.
void ModForm::EnableRackButtons()
{
    Control<QPushButton>(kEditRackId)->setEnabled(m_racks->isEnabled() && m_rackValues->SelectedRow() >= 0);
}

// The dialog works on the caller's record through a pointer, so the record has to live until
// DoModal returns. The number counts from 1 and serves only the label.
bool ModForm::EditRack(RackRecord& record, size_t number)
{
    EditRackDlg dialog(this);
    dialog.m_pRecord = &record;
    dialog.m_strLabel = fmt::sprintf("Rack%u", number);
    return dialog.DoModal() == IDOK;
}

// The common end of every change to the racks. The rules come first, so that the edit is noted and
// shown in its normalised state. The reload rebuilds the table and loses the selection, so the row
// is selected last; -1 selects none here.
void ModForm::RacksChanged(int selectRow)
{
    KeepRules();
    NoteEdit();
    ReloadControls();
    if (selectRow >= 0)
        m_rackValues->SelectRow(selectRow);
}

int ModForm::AddRack(int at)
{
    ModEntry* entry = EditedItem();
    if (!entry)
        return -1;
    const size_t count = entry->m_racks.size();
    // A valid row inserts before it; -1 or a row past the end appends. With three racks, at = 1
    // gives place 1 and the label "Rack2", while -1 gives place 3 and "Rack4".
    const size_t place = at >= 0 && static_cast<size_t>(at) < count ? static_cast<size_t>(at) : count;
    RackRecord record;
    // The edited entry can have changed by the time the dialog closes, so the rack goes in only if
    // the form still shows the same one.
    if (!EditRack(record, place + 1) || EditedItem() != entry)
        return -1;
    entry->m_racks.insert(entry->m_racks.begin() + static_cast<std::ptrdiff_t>(place), record);
    RacksChanged(-1);
    return static_cast<int>(place);
}

void ModForm::OnEditRack()
{
    ModEntry* entry = EditedItem();
    const int at = m_rackValues->SelectedRow();
    // A double click comes here without regard to the Edit button's state, so the row is checked
    // again against the racks themselves.
    if (!entry || at < 0 || static_cast<size_t>(at) >= entry->m_racks.size())
        return;
    RackRecord& rack = entry->m_racks[static_cast<size_t>(at)];
    if (!EditRack(rack, static_cast<size_t>(at) + 1) || EditedItem() != entry)
        return;
    rack.m_strLegalSlots = ModEditing::WithoutBlanks(rack.m_strLegalSlots);
    RacksChanged(at);
}

void ModForm::DeleteRack(int row)
{
    ModEntry* entry = EditedItem();
    if (!entry || row < 0 || static_cast<size_t>(row) >= entry->m_racks.size())
        return;
    entry->m_racks.erase(entry->m_racks.begin() + row);
    RacksChanged(-1);
}

void ModForm::MoveRack(int from, int to)
{
    ModEntry* entry = EditedItem();
    const auto count = static_cast<int>(entry ? entry->m_racks.size() : 0);
    if (from < 0 || to < 0 || from >= count || to >= count)
        return;
    // The two racks change places, which for neighbours is a move by one row. Their numbers follow
    // from the new order.
    std::swap(entry->m_racks[static_cast<size_t>(from)], entry->m_racks[static_cast<size_t>(to)]);
    RacksChanged(-1);
}

void ModForm::OnMode(bool chassis)
{
    ModEntry* entry = EditedItem();
    if (!entry)
        return;
    // A click on the mode that is already set ends here, without the warning and without an edit.
    if ((entry->m_nChassis == 1) == chassis)
        return;
    if (GetHost().ShowMessage("WARNING: All values in this section will be deleted.\n\nDo you want to continue?",
                              MB_YESNO | MB_DEFBUTTON2) != IDYES) {
        // The click has already moved the radio button, so after a No the reload puts it back to
        // the entry's mode. No is also the default button.
        ReloadControls();
        return;
    }
    ModEditing::SetMode(*entry, chassis);
    KeepRules();
    NoteEdit();
    ReloadControls();
}

void ModForm::OnSlotDisplayRule(int index)
{
    ModEntry* entry = EditedItem();
    if (!entry)
        return;
    // The index is turned back into the entry that the list holds at that place, and the rule is
    // set to that entry rather than to its text.
    entry->SetSlotDisplayRule(EntryChoiceList::EntryAt(m_slotDisplayRule, index));
    KeepRules();
    NoteEdit();
}

void ModForm::OnExactMatch(int answer)
{
    ModEntry* entry = EditedItem();
    // Clicking the answer that is already stored changes nothing, so no edit is noted.
    if (!entry || entry->m_nExactMatch == answer)
        return;
    entry->m_nExactMatch = answer;
    KeepRules();
    NoteEdit();
}

void ModForm::OnDecodePath()
{
    ModEntry* entry = EditedItem();
    if (!entry)
        return;
    // The dialog works on a copy. The entry gets the new path only when the dialog reports success
    // and the same entry is still edited, and then by way of the row's own EditRowText.
    std::string path = entry->m_strQueryPath;
    if (AuxPathDlg::EditPathField(GetHost(), "Query Path", EPathOptions::kLogical | EPathOptions::kAttribute,
                                  GetDocument()->FindSection(kSectionKindParams, 0), path, nullptr, false, this) &&
        EditedItem() == entry)
        EditRowText(kQueryPathId, path);
}

// Normalise may change the entry and returns a notice for the user where it has something to tell.
// The controls are reloaded only after notices; a caller whose change shows elsewhere reloads by
// itself, as RacksChanged and OnMode do.
void ModForm::KeepRules()
{
    ModEntry* entry = EditedItem();
    if (!entry)
        return;
    const std::vector<std::string> notices = ModEditing::Normalise(*entry);
    for (const std::string& notice : notices)
        GetHost().ShowMessage(notice);
    if (!notices.empty())
        ReloadControls();
}

void ModForm::OnRowEdited(int id)
{
    // The rules run before the reload, so that the controls show the entry as the rules leave it.
    KeepRules();
    if (std::find(kSwitchIds.begin(), kSwitchIds.end(), id) != kSwitchIds.end())
        ReloadControls();
}

// Reads nothing from the hand-wired controls, whose handlers have already written to the entry;
// only the rules are applied once more.
void ModForm::StoreControls()
{
    KeepRules();
}

void ModForm::ForgetItem(EDSItem* item)
{
    // The list gives its entries back through EntryAt, so an item that goes away has to leave it,
    // or a later choice could reach an entry that no longer exists.
    EntryChoiceList::Drop(m_slotDisplayRule, item);
}
