/*
 * Runs the panels of the four attribute and service lists and the service description table inside
 * a form, editing the entry directly through the hooks the form supplies. A list's data are a flat
 * vector of texts, three per field, and for services a parallel vector of parsed sets. Handlers
 * that change fields take a fresh ClassList, check the row against it, keep both vectors aligned
 * and report through noteEdit. Load and LoadList pass over a kind until MakeListPanel has made its
 * group. A group's serviceText carries a service between the code box, the associate dialog and
 * Add.
 */
#include "sections/objectclass/ui/ObjectClassBlock.h"

#include "ui/CGenericForm.h"
#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/ListButtonKeys.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ColumnWidths.h"
#include "ui/FormTextHelpers.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "ui/forms/ValueList.h"
#include "model/ComplexValues.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/Entry.h"
#include "model/Host.h"
#include "model/ServiceDescription.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ServiceDescriptionEdit.h"
#include "sections/objectclass/ServiceFields.h"
#include "sections/objectclass/ui/AuxServiceAttributeID.h"
#include "sections/objectclass/ui/FieldList.h"
#include "sections/objectclass/ui/ServiceDescriptionDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/printf.h>

namespace {

// What the four groups show, by list kind.
struct ListTexts {
    const char* caption;      // the check box
    const char* valueLabel;   // above the id edit or the code box
    const char* valueColumn;  // the list's second column
};
constexpr ListTexts kListTexts[CLK_Count] = {
    {"Class Attributes", "Class Attribute ID", "Class Attribute ID"},
    {"Instance Attributes", "Instance Attribute ID", "Instance Attribute ID"},
    {"Class Services", "Class Service ID", "Class Services"},
    {"Instance Services", "Instance Service ID", "Instance Services"},
};

// The rows the attribute, service and service description lists show at least.
constexpr int kShownRows = 6;

constexpr const char* kInvalidService = "Service is invalid and/or cannot be handled by this version of TARNO.";

// The 256 items of a service code box, made once.
const QStringList& CodeItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (int code = 0; code < ServiceFields::kCodeCount; ++code)
            list.push_back(QString::fromLatin1(ServiceFields::CodeItemText(code)));
        return list;
    }();
    return items;
}

// Field n (from 0) of a list: comment before, text, comment behind.
std::string& TextOf(ClassList& list, int n)
{
    // With three strings per field, field 2 has its text at index 7, between its comments at 6 and
    // 8. The index is not checked here, so callers compare n with FieldCount first.
    return list.fields[static_cast<size_t>(3 * n + 1)];
}

// The parsed set of service field n, or null.
EDSComplexDataFieldSets* SetOf(const ClassList& list, int n)
{
    // Null comes back for a list without sets, for a set vector shorter than the fields and for an
    // empty slot, so callers have to test the result.
    if (!list.sets || n < 0 || n >= static_cast<int>(list.sets->size()))
        return nullptr;
    return (*list.sets)[static_cast<size_t>(n)].get();
}

// How a field shows in its row: a service as its code, or its texts in braces; an attribute
// (and a service that could not be parsed) as its text.
QString RowText(ClassList& list, int n)
{
    if (const EDSComplexDataFieldSets* set = SetOf(list, n))
        return ToUi(FormatSTRINGIForDisplay(set));
    return ToUi(Trim(TextOf(list, n)));
}

std::unique_ptr<EDSComplexDataFieldSets> CopyOf(const EDSComplexDataFieldSets& set)
{
    auto copy = std::make_unique<EDSComplexDataFieldSets>();
    // The strings are copied so that the list can own one set while the caller goes on using the
    // other.
    copy->Strings() = set.Strings();
    return copy;
}

// Keeps the parallel list of service sets as long as the fields, so that field n has slot n.
void MatchSets(ClassList& list)
{
    // Growing adds null slots, which SetOf reports as having no parsed set; shrinking destroys the
    // surplus sets. Code that indexes the sets by row calls this first, because the vector may be
    // shorter than the fields.
    if (list.sets)
        list.sets->resize(static_cast<size_t>(list.FieldCount()));
}

}  // namespace

// The widgets and the pending input of one list panel. MakeListPanel sets either attribute or
// code, and which of the two is set decides whether the handlers treat a field as plain text or as
// a service with a parsed set.
struct ObjectClassBlock::Group {
    ClassListKind kind = CLK_ClassAttributes;
    ListIds ids{};
    std::unique_ptr<FieldList> rows;
    // Guarded: the form may have taken the list down with the panel already.
    QPointer<ValueList> values;
    QLineEdit* attribute = nullptr;
    QComboBox* code = nullptr;
    QPushButton* associate = nullptr;
    // The service being prepared for Add, or the selected row's field text.
    std::string serviceText = "0x00";

