/*
 * Shows the sixteen descriptor bits and lets the user mark the settable ones with M. The caller's
 * array m_bM has one place per settable bit, while the base class works on a bit mask:
 * OnInitDialog packs the array into m_nMask and accept unpacks it again.
 */
#include "sections/params/ui/ConstructedParaInsertDialog.h"

#include "ui/ScrollBody.h"
#include "sections/params/ConstructedParamEntry.h"

#include <QCheckBox>

#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Every descriptor bit in bit order; the settable ones have an M box, the others a disabled one.
struct DescriptorBox {
    int bit;
    int id;
    const char* text;
};

constexpr DescriptorBox kBoxes[] = {
    {0, 1354, "Supports Settable Path"},
    {1, 1355, "Supports Enumerated Strings (via Get_Enum_String service)"},
    {2, 1356, "Supports Scaling"},
    {3, 1357, "Supports Scaling Links"},
    {4, 2358, "Read Only Parameter"},
    {5, 2359, "Monitor Parameter"},
    {6, 1668, "Supports Extended Precision Scaling"},
    {7, 1669, "Supports non-consecutive enumerated strings (obsolete)"},
    {8, 1670, "Allows both enumeration and min/max range values"},
    {9, 2360, "Non-displayed parameter"},
    {10, 1672, "Indirect Parameter Reference"},
    {11, 2361, "Not Addressable"},
    {12, 1674, "Save Supported"},
    {13, 1675, "Apply Supported"},
    {14, 2362, "Write Only Parameter"},
    {15, 1677, "Reserved (Bit 15)"},
};

bool IsSettable(int bit)
{
    return std::find(kSettableDescriptorBits.begin(), kSettableDescriptorBits.end(), bit) !=
           kSettableDescriptorBits.end();
}

}  // namespace

ConstructedParaInsertDialog::ConstructedParaInsertDialog(QWidget* parent) : SetMDialog(parent)
{
    // One column of bits, whose captions are long: it scrolls on a low screen, never sideways.
    auto* group = new QGroupBox(QStringLiteral("Descriptor"));
    auto* column = new QVBoxLayout(group);
    for (const DescriptorBox& box : kBoxes) {
        QCheckBox* check = nullptr;
        // A settable bit gets its box from the base class, tied to its mask bit; the others are
        // plain boxes that stay out of the mask.
        if (IsSettable(box.bit)) {
            check = AddMaskBox({box.bit, box.id, box.text}, group);
        } else {
            check = Named(new QCheckBox(QString::fromLatin1(box.text), group), box.id);
            check->setEnabled(false);
        }
        column->addWidget(check);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new ScrollBody(group, Qt::Vertical, this), 1);
    layout->addLayout(MakeOkCancelColumn());
}

void ConstructedParaInsertDialog::OnInitDialog()
{
    // Place i of m_bM stands for bit kSettableDescriptorBits[i], not for bit i: marks for the bits
    // 4 and 14 give 0x4010. The mask has to be complete before the base class starts the dialog.
    m_nMask = 0;
    for (size_t i = 0; i < m_bM.size(); ++i)
        if (m_bM[i])
            m_nMask |= 1u << kSettableDescriptorBits[i];
    SetMDialog::OnInitDialog();
}

void ConstructedParaInsertDialog::accept()
{
    // Each place becomes exactly 0 or 1. On Cancel accept does not run, so m_bM keeps what the
    // caller put in.
    for (size_t i = 0; i < m_bM.size(); ++i)
        m_bM[i] = (m_nMask >> kSettableDescriptorBits[i]) & 1u ? 1 : 0;
    SetMDialog::accept();
}
