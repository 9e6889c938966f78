#include "editors/ui/AuxMInParamDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace {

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
    auto* group = new QGroupBox(QStringLiteral("Descriptor"), this);
    auto* grid = new QGridLayout(group);
    constexpr int kPerColumn = 8;
    for (const MaskBoxRow& row : kDescriptorBits)
        grid->addWidget(AddMaskBox(row, group), row.bit % kPerColumn, row.bit / kPerColumn);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(MakeOkCancelColumn());
}
