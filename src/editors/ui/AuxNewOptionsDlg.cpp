/*
 * Shows the program options and hands them back through public members. The constructor only
 * builds the controls; OnInitDialog fills them from the members, so the caller must set these
 * before the dialog opens. The members are written in accept alone, which leaves them untouched on
 * Cancel.
 */
#include "editors/ui/AuxNewOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

AuxNewOptionsDlg::AuxNewOptionsDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    m_expertMode = Named(new QCheckBox(QStringLiteral("expert mode (suppresses warnings)"), this), kExpertModeId);
    m_dispDescNames = Named(new QCheckBox(QStringLiteral("display descriptive names"), this), kDispDescNamesId);
    m_setModDate = Named(new QCheckBox(QStringLiteral("set ModDate and ModTime when saving"), this), kSetModDateId);
    // A further option that has no effect: kept hidden, and disabled under expert mode.
    m_unused = Named(new QCheckBox(this), kUnusedOptionId);
    connect(m_expertMode, &QCheckBox::toggled, m_unused, [this](bool on) { m_unused->setEnabled(!on); });

    auto* note = new QLabel(QStringLiteral("NOTE: It is strongly recommended NOT to use the expert mode unless you "
                                           "are very familiar with EDSs"),
                            this);
    note->setWordWrap(true);

    m_recoveryInterval = Named(new QComboBox(this), kRecoveryIntervalId);
    auto* intervalLabel = new QLabel(QStringLiteral("&Keep a recovery copy of unsaved work:"), this);
    // The buddy makes Alt+K in the label move the focus to the list.
    intervalLabel->setBuddy(m_recoveryInterval);
    auto* interval = new QHBoxLayout;
    interval->addWidget(intervalLabel);
    interval->addWidget(m_recoveryInterval);
    interval->addStretch();

    auto* options = new QVBoxLayout;
    options->addWidget(m_expertMode);
    options->addWidget(note);
    options->addWidget(m_dispDescNames);
    options->addWidget(m_setModDate);
    options->addWidget(m_unused);
    options->addLayout(interval);
    options->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options, 1);
    layout->addLayout(MakeOkCancelColumn());
    resize(420, 180);
}

QString AuxNewOptionsDlg::IntervalText(int seconds)
{
    // This test has to come first: 0 is also a multiple of 60 and would read "every 0 minutes".
    // Otherwise 120 gives "every 2 minutes" and 90 gives "every 90 seconds".
    if (seconds <= 0)
        return QStringLiteral("never");
    if (seconds % 60 == 0)
        return seconds == 60 ? QStringLiteral("every minute") : QStringLiteral("every %1 minutes").arg(seconds / 60);
    return QStringLiteral("every %1 seconds").arg(seconds);
}

void AuxNewOptionsDlg::OnInitDialog()
{
    m_expertMode->setChecked(m_bExpertMode != 0);
    m_dispDescNames->setChecked(m_bDispDescNames != 0);
    m_setModDate->setChecked(m_bSetModDate != 0);
    m_unused->hide();
    // Set explicitly because toggled is emitted only on a change: a box that was unchecked and
    // stays so sends nothing.
    m_unused->setEnabled(!m_expertMode->isChecked());
    // Without this, opening the same dialog object again would list the intervals twice.
    m_recoveryInterval->clear();
    for (int seconds : kRecoveryIntervals)
        m_recoveryInterval->addItem(IntervalText(seconds), seconds);
    // An interval of the settings file that the list does not offer is kept as it is.
    const int interval = std::max(0, m_nRecoveryInterval);
    // With 45 the list gets a last entry "every 45 seconds". A negative value has become 0 by now
    // and finds "never".
    if (m_recoveryInterval->findData(interval) < 0)
        m_recoveryInterval->addItem(IntervalText(interval), interval);
    m_recoveryInterval->setCurrentIndex(m_recoveryInterval->findData(interval));
}

void AuxNewOptionsDlg::accept()
{
    m_bExpertMode = m_expertMode->isChecked() ? 1 : 0;
    m_bDispDescNames = m_dispDescNames->isChecked() ? 1 : 0;
    m_bSetModDate = m_setModDate->isChecked() ? 1 : 0;
    // The seconds come from the item's data, so the wording and order of the list can change
    // freely.
    m_nRecoveryInterval = m_recoveryInterval->currentData().toInt();
    TarnoDialog::accept();
}
