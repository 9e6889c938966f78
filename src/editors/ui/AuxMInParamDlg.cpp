/*
 * Shows the 16 descriptor bits as one scrolling column of mask boxes, in table order. The mask is
 * the only value edited, so the constructor just builds the controls and leaves their handling to
 * SetMDialog.
 */
#include "editors/ui/AuxMInParamDlg.h"

#include "ui/ScrollBody.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Ids are not in step with the bits over the whole table: they jump from 1357 at bit 3 to 1666 at
// bit 4. They also mean something only within one dialog, as 1356 is bit 2 here but bit 4 in
// AuxMInAssemDlg.
constexpr MaskBoxRow kDescriptorBits[] = {
    {0, 1354, "Supports Settable Path"},
    {1, 1355, "Supports Enumerated Strings (via Get_Enum_String service)"},
    {2, 1356, "Supports Scaling"},
    {3, 1357, "Supports Scaling Links"},
    {4, 1666, "Read Only Parameter"},
    {5, 1667, "Monitor Parameter"},
    {6, 1668, "Supports Extended Precision Scaling"},
    {7, 1669, "Supports non-consecutive enumerated strings (obsolete)"},
    {8, 1670, "Allows both enumeration and min/max range values"},
    {9, 1671, "Non-displayed parameter"},
    {10, 1672, "Indirect Parameter Reference"},
    {11, 1673, "Not Addressable"},
    {12, 1674, "Save Supported"},
    {13, 1675, "Apply Supported"},
    {14, 1676, "Write Only Parameter"},
    {15, 1677, "Reserved (Bit 15)"},
};

}  // namespace

AuxMInParamDlg::AuxMInParamDlg(QWidget* parent) : SetMDialog(parent)
{
    // One column of bits, whose captions are long: it scrolls on a low screen, never sideways.
    auto* group = new QGroupBox(QStringLiteral("Descriptor"));
    auto* column = new QVBoxLayout(group);
    for (const MaskBoxRow& row : kDescriptorBits)
        column->addWidget(AddMaskBox(row, group));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new ScrollBody(group, Qt::Vertical, this), 1);
    layout->addLayout(MakeOkCancelColumn());
}
