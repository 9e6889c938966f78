/*
 * Collects one authorization rule from two code edits and a column of role boxes. The constructor
 * makes the boxes from Rules::kRoleBoxes, and accept walks the same table to find them again by
 * id, so that table alone ties a caption to its bit.
 */
#include "sections/objectclass/ui/ObjectAuthorizationDetail.h"

#include "ui/Cp1252Text.h"
#include "model/Host.h"
#include "sections/objectclass/ObjectAuthorizationRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Rules = ObjectAuthorizationRules;

ObjectAuthorizationDetail::ObjectAuthorizationDetail(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Object Authorization Rule"));
    m_objectCode = Named(new QLineEdit(this), kObjectCodeId);
    m_serviceCode = Named(new QLineEdit(this), kServiceCodeId);
    auto* codes = new QGridLayout;
    codes->addWidget(new QLabel(QStringLiteral("Object Code:   0x"), this), 0, 0);
    codes->addWidget(m_objectCode, 0, 1);
    codes->addWidget(new QLabel(QStringLiteral("Service Code:  0x"), this), 1, 0);
    codes->addWidget(m_serviceCode, 1, 1);

    auto* roles = new QGroupBox(QStringLiteral("Roles Required"), this);
    auto* boxes = new QVBoxLayout(roles);
    for (const Rules::RoleBox& role : Rules::kRoleBoxes) {
        auto* box = Named(new QCheckBox(QString::fromLatin1(role.caption), roles), role.id);
        // A role without a bit is shown but cannot be ticked, since it would add nothing to the
        // stored roles.
        box->setEnabled(role.bit != 0);
        boxes->addWidget(box);
    }

    auto* fields = new QVBoxLayout;
    fields->addLayout(codes);
    fields->addWidget(roles);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(MakeOkCancelColumn());
}

void ObjectAuthorizationDetail::accept()
{
    const auto objectCode = Rules::CodeText(FromUi(m_objectCode->text()));
    const auto serviceCode = Rules::CodeText(FromUi(m_serviceCode->text()));
    // The focus goes to the edit that failed; when both fail, it goes to the object code.
    if (!objectCode || !serviceCode) {
        m_host.ShowMessage(Rules::kInvalidCode);
        (objectCode ? m_serviceCode : m_objectCode)->setFocus();
        return;
    }
    uint32_t roles = 0;
    for (const Rules::RoleBox& role : Rules::kRoleBoxes)
        if (const auto* box = Control<QCheckBox>(role.id); box && box->isChecked())
            roles |= role.bit;
    // The members are written after both codes have passed, so a refused OK leaves the earlier
    // texts in place.
    m_strObjectCode = *objectCode;
    m_strServiceCode = *serviceCode;
    m_strRoles = Rules::RolesText(roles);
    TarnoDialog::accept();
}
