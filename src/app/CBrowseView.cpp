#include "app/CBrowseView.h"

#include "app/BrowseTreeRules.h"
#include "app/CommandIds.h"
#include "ui/Cp1252Text.h"
#include "ui/GuardedCall.h"
#include "ui/TreeChildOrder.h"
#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/ItemCommands.h"
#include "model/Section.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The pictures of the tree's images, by index: section, closed section, the entry kinds.
struct ImageLook {
    const char* glyph;
    QColor color;
};

const std::array<ImageLook, CBrowseView::kImageCount>& ImageLooks()
{
    static const std::array<ImageLook, CBrowseView::kImageCount> looks = {{
        {"", QColor(128, 128, 128)},  // 0 no particular kind
        {"S", QColor(0, 70, 140)},    // 1 section
        {"V", QColor(120, 60, 0)},    // 2 section of vendor-specific entries only
        {"", QColor(0, 128, 0)},      // 3 entry
        {"X", QColor(0, 128, 128)},   // 4 proxy
        {"D", QColor(128, 0, 128)},   // 5 proxied
        {"v", QColor(160, 90, 0)},    // 6 vendor-specific entry
        {"I", QColor(0, 100, 200)},   // 7 input
        {"O", QColor(200, 60, 0)},    // 8 output
        {"C", QColor(90, 90, 0)},     // 9 class
        {"T", QColor(160, 0, 0)},     // 10 test, quick connect, port admin
    }};
    return looks;
}

QIcon PaintImage(const ImageLook& look)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.color.darker(140));
    painter.setBrush(look.color.lighter(170));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    if (*look.glyph) {
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(look.color.darker(160));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromLatin1(look.glyph));
    }
    return QIcon(pixmap);
}

// An entry's node. Most entries sit in sections the user has not opened, so the node makes its
// label when the view first asks for it (painting the row, measuring it, a tool tip), not when
// the tree is filled; a relabel of the tree sets the text as it would on any node. The item and
// the image are kept as members and answered as the node's data.
class EntryNode final : public QTreeWidgetItem {
public:
    // The node's type, so that a node is known for one without a cast.
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    EntryNode(Entry& entry, int image, bool descriptiveNames)
        : QTreeWidgetItem(kType), m_entry(entry), m_image(image), m_descriptiveNames(descriptiveNames)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column == 0) {
            switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                if (m_textSet)
                    break;
                if (!m_labelMade) {
                    m_label = ToUi(TreeEntryLabel(m_entry, m_descriptiveNames));
                    m_labelMade = true;
                }
                return m_label;
            case Qt::DecorationRole:
                if (m_iconSet)
                    break;
                m_imageAsked = true;
                return CBrowseView::Image(m_image);
            case Qt::UserRole:
                return QVariant::fromValue(reinterpret_cast<quintptr>(static_cast<EDSItem*>(&m_entry)));
            default:
                break;
            }
        }
        return QTreeWidgetItem::data(column, role);
    }

    // No view has asked for the label or the image yet: the node makes them from the entry as it
    // is when one does, and a relabel has nothing to tell.
    bool Descriptive() const { return m_descriptiveNames; }
    bool Unseen() const { return !m_textSet && !m_iconSet && !m_labelMade && !m_imageAsked; }
    // No view has asked for the label yet, nor was one set: it is made from the entry as it is
    // when one does.
    bool LabelUnmade() const { return !m_textSet && !m_labelMade; }
    // The image of an unseen node, for when it is first asked for.
    void SetImage(int image) { m_image = image; }
    Entry& GetEntry() const { return m_entry; }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0) {
            m_textSet = m_textSet || role == Qt::DisplayRole || role == Qt::EditRole;
            m_iconSet = m_iconSet || role == Qt::DecorationRole;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    Entry& m_entry;
    int m_image;
    bool m_descriptiveNames;
    bool m_textSet = false;
    bool m_iconSet = false;
    mutable bool m_labelMade = false;
    mutable bool m_imageAsked = false;
    mutable QString m_label;
};

