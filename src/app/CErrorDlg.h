#pragma once
// The error dialog: every message of one log in a list, an error or warning picture in
// front of each, the severity in the "Code" column. Continue goes on; Cancel gives up the
// operation and is not offered while a file is being loaded (mode 1). Enter and Space answer
// the default button: Cancel, or Continue while a file is being loaded.
//
// The messages are read whole: the dialog opens wide enough for the longest one (never wider
// than the screen), the message column takes whatever width the dialog gives it, and a message
// that still does not fit shows whole in its tool tip and is copied with Ctrl+C.

#include "ui/TarnoDialog.h"

class CErrorLog;
class QTreeWidget;

class CErrorDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "checking.md#the-errors-dialog")
public:
    static constexpr int kListId = 1000;
    static constexpr int kFixId = 1;  // never shown
    static constexpr int kContinueId = IDCONTINUE_ERRORS;
    static constexpr int kCancelId = IDCANCEL;

    explicit CErrorDlg(const CErrorLog& log, QWidget* parent = nullptr);

    // The message (its index in the log) the user double-clicked to go to it, -1 for none: the
    // dialog closes with Continue while a file is loaded, else with Cancel (a save is given up
    // so that the finding can be put right).
    int ChosenFinding() const { return m_chosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillList(const CErrorLog& log);
    // The width at which every message is shown whole, up to the screen's.
    void FitToMessages();

    QTreeWidget* m_list = nullptr;
    int m_chosen = -1;
};
