#pragma once
// The window of one open document: the navigation tree on the left, the form of the selected
// item on the right, split by a splitter whose sizes the user keeps. It owns its document and
// runs the item commands of the EDS menu and the tree's context menu (their rules are
// ItemCommands'; this window gives them the tree, the form pane and the dialogs), shows the
// form of each item (ShowItemForm), shows the document as text (View Text File) and asks
// before a modified document is closed.

#include "app/CBrowseView.h"
#include "document/ItemCommandUi.h"

#include <QPoint>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGenericForm;
class CTARNODoc;
class FrameHost;
class Host;
class DocumentHost;
class FrameFormServices;
class ItemCommands;
class QScrollArea;
class QSplitter;
struct DocumentChange;

class CChildFrame : public QWidget, public ItemCommandUi, public TreeOwner {
    Q_OBJECT
public:
    CChildFrame(FrameHost& documents, std::unique_ptr<CTARNODoc> doc, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // ---- Accessors (null when the thing is missing) ----
    CTARNODoc* GetDocument() const { return m_pDocument.get(); }
    CBrowseView* GetTreePane() const { return m_pTree; }
    // The form in the right pane, null while the pane shows the empty view.
    CGenericForm* GetFormPane() const;
    // The right pane itself (a form or the empty view), and the form class it shows.
    QWidget* GetRightPane() const { return m_pRightPane; }
    const std::string& GetFormClass() const { return m_strFormClass; }
    // The class of the form that shows item (the placeholder's for none).
    static std::string_view FormClassOf(const EDSItem* item);
    // The size that shows the tree's labels and the form without scrolling.
    QSize PreferredSize();
    EDSItem* GetSelectedItem() const;
    EDSItem* GetFormItem() const override;
    ItemCommands& GetItemCommands() { return *m_pCommands; }
    // The application's host (its boxes belong to no document).
    Host& GetAppHost() const;

    // Fills the tree and shows the [File] form: every window opens so, as large as they need.
    void ActivateFrame();
    // Selects item in the tree and shows it in its form (made anew when the form class
    // changes), after storing (and with ErrorCheck checking) the form being left when
    // validateLeaving; false when leaving was refused, and the tree then selects the item the
    // form still shows. A call made while another runs (the tree's selection change while the
    // node is selected from code) does nothing.
    bool ShowItemForm(EDSItem* item, bool validateLeaving) override;
    bool FrontItemForm(EDSItem* item) override;
    // Puts a form of formClass into the right pane, keeping the splitter's sizes, and hands
    // it item when given.
    bool ReplaceView(std::string_view formClass, EDSItem* item);
    void CommitForm();
    // The document's view update: the tree and the form learn that hint changed.
    void UpdateAllViews(EDSItem* hint);
    // The title, with the mark that shows while the document has unsaved changes.
    void SetTitle(const std::string& title);
    // Shows whether the document has unsaved changes (in the title of this window and of the
    // main window while this one is in front).
    void ShowModified();
    // An item of the document is about to be destroyed: tree and form let go of it. A form
    // left without item shows the tree's selection once the command that destroyed it ends.
    void OnItemDestroyed(EDSItem* item);
    // A form left without item (its item was destroyed) shows the item the tree selects now.
    void FollowTree();
    // The document changed (a step recorded or cancelled, or the history went back or forth):
    // the tree follows every change. After an undo or redo, and after a step of a command this
    // window runs (CommandScope), the tree selects the item the change names (its focus; an
    // entry without a node: its section) and the form pane shows it as it is now, the form
    // shown reloaded. A step the form records itself, or a cancelled one, leaves the form and
    // the selection alone, unless the form's item left the document.
    void OnDocumentChanged(const DocumentChange& change);
    // Undo, Redo, and the history view's click (index steps applied): the form's pending edit
    // becomes a step first.
    void Undo();
    void Redo();
    void GoToStep(size_t index);
    // Whether item is in the document now (not taken out by a step).
    bool HoldsItem(const EDSItem* item) const;

    // Marks the run of a command of this window: the steps it records are followed as an undo
    // is (see OnDocumentChanged).
    class CommandScope {
    public:
        explicit CommandScope(CChildFrame& frame) : m_frame(frame) { ++m_frame.m_nCommands; }
        ~CommandScope() { --m_frame.m_nCommands; }
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        CChildFrame& m_frame;
    };
    // The window got the focus: the status bar names its type; the tree follows a changed
    // descriptive-names option.
    void OnSetFocus();

    // ---- Commands ----
    void OnAddSection();
    void OnAddEntry();
    void OnAddVendorEntry();
    void OnDeleteItem();
    void OnEntryProperties();
    void OnViewTextFile();
    // Split: the keyboard focus goes to the other pane (the form: its first field).
    void SwitchPane();
    // The keyboard enters the form: its first field takes the focus (F6, Tab or Enter from the
    // tree, a command that shows an item's form).
    void FocusForm();
    // The form pane as the focus moves between panes: the area that scrolls the form.
    QWidget* GetFormArea() const;
    // The tree's context menu at a global position, and the command ids it offers now
    // (0 for a separator): none without a network type or for the End Comment.
    void OnContextMenu(const QPoint& globalPos) override;
    // A key of an item command in the tree: the command runs as its menu item would (only
    // while it is enabled); false when the window has no such item to run it with.
    bool RunCommandKey(int commandId) override;
    std::vector<int> ContextMenuCommands() const;
    // Puts bar above the panes (the bar of the file changed on disk).
    void SetTopBar(QWidget* bar);
    // The close question; false keeps the window.
    bool SaveModified();
    // Forgets the document: tree and form let go of it, then it is destroyed (closed first, as
    // when its window closes, with closing).
    void DropDocument(bool closing = false);

    // ---- What the item commands need of the window ----
    void InsertSectionItem(Section& section) override;
    void InsertEntryItem(Entry& entry, Section& section) override;
    void DeleteItem(EDSItem& item) override;
    void DeleteEntries(const std::vector<Entry*>& entries) override;
    void UpdateItemText(Section& section, bool withEntries) override;
    void UpdateEntryText(Entry& entry) override;
    void SortChildren(Section& section) override;
    void ActivateForm() override;
    void RefreshForm() override;
    bool AskNewSection(int& sectionKind) override;
    bool AskAddEntries(AddEntriesRequest& request) override;
    int ShowLinkList(const Entry& item) override;
    bool AskEntryProperties(EntryPropLayout& layout) override;

    // Enter on the tree: the keyboard enters the form.
    void EnterForm() override { FocusForm(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool LeaveForm();
    // Puts made into the form pane and answers the pane it replaces.
    QWidget* TakeRightPane(QWidget* made);
    // Until the user moves this window's divider: the tree pane as wide as the user set it in
    // another window, or else as wide as its labels need, up to a third of the window (wider
    // labels widen it only into room its form does not need).
    // measure: the labels shown are measured again (else the widest met so far serves).
    void FitTreePane(bool measure = true);
    // Once the events in hand are handled: a window that is not maximised widens for a form
    // wider than its pane (as far as the area allows), and the tree pane fits its labels.
    void QueueFit();
    // Labels of the nodes from first to last changed: only they can need a wider pane.
    void OnLabelsChanged(const QModelIndex& first, const QModelIndex& last);
    void FitWindowToForm();
    // The widest the tree's labels have needed in this window (measure: as FitTreePane).
    int TreeFitWidth(bool measure = true);
    // The width the form pane needs to show its form without a horizontal scroll bar.
    int FormPaneWidth() const;
    DocumentHost& GetDocumentHost() const;

    FrameHost& m_documents;
    std::unique_ptr<CTARNODoc> m_pDocument;
    std::unique_ptr<ItemCommands> m_pCommands;
    // What the forms of this window ask of it.
    std::unique_ptr<FrameFormServices> m_pFormServices;
    QSplitter* m_pSplitter = nullptr;
    QScrollArea* m_pFormScroll = nullptr;
    CBrowseView* m_pTree = nullptr;
    QWidget* m_pRightPane = nullptr;
    std::string m_strFormClass;
    bool m_bShowingForm = false;
    // Commands of this window under way (CommandScope), and whether the form is storing its
    // edit (its step is its own, even within a command).
    int m_nCommands = 0;
    bool m_bCommittingForm = false;
    bool m_bFollowQueued = false;
    bool m_bDividerMoved = false;
    bool m_bFitQueued = false;
    // Whether the queued fit measures the labels shown, or only relabelled nodes changed.
    bool m_bFitMeasures = false;
    int m_nLabelsWidth = 0;
};