// Whether node is the node of entry, under a closed section, that no view has shown yet with the
// names as they are: it makes its label from the entry when first shown, so a relabel passes it
// by (its image follows the entry's kind). Under an open section its label is measured for the
// width of the pane at once.
// parentOpen, when known, tells whether the node's section is open (asked of the view once for
// the thousands of nodes of one section).
bool UnseenNodeFollows(QTreeWidgetItem& node, const Entry& entry, bool descriptive, const bool* parentOpen = nullptr)
{
    auto* unseen = node.type() == EntryNode::kType ? static_cast<EntryNode*>(&node) : nullptr;
    if (!unseen || !unseen->Unseen() || unseen->Descriptive() != descriptive || !node.parent() ||
        (parentOpen ? *parentOpen : node.parent()->isExpanded()))
        return false;
    unseen->SetImage(TreeImageIndex(entry));
    return true;
}

// The label of node follows its entry by itself: no view asked for it yet (thousands of
// entries whose values changed, most never shown).
bool LabelFollows(const QTreeWidgetItem& node, bool descriptive)
{
    const auto* entryNode = node.type() == EntryNode::kType ? static_cast<const EntryNode*>(&node) : nullptr;
    return entryNode && entryNode->LabelUnmade() && entryNode->Descriptive() == descriptive;
}

// The entry of node, without asking its data: a section's thousands of children are walked
// whenever an entry comes or goes.
Entry* EntryOfNode(const QTreeWidgetItem* node)
{
    if (node && node->type() == EntryNode::kType)
        return &static_cast<const EntryNode*>(node)->GetEntry();
    return dynamic_cast<Entry*>(CBrowseView::ItemOf(node));
}

}  // namespace

CBrowseView::CBrowseView(CTARNODoc& doc, TreeOwner* frame, QWidget* parent)
    : QTreeWidget(parent), m_doc(doc), m_pFrame(frame)
{
    setObjectName(QStringLiteral("CBrowseView"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
    // The labels take the pane's width and end in "..." when it is too narrow for them: the
    // pane is made as wide as they need (CChildFrame), and no scroll bar runs along it.
    header()->setSectionResizeMode(QHeaderView::Stretch);
    header()->setStretchLastSection(true);
    // The labels measured for the pane's width: those on screen and a hundred around them (a
    // thousand, Qt's own bound, cost the opening of a long section some 20 ms).
    header()->setResizeContentsPrecision(100);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnSelChanged(current); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { OnClick(node); });
}

QIcon CBrowseView::Image(int index)
{
    static const std::vector<QIcon> images = [] {
        std::vector<QIcon> made;
        for (const ImageLook& look : ImageLooks())
            made.push_back(PaintImage(look));
        return made;
    }();
    return index >= 0 && index < kImageCount ? images[static_cast<size_t>(index)] : images[0];
}

EDSItem* CBrowseView::ItemOf(const QTreeWidgetItem* node)
{
    if (!node)
        return nullptr;
    return reinterpret_cast<EDSItem*>(node->data(0, Qt::UserRole).value<quintptr>());
}

QTreeWidgetItem* CBrowseView::NodeOf(const EDSItem& item)
{
    return static_cast<QTreeWidgetItem*>(item.m_hTreeItem);
}

bool CBrowseView::DescriptiveNames() const
{
    return m_doc.GetHost().Settings().optionDispDescNames != 0;
}

QTreeWidgetItem* CBrowseView::MakeSectionNode(Section& section)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, ToUi(TreeSectionLabel(section)));
    node->setIcon(0, Image(TreeImageIndex(section)));
    node->setData(0, kImageRole, TreeImageIndex(section));
    node->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(static_cast<EDSItem*>(&section))));
    section.m_hTreeItem = node;
    return node;
}

QTreeWidgetItem* CBrowseView::MakeEntryNode(Entry& entry)
{
    auto* node = new EntryNode(entry, TreeImageIndex(entry), DescriptiveNames());
    entry.m_hTreeItem = node;
    return node;
}

