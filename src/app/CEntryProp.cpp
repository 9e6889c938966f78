/*
 * Shows the number and type of one entry and takes back a changed number. The widgets are built
 * empty; OnInitDialog copies m_layout into them, so the caller fills m_layout before that. On OK,
 * accept checks the typed number and writes it back to m_layout, where the caller reads it.
 */
#include "app/CEntryProp.h"

#include "ui/Cp1252Text.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

CEntryProp::CEntryProp(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Entry Properties"));
    m_groupEntry = Named(new QGroupBox(this), kGroupId);
    m_number = DigitsOnly(Named(new QLineEdit(m_groupEntry), kNumberId));
    m_listKinds = Named(new QListWidget(m_groupEntry), kKindListId);
    m_listKinds->setEnabled(false);
    auto* grid = new QGridLayout(m_groupEntry);
    grid->addWidget(new QLabel(QStringLiteral("Entry Number"), m_groupEntry), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Entry Type"), m_groupEntry), 1, 0, Qt::AlignTop);
    grid->addWidget(m_listKinds, 1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_groupEntry, 1);
    layout->addLayout(MakeOkCancelColumn());
}

void CEntryProp::OnInitDialog()
{
    m_groupEntry->setTitle(ToUi(m_layout.groupText));
    m_number->setText(QString::number(m_layout.number));
    m_number->setEnabled(m_layout.numberEnabled);
    m_listKinds->clear();
    for (const EntryPropRow& row : m_layout.rows) {
        auto* item = new QListWidgetItem(ToUi(row.text), m_listKinds);
        item->setData(Qt::UserRole, row.kind);
    }
    m_listKinds->setCurrentRow(m_layout.selectedRow);
}

void CEntryProp::accept()
{
    const std::string text = FromUi(m_number->text());
    bool ok = true;
    const uint32_t number = NumberParsing::ParseUDecimal(text, ok);
    // The blank test stands beside the parser's verdict, so a field of spaces gets the message
    // whatever ParseUDecimal makes of it.
    if (!ok || Trim(text).empty()) {
        m_host.ShowMessage("Please enter an unsigned integer.");
        return;
    }
    // Gets the host along with the number; a refusal returns before m_layout changes and leaves
    // the dialog open.
    if (!CheckEntryPropNumber(number, m_host))
        return;
    m_layout.number = number;
    TarnoDialog::accept();
}
