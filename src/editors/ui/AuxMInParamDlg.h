#pragma once
// "Set M" for the descriptor of a parameter: one M check box per descriptor bit 0 to 15.
// The caller sets m_nMask and takes it back after IDOK.

#include "editors/ui/SetMDialog.h"

class AuxMInParamDlg : public SetMDialog {
    Q_OBJECT
public:
    explicit AuxMInParamDlg(QWidget* parent = nullptr);
};
