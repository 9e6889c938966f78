/*
 * Shows the section's authorization rules as a table and changes the vector behind it directly.
 * Row n of the table is element n of m_objectAuthorizations, and FillList restores that match by
 * rebuilding the table from the vector. Deleting and moving arrive through the hooks given to
 * ValueList, adding through OnAdd. Each change sets m_bChanged, and without a section they all do
 * nothing.
 */
#include "sections/objectclass/ui/AdditionalCIPSecurity.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/forms/ValueList.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/ui/ObjectAuthorizationDetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

AdditionalCIPSecurity::AdditionalCIPSecurity(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Object Authorization"));
    m_list = EntryTable::Make(this, kListId,
                              {{QStringLiteral("Object Code"), 100},
                               {QStringLiteral("Service Code"), 100},
                               {QStringLiteral("Roles Required"), 100}});

    ValueListHooks hooks;
    // The hooks alter the vector and the flag but not the table; its rows are rebuilt by refill.
    hooks.remove = [this](int row) {
        if (!m_pSection || row >= static_cast<int>(m_pSection->m_objectAuthorizations.size()))
            return;
        auto& rules = m_pSection->m_objectAuthorizations;
        rules.erase(rules.begin() + row);
        m_bChanged = true;
    };
    hooks.move = [this](int from, int to) {
        // One comparison of the larger index covers both rows.
        if (!m_pSection || std::max(from, to) >= static_cast<int>(m_pSection->m_objectAuthorizations.size()))
            return;
        auto& rules = m_pSection->m_objectAuthorizations;
        // The two rules trade places: with A, B, C, from 2 to 1 gives A, C, B.
        std::swap(rules[static_cast<size_t>(from)], rules[static_cast<size_t>(to)]);
        m_bChanged = true;
    };
    hooks.refill = [this] { FillList(); };
    m_values = new ValueList(host, m_list, {}, {.remove = kDeleteId, .moveUp = kMoveUpId, .moveDown = kMoveDownId},
                             std::move(hooks));
    QPushButton* add = MakeButton(QStringLiteral("Add"), kAddId);

    auto* rules = new QGridLayout;
    rules->addWidget(new QLabel(QStringLiteral("Object Authorization"), this), 0, 0);
    rules->addWidget(m_list, 1, 0);
    QBoxLayout* rowButtons = m_values->RowButtons();
    rowButtons->insertWidget(0, add);
    rules->addLayout(rowButtons, 1, 1);
    rules->setRowStretch(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(rules, 1);
    layout->addLayout(MakeOkCancelColumn());
    resize(520, 260);
    // The reading order: the list, its buttons from the top, then OK and Cancel.
    QWidget::setTabOrder(m_list, add);
    // The Add button was inserted in front of the list's own row buttons, so focus goes from it to
    // Delete.
    QWidget::setTabOrder(add, m_values->DeleteButton());

    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
}

void AdditionalCIPSecurity::OnInitDialog()
{
    // The constructor has no section yet. The caller sets m_pSection before the dialog is run, and
    // the table is filled only here.
    FillList();
}

void AdditionalCIPSecurity::FillList()
{
    // Keeps the table's own signals from its slots while rows are removed and created; they resume
    // when the function ends.
    const QSignalBlocker quiet(m_list);
    m_list->clearContents();
    m_list->setRowCount(0);
    // Tested after the clearing, so that a missing section shows an empty table.
    if (!m_pSection)
        return;
    const auto& rules = m_pSection->m_objectAuthorizations;
    // The rows must exist before setItem, which places nothing beyond the row count. The table
    // takes ownership of the items.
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
    // Leaving the detail dialog by anything but OK adds no rule and leaves m_bChanged as it was.
    if (detail.DoModal() != IDOK)
        return;
    ObjectAuthorization rule;
    rule.m_strObjectCode = detail.m_strObjectCode;
    rule.m_strServiceCode = detail.m_strServiceCode;
    rule.m_strRoles = detail.m_strRoles;
    // A new rule goes to the end of the list and is therefore written last until it is moved.
    m_pSection->m_objectAuthorizations.push_back(std::move(rule));
    m_bChanged = true;
    FillList();
}

