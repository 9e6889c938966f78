#include "editors/ui/AuxNewOptionsDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AuxNewOptionsDlg::AuxNewOptionsDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    m_expertMode = Named(new QCheckBox(QStringLiteral("expert mode (suppresses warnings)"), this), kExpertModeId);
    m_dispDescNames = Named(new QCheckBox(QStringLiteral("display descriptive names"), this), kDispDescNamesId);
    // A third option that has no effect: kept hidden, and disabled under expert mode.
    m_unused = Named(new QCheckBox(this), kUnusedOptionId);
    connect(m_expertMode, &QCheckBox::toggled, m_unused, [this](bool on) { m_unused->setEnabled(!on); });

    auto* note = new QLabel(QStringLiteral("NOTE: It is strongly recommended NOT to use the expert mode unless you "
                                           "are very familiar with EDSs"),
                            this);
    note->setWordWrap(true);

    auto* options = new QVBoxLayout;
    options->addWidget(m_expertMode);
    options->addWidget(note);
    options->addWidget(m_dispDescNames);
    options->addWidget(m_unused);
    options->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options, 1);
    layout->addLayout(MakeOkCancelColumn());
    resize(420, 160);
}

void AuxNewOptionsDlg::OnInitDialog()
{
    m_expertMode->setChecked(m_bExpertMode != 0);
    m_dispDescNames->setChecked(m_bDispDescNames != 0);
    m_unused->hide();
    m_unused->setEnabled(!m_expertMode->isChecked());
}

void AuxNewOptionsDlg::accept()
{
    m_bExpertMode = m_expertMode->isChecked() ? 1 : 0;
    m_bDispDescNames = m_dispDescNames->isChecked() ? 1 : 0;
    TarnoDialog::accept();
}
