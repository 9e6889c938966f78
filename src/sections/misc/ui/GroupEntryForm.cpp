#include "sections/misc/ui/GroupEntryForm.h"

#include "app/Cp1252Text.h"
#include "app/forms/RowDrop.h"
#include "app/WrapLabel.h"
#include "document/CTARNODoc.h"
#include "sections/misc/GroupEditing.h"

#include <fmt/format.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

    m_candidates = Named(new QListWidget(page), kCandidatesId);
    m_candidates->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_members = Named(new QTableWidget(0, 1, page), kMembersId);
    m_members->setHorizontalHeaderLabels({QStringLiteral("Member")});
    m_members->horizontalHeader()->setStretchLastSection(true);
    m_members->verticalHeader()->hide();
    m_members->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_members->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new RowDrop(*this, m_members, "GroupEntryForm::OnDrop", [this](int from, int to) { DropMember(from, to); });
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(Named(new QPushButton(QStringLiteral("=>"), page), kAddMembersId));
    arrows->addWidget(Named(new QPushButton(QStringLiteral("<="), page), kRemoveMembersId));
    arrows->addStretch();
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Reference List"), page), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Parameters and Variants in Group"), page), 0, 2);
    lists->addWidget(CommentButton(page, kMembersCommentId, Bind::Comments(&GroupEntry::m_memberComments, "...;")), 0,
                     3);
    lists->addWidget(m_candidates, 1, 0);
    lists->addLayout(arrows, 1, 1);
    lists->addWidget(m_members, 1, 2, 1, 2);
    auto* note = new WrapLabel(QStringLiteral("(Note: Use drag and drop to sort the\nmembers in this list. Only single "
                                           "members can be dragged and dropped.)"),
                            page);
    lists->addWidget(note, 2, 2, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto* nested = new QGridLayout;
    nested->addWidget(new QLabel(QStringLiteral("Nested Member Reference"), page), 0, 0);
    nested->addWidget(Named(new QLineEdit(page), kNestedId), 0, 1);
    nested->addWidget(Named(new QPushButton(QStringLiteral("Add"), page), kAddNestedId), 0, 2);
    m_nested = Named(new QListWidget(page), kNestedListId);
    m_nested->setMaximumHeight(100);
    nested->addWidget(m_nested, 1, 1);
    nested->addWidget(Named(new QPushButton(QStringLiteral("Delete"), page), kDeleteNestedId), 1, 2, Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(lists, 1);
    layout->addLayout(nested);

    OnClick(kAddMembersId, "GroupEntryForm::OnAddMembers", [this] { OnAddMembers(); });
    OnClick(kRemoveMembersId, "GroupEntryForm::OnRemoveMembers", [this] { OnRemoveMembers(); });
    OnClick(kAddNestedId, "GroupEntryForm::OnAddNested", [this] { OnAddNested(); });
    OnClick(kDeleteNestedId, "GroupEntryForm::OnDeleteNested", [this] { OnDeleteNested(); });
    connect(m_candidates, &QListWidget::itemDoubleClicked, this,
            Guarded("GroupEntryForm::OnDblclkReferences", [this] { OnAddMembers(); }));
    connect(m_members, &QTableWidget::cellDoubleClicked, this,
            Guarded("GroupEntryForm::OnDblclkMembers", [this] { OnRemoveMembers(); }));
}

void GroupEntryForm::LoadControls()
{
    const GroupEntry* group = EditedItem();
    Control<QLabel>(kCaptionId)->setText(ToUi("[Groups] Entry - " + (group ? group->GetKeyword() : std::string())));
    m_candidates->clear();
    m_members->setRowCount(0);
    m_nested->clear();
    if (!group)
        return;
    for (Entry* entry : GroupEditing::MemberCandidates(*GetDocument(), *group)) {
        auto* item = new QListWidgetItem(ToUi(entry->GetDisplayName()), m_candidates);
        item->setData(Qt::UserRole, DataOf(entry));
    }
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
}

void GroupEntryForm::OnRowEdited(int id)
{
    if (id == kNameId)
        if (GroupEntry* group = EditedItem())
            Services().RelabelEntry(*group);
}

void GroupEntryForm::MembersChanged()
{
    NoteEdit();
    ReloadControls();
}

void GroupEntryForm::OnAddMembers()
{
    GroupEntry* group = EditedItem();
    if (!group)
        return;
    bool added = false;
    for (int row = 0; row < m_candidates->count(); ++row) {
        QListWidgetItem* item = m_candidates->item(row);
        Entry* entry = EntryOfItem(item);
        if (item->isSelected() && entry && group->IndexOfMember(entry) < 0) {
            group->AddMember(entry);
            added = true;
        }
    }
    if (added)
        MembersChanged();
}

void GroupEntryForm::OnRemoveMembers()
{
    GroupEntry* group = EditedItem();
    if (!group)
        return;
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
    if (group && GroupEditing::MoveMember(*group, from, to))
        MembersChanged();
}

void GroupEntryForm::OnAddNested()
{
    GroupEntry* group = EditedItem();
    auto* edit = Control<QLineEdit>(kNestedId);
    const std::string text = FromUi(edit->text());
    if (!group || text.empty())
        return;
    group->m_nestedReferences.insert(text);
    edit->clear();
    NoteEdit();
    ReloadControls();
}

void GroupEntryForm::OnDeleteNested()
{
    GroupEntry* group = EditedItem();
    const QListWidgetItem* item = m_nested->currentItem();
    if (!group || !item)
        return;
    group->m_nestedReferences.erase(FromUi(item->text()));
    NoteEdit();
    ReloadControls();
}

void GroupEntryForm::ForgetItem(EDSItem* item)
{
    for (int row = m_candidates->count() - 1; row >= 0; --row)
        if (EntryOfItem(m_candidates->item(row)) == item)
            delete m_candidates->takeItem(row);
    for (int row = m_members->rowCount() - 1; row >= 0; --row)
        if (MemberOfRow(m_members, row) == item)
            m_members->removeRow(row);
}
