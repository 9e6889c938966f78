#pragma once
// The dialog at start when runs that ended without closing their documents left recovery
// copies: one row per copy with the file's name and folder (or the new document's name), when
// the work was last kept, and whether the file on disk changed since; a copy that cannot be
// read (damaged, or kept by a later TARNO) is listed with the reason and can only be
// discarded. Recover opens each chosen copy as a modified document; Show Differences recovers
// the current copy, whose comparison with the file on disk opens once the dialog is closed;
// Discard deletes the chosen copies after a question; Later keeps them all for the next start. The rows that are dealt with leave the list; the dialog ends when none is
// left or with Later (Escape).

#include "app/RecoveryStore.h"
#include "ui/TarnoDialog.h"

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class RecoveryDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "recovery.md#recovering-at-the-next-start")
public:
    static constexpr int kListId = 1000;
    static constexpr int kRecoverId = 1001;
    static constexpr int kShowDifferencesId = 1002;
    static constexpr int kDiscardId = 1003;
    // Later is the dialog's Cancel.
    static constexpr int kLaterId = IDCANCEL;

    enum Column { FileColumn, FolderColumn, KeptColumn, DiskColumn, ColumnCount };

    static constexpr const char* kTitle = "Recover Unsaved Work";
    static constexpr const char* kIntro =
        "TARNO ended last time without closing these documents. Their unsaved changes were kept:";
    // Whether the file on disk changed since the document whose work was kept last read or
    // wrote it.
    static constexpr const char* kUnchanged = "Unchanged since last opened or saved";
    static constexpr const char* kChanged = "Changed since last opened or saved";
    static constexpr const char* kGone = "Deleted or moved";
    static constexpr const char* kNewDocument = "New document, never saved";
    static constexpr const char* kDiscardQuestion =
        "Discard the unsaved changes of the chosen documents? They cannot be brought back.";

    // What the buttons do with one copy: true when it is dealt with (it leaves the list).
    struct Actions {
        std::function<bool(const RecoveryStore::LeftCopy&)> recover;
        std::function<bool(const RecoveryStore::LeftCopy&)> discard;
        std::function<bool(const RecoveryStore::LeftCopy&)> showDifferences;
    };

    RecoveryDlg(std::vector<RecoveryStore::LeftCopy> copies, Actions actions, QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_list; }
    // The words of the last two columns for a copy.
    static QString KeptText(const RecoveryContent& content);
    static QString DiskText(const RecoveryContent& content);

protected:
    void OnInitDialog() override;

private:
    // The copies of the checked rows (or of the current row when none is checked).
    std::vector<QTreeWidgetItem*> Chosen(bool wholeOnly) const;
    void Act(const std::function<bool(const RecoveryStore::LeftCopy&)>& action, bool wholeOnly);
    void OnDiscard();
    void UpdateButtons();

    std::vector<RecoveryStore::LeftCopy> m_copies;
    Actions m_actions;
    QTreeWidget* m_list = nullptr;
};
