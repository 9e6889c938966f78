/*
 * Edits one group entry: its name, its members and its nested references. Candidates and members
 * are two lists whose items carry the address of their entry; adding and removing change the
 * group, and MembersChanged then notes the edit and reloads both lists from it. The rows on screen
 * are thus rebuilt after each change, and code that needs them later has to find them again by
 * entry. The same eight widgets are laid out side by side or stacked, by comparing the form's
 * width with the width the longest name needs.
 */
#include "sections/misc/ui/GroupEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/RowDrop.h"
#include "ui/forms/ValueList.h"
#include "ui/WrapLabel.h"
#include "document/CTARNODoc.h"
#include "sections/misc/GroupEditing.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include <QFont>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Row = FieldRow<GroupEntry>;
using F = GroupEntryForm;

const Row kRows[] = {
    {.label = "[Groups] Entry -", .kind = FieldKind::Heading, .labelId = F::kCaptionId,
     .commentId = F::kKeywordCommentId,
     .comments = {[](GroupEntry& entry) {
                      return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                  },
                  [](const GroupEntry& entry) { return entry.GetKeyword() + " ="; }}},
    {.label = "Group Name", .id = F::kNameId, .commentId = 1309,
     .text = Bind::String<GroupEntry>({[](const GroupEntry& entry) { return entry.m_strGroupName; },
                                       [](GroupEntry& entry, const std::string& name) {
                                           // The name is also what the tree shows of the group.
                                           entry.m_strGroupName = name;
                                           // Both names have to be set together, or the tree would
                                           // go on showing the old one.
                                           entry.m_strName = name;
                                       }}),
     .comments = Bind::Comments(&GroupEntry::m_nameComments, "...,")},
    {.label = "Number of Members", .kind = FieldKind::ReadOnly, .id = F::kCountId, .commentId = 1311,
     .text = {[](const GroupEntry& entry) { return fmt::format("{}", entry.CountMembers()); }, {}},
     .comments = Bind::Comments(&GroupEntry::m_countComments, "...,")},
};

Entry* EntryOfItem(const QListWidgetItem* item)
{
    return item ? reinterpret_cast<Entry*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

Entry* MemberOfRow(const QTableWidget* list, int row)
{
    const QTableWidgetItem* cell = row >= 0 ? list->item(row, 0) : nullptr;
    return cell ? reinterpret_cast<Entry*>(cell->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

// EntryOfItem and MemberOfRow turn this number back into the pointer. The lists do not own the
// entries, so a row must not outlive its entry; ForgetItem takes such rows out.
QVariant DataOf(const Entry* entry)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(entry));
}

}  // namespace

