/*
 * Shows the five texts of a port in edits and writes them to the entry only when OK passes the
 * check. The caller sets m_pEntry, and m_pSet for an existing port, before running the dialog;
 * OnInitDialog then fills the edits and accept stores them.
 */
#include "sections/ethernetip/ui/IANAAddOneField.h"

#include "ui/Cp1252Text.h"
#include "model/Host.h"
#include "sections/ethernetip/IANAPORTADMIN.h"
#include "sections/ethernetip/TCPIPInterfaceFormRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The edits in the order of the set's fields; every one but the name takes digits only.
struct PortField {
    const char* label;
    int id;
    bool digitsOnly;
};
// The index ties everything together: line k describes m_edits[k] and m_fields[k], so a changed
// order here would put texts into the wrong fields.
constexpr PortField kFields[IANAPortAdminSet::kFields] = {
    {"Port Name", IANAAddOneField::kPortNameId, false},
    {"Port Nmuber", IANAAddOneField::kPortNumberId, true},
    {"Port Protocol", IANAAddOneField::kPortProtocolId, true},
    {"Factory Default Admin State", IANAAddOneField::kAdminStateId, true},
    {"Admin Capability", IANAAddOneField::kAdminCapabilityId, true},
};

}  // namespace

IANAAddOneField::IANAAddOneField(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Add Field Keyword for IANA_Port_AdminN"));
    auto* grid = new QGridLayout;
    for (int k = 0; k < IANAPortAdminSet::kFields; ++k) {
        auto* edit = Named(new QLineEdit(this), kFields[k].id);
        if (kFields[k].digitsOnly)
            DigitsOnly(edit);
        m_edits[static_cast<size_t>(k)] = edit;
        grid->addWidget(new QLabel(QString::fromLatin1(kFields[k].label), this), k, 0);
        grid->addWidget(edit, k, 1);
    }
    grid->setColumnMinimumWidth(1, 160);
    grid->setRowStretch(IANAPortAdminSet::kFields, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(MakeOkCancelColumn());
}

void IANAAddOneField::OnInitDialog()
{
    for (int k = 0; k < IANAPortAdminSet::kFields; ++k)
        m_edits[static_cast<size_t>(k)]->setText(m_pSet ? ToUi(m_pSet->m_fields[static_cast<size_t>(k)]) : QString());
}

void IANAAddOneField::accept()
{
    std::array<std::string, IANAPortAdminSet::kFields> texts;
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = FromUi(m_edits[k]->text());
    const std::string refusal = TCPIPInterfaceFormRules::PortFieldsRefusal(texts);
    // The checked texts go back into the edits even when they are refused, so the user goes on
    // from exactly what was checked.
    for (size_t k = 0; k < texts.size(); ++k)
        m_edits[k]->setText(ToUi(texts[k]));
    if (!refusal.empty()) {
        m_host.ShowMessage(refusal);
        // Returning without the base accept keeps the dialog open, with the set untouched.
        return;
    }
    // A new set is created only after the check, so neither a refusal nor Cancel leaves an empty
    // port in the entry. With neither set nor entry there is nowhere to store, and the dialog
    // stays open.
    if (!m_pSet) {
        if (!m_pEntry)
            return;
        m_pEntry->m_fieldSets.push_back(std::make_unique<IANAPortAdminSet>());
        // The entry owns the set through a unique_ptr; m_pSet merely points to it.
        m_pSet = m_pEntry->m_fieldSets.back().get();
    }
    for (size_t k = 0; k < texts.size(); ++k)
        m_pSet->m_fields[k] = texts[k];
    TarnoDialog::accept();
}
