#include "app/EDSTypeDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

EDSTypeDlg::EDSTypeDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Create New EDS"));
    static const char* const kLabels[5] = {"CompoNet EDS", "ControlNet EDS", "DeviceNet EDS", "EtherNet/IP EDS",
                                           "Generic EDS"};

    auto* group = new QGroupBox(QStringLiteral("Select EDS Type"), this);
    auto* radios = new QVBoxLayout(group);
    m_types = new QButtonGroup(this);
    for (int type = 0; type < 5; ++type) {
        auto* radio = Named(new QRadioButton(QString::fromLatin1(kLabels[type]), group), kTypeRadioIds[type]);
        m_types->addButton(radio, type);
        radios->addWidget(radio);
    }
    ArrowsSelect(*m_types);
    m_safety = Named(new QCheckBox(QStringLiteral("Safety"), this), kSafetyId);

    QVBoxLayout* buttons = MakeOkCancelColumn();
    m_cancel = Control<QPushButton>(IDCANCEL);
    auto* left = new QVBoxLayout;
    left->addWidget(group);
    left->addWidget(m_safety);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
}

void EDSTypeDlg::ShowMembers()
{
    m_safety->setChecked(m_bSafety != 0);
    QAbstractButton* selected = m_types->button(m_nType);
    if (selected) {
        selected->setChecked(true);
        return;
    }
    // No type: no radio selected.
    m_types->setExclusive(false);
    for (QAbstractButton* radio : m_types->buttons())
        radio->setChecked(false);
    m_types->setExclusive(true);
}

void EDSTypeDlg::OnInitDialog()
{
    ShowMembers();
    if (m_bSelectFormat) {
        setWindowTitle(QStringLiteral("Select EDS file format"));
        setProperty("helpTopic", QString::fromLatin1(kSelectFormatHelpTopic));
        m_cancel->hide();
        m_safety->setEnabled(false);
        if (!m_bAllTypesEnabled) {
            for (int type = 0; type < 5; ++type) {
                bool keep = type == 4 || (type == m_nType && m_nType >= 0 && m_nType <= 3);
                m_types->button(type)->setEnabled(keep);
            }
        }
    }
    m_nType = m_nInitialType;
    ShowMembers();
}

void EDSTypeDlg::accept()
{
    m_nType = m_types->checkedId();
    m_bSafety = m_safety->isChecked() ? 1 : 0;
    TarnoDialog::accept();
}
