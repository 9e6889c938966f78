#pragma once
// "Set M" for the descriptor of an assembly: M check boxes for the single bits and a
// "0"/"1"/"M" choice per bit of the Assem Type, NULL Indirect Parameter Handling and Write
// Allowed fields. The caller sets and takes back m_nMask and the three field values.

#include "editors/ui/SetMDialog.h"

class AuxMInAssemDlg : public SetMDialog {
    Q_OBJECT
public:
    explicit AuxMInAssemDlg(QWidget* parent = nullptr);

    int m_nAssemType = 0;      // bits 1-3
    int m_nNullIndirect = 0;   // bits 5-7
    int m_nWriteAllowed = 0;   // bits 8-10
};
