#pragma once
// The documents of the running program: it opens files and creates new EDSs, each in a
// document window (CChildFrame) of the main window, runs the commands that need a document
// (Close, Save, Save As, the item commands, Copy Item and Paste Item), keeps the program's
// own clipboard, and answers the documents' requests through its AppDocumentHost.

#include "app/AppDocumentHost.h"
#include "app/DocumentCommands.h"
#include "app/FrameHost.h"
#include "app/RecoveryStore.h"
#include "document/CopyBuffer.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CChildFrame;
class CTARNOApp;
class CTARNODoc;
class DiskChangeBar;
class EDSItem;
class FindBar;
class FindResultsPanel;
class ProblemsPanel;
class QMdiSubWindow;
class QTimer;
class QWidget;
class RecoveryKeeper;
struct DocumentChange;

class DocumentIntegration : public QObject, public DocumentCommands, public FrameHost, public DocumentEvents {
    Q_OBJECT
public:
    explicit DocumentIntegration(CTARNOApp& app);
    // Every document still open goes, unasked, with its window.
    ~DocumentIntegration() override;

    void OpenEDSFile(const std::string& path, const std::string& fileName) override;
    void CreateNewEDS(NetworkType type, bool safety, const std::string& name) override;
    bool OnCommand(int commandId) override;
    bool IsCommandEnabled(int commandId) const override;
    void OnDisplayNamesChanged() override;
    bool CanCloseMainWindow() override;
    std::string HelpPageInFront() const override;
    std::string StepLabel(int commandId) const override;
    std::string DisabledNotice(int commandId) const override;
    bool BringDocumentToFront(const std::string& path) override;
    bool HasPendingEdit() const override;
    void StartRecovery() override;
    void OnRecoveryIntervalChanged() override;

    // Copy Item: the item selected in the active window; Paste Item: into the active window.
    void OnCopyItem();
    void OnPasteItem();

    CTARNOApp& GetApp() const { return m_app; }
    AppDocumentHost& GetHost() override { return m_host; }
    CopyBuffer& GetCopyBuffer() override { return m_copyBuffer; }
    // The document windows in the order they were opened.
    const std::vector<CChildFrame*>& GetFrames() const override { return m_frames; }
    CChildFrame* FrameOf(const CTARNODoc* doc) const override;
    // ---- What the windows ask (FrameHost) ----
    Host& AppHost() override;
    ShellWindow* MainWindow() const override;
    int TreePaneWidth() const override { return m_nTreePaneWidth; }
    void SetTreePaneWidth(int width) override { m_nTreePaneWidth = width; }
    std::string LastIconPath() const override;
    void SetLastIconPath(const std::string& path) override;
    std::string DocumentDirectory() const override;
    // The window in front, or null.
    CChildFrame* ActiveFrame() const;
    // The status bar's network-type pane names the type of the document in front, or nothing
    // while none is open, whichever document asks for it (a file being loaded, a document
    // being closed).
    void ShowFrontDocumentType() override;
    // The width of the tree pane that the user set last by moving a window's divider, 0 while
    // the user has set none: new windows open with it.
    int m_nTreePaneWidth = 0;
    // How long the last open took to read, load and verify the file, and to fill the window.
    double m_dLastLoadSeconds = 0;
    double m_dLastWindowSeconds = 0;