GroupEntryForm::GroupEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindGroups, {}), parent)
{
    setObjectName(QStringLiteral("GroupEntryForm"));
    QWidget* page = MakeScrollPage();
    auto* grid = new QGridLayout;
    AddRows(grid, page, kRows);

    // The Reference List: one line per entry, several chosen at once; a name the list cuts
    // shows whole as its tool tip.
    m_candidates = Named(new QListWidget(page), kCandidatesId);
    ValueList::MakeOneLineRows(m_candidates);
    m_candidates->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_members = Named(new QTableWidget(0, 1, page), kMembersId);
    m_members->setHorizontalHeaderLabels({QStringLiteral("Member")});
    m_members->horizontalHeader()->setStretchLastSection(true);
    m_members->verticalHeader()->hide();
    m_members->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new RowDrop(*this, m_members, "GroupEntryForm::OnDrop", [this](int from, int to) { DropMember(from, to); });
    // The members are a list of values whose input is what the Reference List has selected;
    // their order is the user's.
    ValueListHooks memberHooks;
    memberHooks.noun = "member";
    // The input counts as complete when at least one candidate is selected and a group is shown.
    // Nothing is typed here, so there is no incomplete state.
    memberHooks.input = [this] {
        return EditedItem() && !m_candidates->selectedItems().isEmpty() ? ValueInput::Complete() : ValueInput{};
    };
    memberHooks.chosenInput = true;
    memberHooks.canAdd = [this] { return EditedItem() != nullptr; };
    memberHooks.add = [this](int) { return AddSelectedCandidates(); };
    memberHooks.clearInput = [this] { m_candidates->clearSelection(); };
    // The row passed in is ignored because several members can be selected; all of them leave
    // together.
    memberHooks.remove = [this](int) { RemoveSelectedMembers(); };
    // A move names the row where the member ends, a drop the gap it goes into, counted while the
    // member is still in its old place. Moving row 1 down to row 2 is therefore DropMember(1, 3),
    // while moving row 2 up to row 1 stays DropMember(2, 1).
    memberHooks.move = [this](int from, int to) { DropMember(from, to > from ? to + 1 : to); };
    m_memberValues = new ValueList(GetHost(), m_members, {m_candidates},
                                   {.add = kAddMembersId, .remove = kRemoveMembersId, .moveUp = kMoveMemberUpId,
                                    .moveDown = kMoveMemberDownId},
                                   std::move(memberHooks));
    // Members go out one or several at a time, as they come in.
    m_members->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_memberValues->AddButton()->setText(QStringLiteral("=>"));
    m_memberValues->DeleteButton()->setText(QStringLiteral("<="));
    // The arrows share one widget, as do the move buttons below, so that ArrangeLists can place
    // each group as a single cell.
    m_arrows = new QWidget(page);
    auto* arrows = new QVBoxLayout(m_arrows);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->addStretch();
    arrows->addWidget(m_memberValues->AddButton());
    arrows->addWidget(m_memberValues->DeleteButton());
    arrows->addStretch();
    m_moves = new QWidget(page);
    auto* moves = new QVBoxLayout(m_moves);
    moves->setContentsMargins(0, 0, 0, 0);
    moves->addWidget(m_memberValues->MoveUpButton());
    moves->addWidget(m_memberValues->MoveDownButton());
    moves->addStretch();
    m_candidatesLabel = new QLabel(QStringLiteral("Reference List"), page);
    m_membersLabel = new QLabel(QStringLiteral("Parameters and Variants in Group"), page);
    m_membersComment = CommentButton(page, kMembersCommentId, Bind::Comments(&GroupEntry::m_memberComments, "...;"));
    m_note = new WrapLabel(QStringLiteral("(Note: Use drag and drop to sort the\nmembers in this list. Only single "
                                          "members can be dragged and dropped.)"),
                           page);
    m_lists = new QGridLayout;
    // Gives the widgets a first place in the grid. No names are loaded yet, so the width is judged
    // later, by LoadControls and resizeEvent.
    ArrangeLists(true);
    m_memberValues->SetTabOrder({m_candidates, m_memberValues->AddButton()});

    // The nested member references: a set of texts, listed in their order.
    auto* nested = new QGridLayout;
    nested->addWidget(new QLabel(QStringLiteral("Nested Member Reference"), page), 0, 0);
    auto* nestedEdit = Named(new QLineEdit(page), kNestedId);
    nested->addWidget(nestedEdit, 0, 1);
    m_nested = Named(new QListWidget(page), kNestedListId);
    m_nested->setMaximumHeight(100);
    nested->addWidget(m_nested, 1, 1);
    // The nested references use the same kind of hooks, with a line edit as input. There is no
    // move hook: the set fixes their order.
    ValueListHooks nestedHooks;
    nestedHooks.noun = "nested member";
    nestedHooks.input = [this, nestedEdit] {
        return EditedItem() && !nestedEdit->text().isEmpty() ? ValueInput::Complete() : ValueInput{};
    };
    nestedHooks.canAdd = [this] { return EditedItem() != nullptr; };
    nestedHooks.add = [this](int) { return AddTypedNested(); };
    nestedHooks.clearInput = [nestedEdit] { nestedEdit->clear(); };
    nestedHooks.remove = [this](int row) { DeleteNested(row); };
    m_nestedValues = new ValueList(GetHost(), m_nested, {nestedEdit}, {.add = kAddNestedId, .remove = kDeleteNestedId},
                                   std::move(nestedHooks));
    nested->addWidget(m_nestedValues->AddButton(), 0, 2);
    nested->addLayout(m_nestedValues->RowButtons(), 1, 2);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(m_lists, 1);
    layout->addLayout(nested);

    connect(m_candidates, &QListWidget::itemDoubleClicked, this,
            AsAct("GroupEntryForm::OnDblclkReferences", [this] { m_memberValues->AddTyped(false, true); }));
    connect(m_members, &QTableWidget::cellDoubleClicked, this,
            AsAct("GroupEntryForm::OnDblclkMembers", [this] { m_memberValues->DeleteSelected(); }));
}

