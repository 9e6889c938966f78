/*
 * Builds the form of the [Connection Manager] section, where connections can be dragged into order
 * and carry exclude-aggregation answers. The general and keyword rows edit the class entry, while
 * the safety rows and the exclude switch read and write the section itself through a getter.
 * Adding, removing, moving or answering for a connection changes the entries first and has the
 * section rebuild its exclude records afterwards. LoadControls fills every part from the shown
 * section again. The exclude table keeps plain pointers to entries, so ForgetItem has to drop the
 * row of an entry that goes.
 */
#include "sections/connection/ui/ConnSectionForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/TreeChildOrder.h"
#include "document/CTARNODoc.h"
#include "model/NumberParsing.h"
#include "model/ItemChanges.h"
#include "model/TextUtil.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ui/ConnectionKeywordRows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <algorithm>

namespace {

using Form = ConnSectionForm;
using Row = FieldRow<ConnClassEntry>;

const EntryListLayout kList = {
    .listId = Form::kListId,
    .addId = Form::kAddId,
    .deleteId = Form::kDeleteId,
    .label = "Connection List",
    .note = "(Note: Use drag and drop to sort the ConnectionN (not Proxy- or ProxiedConnectN)\nin this list)",
    .keywordColumn = "Entry Name",
    .keywordWidth = 110,
    .dataColumn = "Connection Name",
    .dataWidth = 145,
    .moreColumns = {{"safety", 45}, {"default safety", 90}},
    .deleteQuestion = "Are you sure?\n\nNOTE: If it is a ConnectionN entry, these will be renumbered starting at one "
                      "and increment by one.",
    .deleteCaption = "Delete Connection Entry",
    .noSelectionError = "OnDelete: Couldn't delete item",
    .renumber = true,
    .syncTranslations = true,
    .dragToReorder = true,
};

const ConnectionKeywordIds kKeywordIds = {
    .pitnsLabel = "Device supports the production inhibit time in millseconds network segment",
    .pitns = Form::kPITNSId,
    .pitnsYes = Form::kPITNSYesId,
    .pitnsNo = Form::kPITNSNoId,
    .pitnsComment = 2098,
    .pitnsUsec = Form::kPITNSusecId,
    .pitnsUsecYes = 2100,
    .pitnsUsecNo = 2101,
    .pitnsUsecComment = 2102,
    .maxConnEstTime = Form::kMaxConnEstTimeId,
    .maxConnEstTimeComment = 1875,
};

// The position in this list is the number stored in SafetyFormat, so "2" stands for "Extended
// Only". Reordering the items would change the meaning of stored values.
const std::vector<const char*> kSafetyFormats = {"<Not Specified> (= Base Only)", "Base Only", "Extended Only",
                                                 "Base and Extended"};

// Narrower than the filter of the connection list: the stem test leaves out proxy and proxied
// connections, which have no row in the exclude table. The cast test lets the exclude handlers
// treat each row's entry as a ConnEntry.
bool IsConnectionN(const Entry& entry)
{
    return !entry.IsVendorSpecific() && entry.m_strKeywordStem == "Connection" && dynamic_cast<const ConnEntry*>(&entry);
}

bool SafetyEds(const ConnClassEntry&, const CTARNODoc& doc)
{
    return doc.m_bSafety;
}

// The safety keys: they live in the section, which the rows reach through the form.
std::vector<Row> SafetyRows(std::function<ConnSection&()> section)
{
    // Each key names its section string by member pointer, so that one loop can build the three
    // number rows with the same getter and setter code.
    struct Key {
        const char* label;
        int labelId;
        int id;
        int commentId;
        std::string ConnSection::*value;
        SafetyKey slot;
        const char* comment;
    };
    const Key keys[] = {
        {"Maximum Safety Connections", 1776, Form::kMaxSafetyId, Form::kMaxSafetyCommentId,
         &ConnSection::m_strMaxSafetyConnections, SK_MaxSafetyConnections, "MaxSafetyConnections = ...;"},
        {"Maximum Safety Input Connections", 1777, Form::kMaxSafetyInputId, 1772, &ConnSection::m_strMaxSafetyInputCnxns,
         SK_MaxSafetyInputCnxns, "MaxSafetyInputCnxns = ...;"},
        {"Maximum Safety Output Connections", 1778, Form::kMaxSafetyOutputId, 1773,
         &ConnSection::m_strMaxSafetyOutputCnxns, SK_MaxSafetyOutputCnxns, "MaxSafetyOutputCnxns = ...;"},
    };
    // The getter is copied into the bindings and called on each use, so they follow whichever
    // section is shown instead of holding on to the one from construction time. The slot picks the
    // key's own pair of comments.
    auto comments = [section](SafetyKey slot, const char* label) {
        return CommentBinding<ConnClassEntry>{[section, slot](ConnClassEntry&) {
                                                  return CommentRef{&section().m_safetyComments[slot].before,
                                                                    &section().m_safetyComments[slot].behind};
                                              },
                                              [label = std::string(label)](const ConnClassEntry&) { return label; }};
    };
    std::vector<Row> rows;
    for (const Key& key : keys) {
        Row row;
        row.label = key.label;
        row.labelId = key.labelId;
        row.kind = FieldKind::Number;
        row.id = key.id;
        row.commentId = key.commentId;
        row.optional = true;
        // The class entry passed in is ignored on purpose; the value belongs to the section.
        row.text = {[section, value = key.value](const ConnClassEntry&) { return section().*value; },
                    [section, value = key.value](ConnClassEntry&, const std::string& text) { section().*value = text; }};
        row.comments = comments(key.slot, key.comment);
        row.enabled = SafetyEds;
        rows.push_back(std::move(row));
    }
    Row shown;
    shown.label = "Default Safety Connections";
    shown.labelId = 1779;
    shown.kind = FieldKind::ReadOnly;
    shown.id = Form::kDefaultSafetyId;
    shown.commentId = Form::kDefaultSafetyCommentId;
    // There is no setter, since the row is read-only: this text is derived from the connections
    // and not typed here.
    shown.text = {[section](const ConnClassEntry&) { return section().m_strDefaultSafetyConnections; }, nullptr};
    shown.optional = true;
    shown.comments = comments(SK_DefaultSafetyConnections, "DefaultSafetyConnections = ...;");
    shown.enabled = SafetyEds;
    rows.push_back(std::move(shown));
    Row format;
    format.label = "Safety Format Supported";
    format.labelId = 1783;
    format.kind = FieldKind::Choice;
    format.id = Form::kSafetyFormatId;
    format.commentId = Form::kSafetyFormatCommentId;
    format.items = kSafetyFormats;
    // A number without an item shows none, and stays until the user picks one.
    format.choice = {[section](const ConnClassEntry&) {
                         const std::string& text = section().m_strSafetyFormat;
                         // A blank value selects "<Not Specified>", the item whose choice is
                         // stored as an empty string.
                         if (Trim(text).empty())
                             return 0;
                         bool ok = true;
                         const uint32_t value = NumberParsing::ParseUInt32(Trim(text), ok);
                         // With four items, "3" selects "Base and Extended", while "4" or text
                         // that is no number gives -1 and selects nothing. The range test comes
                         // before the cast, so a huge number can't turn into a valid index.
                         return ok && value < kSafetyFormats.size() ? static_cast<int>(value) : -1;
                     },
                     [section](ConnClassEntry&, int index) {
                         // Index 0 is stored as an empty string and not as "0"; index 2 is stored
                         // as "2".
                         section().m_strSafetyFormat = index > 0 ? fmt::format("{}", index) : std::string();
                     }};
    format.optional = true;
    format.comments = comments(SK_SafetyFormat, "SafetyFormat = ...;");
    format.enabled = SafetyEds;
    rows.push_back(std::move(format));
    return rows;
}

}  // namespace

