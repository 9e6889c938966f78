/*
 * Offers the numbered entries of the section in m_pPortSection and hands back the number of the
 * chosen one. The caller has to set the section before the dialog runs, since OnInitDialog builds
 * the list from it; m_nPortNumber changes only in accept.
 */
#include "editors/ui/AuxAddConnManagerNDlg.h"

#include "ui/Cp1252Text.h"
#include "model/Section.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AuxAddConnManagerNDlg::AuxAddConnManagerNDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Add [Connection ManagerN] Section"));
    m_ports = Named(new QComboBox(this), kPortListId);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Select corresponding PortN entry"), this));
    left->addWidget(m_ports);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(MakeOkCancelColumn());
}

void AuxAddConnManagerNDlg::OnInitDialog()
{
    m_ports->clear();
    // Without a section the list stays empty, and accept then refuses to close.
    if (!m_pPortSection)
        return;
    // The section's own keyword entry and vendor-specific entries name no port.
    for (const auto& entry : m_pPortSection->m_entries) {
        int kind = entry->GetEntryKindValue();
        if (kind == EntryKindValue(EK_KeywordEntry) || kind == EntryKindValue(EK_VendorSpecific))
            continue;
        // The number travels as item data, so accept reads it back without parsing the displayed
        // name.
        m_ports->addItem(ToUi(entry->GetDisplayName()), QVariant::fromValue(entry->m_nNumber));
    }
    m_ports->setCurrentIndex(m_ports->count() > 0 ? 0 : -1);
}

void AuxAddConnManagerNDlg::accept()
{
    // Nothing chosen (an empty list): the dialog stays open, Cancel leaves it.
    if (m_ports->currentIndex() < 0)
        return;
    m_nPortNumber = m_ports->currentData().value<uint32_t>();
    TarnoDialog::accept();
}
