#pragma once
// The main window: document windows in a multiple-document area, the menus (one set while no
// document window is open, one while there is), the tool bar, and the status bar with the
// message pane and the pane that names the network type of the document in front. Files
// dropped on it are opened. Every action carries its command id as objectName and reports
// to the application object (its MainFrameOwner), which handles it or hands it to the document
// integration. The windows below it tell it what changed through ShellWindow.

#include "app/ShellWindow.h"
#include "model/NetworkType.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>

#include <map>
#include <string>
#include <vector>

class MainFrameOwner;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class UndoHistoryDock;

class CMainFrame : public QMainWindow, public ShellWindow {
    Q_OBJECT
public:
    // The two menus: without a document window (128) and with one (129).
    static constexpr int kMenuNoDocument = 128;
    static constexpr int kMenuDocument = 129;
    // The first id of the window list in the Window menu.
    static constexpr int kFirstWindowId = 0xFF00;
    // The network-type pane is at least this wide.
    static constexpr int kEDSTypePaneWidth = 100;
    // What the message pane says while nothing runs.
    static constexpr const char* kIdleMessage = "For Help, press F1";

    explicit CMainFrame(MainFrameOwner& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The message pane of the status bar.
    void SetStatusText(const std::string& text) override;
    QWidget* Window() override { return this; }
    std::string GetStatusText() const;
    // A text that reports on the document in front as it stands (the counts of a check, of a
    // replace): it goes once the document changes (DropStatusReport), as it no longer holds.
    void SetStatusReport(const std::string& text);
    // The document in front changed (an edit, an undo, a redo): a report on it goes.
    void DropStatusReport();
    // The network-type pane: the name of the type (Unknown too is "Generic"), " (Safety)" added;
    // "Generic" while no document is open (ClearEDSTypeIndicator).
    void SetEDSTypeIndicator(NetworkType type, bool safety);
    void ClearEDSTypeIndicator();
    // No document is left: the type pane says "Generic" and a message about the last one goes.
    void ShowNoDocument();
    static std::string EDSTypeIndicatorText(NetworkType type, bool safety);

    // The area that holds the document windows, and how the integration adds one: maximised
    // when the window in front is (or, with none open, when the last one in front was), else
    // at three quarters of the area, each new window a title bar lower and further right than
    // the one before.
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    QMdiSubWindow* AddDocumentWindow(QWidget* window);
    // A document window that is not maximised grows to show content (the size its widget
    // wants) as far as the area allows, moving up and left where it must.
    void FitDocumentWindow(QMdiSubWindow* window, const QSize& content) override;
    // Whether the document window in front was maximised when it was in front last; kept
    // between runs.
    bool DocumentsMaximized() const { return m_bDocumentsMaximized; }
    void SetDocumentsMaximized(bool maximized) { m_bDocumentsMaximized = maximized; }
    // Where the main window opens on a screen whose free area is available: most of it,
    // centred, never more than it.
    static QRect DefaultGeometry(const QRect& available);

    // The action of a command id, or null.
    QAction* GetAction(int commandId) const override;
    // View > Undo History: the dock that lists the steps of the document in front.
    UndoHistoryDock* GetUndoHistory() const { return m_undoHistory; }
    // "&Undo Default Value", or "&Undo" without a label; Redo alike (the menu writes the key).
    static QString UndoCommandText(int commandId, const std::string& label);
    // The id of the menu shown now (128 or 129) and its popups.
    int GetMenuId() const { return m_nMenuId; }
    const std::vector<QMenu*>& GetMenus(int menuId) const;

    // Shows the menu of the document state and greys out what cannot be used now, and names
    // the document in front in the title; the integration calls it when its state changes.
    void UpdateMenus() override;
    // The title: "TARNO", then " - " and the title of the document window in front (with its
    // mark of unsaved changes), which is put in brackets while that window is maximised (it
    // then has no title bar of its own).
    void UpdateTitle() override;
    // The title a window shows: its title with the mark of unsaved changes as "*" or nothing.
    static QString ShownTitle(const QWidget& window);
    void UpdateCommandStates() override;
    // Renews the recent-file items of both File menus from the application's list.
    void UpdateRecentFileItems();

    void ShowSplash();

    // The files dropped on the window: the first is opened when its path contains ".eds",
    // or else ".txt".
    void OnDropFiles(const std::vector<std::string>& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // An action of the command with its caption and key; shownKey is a key shown beside the
    // caption that the action does not take.
    QAction* MakeAction(int commandId, const char* caption, const char* shortcut = nullptr,
                        QKeySequence::StandardKey shownKey = QKeySequence::UnknownKey);
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void FillFileMenu(QMenu* menu, bool withDocument);
    void FillWindowList(QMenu* menu);
    void OnSubWindowActivated(QMdiSubWindow* window);
    // The geometry of the document window added as number index (from 0) to an area of size
    // area.
    QRect CascadedGeometry(const QSize& area, int index) const;
    // UpdateTitle once the events now on their way have been handled (the area retitles the
    // main window itself when a window is maximised or restored).
    void QueueTitleUpdate();

    MainFrameOwner& m_app;
    QMdiArea* m_mdiArea = nullptr;
    QLabel* m_messagePane = nullptr;
    // When the message pane was last painted at once (SetStatusText).
    QElapsedTimer m_messagePainted;
    // The last text set as a report (SetStatusReport), while it may still be shown.
    QString m_statusReport;
    QLabel* m_edsTypePane = nullptr;
    UndoHistoryDock* m_undoHistory = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<QAction*> m_recentActions;
    std::map<int, std::vector<QMenu*>> m_menus;
    QMenu* m_fileMenus[2] = {nullptr, nullptr};
    int m_nMenuId = 0;
    bool m_bTitleQueued = false;
    bool m_bDocumentsMaximized = false;
    // The document window in front last (for the message pane).
    QPointer<QMdiSubWindow> m_lastActiveWindow;
    bool m_bHadDocument = false;
};