ConnSectionForm::ConnSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindConnectionManager}), parent),
      m_connections(*this, kList,
                    {.section = [this]() -> Section* { return ShownItem(); },
                     .lists = [](const Entry& entry) {
                         // Takes proxy and proxied connections as well as ConnectionN. The texts
                         // below cast to ConnEntry without a check and rely on this test.
                         return !entry.IsVendorSpecific() && dynamic_cast<const ConnEntry*>(&entry);
                     },
                     .dataText = [](const Entry& entry) { return entry.m_strName; },
                     .moreTexts = [](const Entry& entry) {
                         const auto& connection = static_cast<const ConnEntry&>(entry);
                         return std::vector<std::string>{connection.m_bSafety ? "x" : "",
                                                         connection.m_bDefaultSafety ? "x" : ""};
                     },
                     .before = [order = TreeChildOrder(kSectionKindConnectionManager)](const Entry& a, const Entry& b) {
                         // The same order sorts the exclude table, so ConnectionN entries stand in
                         // the same sequence in both.
                         return order(&a, &b);
                     },
                     .confirmDelete = [this](Section&, Entry& entry) {
                         // The reference check runs only once the user has said yes to the delete
                         // question.
                         return m_connections.AskDelete() && m_connections.AgreeToReferences(entry);
                     },
                     .noteEdit = [this] { NoteEdit(); },
                     .reload = [this] { ReloadControls(); },
                     .added = [this] {
                         // A new connection changes what the exclude records have to cover, so
                         // they are rebuilt before the controls load again.
                         if (ConnSection* section = ShownItem())
                             section->RebuildExcludeAggregationRecords();
                         ReloadControls();
                     },
                     // The numbers close up first, so that the records name the new ones.
                     .removed = [](Section& section) {
                         section.RenumberEntries();
                         static_cast<ConnSection&>(section).RebuildExcludeAggregationRecords();
                     },
                     .drop = [this](int from, int to) { DropConnection(from, to); }})
{
    setObjectName(QStringLiteral("ConnSectionForm"));
    QWidget* page = MakeScrollPage();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("[Connection Manager] Section"), page), 1);
    top->addWidget(CommentButton(page, kHeaderCommentId,
                                 {[](ConnClassEntry& entry) {
                                      return CommentRef{&entry.m_sectionComments.before, &entry.m_sectionComments.behind};
                                  },
                                  [](const ConnClassEntry&) { return std::string("[Connection Manager]"); }}));

    // Revision, MaxInst and the counts are written only with a value, and stored trimmed.
    std::vector<Row> values = ValueRows();
    for (Row& row : values) {
        row.optional = true;
        // The capture copies the old setter before the assignment replaces it, so the wrapper
        // calls the original and not itself. It also holds its own copy because the row is only a
        // loop reference. " 12 " reaches the entry as "12".
        row.text.set = [set = row.text.set](ConnClassEntry& entry, const std::string& text) { set(entry, Trim(text)); };
    }
    auto* valueGrid = new QGridLayout;
    AddRows(valueGrid, page, values);

    auto* listGrid = new QGridLayout;
    m_connections.Lay(listGrid, page, FieldGrid{.columnCount = 2});
    m_connections.List()->setMinimumHeight(160);

    // The captions of PITNS and PITNS_usec are long: each stands on a line of its own, above
    // the controls of its row, so that the form stays as narrow as its pane.
    auto* rowsGrid = new QGridLayout;
    const auto keywordRows = ConnectionKeywordRows(kKeywordIds);
    AddRows(rowsGrid, page, keywordRows);
    auto* keywordGrid = new QGridLayout;
    keywordGrid->setColumnMinimumWidth(0, 20);
    keywordGrid->setColumnStretch(1, 1);
    std::vector<std::pair<QLayoutItem*, std::array<int, 2>>> laid;
    // Taking item 0 moves the rest up, so the loop ends when the grid is empty. The position has
    // to be read before takeAt, which removes the item from the grid and hands it to the caller;
    // laid keeps it until the new grid takes it over.
    while (rowsGrid->count() > 0) {
        int line = 0, place = 0, lines = 0, places = 0;
        rowsGrid->getItemPosition(0, &line, &place, &lines, &places);
        laid.push_back({rowsGrid->takeAt(0), {line, place}});
    }
    // The grid is empty by now, so deleting it takes none of the collected items along.
    delete rowsGrid;
    for (auto& [item, at] : laid) {
        if (at[1] == 0)
            keywordGrid->addItem(item, 2 * at[0], 0, 1, 3);
        else
            keywordGrid->addItem(item, 2 * at[0] + 1, at[1] == 1 ? 1 : 2);
    }
    auto* safety = Named(new QGroupBox(QStringLiteral("Safety specific"), page), kSafetyGroupId);
    auto* safetyGrid = new QGridLayout(safety);
    // The getter dereferences the shown section, so these rows may be read or written only while a
    // section is shown.
    AddRows(safetyGrid, safety, SafetyRows([this]() -> ConnSection& { return *ShownItem(); }));

    auto* column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addLayout(valueGrid);
    column->addLayout(listGrid);
    column->addLayout(keywordGrid);
    column->addWidget(MakeExcludeGroup(page));
    column->addWidget(safety);
    column->addLayout(LayListRows(page));
    column->addWidget(ServiceDescriptionGroup(page));
    column->addStretch();

    // The edited entry is looked up through a lambda on each use, because the form may show
    // another item after construction.
    ConnectConnectionKeywordAnswers(*this, kKeywordIds, [this] { return EditedItem(); }, [this] { NoteEdit(); });
}