    bool IsService() const { return code != nullptr; }
};

// The rows are indexed by list kind. The zero in the two attribute rows means no associate button,
// and that is also what makes MakeListPanel build a line edit instead of a code box.
const ObjectClassBlock::ListIdTable ObjectClassBlock::kListIds = {{
    {1354, 1852, 1853, 0, 1855, 1854, 1856, 1857, 1858, 2901, 2902},
    {1355, 1865, 1859, 0, 1860, 1861, 1862, 1863, 1864, 2903, 2904},
    {1356, 1872, 1873, 1874, 1867, 1868, 1869, 1870, 1871, 2905, 2906},
    {1357, 1888, 1889, 1890, 1883, 1884, 1885, 1886, 1887, 2907, 2908},
}};

ObjectClassBlock::ListIdTable ObjectClassBlock::WithCheckIds(const std::array<int, CLK_Count>& checkIds)
{
    ListIdTable ids = kListIds;
    for (size_t k = 0; k < ids.size(); ++k)
        ids[k].check = checkIds[k];
    return ids;
}

const char* ObjectClassBlock::ListCaption(ClassListKind kind)
{
    return kind >= 0 && kind < CLK_Count ? kListTexts[kind].caption : "";
}

std::string ObjectClassBlock::ListCommentLabel(ClassListKind kind)
{
    return std::string(ClassList::Keyword(kind)) + " =";
}

void ObjectClassBlock::SwitchList(ClassList list, bool on)
{
    // The ClassList is passed by value but refers to the entry's own data, so these writes reach
    // the entry. Switching on sets the flag alone and brings back no earlier fields. The comments
    // of the keyword itself are not touched in either case.
    list.present = on ? 1 : 0;
    if (on)
        return;
    // Fields and sets are emptied together; leftover sets would otherwise pair up with fields
    // added later.
    list.fields.clear();
    if (list.sets)
        list.sets->clear();
}

// The block is a member of the form and also its QObject child. Members are destroyed before the
// QObject base, and a dying child leaves its parent's list, so the form does not delete it a
// second time.
ObjectClassBlock::ObjectClassBlock(CGenericForm& form, Hooks hooks) : QObject(&form), m_form(form), m_hooks(std::move(hooks))
{
}

ObjectClassBlock::~ObjectClassBlock() = default;

// Runs a handler's work inside an Act and a GuardedCall, under a name such as the form's object
// name followed by "::OnInsert". sender() and senderSignalIndex() describe the signal being
// delivered, so this has to be called directly from a connected handler.
void ObjectClassBlock::Guard(const char* operation, std::function<void()> work)
{
    // The handler is one act of the user on the form (see CGenericForm::Act).
    CGenericForm::Act act(m_form, sender(), senderSignalIndex());
    const std::string name = m_form.objectName().toStdString() + "::" + operation;
    GuardedCall(m_form.GetHost(), name.c_str(), work);
}

std::optional<ClassList> ObjectClassBlock::ListOf(const Group& group) const
{
    // The result is empty when there is no hook and also when the form has no edited entry, so
    // handlers test it before use.
    return m_hooks.list ? m_hooks.list(group.kind) : std::nullopt;
}