// Fills the three lists from the group. They are emptied first, so without a group they stay empty
// and no row of the former group remains with its pointer.
void GroupEntryForm::LoadControls()
{
    const GroupEntry* group = EditedItem();
    Control<QLabel>(kCaptionId)->setText(ToUi("[Groups] Entry - " + (group ? group->GetKeyword() : std::string())));
    m_candidates->clear();
    m_members->setRowCount(0);
    m_nested->clear();
    if (!group)
        return;
    FillCandidates(*group);
    // The members are the first CountMembers links of the group, in the user's order; row k of the
    // list is link k.
    const int members = group->CountMembers();
    m_members->setRowCount(members);
    for (int k = 0; k < members; ++k) {
        Entry* member = group->m_links[static_cast<size_t>(k)];
        auto* cell = new QTableWidgetItem(ToUi(member->GetDisplayName()));
        cell->setData(Qt::UserRole, DataOf(member));
        m_members->setItem(k, 0, cell);
    }
    for (const std::string& reference : group->m_nestedReferences)
        m_nested->addItem(ToUi(reference));
    // The names just loaded may be longer or shorter than before, so the arrangement is chosen
    // again even though the form's size has not changed.
    ArrangeLists(width() >= SideBySideWidth());
}

// Appends without clearing, which LoadControls has done before.
void GroupEntryForm::FillCandidates(const GroupEntry& group)
{
    for (Entry* entry : GroupEditing::MemberCandidates(*GetDocument(), group)) {
        const QString name = ToUi(entry->GetDisplayName());
        auto* item = new QListWidgetItem(name, m_candidates);
        item->setData(Qt::UserRole, DataOf(entry));
        // Among a few hundred parameters of like names the whole name tells them apart.
        item->setToolTip(name);
    }
}

// Gives the form width from which both lists fit beside each other with their longest name uncut.
// Both lists get the same width, so the longest name in either one counts for both. The result
// depends on what the lists hold, and so must be asked again after each fill.
int GroupEntryForm::SideBySideWidth() const
{
    // Each list as wide as the longest name either shows, with its frame and scroll bar.
    int names = m_candidatesLabel->sizeHint().width();
    names = std::max(names, m_membersLabel->sizeHint().width());
    // Each name is measured once in the lists' font and resolution: every group's form shows
    // nearly the same names each time it is filled, and a few hundred take a while to measure.
    struct Widths {
        QString font;
        int dpi = 0;
        QHash<QString, int> ofName;
    };
    // Shared by the forms of this class and kept between calls. A width is good only for the font
    // and resolution it was measured with, so a change of either empties the store.
    static Widths widths;
    const QString font = m_candidates->font().key();
    const int dpi = m_candidates->logicalDpiX();
    const qsizetype shown = m_candidates->count() + m_members->rowCount();
    // The widths of names gone (renamed, deleted) are dropped before they outnumber the names
    // shown twice over.
    if (font != widths.font || dpi != widths.dpi || (shown > 0 && widths.ofName.size() > 2 * shown + 256)) {
        widths.font = font;
        widths.dpi = dpi;
        widths.ofName.clear();
    }
    const QFontMetrics metrics = m_candidates->fontMetrics();
    auto width = [&](const QString& name) {
        auto known = widths.ofName.constFind(name);
        if (known == widths.ofName.cend())
            known = widths.ofName.insert(name, metrics.horizontalAdvance(name));
        return *known;
    };
    for (int row = 0; row < m_candidates->count(); ++row)
        names = std::max(names, width(m_candidates->item(row)->text()));
    for (int row = 0; row < m_members->rowCount(); ++row)
        if (const QTableWidgetItem* cell = m_members->item(row, 0))
            names = std::max(names, width(cell->text()));
    const int list = names + 2 * m_candidates->frameWidth() +
                     m_candidates->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_candidates) + 12;
    // The move buttons and the Comment button stand in the same column, so the wider of the two
    // decides.
    const int buttons = m_arrows->sizeHint().width() + std::max(m_moves->sizeHint().width(),
                                                                 m_membersComment->sizeHint().width());
    const QMargins margins = m_candidates->parentWidget()->contentsMargins() +
                             m_candidates->parentWidget()->layout()->contentsMargins();
    // The page scrolls down inside its frame.
    const auto* scroll = findChild<QScrollArea*>();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Four columns have three gaps. With lists of 200, buttons of 80, a spacing of 6, margins of 9
    // on each side, a scroll bar of 16 and a frame of 1, the sum is 400 + 80 + 18 + 18 + 16 + 2 =
    // 534: a form 534 wide puts the lists side by side, one of 533 stacks them.
    return 2 * list + buttons + 3 * m_lists->horizontalSpacing() + margins.left() + margins.right() + scrollBar +
           2 * (scroll ? scroll->frameWidth() : 0);
}

