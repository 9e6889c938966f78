/*
 * Lays out the about box in the constructor and fills in the version when the dialog is
 * initialised. The two steps meet at kVersionId, the id under which the version label is named and
 * later looked up.
 */
#include "app/CAboutDlg.h"

#include "app/AppIcon.h"
#include "ui/Cp1252Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("About TARNO"));

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("TARNO - EDS File Editor "), this);
    // Placeholder text, replaced in OnInitDialog.
    auto* version = Named(new QLabel(QStringLiteral("Version x.xx"), this), kVersionId);
    auto* purpose = new QLabel(QStringLiteral("Editor and checker for Electronic Data Sheets"), this);
    QPushButton* ok = MakeButton(QStringLiteral("OK"), IDOK, true);
    connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addWidget(purpose);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);
    top->addWidget(ok, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
}

void CAboutDlg::OnInitDialog()
{
    // Set anew at each initialisation, so a value put in m_strVersion beforehand is not shown.
    m_strVersion = kVersionText;
    Control<QLabel>(kVersionId)->setText(ToUi(m_strVersion));
}
