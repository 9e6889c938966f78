/*
 * Wraps a VendSpecFieldsWidget in a dialog that works on its own two members: OnInitDialog loads
 * them, so the caller must fill them before the dialog is run.
 */
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"

#include "sections/vendor/ui/VendSpecFieldsWidget.h"

#include <QHBoxLayout>

VendSpecEntryEditDlg::VendSpecEntryEditDlg(Host& host, QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Edit Vendor Specific Entry"));
    m_pFields = new VendSpecFieldsWidget(host,
                                         {kKeywordId, kKeywordCommentId, kValueId, kAddId, kListId, kDeleteId,
                                          kInsertId, kFieldCommentId, kMoveUpId, kMoveDownId},
                                         this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pFields, 1);
    // Enter in the value box adds the field; OK asks about a field typed and not added.
    layout->addLayout(MakeOkCancelColumn());
}

void VendSpecEntryEditDlg::OnInitDialog()
{
    m_pFields->Load(m_strKeyword, &m_fields);
}

void VendSpecEntryEditDlg::accept()
{
    // Only the keyword needs fetching, since the widget edits m_fields directly. After a Cancel
    // m_fields may therefore hold changes already, while m_strKeyword is still the old one.
    m_strKeyword = m_pFields->GetKeyword();
    TarnoDialog::accept();
}
