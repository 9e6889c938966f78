#pragma once
// The Options dialog: expert mode (warnings are dropped from the error lists), descriptive
// names in the tree, ModDate and ModTime set by every save, and how often a recovery copy of unsaved work is kept (or never).

#include "ui/TarnoDialog.h"

class QCheckBox;
class QComboBox;

class AuxNewOptionsDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "options.md#options")
public:
    static constexpr int kExpertModeId = 1354;
    static constexpr int kDispDescNamesId = 1355;
    static constexpr int kUnusedOptionId = 1356;
    static constexpr int kRecoveryIntervalId = 1357;
    static constexpr int kSetModDateId = 1358;

    // The intervals offered, in seconds; 0 keeps no copy.
    static constexpr int kRecoveryIntervals[] = {0, 10, 30, 60, 120, 300, 600};
    // The words of an interval in the list.
    static QString IntervalText(int seconds);

    explicit AuxNewOptionsDlg(QWidget* parent = nullptr);

    int m_bExpertMode = 0;     // in and out, 0 or 1
    int m_bDispDescNames = 0;  // in and out, 0 or 1
    int m_bSetModDate = 0;     // in and out, 0 or 1
    int m_nRecoveryInterval = 30;  // in and out, seconds, 0 for none

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    QCheckBox* m_expertMode = nullptr;
    QCheckBox* m_dispDescNames = nullptr;
    QCheckBox* m_unused = nullptr;
    QCheckBox* m_setModDate = nullptr;
    QComboBox* m_recoveryInterval = nullptr;
};
