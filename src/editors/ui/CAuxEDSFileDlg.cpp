/*
 * Loads one file into m_strText when the dialog opens and shows it in a read-only view without
 * line wrapping. Reading goes piece by piece so that the status bar can show the progress. If it
 * fails, a message appears and the view stays empty, while the dialog still opens.
 */
#include "editors/ui/CAuxEDSFileDlg.h"

#include "ui/Cp1252Text.h"
#include "ui/CourierFont.h"
#include "model/ReadRegularFile.h"
#include "model/TextUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <algorithm>


CAuxEDSFileDlg::CAuxEDSFileDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("<Device Name>"));
    m_view = Named(new QPlainTextEdit(this), kTextId);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* note = Named(new QLabel(QStringLiteral("NOTE: This view shows the current EDS with the current changes "
                                                 "but without verification. So it might contain unexpected values "
                                                 "where verification fails."),
                                  this),
                       kNoteId);
    note->setWordWrap(true);
    QFont bold = note->font();
    bold.setWeight(QFont::Bold);
    note->setFont(bold);
    note->setStyleSheet(QStringLiteral("color: red"));
    QPushButton* close = MakeButton(QStringLiteral("Close"), IDCANCEL, true);
    connect(close, &QPushButton::clicked, this, &CAuxEDSFileDlg::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(close, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);
    resize(760, 560);
}

// Expects m_strText to be empty, because its size counts the bytes read so far. An empty file
// skips the loop and succeeds, so the percentage never divides by zero.
bool CAuxEDSFileDlg::ReadFile()
{
    // The view shows what the program just wrote; a pipe or device of that name is never read.
    RegularFile file;
    std::string reason;
    if (!file.Open(m_strFilePath, reason) || file.Size() > kLargestReadableFile)
        return false;
    const uint64_t length = file.Size();
    // The length is the one found on opening. A file of 120000 bytes comes in pieces of 50000,
    // 50000 and 20000 and reports 41, 83 and 100 %.
    while (m_strText.size() < length) {
        const std::size_t before = m_strText.size();
        // A read that adds nothing counts as a failure; otherwise a file that became shorter
        // meanwhile would keep the loop running forever.
        if (!file.Read(m_strText, std::min<uint64_t>(kPieceSize, length - before), reason) || m_strText.size() == before)
            return false;
        m_host.SetStatusText(fmt::format("Opening EDS Text View... ({} %)", m_strText.size() * 100 / length));
    }
    return true;
}

void CAuxEDSFileDlg::OnInitDialog()
{
    m_view->setFont(CourierFont());
    if (!m_strDocumentName.empty())
        setWindowTitle(ToUi(m_strDocumentName));
    m_strText.clear();
    if (!ReadFile()) {
        // Drops the pieces read before the failure, so that a partial text is not taken for the
        // whole file.
        m_strText.clear();
        m_host.ShowMessage(m_strFilePath + " could not be read.", MB_OK | MB_ICONEXCLAMATION);
    }
    // The edit shows lines, not line-end bytes.
    m_view->setPlainText(ToUi(ReplaceAll(m_strText, "\r\n", "\n")));
}