QWidget* ObjectClassBlock::MakeListPanel(ClassListKind kind, const ListIds& ids, QWidget* parent)
{
    auto& group = m_groups[static_cast<size_t>(kind)];
    group = std::make_unique<Group>();
    // The hooks and handlers below capture this pointer. The group lives on the heap, so its
    // address holds for as long as m_groups keeps it, and the group must outlive the handlers.
    Group* g = group.get();
    g->kind = kind;
    g->ids = ids;
    auto* panel = new QWidget(parent);
    const ListTexts& texts = kListTexts[kind];
    g->rows = std::make_unique<FieldList>(panel, FieldList::Ids{ids.list, 0, ids.insert, ids.rowComment},
                                          QString::fromLatin1(texts.valueColumn), 120);
    QWidget* value = nullptr;
    if (ids.associate != 0) {
        g->code = Named(new QComboBox(panel), ids.value);
        g->code->addItems(CodeItems());
        g->code->setMaxVisibleItems(16);
        // The box is as wide as the panel gives it; its longest names need not fit.
        g->code->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        g->code->setMinimumContentsLength(12);
        g->associate = Named(new QPushButton(QStringLiteral("associate Attribute IDs"), panel), ids.associate);
        value = g->code;
    } else {
        g->attribute = Named(new QLineEdit(panel), ids.value);
        value = g->attribute;
    }

    // The fields are written in the list's order: the user's. Whatever the edit holds, the
    // empty text too, is a new field on a click of Add.
    ValueListHooks hooks;
    hooks.noun = std::string(texts.caption) + " field";
    // While a row is selected the edit shows that row and not new input, so Typed answers false
    // then, matching canAdd below.
    hooks.input = [this, g] { return Typed(*g) ? ValueInput::Complete() : ValueInput{}; };
    hooks.emptyAdds = true;
    // A list switched off has its panel off; Add takes nothing then.
    hooks.canAdd = [g] { return g->rows->SelectedRow() < 0; };
    // The argument is ignored because AddTyped puts the new field at the end of the list.
    hooks.add = [this, g](int) { return AddTyped(*g); };
    hooks.clearInput = [this, g] { ClearTyped(*g); };
    hooks.remove = [this, g](int row) { DeleteRow(*g, row); };
    hooks.move = [this, g](int from, int to) { MoveRow(*g, from, to); };
    // AddTyped, DeleteRow and MoveRow change the entry's data and leave the table alone;
    // rebuilding the rows from the data is left to this hook.
    hooks.refill = [this, g] {
        FillRows(*g);
        ShowNoRow(*g);
    };
    g->values = new ValueList(m_form.GetHost(), g->rows->list, {value},
                              {.add = ids.add, .remove = ids.remove, .moveUp = ids.moveUp, .moveDown = ids.moveDown},
                              std::move(hooks));

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QString::fromLatin1(texts.valueLabel), panel), 0, 0);
    grid->addWidget(value, 1, 0);
    grid->addWidget(g->values->AddButton(), 1, 1);
    int line = 2;
    if (g->associate)
        grid->addWidget(g->associate, line++, 0, Qt::AlignLeft);
    grid->addWidget(g->rows->list, line, 0);
    grid->addLayout(g->values->RowButtons({g->rows->insert, g->rows->comment}), line, 1);
    grid->setColumnStretch(0, 1);
    EntryTable::ShowRows(g->rows->list, kShownRows);
    // Mouse presses on an item view arrive at its viewport, so the filter has to sit there and not
    // on the table.
    g->rows->list->viewport()->installEventFilter(this);
    if (g->associate)
        g->values->SetTabOrder({value, g->values->AddButton(), g->associate});
    else
        g->values->SetTabOrder({value, g->values->AddButton()});

    // The operation is kept as a bare pointer and read when the signal fires, so it must outlive
    // the connection, as the string literals below do.
    auto guarded = [this](const char* operation, std::function<void()> work) {
        return [this, operation, work] { Guard(operation, work); };
    };
    connect(g->rows->insert, &QPushButton::clicked, this, guarded("OnInsert", [this, g] { OnInsert(*g); }));
    connect(g->rows->comment, &QPushButton::clicked, this, guarded("OnComment", [this, g] { OnRowComment(*g); }));
    connect(g->rows->list, &QTableWidget::itemSelectionChanged, this,
            guarded("OnClickList", [this, g] { OnSelectionChanged(*g); }));
    // textEdited fires for the user's typing and not for setText or clear, so showing a row in the
    // edit does not write it back as a change.
    if (g->attribute)
        connect(g->attribute, &QLineEdit::textEdited, this,
                guarded("OnChangeAttributeID", [this, g] { OnAttributeEdited(*g); }));
    // activated likewise reports a choice by the user; the setCurrentIndex calls in this class do
    // not trigger it.
    if (g->code)
        connect(g->code, &QComboBox::activated, this, [this, g](int index) {
            Guard("OnSelchangeServiceID", [this, g, index] { OnCodeChosen(*g, index); });
        });
    if (g->associate)
        connect(g->associate, &QPushButton::clicked, this, guarded("OnAssociate", [this, g] { OnAssociate(*g); }));
    ShowNoRow(*g);
    return panel;
}

