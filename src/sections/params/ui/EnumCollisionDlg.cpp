/*
 * Shows the two rival enumerations of one parameter side by side and takes the user's choice
 * between them. Ask copies an EnumCollision into the dialog's members, runs it modally and copies
 * the choice back. The constructor builds the controls with placeholder titles; OnInitDialog then
 * fills them from the members, so these must be set before DoModal.
 */
#include "sections/params/ui/EnumCollisionDlg.h"

#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "document/DocumentHost.h"
#include "model/TextUtil.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* MakeTextEdit(QWidget* parent, int id)
{
    auto* edit = Named(new QPlainTextEdit(parent), id);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(CourierFont());
    return edit;
}

}  // namespace

EnumCollisionDlg::EnumCollisionDlg(QWidget* parent) : TarnoDialog(parent)
{
    setObjectName(QStringLiteral("EnumCollisionDlg"));
    setWindowTitle(QStringLiteral("Enumeration Collision"));
    m_group = Named(new QGroupBox(QStringLiteral("Enumeration for ParamN"), this), kGroupId);
    auto* enumRadio = Named(new QRadioButton(QStringLiteral("EnumN"), m_group), kEnumRadioId);
    auto* enumParRadio = Named(new QRadioButton(QStringLiteral("ParamN"), m_group), kEnumParRadioId);
    m_choice = new QButtonGroup(this);
    // The button ids are the values of m_nChoice, so that it can be compared with and read from
    // the group without conversion.
    m_choice->addButton(enumRadio, 0);
    m_choice->addButton(enumParRadio, 1);
    m_enumText = MakeTextEdit(m_group, kEnumTextId);
    m_enumParText = MakeTextEdit(m_group, kEnumParTextId);

    auto* grid = new QGridLayout(m_group);
    grid->addWidget(enumRadio, 0, 0);
    grid->addWidget(enumParRadio, 0, 1);
    grid->addWidget(m_enumText, 1, 0);
    grid->addWidget(m_enumParText, 1, 1);

    QPushButton* ok = MakeButton(QStringLiteral("OK"), IDOK, true);
    connect(ok, &QPushButton::clicked, this, &EnumCollisionDlg::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group, 1);
    layout->addLayout(buttons);
    resize(560, 340);
}

void EnumCollisionDlg::OnInitDialog()
{
    m_group->setTitle(ToUi("Enumeration for " + m_strKeyword));
    m_choice->button(0)->setText(QStringLiteral("Enum%1").arg(m_nNumber));
    m_choice->button(1)->setText(QStringLiteral("Param%1").arg(m_nNumber));
    // A choice of neither radio shows none checked.
    m_choice->setExclusive(false);
    // An exclusive group refuses to uncheck its checked radio, hence the loop runs with
    // exclusivity off. With m_nChoice 1, id 0 is unchecked and id 1 checked; with -1 both end
    // unchecked.
    for (QAbstractButton* radio : m_choice->buttons())
        radio->setChecked(m_choice->id(radio) == m_nChoice);
    m_choice->setExclusive(true);
    m_enumText->setPlainText(ToUi(ReplaceAll(m_strEnumText, "\r\n", "\n")));
    m_enumParText->setPlainText(ToUi(ReplaceAll(m_strEnumParText, "\r\n", "\n")));
}

void EnumCollisionDlg::accept()
{
    // checkedId gives -1 if OK is clicked with neither radio checked, so the caller can get -1
    // back.
    m_nChoice = m_choice->checkedId();
    TarnoDialog::accept();
}

void EnumCollisionDlg::Ask(QWidget* parent, EnumCollision& collision)
{
    EnumCollisionDlg dialog(parent);
    dialog.m_strKeyword = collision.keyword;
    dialog.m_nNumber = collision.number;
    dialog.m_strEnumText = collision.enumText;
    dialog.m_strEnumParText = collision.enumParText;
    dialog.m_nChoice = collision.choice;
    // The result of DoModal isn't needed: m_nChoice changes in accept alone, so a cancelled dialog
    // hands the preset back.
    dialog.DoModal();
    collision.choice = dialog.m_nChoice;
}
