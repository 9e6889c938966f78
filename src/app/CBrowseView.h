#pragma once
// The navigation tree of a document window: one root node per section in the document's
// order, one child node per shown entry, sorted by the order of the section's kind. Every
// node keeps its item, every shown item its node (EDSItem::m_hTreeItem). Selecting or
// clicking a node asks the window to show the item's form; a right click selects the node
// under the mouse and opens the window's context menu. Labels, images, which entries are
// shown and every order come from the tree rules; this class only places nodes.

#include <QTreeWidget>

#include <cstddef>
#include <vector>

class CTARNODoc;
struct DocumentChange;
class EDSItem;
class Entry;
class QPoint;
class Section;

// What the tree asks of the window it stands in (CChildFrame implements it): the tree knows no
// window class, so the window may own it without a circle.
class TreeOwner {
public:
    virtual ~TreeOwner() = default;
    // The item the form pane shows, or null; show item in it (validateLeaving: the form left is
    // stored and checked as when the user selects another node).
    virtual EDSItem* GetFormItem() const = 0;
    virtual bool ShowItemForm(EDSItem* item, bool validateLeaving) = 0;
    // The context menu at a global position.
    virtual void OnContextMenu(const QPoint& globalPos) = 0;
    // A key of an item command (Delete, Insert, Copy, Paste as CommandId): true when the window
    // ran it, or stopped it as disabled; false leaves the key to the tree.
    virtual bool RunCommandKey(int commandId) = 0;
    // Enter on the tree: the keyboard goes into the form of the selected item.
    virtual void EnterForm() {}
};

class CBrowseView : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kImageCount = 11;
    // Up to this many entry nodes coming and going, SyncEntryNodes places them one by one.
    static constexpr size_t kNodesPlacedOneByOne = 32;
    // The image index a section's node shows (its data in this role).
    static constexpr int kImageRole = Qt::UserRole + 1;

    CBrowseView(CTARNODoc& doc, TreeOwner* frame, QWidget* parent = nullptr);

    // Every node anew, in one batch: the widget is not repainted per row.
    void FillTree();
    // No node is left, and no item keeps one.
    void ClearTree();
    QTreeWidgetItem* InsertSectionItem(Section& section);
    // The node of entry under parent (the node of its section when null); null when the entry
    // is not shown or its section has no node.
    QTreeWidgetItem* InsertEntryItem(Entry& entry, QTreeWidgetItem* parent);
    // Relabels the section's node and, withEntries, its entry nodes; then sorts its children.
    void UpdateItemText(Section& section, bool withEntries);
    void UpdateEntryText(Entry& entry);
    // UpdateItemText for the section of item (for an entry, the section holding it).
    void UpdateSectionOf(EDSItem& item, bool withEntries);
    void UpdateAllItemTexts();
    void SortChildren(Section& section);
    // Deletes the node of item (a section's with its children); the items forget their nodes.
    void DeleteItem(EDSItem& item);
    // DeleteItem of each of entries: many nodes of one section leave it in one batch.
    void DeleteEntryNodes(const std::vector<Entry*>& entries);
    // The entry nodes of section follow its list: the nodes of entries gone from it or no longer
    // shown go, entries without a node get one at their place, the order is the tree's; then the
    // section's node is relabelled. Costs a walk over the section's entries; only a section
    // whose order changed gets its nodes placed anew.
    void SyncEntryNodes(Section& section);
    // Follows one change of the document (a step, its undo or redo): the nodes of removed items
    // go, added items get theirs at their place (a section among the roots by the tree's order,
    // an entry by its section's list), changed items are relabelled and sorted again where
    // their order changed. Selects nothing and asks for no form: the window does that.
    void FollowChange(const DocumentChange& change);

    EDSItem* GetSelectedItem() const;
    EDSItem* GetSelectedParentItem() const;
    // Makes item's node the current one and scrolls to it, without asking for its form.
    void SelectItem(EDSItem& item);

    // The document's view update: a known item relabels and re-sorts its section, a new one
    // gets its node.
    void OnUpdate(EDSItem* hint);
    // An item is about to be destroyed: its node goes, and no node keeps it.
    void OnItemDestroyed(EDSItem* item);

    static EDSItem* ItemOf(const QTreeWidgetItem* node);
    static QTreeWidgetItem* NodeOf(const EDSItem& item);
    // The icon of image index (0 to 10).
    static QIcon Image(int index);

    // The width the pane needs to show the labels of the nodes shown now (the sections, and the
    // entries of the sections open) whole, frame and scroll bar included.
    int LabelsWidth() const;
    // What the label of the node at index needs of the pane, measured as LabelsWidth measures
    // each row; 0 for a node the tree does not show (a section closed above it).
    int LabelWidth(const QModelIndex& index) const;

protected:
    // A label cut short by the pane's width shows whole as the node's tool tip.
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Delete runs Delete Item on the selected node, as in file managers and editors.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* MakeSectionNode(Section& section);
    QTreeWidgetItem* MakeEntryNode(Entry& entry);
    // The entry nodes of section, in the section's tree order.
    QList<QTreeWidgetItem*> MakeEntryNodes(Section& section);
    // The section's node shows its label and image as the section stands now.
    void RelabelSectionNode(Section& section);
    // Whether the order of section's entry nodes follows values of the entries (their kinds
    // and numbers), which an edit of an entry may change.
    static bool SortsByValues(const Section& section);
    // Places every entry node of section anew in the tree's order (SyncEntryNodes when the
    // order changed).
    void RebuildEntryNodes(Section& section, const std::vector<Entry*>& shown);
    // The entries of section that get a node, in the tree's order.
    std::vector<Entry*> ShownEntries(Section& section) const;
    void OnSelChanged(QTreeWidgetItem* current);
    void OnClick(QTreeWidgetItem* node);
    void AskForForm(QTreeWidgetItem* node, const char* operation);
    bool DescriptiveNames() const;
    // Forgets node and the items of its children (the node itself is not deleted).
    static void ForgetNodes(QTreeWidgetItem* node);

    CTARNODoc& m_doc;
    TreeOwner* m_pFrame;
};