std::vector<Entry*> CBrowseView::ShownEntries(Section& section) const
{
    std::vector<Entry*> shown;
    shown.reserve(section.m_entries.size());
    for (const auto& entry : section.m_entries)
        if (IsEntryShownInTree(*entry, m_doc))
            shown.push_back(entry.get());
    if (TreeChildOrder(section.GetSectionKind()).Sorts())
        TreeChildOrder::Sort(section, shown);
    return shown;
}

QList<QTreeWidgetItem*> CBrowseView::MakeEntryNodes(Section& section)
{
    std::vector<Entry*> shown = ShownEntries(section);
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(static_cast<qsizetype>(shown.size()));
    for (Entry* entry : shown)
        nodes.append(MakeEntryNode(*entry));
    return nodes;
}

void CBrowseView::ForgetNodes(QTreeWidgetItem* node)
{
    for (int i = 0; i < node->childCount(); ++i)
        ForgetNodes(node->child(i));
    if (EDSItem* item = ItemOf(node))
        item->m_hTreeItem = nullptr;
}

void CBrowseView::ClearTree()
{
    QSignalBlocker block(this);
    for (int i = 0; i < topLevelItemCount(); ++i)
        ForgetNodes(topLevelItem(i));
    clear();
}

void CBrowseView::FillTree()
{
    QSignalBlocker block(this);
    setUpdatesEnabled(false);
    ClearTree();
    QList<QTreeWidgetItem*> roots;
    roots.reserve(static_cast<qsizetype>(m_doc.m_sections.size()));
    for (const auto& section : m_doc.m_sections) {
        QTreeWidgetItem* node = MakeSectionNode(*section);
        node->addChildren(MakeEntryNodes(*section));
        roots.append(node);
    }
    addTopLevelItems(roots);
    setUpdatesEnabled(true);
}

QTreeWidgetItem* CBrowseView::InsertSectionItem(Section& section)
{
    if (QTreeWidgetItem* known = NodeOf(section))
        return known;
    std::vector<const Section*> roots;
    roots.reserve(static_cast<size_t>(topLevelItemCount()));
    for (int i = 0; i < topLevelItemCount(); ++i)
        roots.push_back(dynamic_cast<const Section*>(ItemOf(topLevelItem(i))));
    size_t index = TreeSectionInsertIndex(roots, section);
    // Among sections of one kind and instance the document's order holds, as when the tree is
    // filled: a section put back comes back at its place, a new one (the last) goes last.
    const int place = m_doc.IndexOfSection(section);
    auto ties = [&](const Section* root) {
        return root && !TreeSectionBefore(*root, section) && !TreeSectionBefore(section, *root);
    };
    while (place >= 0 && index > 0 && ties(roots[index - 1]) && m_doc.IndexOfSection(*roots[index - 1]) > place)
        --index;
    QTreeWidgetItem* node = MakeSectionNode(section);
    node->addChildren(MakeEntryNodes(section));
    insertTopLevelItem(static_cast<int>(index), node);
    return node;
}

QTreeWidgetItem* CBrowseView::InsertEntryItem(Entry& entry, QTreeWidgetItem* parent)
{
    if (QTreeWidgetItem* known = NodeOf(entry))
        return known;
    if (!IsEntryShownInTree(entry, m_doc))
        return nullptr;
    Section* section = ItemCommands::FindOwningSection(m_doc, entry);
    if (!parent)
        parent = section ? NodeOf(*section) : nullptr;
    if (!parent)
        return nullptr;
    QTreeWidgetItem* node = MakeEntryNode(entry);
    parent->addChild(node);
    if (auto* parentSection = dynamic_cast<Section*>(ItemOf(parent)))
        UpdateItemText(*parentSection, false);
    return node;
}

