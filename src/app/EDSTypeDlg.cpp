/*
 * Runs a dialog that picks one network type by radio button and a Safety flag by check box. The
 * caller sets the public members before it opens, OnInitDialog shows them and narrows the choice
 * in select-format mode, and accept() copies the controls back into them. Each radio's id in the
 * group is its type's stored number, so the same number finds the radio to select and reads the
 * choice.
 */
#include "app/EDSTypeDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

EDSTypeDlg::EDSTypeDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Create New EDS"));
    // Parallel to NetworkTypes::kAll and kTypeRadioIds: one index serves all three in the loop
    // below, so a type added or moved needs the same change in each.
    static const char* const kLabels[std::size(NetworkTypes::kAll)] = {
        "CompoNet EDS", "ControlNet EDS", "DeviceNet EDS", "EtherNet/IP EDS", "Generic EDS"};

    auto* group = new QGroupBox(QStringLiteral("Select EDS Type"), this);
    auto* radios = new QVBoxLayout(group);
    m_types = new QButtonGroup(this);
    for (size_t i = 0; i < std::size(NetworkTypes::kAll); ++i) {
        auto* radio = Named(new QRadioButton(QString::fromLatin1(kLabels[i]), group), kTypeRadioIds[i]);
        m_types->addButton(radio, NetworkTypes::ToNumber(NetworkTypes::kAll[i]));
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
    QAbstractButton* selected = m_types->button(NetworkTypes::ToNumber(m_type));
    if (selected) {
        selected->setChecked(true);
        return;
    }
    // No type: no radio selected.
    m_types->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop.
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
            for (NetworkType type : NetworkTypes::kAll) {
                bool keep = type == NetworkType::Generic || type == m_type;
                m_types->button(NetworkTypes::ToNumber(type))->setEnabled(keep);
            }
        }
    }
    // Comes after the loop above, which still needs m_type as the type found in the file; from
    // here on it holds the type to preselect.
    m_type = m_initialType;
    ShowMembers();
}

void EDSTypeDlg::accept()
{
    m_type = NetworkTypes::FromNumber(m_types->checkedId());
    m_bSafety = m_safety->isChecked() ? 1 : 0;
    TarnoDialog::accept();
}