void GroupEntryForm::ArrangeLists(bool sideBySide)
{
    // This runs at each resize, so an arrangement already in place is left alone. The count lets
    // the first call through, when the grid is still empty and the flag says nothing yet.
    if (m_lists->count() > 0 && sideBySide == m_bSideBySide)
        return;
    m_bSideBySide = sideBySide;
    // Taking a widget out of the grid neither deletes nor hides it; the page remains its parent,
    // and it is added again below.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_candidatesLabel, m_candidates, m_arrows, m_membersLabel,
                                                           m_membersComment, m_members, m_moves, m_note})
        m_lists->removeWidget(widget);
    // A grid keeps the stretch of rows and columns that have become empty. Column 2 of the wide
    // arrangement would still claim space in the narrow one, so all are reset; the narrow one uses
    // the most rows, 0 to 4.
    for (int k = 0; k < 5; ++k) {
        m_lists->setRowStretch(k, 0);
        m_lists->setColumnStretch(k, 0);
    }
    if (sideBySide) {
        // The lists side by side, the arrows between them.
        m_lists->addWidget(m_candidatesLabel, 0, 0);
        m_lists->addWidget(m_membersLabel, 0, 2);
        m_lists->addWidget(m_membersComment, 0, 3);
        m_lists->addWidget(m_candidates, 1, 0);
        m_lists->addWidget(m_arrows, 1, 1);
        m_lists->addWidget(m_members, 1, 2);
        m_lists->addWidget(m_moves, 1, 3);
        m_lists->addWidget(m_note, 2, 2, 1, 2);
        m_lists->setColumnStretch(0, 1);
        m_lists->setColumnStretch(2, 1);
        m_lists->setRowStretch(1, 1);
        return;
    }
    // A pane too narrow for both: each list takes the width, the Reference List above with the
    // arrows beside it.
    m_lists->addWidget(m_candidatesLabel, 0, 0);
    m_lists->addWidget(m_candidates, 1, 0);
    m_lists->addWidget(m_arrows, 1, 1);
    m_lists->addWidget(m_membersLabel, 2, 0);
    m_lists->addWidget(m_membersComment, 2, 1);
    m_lists->addWidget(m_members, 3, 0);
    m_lists->addWidget(m_moves, 3, 1);
    m_lists->addWidget(m_note, 4, 0, 1, 2);
    m_lists->setColumnStretch(0, 1);
    m_lists->setRowStretch(1, 1);
    m_lists->setRowStretch(3, 1);
}

// The width at which the lists change places is worked out again at each resize; the stored name
// widths keep that quick.
void GroupEntryForm::resizeEvent(QResizeEvent* event)
{
    TypedForm::resizeEvent(event);
    ArrangeLists(width() >= SideBySideWidth());
}

// Hands on to ItemAfterRowEdit, so that the shown group and an item edited outside the form get
// the same treatment.
void GroupEntryForm::OnRowEdited(int id)
{
    if (GroupEntry* group = EditedItem())
        ItemAfterRowEdit(*group, id);
}

bool GroupEntryForm::RowEditableOnItem(const EDSItem&, int id) const
{
    // The name changes the group and its label in the tree, nothing else.
    return id == kNameId;
}

void GroupEntryForm::ItemAfterRowEdit(EDSItem& item, int id)
{
    // Of the rows only the name has an effect beyond its own field: the entry's label has to be
    // renewed.
    if (id == kNameId)
        Services().RelabelEntry(static_cast<GroupEntry&>(item));
}

// The reload replaces the items of both lists, so pointers to items and the selection are gone
// afterwards. Callers finish reading them first.
void GroupEntryForm::MembersChanged()
{
    NoteEdit();
    ReloadControls();
}