void CBrowseView::UpdateItemText(Section& section, bool withEntries)
{
    QTreeWidgetItem* node = NodeOf(section);
    if (!node)
        return;
    // Each label set tells the view, which measures the node again: only the labels that
    // changed are set (an entry added to 6,000 others changes one or two).
    auto relabel = [](QTreeWidgetItem& labelled, const QString& label) {
        if (labelled.text(0) != label)
            labelled.setText(0, label);
    };
    relabel(*node, ToUi(TreeSectionLabel(section)));
    if (withEntries) {
        bool descriptive = DescriptiveNames();
        const bool open = node->isExpanded();
        // A label no view has asked for yet is made from the entry as it is when one does.
        for (const auto& entry : section.m_entries) {
            QTreeWidgetItem* entryNode = NodeOf(*entry);
            if (!entryNode)
                continue;
            const bool* parentOpen = entryNode->parent() == node ? &open : nullptr;
            if (!UnseenNodeFollows(*entryNode, *entry, descriptive, parentOpen) && !LabelFollows(*entryNode, descriptive))
                relabel(*entryNode, ToUi(TreeEntryLabel(*entry, descriptive)));
        }
    }
    SortChildren(section);
}

void CBrowseView::UpdateEntryText(Entry& entry)
{
    if (QTreeWidgetItem* node = NodeOf(entry))
        node->setText(0, ToUi(TreeEntryLabel(entry, DescriptiveNames())));
}

void CBrowseView::UpdateSectionOf(EDSItem& item, bool withEntries)
{
    Section* section = dynamic_cast<Section*>(&item);
    if (!section)
        if (auto* entry = dynamic_cast<Entry*>(&item))
            section = ItemCommands::FindOwningSection(m_doc, *entry);
    if (section)
        UpdateItemText(*section, withEntries);
}

void CBrowseView::UpdateAllItemTexts()
{
    setUpdatesEnabled(false);
    for (const auto& section : m_doc.m_sections)
        UpdateItemText(*section, true);
    setUpdatesEnabled(true);
}

void CBrowseView::SortChildren(Section& section)
{
    QTreeWidgetItem* node = NodeOf(section);
    if (!node || node->childCount() < 2 || !TreeChildOrder(section.GetSectionKind()).Sorts())
        return;
    std::vector<Entry*> children;
    children.reserve(static_cast<size_t>(node->childCount()));
    for (int i = 0; i < node->childCount(); ++i)
        if (Entry* entry = EntryOfNode(node->child(i)))
            children.push_back(entry);
    if (children.size() != static_cast<size_t>(node->childCount()))
        return;
    std::vector<Entry*> sorted = children;
    TreeChildOrder::Sort(section, sorted);
    if (sorted == children)
        return;
    // Moving nodes would move the current node too: no selection change reaches the window.
    QSignalBlocker block(this);
    QTreeWidgetItem* current = currentItem();
    node->takeChildren();
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(static_cast<qsizetype>(sorted.size()));
    for (Entry* entry : sorted)
        ordered.append(NodeOf(*entry));
    node->addChildren(ordered);
    if (current)
        setCurrentItem(current);
}

void CBrowseView::DeleteItem(EDSItem& item)
{
    QTreeWidgetItem* node = NodeOf(item);
    if (!node)
        return;
    // The node that becomes current instead asks for no form while items are on their way
    // out: the window shows it once they are gone (CChildFrame::FollowTree).
    QSignalBlocker block(this);
    ForgetNodes(node);
    delete node;
}

