#pragma once
// "Set M" for the Connection Parameters word of a connection, one group per direction: M
// check boxes for the size, reserved, connection type and priority bits and a "0"/"1"/"M"
// choice per bit of the bytes-per-slot and real time format fields. NULL and the other
// connection types exclude each other. The caller sets m_nMask, the four field values and
// the two connection type sets, and takes back the mask and the four field values.

#include "editors/ModuleMaskRules.h"
#include "editors/ui/SetMDialog.h"

#include <map>

class AuxMInConnCP : public SetMDialog, public ConnectionTypeRules {
    Q_OBJECT
public:
    explicit AuxMInConnCP(QWidget* parent = nullptr);

    int m_nOTBytesPerSlot = 0;  // bits 4-5
    int m_nTOBytesPerSlot = 0;  // bits 6-7
    int m_nOTFormat = 0;        // bits 8-10
    int m_nTOFormat = 0;        // bits 12-14
    // The connection type sets and their copies taken when the dialog opens are those of
    // ConnectionTypeRules.

protected:
    void OnInitRules() override;

private:
    void ShowConnectionTypes();

    std::map<int, QCheckBox*> m_connTypeBoxes;  // by bit
};