QWidget* ConnSectionForm::MakeExcludeGroup(QWidget* parent)
{
    auto* group = new QWidget(parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Named(new QCheckBox(QStringLiteral("Exclude from Aggregation Connection"), group), kExcludeId), 0,
                    0, 1, 2);
    m_excludeList = EntryTable::Make(group, kExcludeListId, {{QStringLiteral("Entry Keyword"), 200}});
    m_excludeList->setMinimumHeight(100);
    // The list spans two grid lines so that Yes and No can stand beside it, one on each line.
    grid->addWidget(m_excludeList, 1, 0, 2, 1);
    auto* yes = Named(new QRadioButton(QStringLiteral("Yes"), group), kExcludeYesId);
    auto* no = Named(new QRadioButton(QStringLiteral("No"), group), kExcludeNoId);
    // The group makes the two answers exclusive, so ShowExcludeSelection needs to check only the
    // one that applies and the other clears itself.
    auto* answers = new QButtonGroup(group);
    answers->addButton(yes);
    answers->addButton(no);
    grid->addWidget(yes, 1, 1, Qt::AlignTop);
    grid->addWidget(no, 2, 1, Qt::AlignTop);
    ActOnClick(kExcludeId, "ConnSectionForm::OnExcludeAggregation", [this] { OnExcludeSwitch(); });
    ActOnClick(kExcludeYesId, "ConnSectionForm::OnExcludeYes", [this] { OnExcludeAnswer(true); });
    ActOnClick(kExcludeNoId, "ConnSectionForm::OnExcludeNo", [this] { OnExcludeAnswer(false); });
    // Selecting another row only updates the two buttons; nothing is stored until one of them is
    // clicked.
    connect(m_excludeList, &QTableWidget::itemSelectionChanged, this,
            AsAct("ConnSectionForm::OnClickExcludeList", [this] { ShowExcludeSelection(); }));
    return group;
}