void CBrowseView::DeleteEntryNodes(const std::vector<Entry*>& entries)
{
    // One by one, each node would be looked for among its siblings: a few go so, many at once
    // leave their parent in one batch. The current node goes on its own, so that the tree puts
    // the selection on its neighbour as after any delete.
    std::unordered_map<QTreeWidgetItem*, std::unordered_set<const QTreeWidgetItem*>> leaving;
    QTreeWidgetItem* current = currentItem();
    for (Entry* entry : entries) {
        QTreeWidgetItem* node = entry ? NodeOf(*entry) : nullptr;
        if (!node)
            continue;
        if (node->parent() && node != current)
            leaving[node->parent()].insert(node);
        else
            DeleteItem(*entry);
    }
    QSignalBlocker block(this);
    for (auto& [parent, nodes] : leaving) {
        if (nodes.size() <= kNodesPlacedOneByOne) {
            for (const QTreeWidgetItem* node : nodes) {
                auto* child = const_cast<QTreeWidgetItem*>(node);
                ForgetNodes(child);
                delete child;
            }
            continue;
        }
        setUpdatesEnabled(false);
        QList<QTreeWidgetItem*> children = parent->takeChildren();
        QList<QTreeWidgetItem*> kept;
        kept.reserve(children.size() - static_cast<qsizetype>(nodes.size()));
        for (QTreeWidgetItem* child : children)
            if (nodes.count(child)) {
                ForgetNodes(child);
                delete child;
            } else {
                kept.append(child);
            }
        parent->addChildren(kept);
        if (current && current->treeWidget() == this)
            setCurrentItem(current);
        setUpdatesEnabled(true);
    }
}

void CBrowseView::RelabelSectionNode(Section& section)
{
    QTreeWidgetItem* node = NodeOf(section);
    if (!node)
        return;
    // Each node set tells the view: only what changed is set.
    const QString label = ToUi(TreeSectionLabel(section));
    if (node->text(0) != label)
        node->setText(0, label);
    const int image = TreeImageIndex(section);
    if (node->data(0, kImageRole).toInt() != image) {
        node->setData(0, kImageRole, image);
        node->setIcon(0, Image(image));
    }
}

void CBrowseView::SyncEntryNodes(Section& section)
{
    QTreeWidgetItem* node = NodeOf(section);
    if (!node)
        return;
    const std::vector<Entry*> shown = ShownEntries(section);
    QSignalBlocker block(this);
    // Many nodes to come or go are placed in one batch: one by one, the view would follow each.
    const auto fresh = static_cast<size_t>(
        std::count_if(shown.begin(), shown.end(), [](const Entry* entry) { return !NodeOf(*entry); }));
    const size_t kept = static_cast<size_t>(node->childCount()) + fresh;
    const size_t leaving = kept > shown.size() ? kept - shown.size() : 0;
    if (fresh + leaving > kNodesPlacedOneByOne) {
        RebuildEntryNodes(section, shown);
        RelabelSectionNode(section);
        return;
    }
    // Most changes add or remove a few entries and leave the others in their order: those
    // nodes stay, and only the few come and go.
    auto gone = [&](QTreeWidgetItem* child) {
        auto* entry = dynamic_cast<Entry*>(ItemOf(child));
        return !entry || section.IndexOfEntry(entry) < 0 || !IsEntryShownInTree(*entry, m_doc);
    };
    int i = 0;
    size_t j = 0;
    while (i < node->childCount() || j < shown.size()) {
        QTreeWidgetItem* child = i < node->childCount() ? node->child(i) : nullptr;
        Entry* wanted = j < shown.size() ? shown[j] : nullptr;
        if (child && wanted && ItemOf(child) == wanted) {
            ++i;
            ++j;
        } else if (child && gone(child)) {
            ForgetNodes(child);
            delete node->takeChild(i);
        } else if (wanted && !NodeOf(*wanted)) {
            node->insertChild(i, MakeEntryNode(*wanted));
            ++i;
            ++j;
        } else {
            // Nodes that stay have changed places.
            RebuildEntryNodes(section, shown);
            break;
        }
    }
    RelabelSectionNode(section);
}

