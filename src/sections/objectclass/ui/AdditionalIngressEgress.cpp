/*
 * Shows one flag of a section as a check box and writes each click straight into the section.
 * OnInitDialog loads the box from the flag, so m_pSection must be set before the dialog is run. OK
 * and Cancel only end the dialog with different results; neither touches the flag here.
 */
#include "sections/objectclass/ui/AdditionalIngressEgress.h"

#include "sections/objectclass/IngressEgressSection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AdditionalIngressEgress::AdditionalIngressEgress(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Maintain Existing Connection"));
    m_maintain = Named(new QCheckBox(QStringLiteral("Maintain_Existing_Connection"), this), kMaintainId);
    // The box switches the section at once; Cancel (as Escape) puts it back.
    QPushButton* ok = MakeButton(QStringLiteral("OK"), IDOK, true);
    connect(ok, &QPushButton::clicked, this, &TarnoDialog::accept);
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    connect(cancel, &QPushButton::clicked, this, &TarnoDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_maintain, 1, Qt::AlignTop);
    layout->addLayout(buttons);

    // clicked is emitted for the user's clicks and not for setChecked, so loading the box does not
    // mark the document as changed.
    connect(m_maintain, &QCheckBox::clicked, this, [this](bool on) {
        if (!m_pSection || m_pSection->m_bMaintainExistingConnection == on)
            return;
        m_pSection->m_bMaintainExistingConnection = on;
        m_bChanged = true;
    });
}

void AdditionalIngressEgress::OnInitDialog()
{
    // Without a section the box is shown unchecked.
    m_maintain->setChecked(m_pSection && m_pSection->m_bMaintainExistingConnection);
}
