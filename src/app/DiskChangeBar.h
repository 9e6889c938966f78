#pragma once
// The bar above a document window's panes that says its file was changed on disk by someone
// else (another program, a git pull, a second TARNO), and the watch behind it. The file is
// watched (QFileSystemWatcher, on the file and its folder, which also sees a file replaced by a
// rename), and looked at again when the program gets the focus back, since watchers miss some
// changes (network folders, a file renamed away and back). A change is told against the
// stamp of the file that the document's last load or save took, so the document's own save is
// no change.
//
// Unmodified document: "The file was changed on disk." with Reload and Ignore. Modified: the
// bar says both, with Reload (after a question), Keep Mine and Compare. Deleted or moved: it says so, and Save writes the file again. Keep Mine
// and Ignore hide the bar until the file changes once more; a save over the changed file then
// asks first. The buttons' Alt keys work wherever the focus is in the document's window: in its
// panes, and in the main window's docks (Undo History, Problems) while it is the active one.

#include "model/DiskStamp.h"

#include <QFrame>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CTARNODoc;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

class DiskChangeBar : public QFrame {
    Q_OBJECT
public:
    // Control ids (object names).
    static constexpr int kTextId = 1;
    static constexpr int kReloadId = 2;
    static constexpr int kKeepMineId = 3;
    static constexpr int kCompareId = 4;
    static constexpr int kIgnoreId = 5;

    static constexpr const char* kChangedText = "The file was changed on disk.";
    static constexpr const char* kChangedModifiedText =
        "The file was changed on disk, and this document has unsaved changes.";
    static constexpr const char* kGoneText = "The file was deleted or moved on disk. Save writes it again.";

    // How long the watch waits for a burst of changes (a rename, a checkout) to end.
    static constexpr int kSettleMs = 150;

    struct Actions {
        std::function<void()> reload;
        std::function<void()> compare;
    };

    DiskChangeBar(std::function<CTARNODoc*()> document, Actions actions, QWidget* parent = nullptr);

    // Watches the document's file as it is named now (after a load, a save, a Save As), and
    // looks at it.
    void Rewatch();
    // Looks at the file now: by size and time, and with compareBytes by its bytes too when
    // they are equal.
    void Check(bool compareBytes);
    // The document's modified flag changed: the bar's words follow.
    void OnModifiedChanged();

    // What the bar shows: None while it is hidden.
    DiskChange Shown() const { return m_shown; }
    QString Text() const;

private:
    void Show(DiskChange change);
    void Dismiss();
    void Queue(bool compareBytes);
    void FollowFile();
    // The buttons' keys for a focus outside the document's own window (its docks): armed only
    // then, so that inside the window the buttons' own mnemonics answer, never two at once.
    void ArmWindowKeys();
    bool FocusInDocksOfActiveWindow() const;

    std::function<CTARNODoc*()> m_document;
    Actions m_actions;
    QLabel* m_text = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_keepMine = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_ignore = nullptr;
    std::vector<std::pair<QShortcut*, QPushButton*>> m_windowKeys;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    bool m_bCompareQueued = false;
    std::string m_path;
    DiskChange m_shown = DiskChange::None;
    // The file as it stood when the user dismissed the bar.
    bool m_bDismissed = false;
    DiskStamp m_dismissed;
};