void CBrowseView::RebuildEntryNodes(Section& section, const std::vector<Entry*>& shown)
{
    QTreeWidgetItem* node = NodeOf(section);
    if (!node)
        return;
    EDSItem* current = GetSelectedItem();
    setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> old = node->takeChildren();
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(static_cast<qsizetype>(shown.size()));
    std::unordered_set<const QTreeWidgetItem*> kept;
    kept.reserve(shown.size());
    for (Entry* entry : shown) {
        QTreeWidgetItem* child = NodeOf(*entry);
        if (!child || child->parent())
            child = MakeEntryNode(*entry);
        ordered.append(child);
        kept.insert(child);
    }
    for (QTreeWidgetItem* child : old)
        if (!kept.count(child)) {
            ForgetNodes(child);
            delete child;
        }
    node->addChildren(ordered);
    if (current && NodeOf(*current))
        setCurrentItem(NodeOf(*current));
    setUpdatesEnabled(true);
}

bool CBrowseView::SortsByValues(const Section& section)
{
    // A value edit leaves an entry at its place in the list: an order by list position holds;
    // a move comes as a reordered section.
    const TreeChildOrder order(section.GetSectionKind());
    return order.Sorts() && order.Order() != TreeOrder::ListPosition;
}

void CBrowseView::FollowChange(const DocumentChange& change)
{
    QSignalBlocker block(this);
    std::vector<Section*> lists;
    std::unordered_set<const Section*> listed;
    auto list = [&](Section* section) {
        if (section && listed.insert(section).second)
            lists.push_back(section);
    };
    for (const DocumentChange::Place& gone : change.removed) {
        if (gone.section)
            list(gone.section);
        else if (gone.item)
            DeleteItem(*gone.item);
    }
    for (const DocumentChange::Place& put : change.added) {
        if (put.section)
            list(put.section);
        else if (auto* section = dynamic_cast<Section*>(put.item); section && m_doc.IndexOfSection(*section) >= 0)
            InsertSectionItem(*section);
    }
    for (Section* section : change.reordered)
        list(section);

    // The sections whose entries changed their values: their order may have changed (a new
    // number), checked once per section.
    std::vector<Section*> sorts;
    std::unordered_set<const Section*> sorted;
    const bool descriptive = DescriptiveNames();
    // The section of the node last looked at: thousands of changed entries share a few.
    QTreeWidgetItem* lastParent = nullptr;
    Section* lastSection = nullptr;
    for (EDSItem* item : change.changed) {
        auto* entry = dynamic_cast<Entry*>(item);
        if (!entry) {
            if (auto* section = dynamic_cast<Section*>(item))
                RelabelSectionNode(*section);
            continue;
        }
        QTreeWidgetItem* node = NodeOf(*entry);
        const bool shown = IsEntryShownInTree(*entry, m_doc);
        if (!node || !shown) {
            // It gets a node, or loses it, with its section's list.
            if (node)
                list(dynamic_cast<Section*>(ItemOf(node->parent())));
            else if (shown)
                list(ItemCommands::FindOwningSection(m_doc, *entry));
            continue;
        }
        // Each node set tells the view: a label is set only when it changed.
        if (!UnseenNodeFollows(*node, *entry, descriptive) && !LabelFollows(*node, descriptive)) {
            const QString label = ToUi(TreeEntryLabel(*entry, descriptive));
            if (node->text(0) != label) {
                node->setText(0, label);
                node->setIcon(0, Image(TreeImageIndex(*entry)));
            }
        }
        if (node->parent() != lastParent) {
            lastParent = node->parent();
            lastSection = dynamic_cast<Section*>(ItemOf(lastParent));
        }
        if (lastSection && SortsByValues(*lastSection) && sorted.insert(lastSection).second)
            sorts.push_back(lastSection);
    }
    for (Section* section : lists)
        SyncEntryNodes(*section);
    for (Section* section : sorts)
        if (!listed.count(section)) {
            listed.insert(section);
            SortChildren(*section);
        }
    // An entry that left the document with a section that had no node has none either; one
    // that left its section's list lost its node with the walk above.
    for (const DocumentChange::Place& gone : change.removed)
        if (gone.item && NodeOf(*gone.item))
            DeleteItem(*gone.item);
}