// Adds the selected candidates in list order and returns the row of the last one added, or -1 when
// none was.
int GroupEntryForm::AddSelectedCandidates()
{
    GroupEntry* group = EditedItem();
    if (!group)
        return -1;
    // Entries are remembered, not list items, because MembersChanged rebuilds the lists before the
    // new rows are selected.
    std::vector<Entry*> added;
    for (int row = 0; row < m_candidates->count(); ++row) {
        QListWidgetItem* item = m_candidates->item(row);
        Entry* entry = EntryOfItem(item);
        // An entry that is already a member is passed over, so this way of adding brings no member
        // in twice.
        if (item->isSelected() && entry && group->IndexOfMember(entry) < 0) {
            group->AddMember(entry);
            added.push_back(entry);
        }
    }
    // Nothing new means no edit and no reload, which leaves the user's selection as it is.
    if (added.empty())
        return -1;
    MembersChanged();
    // The members added are the ones selected, so that the user sees which they were.
    int last = -1;
    for (int row = 0; row < m_members->rowCount(); ++row)
        if (std::find(added.begin(), added.end(), MemberOfRow(m_members, row)) != added.end()) {
            // Select without Clear adds each row to those selected before it, so all the new
            // members end up selected.
            m_members->selectionModel()->select(m_members->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            last = row;
        }
    if (last >= 0)
        m_members->selectionModel()->setCurrentIndex(m_members->model()->index(last, 0), QItemSelectionModel::NoUpdate);
    return last;
}

void GroupEntryForm::RemoveSelectedMembers()
{
    GroupEntry* group = EditedItem();
    if (!group)
        return;
    // The entries are collected first and removed afterwards, while the table stays unchanged; one
    // reload at the end covers all of them.
    std::vector<Entry*> leaving;
    for (int row = 0; row < m_members->rowCount(); ++row)
        if (m_members->item(row, 0) && m_members->item(row, 0)->isSelected())
            leaving.push_back(MemberOfRow(m_members, row));
    bool removed = false;
    for (Entry* entry : leaving)
        removed = GroupEditing::RemoveMember(*group, entry) || removed;
    if (removed)
        MembersChanged();
}

void GroupEntryForm::DropMember(int from, int to)
{
    GroupEntry* group = EditedItem();
    // A move that MoveMember turns down notes no edit and keeps the rows and their selection.
    if (group && GroupEditing::MoveMember(*group, from, to))
        MembersChanged();
}

int GroupEntryForm::AddTypedNested()
{
    GroupEntry* group = EditedItem();
    const std::string text = FromUi(Control<QLineEdit>(kNestedId)->text());
    if (!group || text.empty())
        return -1;
    group->m_nestedReferences.insert(text);
    NoteEdit();
    ReloadControls();
    // The place is looked up after the insertion because the set orders its texts: one that lands
    // between the first and the second gives 1. A text already there is not added twice, and its
    // existing place is returned.
    const auto at = group->m_nestedReferences.find(text);
    return static_cast<int>(std::distance(group->m_nestedReferences.begin(), at));
}

void GroupEntryForm::DeleteNested(int row)
{
    GroupEntry* group = EditedItem();
    if (!group || row < 0 || row >= static_cast<int>(group->m_nestedReferences.size()))
        return;
    // LoadControls lists the set from its beginning, so the list's row number is also the number
    // of steps to the element. The range was checked above, as stepping past the end of the set
    // would be undefined.
    group->m_nestedReferences.erase(std::next(group->m_nestedReferences.begin(), row));
    NoteEdit();
    ReloadControls();
}

// Takes an item that is going away out of both lists, so that no row keeps a pointer to it. Only
// addresses are compared. The loops run from the end because removing a row shifts the ones after
// it, which have been visited by then.
void GroupEntryForm::ForgetItem(EDSItem* item)
{
    for (int row = m_candidates->count() - 1; row >= 0; --row)
        if (EntryOfItem(m_candidates->item(row)) == item)
            delete m_candidates->takeItem(row);
    for (int row = m_members->rowCount() - 1; row >= 0; --row)
        if (MemberOfRow(m_members, row) == item)
            m_members->removeRow(row);
}

// The member list is asked first; other names go to the form's ordinary fields.
FieldPlace GroupEntryForm::PlaceOfField(std::string_view name) const
{
    if (FieldPlace row = ListPlace::Field(m_members, name, "member"))
        return row;
    return TypedForm::PlaceOfField(name);
}
