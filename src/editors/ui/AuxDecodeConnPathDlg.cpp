/*
 * Shows what is known of two connection types and a data segment, and lets the user answer what is
 * open. The check boxes stand for bits in m_nOTType and m_nTOType, the radio buttons for
 * m_nDataSegment; controls with a known answer are shown but locked. The check boxes are found
 * again by their ids, so the class holds no pointers to them. The members change for good only
 * when Check in accept agrees, which is why Cancel has nothing to restore.
 */
#include "editors/ui/AuxDecodeConnPathDlg.h"

#include "editors/ui/EditorControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QGroupBox* TypeGroup(QWidget* parent, const QString& title, int nullId, int notNullId)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(Named(new QCheckBox(QStringLiteral("Null"), group), nullId));
    layout->addWidget(Named(new QCheckBox(QStringLiteral("Not Null"), group), notNullId));
    return group;
}

}  // namespace

AuxDecodeConnPathDlg::AuxDecodeConnPathDlg(Host& host, QWidget* parent) : TarnoDialog(parent), ConnPathSelection(host)
{
    setWindowTitle(QStringLiteral("Select Application Paths"));
    auto* dataGroup = new QGroupBox(QStringLiteral("Data Segment Present"), this);
    m_dataSegment = new QButtonGroup(this);
    auto* data = new QVBoxLayout(dataGroup);
    data->addWidget(AddRadio(m_dataSegment, dataGroup, QStringLiteral("Yes"), kYesId, 0));
    data->addWidget(AddRadio(m_dataSegment, dataGroup, QStringLiteral("No"), kNoId, 1));

    auto* groups = new QHBoxLayout;
    groups->addWidget(TypeGroup(this, QStringLiteral("O->T Connection Type"), kOTNullId, kOTNotNullId));
    groups->addWidget(TypeGroup(this, QStringLiteral("T->O Connection Type"), kTONullId, kTONotNullId));
    groups->addWidget(dataGroup);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(MakeOkCancelColumn());
}

void AuxDecodeConnPathDlg::OnInitDialog()
{
    // One line per check box: its id, the member it shows, its bit in that member and whether the
    // answer is fixed.
    const struct {
        int id;
        int types;
        int bit;
        bool known;
    } boxes[] = {{kOTNullId, m_nOTType, kNull, m_bOTKnown},
                 {kOTNotNullId, m_nOTType, kNotNull, m_bOTKnown},
                 {kTONullId, m_nTOType, kNull, m_bTOKnown},
                 {kTONotNullId, m_nTOType, kNotNull, m_bTOKnown}};
    for (const auto& box : boxes) {
        auto* check = Control<QCheckBox>(box.id);
        // The two bits are independent, so a type that holds both kNull and kNotNull checks both
        // boxes of its group.
        check->setChecked(box.types & box.bit);
        check->setEnabled(!box.known);
    }
    CheckRadio(m_dataSegment, m_nDataSegment);
    // -1 stands for an open question: neither button is checked and both can be clicked. With 0
    // (Yes) or 1 (No) the answer is fixed.
    for (QAbstractButton* radio : m_dataSegment->buttons())
        radio->setEnabled(m_nDataSegment == -1);
}

void AuxDecodeConnPathDlg::accept()
{
    // Locked boxes are read as well, so the bits of a known type come through as they were shown.
    auto bits = [this](int nullId, int notNullId) {
        return (Control<QCheckBox>(nullId)->isChecked() ? kNull : 0) |
               (Control<QCheckBox>(notNullId)->isChecked() ? kNotNull : 0);
    };
    // The answers become the members only when they are complete.
    const int ot = m_nOTType, to = m_nTOType, dataSegment = m_nDataSegment;
    m_nOTType = bits(kOTNullId, kOTNotNullId);
    m_nTOType = bits(kTONullId, kTONotNullId);
    m_nDataSegment = m_dataSegment->checkedId();
    // Check takes no arguments and judges the members, so they are set before the call and put
    // back when it refuses.
    if (Check()) {
        TarnoDialog::accept();
        return;
    }
    m_nOTType = ot;
    m_nTOType = to;
    m_nDataSegment = dataSegment;
}
