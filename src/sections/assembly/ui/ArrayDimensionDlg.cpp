/*
 * Edits one array dimension as text, with a button for its comment. The caller sets the public
 * fields, runs the dialog and reads the fields back after IDOK; the text is not checked here, so
 * parsing the number is the caller's part.
 */
#include "sections/assembly/ui/ArrayDimensionDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ArrayDimensionDlg::ArrayDimensionDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Array Dimension"));
    m_elements = Named(new QLineEdit(this), kElementsId);
    QPushButton* comment = MakeButton(QStringLiteral("Comment"), kCommentId);
    connect(comment, &QPushButton::clicked, this, [this] { OnComment(); });
    auto* row = new QHBoxLayout;
    row->addWidget(m_elements, 1);
    row->addWidget(comment);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Number Of Elements In This Dimension"), this));
    left->addLayout(row);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelColumn());
}

void ArrayDimensionDlg::OnInitDialog()
{
    // The caller sets the field after construction, so the edit line can be filled only now.
    m_elements->setText(ToUi(m_strElements));
}

void ArrayDimensionDlg::accept()
{
    m_strElements = FromUi(m_elements->text());
    TarnoDialog::accept();
}

void ArrayDimensionDlg::OnComment()
{
    // The comment dialog works on a copy, so cancelling it changes nothing.
    CommentDlg dialog(this);
    dialog.m_strCommentAfter = m_strCommentAfter;
    if (dialog.DoModal() != IDOK)
        return;
    m_strElements = FromUi(m_elements->text());
    m_strCommentAfter = dialog.m_strCommentAfter;
}