// m_serviceDescriptions stays null until this has run, and a form may do without the group.
// SelectedServiceDescription does not test for null; it depends on its callers being handlers
// connected here.
QWidget* ObjectClassBlock::MakeServiceDescriptionGroup(QWidget* parent)
{
    auto* group = new QWidget(parent);
    m_serviceDescriptions = EntryTable::Make(
        group, kServiceListId,
        {{QStringLiteral("Service"), 160}, {QStringLiteral("Service Code"), 100}, {QStringLiteral("Name"), 400}});
    EntryTable::ShowRows(m_serviceDescriptions, kShownRows);
    ColumnWidths::Remember(m_serviceDescriptions->horizontalHeader(), QStringLiteral("ServiceDescriptions"));
    m_serviceDescriptions->viewport()->installEventFilter(this);
    auto* add = Named(new QPushButton(QStringLiteral("Add"), group), kServiceAddId);
    auto* remove = Named(new QPushButton(QStringLiteral("Delete"), group), kServiceDeleteId);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Service Description"), group), 0, 0, 1, 2);
    grid->addWidget(m_serviceDescriptions, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->setColumnStretch(0, 1);

    GiveListButtonKeys(m_serviceDescriptions, {.remove = remove, .add = add});
    connect(add, &QPushButton::clicked, this,
            [this] { Guard("OnAddServiceDescription", [this] { OnAddServiceDescription(); }); });
    connect(remove, &QPushButton::clicked, this,
            [this] { Guard("OnDeleteServiceDescription", [this] { OnDeleteServiceDescription(); }); });
    connect(m_serviceDescriptions, &QTableWidget::cellDoubleClicked, this,
            [this] { Guard("OnDblclkServiceDescription", [this] { OnEditServiceDescription(); }); });
    return group;
}

// The event is passed on after the selection is cleared, so the table still handles the press. In
// an attribute or service list the clearing emits itemSelectionChanged, which leads through
// OnSelectionChanged to ShowNoRow.
bool ObjectClassBlock::eventFilter(QObject* watched, QEvent* event)
{
    // A click beside the rows chooses none, as in the lists of the platform.
    if (event->type() == QEvent::MouseButtonPress)
        for (QTableWidget* list : Lists())
            if (list && watched == list->viewport() &&
                !list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
                list->clearSelection();
    return QObject::eventFilter(watched, event);
}

std::vector<QTableWidget*> ObjectClassBlock::Lists() const
{
    // The first element is null in a form without the service description group, which is why
    // eventFilter tests each pointer.
    std::vector<QTableWidget*> lists = {m_serviceDescriptions};
    for (const auto& group : m_groups)
        if (group)
            lists.push_back(group->rows->list);
    return lists;
}

void ObjectClassBlock::Load()
{
    for (const auto& group : m_groups)
        if (group)
            LoadList(group->kind);
    FillServiceDescriptions();
}

void ObjectClassBlock::LoadList(ClassListKind kind)
{
    Group* group = GroupOf(kind);
    if (!group)
        return;
    // Without the block, clearing and filling the table could run OnSelectionChanged on a
    // half-built list. ShowNoRow then sets the state without a selection explicitly.
    const QSignalBlocker hold(group->rows->list);
    FillRows(*group);
    ShowNoRow(*group);
}

void ObjectClassBlock::FillRows(Group& group)
{
    std::vector<QString> texts;
    // A missing or switched-off list leaves texts empty, so the table is emptied rather than left
    // with its old rows.
    if (std::optional<ClassList> list = ListOf(group); list && list->present) {
        texts.reserve(static_cast<size_t>(list->FieldCount()));
        for (int n = 0; n < list->FieldCount(); ++n)
            texts.push_back(RowText(*list, n));
    }
    // LoadList already blocks this table. A QSignalBlocker restores the state it found, so the
    // inner one does not release the outer block early.
    const QSignalBlocker hold(group.rows->list);
    group.rows->Fill(texts);
}

void ObjectClassBlock::ShowNoRow(Group& group)
{
    {
        // OnSelectionChanged calls this method when no row is selected, so an unblocked
        // ClearSelection could enter it again halfway through.
        const QSignalBlocker hold(group.rows->list);
        group.rows->ClearSelection();
    }
    if (group.attribute)
        group.attribute->clear();
    if (group.code)
        group.code->setCurrentIndex(0);
    group.serviceText = "0x00";
    // This comes last because the canAdd and input hooks read the selection and the input that
    // were reset above.
    group.values->UpdateButtons();
}

void ObjectClassBlock::OnSelectionChanged(Group& group)
{
    std::optional<ClassList> list = ListOf(group);
    const int row = group.rows->SelectedRow();
    // This covers a cleared selection as well as a row the data no longer have.
    if (!list || row < 0 || row >= list->FieldCount()) {
        ShowNoRow(group);
        return;
    }
    group.rows->ShowSelection();
    group.values->UpdateButtons();
    if (group.attribute) {
        group.attribute->setText(ToUi(TextOf(*list, row)));
        return;
    }
    // The whole text is taken over, not just the code, so OnCodeChosen and OnAssociate can change
    // this service and keep the rest of it.
    group.serviceText = TextOf(*list, row);
    const EDSComplexDataFieldSets* set = SetOf(*list, row);
    // A code that no item shows (above 0xFF) selects none, and keeps its own text.
    group.code->setCurrentIndex(ServiceFields::CodeIndexOf(set ? set->GetText(1) : std::string()));
}

void ObjectClassBlock::OnAttributeEdited(Group& group)
{
    std::optional<ClassList> list = ListOf(group);
    const int row = group.rows->SelectedRow();
    // Without a selected row the typed text is a new id that waits for Add, and nothing is stored
    // yet.
    if (!list || row < 0 || row >= list->FieldCount())
        return;
    // The text is stored untrimmed with each edit; RowText trims it for display when the table is
    // next filled.
    const std::string text = FromUi(group.attribute->text());
    TextOf(*list, row) = text;
    group.rows->SetRowText(row, ToUi(text));
    m_hooks.noteEdit();
}

void ObjectClassBlock::OnCodeChosen(Group& group, int index)
{
    std::optional<ClassList> list = ListOf(group);
    const int row = group.rows->SelectedRow();
    if (!list || row < 0 || row >= list->FieldCount() || index < 0)
        return;
    // Without a row the code waits for Add.
    std::unique_ptr<EDSComplexDataFieldSets> set =
        ComplexValues::ParseComplexData(group.serviceText, false, m_form.GetHost());
    // A service text that does not parse, or parses to nothing, has no code to replace, so the
    // field stays as it was.
    if (!set || set->GetCount() < 1)
        return;
    // Only the code is replaced; the attribute ids that serviceText carried stay in the set and
    // are written out again by FormatFieldList.
    set->Strings()[0] = ServiceFields::CodeText(index);
    group.serviceText = ServiceFields::FormatFieldList(*set);
    // The text and the parsed set describe the same service and have to change together:
    // OnSelectionChanged reads the text, while RowText shows the set.
    TextOf(*list, row) = group.serviceText;
    MatchSets(*list);
    (*list->sets)[static_cast<size_t>(row)] = CopyOf(*set);
    group.rows->SetRowText(row, ToUi(FormatSTRINGIForDisplay(set.get())));
    m_hooks.noteEdit();
}

bool ObjectClassBlock::Typed(const Group& group) const
{
    if (group.rows->SelectedRow() >= 0)
        return false;
    if (group.attribute)
        return !group.attribute->text().trimmed().isEmpty();
    // Index 0 with "0x00" is the untouched state. The second test catches attribute ids associated
    // with code 0x00, where the box still stands at 0 but serviceText has grown.
    return group.code->currentIndex() != 0 || group.serviceText != "0x00";
}

void ObjectClassBlock::ClearTyped(Group& group)
{
    // This resets the input alone; ShowNoRow does the same and also drops the selection and
    // updates the buttons.
    if (group.attribute)
        group.attribute->clear();
    if (group.code)
        group.code->setCurrentIndex(0);
    group.serviceText = "0x00";
}

// Appends the pending input as a new field and answers its row. The answer is -1, with nothing
// added, when there is no list, the list is switched off or the service text does not parse.
int ObjectClassBlock::AddTyped(Group& group)
{
    std::optional<ClassList> list = ListOf(group);
    if (!list || !list->present)
        return -1;
    if (group.attribute) {
        // The outer two strings are the comments before and behind, empty for a new field. An
        // empty id is stored as well, because the panel lets Add take an empty edit.
        list->fields.insert(list->fields.end(), {std::string(), FromUi(group.attribute->text()), std::string()});
        m_hooks.noteEdit();
        return list->FieldCount() - 1;
    }
    std::unique_ptr<EDSComplexDataFieldSets> set =
        ComplexValues::ParseComplexData(group.serviceText, false, m_form.GetHost());
    if (!set)
        return -1;
    // Without a row OnCodeChosen leaves serviceText alone, so the box holds the newer code. Ids
    // associated first and a code chosen afterwards are brought together here.
    if (set->GetCount() >= 1 && group.code->currentIndex() >= 0)
        set->Strings()[0] = ServiceFields::CodeText(group.code->currentIndex());
    const std::string text = set->GetCount() >= 1 ? ServiceFields::FormatFieldList(*set) : std::string();
    // The sets are matched to the old field count before the new field goes in. With 3 fields and
    // 1 set the vector grows to 3, and push_back then puts the new set at index 3, beside field 3.
    // Matching after the insert would add a null slot there and push the set to 4.
    MatchSets(*list);
    list->fields.insert(list->fields.end(), {std::string(), text, std::string()});
    list->sets->push_back(std::move(set));
    m_hooks.noteEdit();
    return list->FieldCount() - 1;
}

void ObjectClassBlock::OnAssociate(Group& group)
{
    std::optional<ClassList> list = ListOf(group);
    if (!list)
        return;
    const int row = group.rows->SelectedRow();
    const bool onRow = row >= 0 && row < list->FieldCount();
    m_hooks.storeControls();
    std::unique_ptr<EDSComplexDataFieldSets> set =
        ComplexValues::ParseComplexData(group.serviceText, false, m_form.GetHost());
    if (!set || set->GetCount() < 1) {
        m_form.GetHost().ShowMessage(kInvalidService);
        return;
    }
    // The code box's code; a stored code that the box cannot show stays as it is.
    if (group.code->currentIndex() >= 0)
        set->Strings()[0] = ServiceFields::CodeText(group.code->currentIndex());
    AuxServiceAttributeID dialog(m_form.GetHost(), &m_form);
    // The dialog edits this local set in place. The list keeps its own set and text, so leaving on
    // Cancel discards the changes with the local one.
    dialog.m_pFieldSet = set.get();
    dialog.m_nMode = ServiceFields::ModeOf(*set);
    if (dialog.DoModal() != IDOK)
        return;
    group.serviceText = ServiceFields::FormatFieldList(*set);
    // Without a row the result stays in serviceText, where AddTyped picks it up.
    if (!onRow)
        return;
    TextOf(*list, row) = group.serviceText;
    MatchSets(*list);
    // The row text is formed before the set is moved into the list; in the opposite order set
    // would be null here.
    group.rows->SetRowText(row, ToUi(FormatSTRINGIForDisplay(set.get())));
    (*list->sets)[static_cast<size_t>(row)] = std::move(set);
    m_hooks.noteEdit();
}

void ObjectClassBlock::DeleteRow(Group& group, int row)
{
    std::optional<ClassList> list = ListOf(group);
    if (!list || row < 0 || row >= list->FieldCount())
        return;
    m_hooks.storeControls();
    // The field goes with both of its comments: row 2 removes the strings at 6, 7 and 8.
    list->fields.erase(list->fields.begin() + 3 * row, list->fields.begin() + 3 * row + 3);
    // The set vector may be shorter than the fields; a row beyond its end has no set to remove.
    if (list->sets && row < static_cast<int>(list->sets->size()))
        list->sets->erase(list->sets->begin() + row);
    m_hooks.noteEdit();
}

void ObjectClassBlock::MoveRow(Group& group, int from, int to)
{
    std::optional<ClassList> list = ListOf(group);
    // Testing the smaller index against 0 and the larger against the count covers both rows,
    // whichever way the move goes.
    if (!list || std::min(from, to) < 0 || std::max(from, to) >= list->FieldCount())
        return;
    m_hooks.storeControls();
    // A field moves with its comments, a service with its parsed set.
    auto& fields = list->fields;
    // The two fields change places and those between them stay put. Moving row 1 to row 2
    // exchanges the strings 3 to 5 with 6 to 8.
    std::swap_ranges(fields.begin() + 3 * from, fields.begin() + 3 * from + 3, fields.begin() + 3 * to);
    if (list->sets) {
        // Both indices must exist in the set vector before the swap; a field without a parsed set
        // takes part with a null slot.
        MatchSets(*list);
        std::swap((*list->sets)[static_cast<size_t>(from)], (*list->sets)[static_cast<size_t>(to)]);
    }
    m_hooks.noteEdit();
}

void ObjectClassBlock::OnInsert(Group& group)
{
    std::optional<ClassList> list = ListOf(group);
    const int row = group.rows->SelectedRow();
    if (!list || row < 0 || row >= list->FieldCount())
        return;
    m_hooks.storeControls();
    if (group.IsService()) {
        // A new service starts as code 0x00.
        MatchSets(*list);
        // The set goes in at the same index as its field, so the sets behind it shift along with
        // their fields.
        list->sets->insert(list->sets->begin() + row, ComplexValues::ParseComplexData("0x00", false, m_form.GetHost()));
        list->fields.insert(list->fields.begin() + 3 * row, {std::string(), "0x00", std::string()});
    } else {
        // Three empty strings make one field: no comment before, no text and no comment behind.
        list->fields.insert(list->fields.begin() + 3 * row, 3, std::string());
    }
    // The rows from the new field on get new numbers, so the whole table is refilled, and no row
    // is selected afterwards.
    FillRows(group);
    ShowNoRow(group);
    m_hooks.noteEdit();
}

void ObjectClassBlock::OnRowComment(Group& group)
{
    std::optional<ClassList> list = ListOf(group);
    const int row = group.rows->SelectedRow();
    if (!list || row < 0 || row >= list->FieldCount())
        return;
    auto& fields = list->fields;
    // The comments stand on either side of the text: for row 1 they are the strings 3 and 5, with
    // the text at 4. They are handed over by reference, so the editor can change them in the
    // entry.
    m_hooks.editComments(fields[static_cast<size_t>(3 * row)], fields[static_cast<size_t>(3 * row + 2)], "...,");
}

// ---- Service descriptions ----

void ObjectClassBlock::FillServiceDescriptions()
{
    if (!m_serviceDescriptions)
        return;
    const QSignalBlocker hold(m_serviceDescriptions);
    // The table is emptied before the entry is looked up, so a form without an entry shows no rows
    // left over from an earlier one.
    m_serviceDescriptions->clearContents();
    m_serviceDescriptions->setRowCount(0);
    Entry* entry = m_hooks.entry ? m_hooks.entry() : nullptr;
    if (!entry)
        return;
    const auto& records = entry->m_serviceDescriptions;
    m_serviceDescriptions->setUpdatesEnabled(false);
    m_serviceDescriptions->setRowCount(static_cast<int>(records.size()));
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        const ServiceDescription& record = *records[static_cast<size_t>(row)];
        // The keyword is derived from the position and not stored in the record. After the second
        // record is deleted, the former third one shows as Service_Description2.
        m_serviceDescriptions->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Service_Description%1").arg(row + 1)));
        m_serviceDescriptions->setItem(row, 1, new QTableWidgetItem(ToUi(record.m_strServiceCode)));
        m_serviceDescriptions->setItem(row, 2, new QTableWidgetItem(ToUi(record.m_strServiceName)));
    }
    EntryTable::FitColumns(m_serviceDescriptions);
    m_serviceDescriptions->setUpdatesEnabled(true);
}

int ObjectClassBlock::SelectedServiceDescription() const
{
    const QList<QTableWidgetItem*> selected = m_serviceDescriptions->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

// Runs the dialog on a record and answers true when OK stored it. The record may already belong to
// the entry or be a new one that the caller still owns; adding it to the entry is the caller's
// part.
bool ObjectClassBlock::EditServiceDescription(ServiceDescription& record, const std::vector<std::string>& names)
{
    ServiceDescriptionDlg dialog(m_form.GetHost(), &m_form);
    dialog.m_pRecord = &record;
    dialog.m_pDocument = m_form.GetDocument();
    dialog.LoadFromRecord();
    // The dialog refuses what cannot be stored and stays open, so that nothing typed is lost.
    dialog.m_otherNames = ServiceDescriptionEdit::OtherNames(names, record.m_strServiceName);
    // The comments it stores at once go back with Cancel.
    if (m_form.CurrentAct().RunDialog(dialog) != IDOK)
        return false;
    m_hooks.storeControls();
    // The values edited in the dialog are held in m_edit and reach the record here, after OK.
    ServiceDescriptionEdit::Store(record, dialog.m_edit);
    return true;
}

namespace {

// A service as a step names it: its name, in quotes where it has a space.
std::string StepName(const std::string& name)
{
    // Reset stays as it is, while Get Member is put in quotes, so that a name of several words
    // stands out from the rest of the step's text.
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

std::vector<std::string> NamesOf(const Entry& entry)
{
    std::vector<std::string> names;
    names.reserve(entry.m_serviceDescriptions.size());
    for (const auto& record : entry.m_serviceDescriptions)
        names.push_back(record->m_strServiceName);
    return names;
}

}  // namespace

void ObjectClassBlock::OnAddServiceDescription()
{
    Entry* entry = m_hooks.entry ? m_hooks.entry() : nullptr;
    if (!entry)
        return;
    // The record belongs to this function until the dialog has stored it, so Cancel destroys it
    // and leaves the entry's list as it was.
    auto record = std::make_unique<ServiceDescription>();
    if (!EditServiceDescription(*record, NamesOf(*entry)))
        return;
    // The name is copied first, because record is null once it has been moved into the entry.
    const std::string name = record->m_strServiceName;
    entry->m_serviceDescriptions.push_back(std::move(record));
    m_form.CurrentAct().NameIfUnnamed("Add service description " + StepName(name));
    const int index = static_cast<int>(entry->m_serviceDescriptions.size()) - 1;
    m_hooks.noteEdit();
    FillServiceDescriptions();
    // The index is the new record's place at the end of the list, and true marks an addition;
    // OnDeleteServiceDescription passes false.
    m_form.Services().ServiceDescriptionsChanged(*entry, index, true);
    m_serviceDescriptions->scrollToBottom();
    m_serviceDescriptions->setFocus();
}

void ObjectClassBlock::OnEditServiceDescription()
{
    Entry* entry = m_hooks.entry ? m_hooks.entry() : nullptr;
    const int row = SelectedServiceDescription();
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_serviceDescriptions.size()))
        return;
    if (!EditServiceDescription(*entry->m_serviceDescriptions[static_cast<size_t>(row)], NamesOf(*entry)))
        return;
    // The record keeps its place in the list, so ServiceDescriptionsChanged is not called here as
    // it is after an addition or a deletion.
    m_hooks.noteEdit();
    FillServiceDescriptions();
    m_serviceDescriptions->setFocus();
}

void ObjectClassBlock::OnDeleteServiceDescription()
{
    Entry* entry = m_hooks.entry ? m_hooks.entry() : nullptr;
    const int row = SelectedServiceDescription();
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_serviceDescriptions.size()))
        return;
    // The step is named before the erase, which destroys the record that holds the name.
    m_form.CurrentAct().NameIfUnnamed("Delete service description " +
                                      StepName(entry->m_serviceDescriptions[static_cast<size_t>(row)]->m_strServiceName));
    entry->m_serviceDescriptions.erase(entry->m_serviceDescriptions.begin() + row);
    m_hooks.noteEdit();
    FillServiceDescriptions();
    // The index is the place where the record stood before it was erased; another record may
    // occupy it now.
    m_form.Services().ServiceDescriptionsChanged(*entry, row, false);
    m_serviceDescriptions->setFocus();
}

