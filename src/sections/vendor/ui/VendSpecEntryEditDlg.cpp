#include "sections/vendor/ui/VendSpecEntryEditDlg.h"

#include "sections/vendor/ui/VendSpecFieldsWidget.h"

#include <QHBoxLayout>
#include <QPushButton>

VendSpecEntryEditDlg::VendSpecEntryEditDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Edit Vendor Specific Entry"));
    m_pFields = new VendSpecFieldsWidget(
        {kKeywordId, kKeywordCommentId, kValueId, kAddId, kListId, kDeleteId, kInsertId, kFieldCommentId}, this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pFields, 1);
    layout->addLayout(MakeOkCancelColumn());
    // Add is the default button of the field editor, not OK.
    if (auto* ok = Control<QPushButton>(IDOK))
        ok->setDefault(false);
}

void VendSpecEntryEditDlg::OnInitDialog()
{
    m_pFields->Load(m_strKeyword, &m_fields);
}

void VendSpecEntryEditDlg::accept()
{
    m_strKeyword = m_pFields->GetKeyword();
    TarnoDialog::accept();
}
