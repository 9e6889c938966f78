/*
 * Carries two comments from the caller's strings into two plain text fields and back. Edit copies
 * the strings into the dialog's members, OnInitDialog turns them into widget text, and accept
 * turns changed text back into bytes before Edit hands them to the caller. Beside each comment the
 * dialog keeps the text it first showed, and accept compares against that to tell whether the user
 * changed anything.
 */
#include "ui/CommentDlg.h"

#include "ui/Cp1252Text.h"
#include "ui/CourierFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* MakeCommentEdit(QWidget* parent, int id)
{
    auto* edit = Named(new QPlainTextEdit(parent), id);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, so the keyboard can leave the field; it types no tab
    // character into the comment.
    edit->setTabChangesFocus(true);
    return edit;
}

}  // namespace

CommentDlg::CommentDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Comment"));
    m_before = MakeCommentEdit(this, kBeforeId);
    m_after = MakeCommentEdit(this, kAfterId);
    auto* label = Named(new QLabel(QStringLiteral("Keyword"), this), kLabelId);
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    QPushButton* ok = MakeButton(QStringLiteral("OK"), IDOK, true);
    connect(ok, &QPushButton::clicked, this, &CommentDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CommentDlg::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Comments in this field will appear above item:"), this));
    layout->addWidget(m_before);
    layout->addWidget(label);
    // Each caption stands above the field it speaks of.
    layout->addWidget(new QLabel(QStringLiteral("Comments in this field will appear behind item:"), this));
    layout->addWidget(m_after);
    layout->addLayout(buttons);
    resize(480, 360);
}

bool CommentDlg::Edit(QWidget* parent, std::string& before, std::string& behind, const std::string& label)
{
    CommentDlg dialog(parent);
    dialog.m_strLabel = label;
    dialog.m_strCommentBefore = before;
    dialog.m_strCommentAfter = behind;
    // The dialog works on its own copies, so returning here leaves the caller's strings untouched.
    if (dialog.DoModal() != IDOK)
        return false;
    before = dialog.m_strCommentBefore;
    behind = dialog.m_strCommentAfter;
    return true;
}

void CommentDlg::OnInitDialog()
{
    Control<QLabel>(kLabelId)->setText(ToUi(m_strLabel));
    // Kept with bare line feeds, the form toPlainText gives back, so that accept can compare the
    // two directly.
    m_shownBefore = LinesToUi(m_strCommentBefore);
    m_shownAfter = LinesToUi(m_strCommentAfter);
    m_before->setPlainText(m_shownBefore);
    m_after->setPlainText(m_shownAfter);
    m_before->setFont(CourierFont());
    m_after->setFont(CourierFont());
}

void CommentDlg::accept()
{
    // A comment the user left alone keeps its bytes exactly, whatever its line ends were.
    if (m_before->toPlainText() != m_shownBefore)
        m_strCommentBefore = LinesFromUi(m_before->toPlainText());
    // Each field is judged alone: editing one leaves the bytes of the other as they were. In a
    // changed field every line end becomes CR LF, so "a\nb\r\nc" with a "d" added at its end is
    // stored as "a\r\nb\r\ncd".
    if (m_after->toPlainText() != m_shownAfter)
        m_strCommentAfter = LinesFromUi(m_after->toPlainText());
    // The base class accepts last, so the members already hold the new text when Edit reads them
    // after DoModal.
    TarnoDialog::accept();
}