void ConnSectionForm::LoadControls()
{
    // The base class loads its own rows first; the parts that this form adds follow from the same
    // shown section.
    CObjectClassGenericForm::LoadControls();
    m_connections.Fill(ShownItem());
    ShowConnectionKeywordAnswers(*this, kKeywordIds, EditedItem());
    FillExcludeList();
    // Switches the whole group box by the flag that SafetyEds tests for the single rows, and
    // treats a missing document as one without safety.
    Control<QWidget>(kSafetyGroupId)->setEnabled(GetDocument() && GetDocument()->m_bSafety);
}

void ConnSectionForm::ForgetItem(EDSItem* item)
{
    m_connections.Forget(item);
    // Runs from the last row to the first, because removing a row moves the ones after it up. If
    // row 1 of 3 goes, the old row 2 becomes row 1, and it has been checked already. A row left
    // behind would keep a pointer to the departed entry for the next click to use.
    for (int row = m_excludeList->rowCount() - 1; row >= 0; --row)
        if (m_excludeList->item(row, 0)->data(Qt::UserRole).value<void*>() == item)
            m_excludeList->removeRow(row);
}

void ConnSectionForm::FillExcludeList()
{
    // Clearing and filling would otherwise send selection changes and run ShowExcludeSelection on
    // a half-filled table. Since the signals are held back, that method is called by hand at the
    // end.
    const QSignalBlocker hold(m_excludeList);
    m_excludeList->clearContents();
    m_excludeList->setRowCount(0);
    const ConnSection* section = ShownItem();
    // Without a section, or with the switch off, the table stays empty and the list and both
    // answers are disabled. Only the switch itself remains usable.
    const bool on = section && section->m_bExcludeAggregation;
    Control<QCheckBox>(kExcludeId)->setChecked(on);
    for (int id : {kExcludeListId, kExcludeYesId, kExcludeNoId})
        Control<QWidget>(id)->setEnabled(on);
    if (on) {
        // Shown from the connections themselves: their values are what the file gets.
        std::vector<Entry*> connections;
        for (const auto& entry : section->m_entries)
            if (IsConnectionN(*entry))
                connections.push_back(entry.get());
        // Sorted here because the order in m_entries need not be the one the tree shows. The
        // stable sort keeps entries that compare equal in their section order.
        std::stable_sort(connections.begin(), connections.end(), TreeChildOrder(kSectionKindConnectionManager));
        m_excludeList->setRowCount(static_cast<int>(connections.size()));
        for (size_t row = 0; row < connections.size(); ++row) {
            // The keyword takes the connection's current number, so Connection3 appears as
            // Exclude_Aggregation3. A change of numbers therefore calls for a refill.
            auto* cell = new QTableWidgetItem(ToUi(fmt::format("Exclude_Aggregation{}", connections[row]->m_nNumber)));
            // The pointer leads from a selected row straight back to its connection, without
            // parsing the number out of the text.
            cell->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(connections[row])));
            m_excludeList->setItem(static_cast<int>(row), 0, cell);
        }
    }
    ShowExcludeSelection();
}