namespace {

bool TakesTab(const QWidget* widget)
{
    // A widget with a focus proxy is left out, because focus given to it goes to another widget.
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// widget itself, or the controls inside it in the order the focus chain has them.
void AppendControls(QWidget* widget, const std::vector<QWidget*>& chain, std::vector<QWidget*>& order)
{
    if (TakesTab(widget)) {
        order.push_back(widget);
        return;
    }
    // A container such as a list panel keeps the order the chain already has inside it, so the
    // order MakeListPanel set for its controls survives.
    for (QWidget* control : chain)
        if (widget->isAncestorOf(control))
            order.push_back(control);
}

// The controls of layout in reading order: a grid by line and then column, a box in its order.
void AppendLaidControls(QLayout* layout, const std::vector<QWidget*>& chain, std::vector<QWidget*>& order)
{
    std::vector<std::tuple<int, int, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int k = 0; k < layout->count(); ++k) {
        int row = k, col = 0, rows = 0, cols = 0;
        if (grid)
            grid->getItemPosition(k, &row, &col, &rows, &cols);
        items.emplace_back(row, col, layout->itemAt(k));
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    // Nested layouts are followed recursively. A spacer has neither widget nor layout and adds
    // nothing, and neither does a label that takes no tab focus.
    for (const auto& item : items) {
        if (QWidget* widget = std::get<2>(item)->widget())
            AppendControls(widget, chain, order);
        else if (QLayout* inner = std::get<2>(item)->layout())
            AppendLaidControls(inner, chain, order);
    }
}

}  // namespace

// Makes the tab order of a page follow its layout. Controls have to be laid out in column before
// this runs, since their positions there decide the order.
void ChainClassPageTabs(QVBoxLayout* column, QWidget* page)
{
    // The page's controls in the order the focus chain has them now.
    std::vector<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the page. It is copied
    // before setTabOrder below starts to rearrange it.
    for (QWidget* next = page->nextInFocusChain(); next && next != page; next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && TakesTab(next))
            chain.push_back(next);
    std::vector<QWidget*> order;
    AppendLaidControls(column, chain, order);
    // Controls that the layouts did not lead to are put at the end in their old order, so they
    // stay reachable by Tab.
    const std::set<QWidget*> placed(order.begin(), order.end());
    for (QWidget* control : chain)
        if (!placed.count(control))
            order.push_back(control);
    // Each call links one neighbouring pair: for A, B and C these are A to B, then B to C.
    for (size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

FieldPlace ObjectClassBlock::PlaceOfField(ClassListKind kind, std::string_view name) const
{
    const Group* group = GroupOf(kind);
    if (!group || !group->rows)
        return nullptr;
    const int place = ListPlace::Of(name, kListTexts[static_cast<size_t>(kind)].valueLabel);
    // FillRows numbers the rows from 1, so place 3 is found at row 2. A place that is not
    // positive, or that lies beyond the rows shown, ends in the null result below.
    for (int row = 0; place > 0 && row < group->rows->list->rowCount(); ++row)
        if (group->rows->FieldNumber(row) == place)
            return ListPlace::Row(group->rows->list, row);
    return nullptr;
}

FieldPlace ObjectClassBlock::PlaceOfServiceDescription(std::string_view keyword, std::string_view name) const
{
    const int number = ListPlace::NumberOf(keyword, "Service_Description");
    if (number == 0 || !m_serviceDescriptions)
        return nullptr;
    // The list shows the record's keyword, its service code and its name.
    const int column = name == "Service Code" ? 1 : name == "Name" ? 2 : 0;
    // The keyword counts from 1 and the table from 0, so Service_Description3 is at row 2. A field
    // without a column of its own leads to column 0, the keyword.
    return ListPlace::Row(m_serviceDescriptions, number - 1, column);
}
