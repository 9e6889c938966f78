#pragma once
// The Options dialog: the two options a user may change, expert mode (warnings are dropped
// from the error lists) and descriptive names in the tree.

#include "app/TarnoDialog.h"

class QCheckBox;

class AuxNewOptionsDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "options.md#options")
public:
    static constexpr int kExpertModeId = 1354;
    static constexpr int kDispDescNamesId = 1355;
    static constexpr int kUnusedOptionId = 1356;

    explicit AuxNewOptionsDlg(QWidget* parent = nullptr);

    int m_bExpertMode = 0;     // in and out, 0 or 1
    int m_bDispDescNames = 0;  // in and out, 0 or 1

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    QCheckBox* m_expertMode = nullptr;
    QCheckBox* m_dispDescNames = nullptr;
    QCheckBox* m_unused = nullptr;
};
