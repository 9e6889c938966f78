#include "sections/identity/ui/DevClassForm.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/EntryTable.h"
#include "app/ItemCommands.h"
#include "sections/identity/DevClassEntry.h"
#include "sections/identity/DevClassSection.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

DevClassForm::DevClassForm(CTARNODoc& doc, CChildFrame* frame, QWidget* parent) : CGenericForm(doc, frame, parent)
{
    setObjectName(QStringLiteral("DevClassForm"));
    auto* comment = Named(new QPushButton(QStringLiteral("Comment"), this), kCommentId);
    m_list = EntryTable::Make(this, kListId, QStringLiteral("Entry Keyword"), 85, QStringLiteral("Data"), 300);
    // Rows are dragged within the list; the drop moves the ClassN itself (see eventFilter),
    // and the copy action keeps the view from removing the dragged row on its own.
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragDrop);
    m_list->setDefaultDropAction(Qt::CopyAction);
    m_list->viewport()->setAcceptDrops(true);
    m_list->viewport()->installEventFilter(this);
    auto* add = Named(new QPushButton(QStringLiteral("Add"), this), kAddId);
    auto* remove = Named(new QPushButton(QStringLiteral("Delete"), this), kDeleteId);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("[Device Classification] Section"), this), 0, 0);
    grid->addWidget(comment, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Entries"), this), 1, 0, 1, 2);
    grid->addWidget(m_list, 2, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Note: Use drag and drop to sort the entries in this list)"), this), 3,
                    0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);

    connect(comment, &QPushButton::clicked, this, Guarded("DevClassForm::OnComment", [this] { OnComment(); }));
    connect(add, &QPushButton::clicked, this, Guarded("DevClassForm::OnAdd", [this] { OnAdd(); }));
    connect(remove, &QPushButton::clicked, this, Guarded("DevClassForm::OnDelete", [this] { OnDelete(); }));
    connect(m_list, &QTableWidget::cellDoubleClicked, this,
            Guarded("DevClassForm::OnDblClkList", [this] { OnDblClkList(); }));
}

DevClassSection* DevClassForm::Section() const
{
    return dynamic_cast<DevClassSection*>(m_pItem);
}

bool DevClassForm::ShowsItem(const EDSItem& item) const
{
    return item.IsSection() && item.GetSectionKind() == kSectionKindDeviceClassification &&
           dynamic_cast<const DevClassSection*>(&item);
}

std::string DevClassForm::DevClassDataText(const DevClassEntry& entry)
{
    const int count = entry.GetFieldCount();
    if (count == 0)
        return "<no fields>";
    std::string text;
    for (int k = 0; k < count; ++k)
        text += (k == 0 ? "" : ",") + entry.GetFieldValue(k);
    const std::vector<std::string>& ports = entry.m_portInstances;
    if (!ports.empty()) {
        text += ",,";
        for (size_t value = 1; value < ports.size(); value += 3)
            text += "," + ports[value];
        return text + ";";
    }
    if (!entry.m_reservedComments.before.empty() || !entry.m_reservedComments.behind.empty())
        return text + ",,;";
    return text + ";";
}

void DevClassForm::LoadControls()
{
    m_list->clearContents();
    m_list->setRowCount(0);
    DevClassSection* section = Section();
    if (!section)
        return;
    for (const auto& entry : section->m_entries) {
        const auto* devClass = dynamic_cast<const DevClassEntry*>(entry.get());
        if (!entry->IsVendorSpecific() && devClass)
            EntryTable::Append(m_list, *entry, DevClassDataText(*devClass));
    }
}

void DevClassForm::ForgetItem(EDSItem* item)
{
    EntryTable::Drop(m_list, item);
}

Entry* DevClassForm::EntryOfRow(int row) const
{
    return EntryTable::EntryAt(m_list, row);
}

void DevClassForm::Renumber()
{
    DevClassSection* section = Section();
    if (!section)
        return;
    uint32_t n = 0;
    for (const auto& entry : section->m_entries)
        if (!entry->IsVendorSpecific() && dynamic_cast<const DevClassEntry*>(entry.get()))
            entry->m_nNumber = ++n;
    ReloadControls();
    if (CBrowseView* tree = GetTreePane())
        tree->UpdateItemText(*section, true);
}

void DevClassForm::OnAdd()
{
    CChildFrame* frame = GetParentFrame();
    if (!frame || !Section())
        return;
    frame->GetItemCommands().AddEntriesByRef(kSectionKindDeviceClassification, std::string(), 0);
}

void DevClassForm::OnDelete()
{
    DevClassSection* section = Section();
    CChildFrame* frame = GetParentFrame();
    Entry* entry = EntryOfRow(m_list->currentRow());
    if (!section || !frame || !entry || m_list->selectedItems().isEmpty())
        return;
    if (GetHost().MessageBox("Are you sure?\n\nNOTE: The ClassN will be renumbered starting at one and increment by one.",
                             "Delete Class Entry", MB_YESNO, IDYES) != IDYES)
        return;
    frame->GetItemCommands().RemoveItem(section, entry);
    Renumber();
}

void DevClassForm::OnDblClkList()
{
    CChildFrame* frame = GetParentFrame();
    Entry* entry = EntryOfRow(m_list->currentRow());
    if (!frame || !entry)
        return;
    frame->ShowItemForm(entry, true);
    UpdateDocumentTitle();
}

void DevClassForm::OnComment()
{
    if (DevClassSection* section = Section())
        EditComments(section->m_headerComments.before, section->m_headerComments.behind, "[Device Classification]");
}

void DevClassForm::DropRow(int from, int to)
{
    DevClassSection* section = Section();
    Entry* dragged = EntryOfRow(from);
    if (!section || !dragged || from == to)
        return;
    Entry* target = EntryOfRow(to);
    auto& entries = section->m_entries;
    auto found = std::find_if(entries.begin(), entries.end(), [dragged](const auto& e) { return e.get() == dragged; });
    if (found == entries.end())
        return;
    std::unique_ptr<Entry> moving = std::move(*found);
    entries.erase(found);
    // Before the target's ClassN; without a target behind the last ClassN, that is before
    // the first keyword the section does not know.
    auto place = std::find_if(entries.begin(), entries.end(), [target](const auto& e) {
        return target ? e.get() == target : e->IsVendorSpecific();
    });
    entries.insert(place, std::move(moving));
    Renumber();
    NoteEdit();
}

bool DevClassForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list->viewport())
        return CGenericForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->source() != m_list)
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() != m_list)
            return false;
        const int from = m_list->currentRow();
        const int to = m_list->rowAt(drop->position().toPoint().y());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        GuardedCall(GetHost(), "DevClassForm::OnDrop", [this, from, to] { DropRow(from, to); });
        return true;
    }
    default:
        return false;
    }
}