    // ---- From the documents and their windows ----
    void OnItemDestroyed(CTARNODoc& doc, EDSItem* item) override;
    void OnDocumentDestroyed(CTARNODoc& doc) override;
    void OnFrameCreated(CChildFrame* frame) override;
    void OnFrameDestroyed(CChildFrame* frame) override;
    // Items of doc changed: the copy buffer forgets what left the document, its window follows
    // (CChildFrame::OnDocumentChanged), and a moment later the document is checked again.
    void OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change) override;

    // The check after edits: a short pause after the last change, restarted by each, then the
    // check of the document changed, whose findings the Problems list shows; not while the user
    // is typing a value (its step brings the check back). A document whose last whole check
    // took less than kQuickCheck is checked whole; in a larger one the items the changes
    // touched are checked (CTARNODoc::CheckTouchedItems), the whole check waits for Check or a
    // save, and the Problems list says when it ran.
    static constexpr int kRecheckPauseMs = 400;
    static constexpr std::chrono::milliseconds kQuickCheck{50};
    // The bound in use (a test lowers it to meet a large document with a small one).
    std::chrono::nanoseconds m_quickCheck{kQuickCheck};
    // How many changes (edits, undos, redos) doc had since its last check: those its findings
    // do not see.
    int ChangesSinceCheck(const CTARNODoc& doc) const;
    // Whether doc is checked whole after edits.
    bool QuickCheck(const CTARNODoc& doc) const;
    // Runs the check that waits, now (the pause cut short); false when none ran.
    bool RecheckNow();
    // Whether a whole check waits (not a check of the items touched).
    bool RecheckWaiting() const;
    // The history of doc changed: Undo, Redo and the history view follow when doc is in front.
    void OnHistoryChanged(CTARNODoc& doc) override;
    void CompareWithFile(CTARNODoc& doc, const std::string& path) override;
    void OnModifiedChanged(CTARNODoc& doc) override;
    // doc was saved: its recovery copy goes, and its file is watched under its name now.
    void OnSaved(CTARNODoc& doc) override;
    // The user let the window of frame close (after the save question): its copy goes.
    void OnFrameClosing(CChildFrame* frame) override;

    // ---- Recovery copies and the file on disk ----
    RecoveryStore& GetRecoveryStore() { return m_recovery; }
    // The keeper of a window's recovery copy (null while copies are not kept) and the bar of
    // its file on disk.
    static RecoveryKeeper* KeeperOf(const CChildFrame* frame);
    static DiskChangeBar* BarOf(const CChildFrame* frame);
    // What the recovery dialog does with a copy left by an earlier run: true when it is dealt
    // with. Recover opens it as a modified document of its file (the copy then is that
    // document's copy); Discard deletes it; Show Differences recovers it and, once the dialog
    // is closed, shows what differs from the file on disk.
    bool RecoverCopy(const RecoveryStore::LeftCopy& copy);
    bool DiscardCopy(const RecoveryStore::LeftCopy& copy);
    bool ShowCopyDifferences(const RecoveryStore::LeftCopy& copy);
    // Reads frame's file again into its window, after a question when the document has unsaved
    // changes (which go); the selected item stays selected where the file still has it. False
    // when the window keeps its document.
    bool ReloadDocument(CChildFrame* frame);
    // The document of frame against its file on disk, in the program's comparison.
    void CompareWithDisk(CChildFrame* frame);
    // Every window looks at its file again (the program got the focus back).
    void CheckFilesOnDisk();
    // Tells the user, once, why recovery copies cannot be kept.
    void TellKeepFailed(const QString& reason);
    // The text of that message.
    static QString KeepFailedText(const std::string& folder, const QString& reason);

    // The panes F6 and Shift+F6 visit, in their order: frame's tree, its form, its find bar,
    // the open docks of the main window (Undo History, Problems, Find Results), and frame's
    // file-changed bar; the bars and docks only while they show.
    std::vector<QWidget*> PanesOf(CChildFrame& frame) const;
    // F6 (step 1), Shift+F6 (-1): the focus goes to the next or previous pane after the one that
    // holds it, round the ends (from nowhere: to the tree, or the last pane).
    void MovePaneFocus(CChildFrame& frame, int step);
    // Puts the focus into pane as the keyboard enters it: the form's first field, the find
    // text, a dock's list, the first button of the file-changed bar; a dock comes to the front of
    // its tabs.
    static void FocusPane(CChildFrame& frame, QWidget* pane);

    // The Problems list of the main window, made and docked when first asked for.
    ProblemsPanel* GetProblemsPanel(bool make);
    // The find bar of frame, made when first asked for; and the Find All list of the main window.
    FindBar* GetFindBar(CChildFrame& frame);
    FindResultsPanel* GetFindResults(bool make);

private:
    // A window for doc in the main window, in front.
    CChildFrame* AddFrame(std::unique_ptr<CTARNODoc> doc);
    // The recovery keeper and the file watch of a new window.
    void Attach(CChildFrame* frame);
    // The window of a document just read, in front (in place of replacing, for a reload).
    CChildFrame* ShowLoaded(std::unique_ptr<CTARNODoc> doc, CChildFrame* replacing = nullptr);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void Connect();
    // The undo history view lists the steps of the document in front.
    void ShowFrontHistory();
    // Check: the full check of the document in front, its findings into the Problems list.
    void OnCheck(CChildFrame& frame);
    // The finding the user chose in the error dialog: its place in the window in front.
    void GoToFinding(const ErrorLogMessage& finding);

    CTARNOApp& m_app;
    AppDocumentHost m_host;
    CopyBuffer m_copyBuffer;
    std::vector<CChildFrame*> m_frames;
    bool m_bConnected = false;
    // The recovered documents whose Show Differences waits for the recovery dialog to close.
    std::vector<QPointer<CChildFrame>> m_compareAfterRecovery;
    // Destroyed after the windows, whose copies it holds.
    RecoveryStore m_recovery;
    ProblemsPanel* m_pProblems = nullptr;
    // The changes of each document since the check of that count.
    struct ChangesAfterCheck {
        unsigned check = 0;
        int changes = 0;
    };
    std::unordered_map<const CTARNODoc*, ChangesAfterCheck> m_changesAfterCheck;
    QTimer* m_pRecheck = nullptr;
    QPointer<CChildFrame> m_recheckFrame;
    FindResultsPanel* m_pFindResults = nullptr;
};
