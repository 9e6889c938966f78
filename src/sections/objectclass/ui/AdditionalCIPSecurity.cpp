#include "sections/objectclass/ui/AdditionalCIPSecurity.h"

#include "app/Cp1252Text.h"
#include "app/EntryTable.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/ui/ObjectAuthorizationDetail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

AdditionalCIPSecurity::AdditionalCIPSecurity(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Object Authorization"));
    m_list = EntryTable::Make(this, kListId,
                              {{QStringLiteral("Object Code"), 100},
                               {QStringLiteral("Service Code"), 100},
                               {QStringLiteral("Roles Required"), 100}});

    auto* rules = new QVBoxLayout;
    rules->addWidget(new QLabel(QStringLiteral("Object Authorization"), this));
    rules->addWidget(m_list, 1);
    auto* buttons = MakeOkCancelColumn();
    buttons->insertWidget(2, MakeButton(QStringLiteral("Add"), kAddId));
    buttons->insertWidget(3, MakeButton(QStringLiteral("Delete"), kDeleteId));
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(rules, 1);
    layout->addLayout(buttons);
    resize(470, 260);

    connect(Control<QPushButton>(kAddId), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(Control<QPushButton>(kDeleteId), &QPushButton::clicked, this, [this] { OnDelete(); });
}

void AdditionalCIPSecurity::OnInitDialog()
{
    FillList();
}

void AdditionalCIPSecurity::FillList()
{
    m_list->clearContents();
    m_list->setRowCount(0);
    if (!m_pSection)
        return;
    const auto& rules = m_pSection->m_objectAuthorizations;
    m_list->setRowCount(static_cast<int>(rules.size()));
    for (int row = 0; row < static_cast<int>(rules.size()); ++row) {
        const ObjectAuthorization& rule = rules[static_cast<size_t>(row)];
        m_list->setItem(row, 0, new QTableWidgetItem(ToUi(rule.m_strObjectCode)));
        m_list->setItem(row, 1, new QTableWidgetItem(ToUi(rule.m_strServiceCode)));
        m_list->setItem(row, 2, new QTableWidgetItem(ToUi(rule.m_strRoles)));
    }
}

void AdditionalCIPSecurity::OnAdd()
{
    if (!m_pSection)
        return;
    ObjectAuthorizationDetail detail(m_host, this);
    if (detail.DoModal() != IDOK)
        return;
    ObjectAuthorization rule;
    rule.m_strObjectCode = detail.m_strObjectCode;
    rule.m_strServiceCode = detail.m_strServiceCode;
    rule.m_strRoles = detail.m_strRoles;
    m_pSection->m_objectAuthorizations.push_back(std::move(rule));
    m_bChanged = true;
    FillList();
}

void AdditionalCIPSecurity::OnDelete()
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    if (m_pSection && !selected.isEmpty()) {
        auto& rules = m_pSection->m_objectAuthorizations;
        const int row = selected.front()->row();
        if (row < static_cast<int>(rules.size())) {
            rules.erase(rules.begin() + row);
            m_bChanged = true;
        }
    }
    FillList();
}