void ConnSectionForm::ShowExcludeSelection()
{
    const QList<QTableWidgetItem*> selected = m_excludeList->selectedItems();
    auto* connection =
        selected.isEmpty() ? nullptr : static_cast<ConnEntry*>(selected.first()->data(Qt::UserRole).value<void*>());
    auto* yes = Control<QRadioButton>(kExcludeYesId);
    auto* no = Control<QRadioButton>(kExcludeNoId);
    // With nothing selected the buttons keep their last state. Otherwise only the value 1 checks
    // Yes, and any other value shows as No.
    if (!connection)
        return;
    (connection->m_bExcludeAggregation == 1 ? yes : no)->setChecked(true);
}

void ConnSectionForm::OnExcludeSwitch()
{
    ConnSection* section = ShownItem();
    if (!section)
        return;
    // The switch must be stored before the next two calls: the rebuild works on the section, and
    // FillExcludeList reads the flag to decide whether to list connections at all.
    section->m_bExcludeAggregation = Control<QCheckBox>(kExcludeId)->isChecked() ? 1 : 0;
    section->RebuildExcludeAggregationRecords();
    FillExcludeList();
    NoteEdit();
}

void ConnSectionForm::OnExcludeAnswer(bool yes)
{
    const QList<QTableWidgetItem*> selected = m_excludeList->selectedItems();
    // An answer needs a row to apply to, so a click without a selection stores nothing and notes
    // no edit.
    if (selected.isEmpty())
        return;
    auto* connection = static_cast<ConnEntry*>(selected.first()->data(Qt::UserRole).value<void*>());
    // The answer is the connection's own value, not the section's.
    ChangeItem(*GetDocument(), *connection, [&](ConnEntry& answered) { answered.m_bExcludeAggregation = yes ? 1 : 0; });
    // Rebuilt after the answer is stored, so that the records can take it up. The table needs no
    // refill, since its cells show only keywords, and the selected row stays selected for a
    // further answer.
    if (ConnSection* section = ShownItem())
        section->RebuildExcludeAggregationRecords();
    NoteEdit();
}

void ConnSectionForm::DropConnection(int from, int to)
{
    ConnSection* section = ShownItem();
    if (!section)
        return;
    // The move tells the document of the order and the numbers it changes.
    if (!section->MoveConnection(from, to))
        return;
    // Reached only after a successful move; a refused one has returned without noting an edit. The
    // records come first because the move may have changed the numbers they use, then the
    // translations, this form and the section's labels are brought into line with the new order.
    section->RebuildExcludeAggregationRecords();
    SyncInternationalizationSection(nullptr);
    ReloadControls();
    Services().RelabelSection(*section, true);
    NoteEdit();
}