EDSItem* CBrowseView::GetSelectedItem() const
{
    return ItemOf(currentItem());
}

EDSItem* CBrowseView::GetSelectedParentItem() const
{
    QTreeWidgetItem* current = currentItem();
    return current ? ItemOf(current->parent()) : nullptr;
}

void CBrowseView::SelectItem(EDSItem& item)
{
    QTreeWidgetItem* node = NodeOf(item);
    if (!node)
        return;
    if (currentItem() != node)
        setCurrentItem(node);
    scrollToItem(node);
}

void CBrowseView::OnUpdate(EDSItem* hint)
{
    if (!hint)
        return;
    if (NodeOf(*hint)) {
        UpdateSectionOf(*hint, true);
        return;
    }
    if (auto* section = dynamic_cast<Section*>(hint)) {
        InsertSectionItem(*section);
        return;
    }
    if (auto* entry = dynamic_cast<Entry*>(hint))
        InsertEntryItem(*entry, nullptr);
}

void CBrowseView::OnItemDestroyed(EDSItem* item)
{
    if (item)
        DeleteItem(*item);
}

void CBrowseView::OnSelChanged(QTreeWidgetItem* current)
{
    if (current)
        AskForForm(current, "CBrowseView::OnSelChanged");
}

void CBrowseView::OnClick(QTreeWidgetItem* node)
{
    if (node)
        AskForForm(node, "CBrowseView::OnClick");
}

void CBrowseView::AskForForm(QTreeWidgetItem* node, const char* operation)
{
    Host& host = m_doc.GetHost();
    GuardedCall(host, operation, [&] {
        EDSItem* item = ItemOf(node);
        if (!item) {
            host.ShowError("CBrowseView::OnClick - No EDS Item", 0);
            return;
        }
        if (m_pFrame && item != m_pFrame->GetFormItem())
            m_pFrame->ShowItemForm(item, true);
    });
}

int CBrowseView::LabelsWidth() const
{
    // The widest label with its branches (the view measures a bounded number of rows around
    // those on screen, so a long tree costs no more than a short one: see the constructor),
    // the frame on both sides, and room for the vertical scroll bar that a long tree shows.
    const int widest = std::max(0, sizeHintForColumn(0));
    return widest + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int CBrowseView::LabelWidth(const QModelIndex& index) const
{
    if (!index.isValid() || isRowHidden(index.row(), index.parent()))
        return 0;
    int level = 0;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent(), ++level)
        if (!isExpanded(above))
            return 0;
    const int indent = indentation() * (level + (rootIsDecorated() ? 1 : 0));
    return sizeHintForIndex(index).width() + indent + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

bool CBrowseView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect shown = visualRect(index);
    if (index.isValid() && shown.width() < sizeHintForIndex(index).width())
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), shown);
    else
        QToolTip::hideText();
    return true;
}

void CBrowseView::keyPressEvent(QKeyEvent* event)
{
    // The item commands' keys act on the tree's selection, so they belong to the tree: in a text
    // box of the form Ctrl+C, Ctrl+V, Delete and Insert keep their meaning for the text.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    int command = 0;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier)
        command = CommandId::DeleteItem;
    else if (event->key() == Qt::Key_Insert && modifiers == Qt::NoModifier)
        command = CommandId::AddEntry;
    else if (event->matches(QKeySequence::Copy))
        command = CommandId::CopyItem;
    else if (event->matches(QKeySequence::Paste))
        command = CommandId::PasteItem;
    if (command && m_pFrame && m_pFrame->RunCommandKey(command)) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier && m_pFrame &&
        currentItem()) {
        m_pFrame->EnterForm();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CBrowseView::contextMenuEvent(QContextMenuEvent* event)
{
    // The position is the viewport's, as the scroll area passes it on.
    if (QTreeWidgetItem* node = itemAt(event->pos()))
        setCurrentItem(node);
    if (m_pFrame)
        m_pFrame->OnContextMenu(event->globalPos());
    event->accept();
}
