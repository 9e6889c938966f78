/*
 * Offers what a document can be compared with, asks for one of these, and opens the comparison
 * window. OnCompareWith builds the list with CompareChoices, shows it in a combo box, maps the
 * answer back to its place in the list, asks for a file if another one is wanted, and hands both
 * to CompareWithChoice. That function asks nothing, so it also works with a choice made elsewhere.
 * It compares open documents directly, and tries the frame's DiskTextKeeper for the document's own
 * file before it reads bytes from disk.
 */
#include "app/CompareWith.h"

#include "app/CChildFrame.h"
#include "app/CompareWindow.h"
#include "app/DiskTextKeeper.h"
#include "app/DialogHelp.h"
#include "ui/Cp1252Text.h"
#include "app/FrameHost.h"
#include "document/CTARNODoc.h"
#include "model/Host.h"
#include "model/ReadRegularFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <optional>

std::vector<CompareChoice> CompareChoices(const FrameHost& documents, const CChildFrame& frame)
{
    std::vector<CompareChoice> choices;
    const CTARNODoc* doc = frame.GetDocument();
    // A document without a path has no file to differ from, so this choice is then left out.
    if (doc && !doc->m_strEDSPath.empty())
        choices.push_back({CompareChoice::Kind::FileOnDisk,
                           QStringLiteral("The file on disk: %1 (shows the unsaved changes)")
                               .arg(ToUi(doc->m_strEDSName)),
                           nullptr});
    for (CChildFrame* other : documents.GetFrames())
        if (other != &frame && other->GetDocument())
            choices.push_back({CompareChoice::Kind::OpenDocument,
                               QStringLiteral("The open document %1").arg(ToUi(other->GetDocument()->m_strEDSName)),
                               other});
    // Added whatever else is open, so the list is never empty and the question has a first item to
    // preselect.
    choices.push_back({CompareChoice::Kind::OtherFile, QStringLiteral("Another file..."), nullptr});
    return choices;
}

CompareWindow* CompareWithChoice(CChildFrame& frame, const CompareChoice& choice, const std::string& path)
{
    CTARNODoc* doc = frame.GetDocument();
    if (!doc)
        return nullptr;
    if (choice.kind == CompareChoice::Kind::OpenDocument) {
        if (!choice.other || !choice.other->GetDocument())
            return nullptr;
        // Puts what the other window's form holds into its document before that document is read.
        choice.other->CommitForm();
        return ShowComparison(frame, *choice.other->GetDocument(), choice.other->GetDocument()->m_strEDSName);
    }
    const bool onDisk = choice.kind == CompareChoice::Kind::FileOnDisk;
    const std::string file = onDisk ? doc->m_strEDSPath : path;
    // The file as the document last read or wrote it: its text is kept, or the steps since tell.
    if (DiskTextKeeper* keeper = onDisk ? DiskTextKeeper::Of(&frame) : nullptr) {
        // What the form holds is part of the document compared.
        frame.CommitForm();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // No value means the keeper cannot tell, and the file is read below instead. An empty
        // vector is an answer too: it is shown as no differences.
        std::optional<std::vector<Difference>> differences = keeper->CompareWithDisk();
        QApplication::restoreOverrideCursor();
        if (differences)
            return ShowDifferences(frame, std::move(*differences), CTARNODoc::GetFileNameOfPath(file) + " on disk");
    }
    std::string bytes;
    std::string reason;
    if (!ReadRegularFile(file, bytes, reason)) {
        QMessageBox::warning(frame.window(), QString::fromLatin1(kAppTitle),
                             QStringLiteral("The file %1 could not be read:\n%2.").arg(PathToUi(file), ToUi(reason)));
        return nullptr;
    }
    // The suffix keeps the two sides apart, as both have the same file name: "Valve.eds" is
    // compared with "Valve.eds on disk".
    std::string name = CTARNODoc::GetFileNameOfPath(file);
    if (onDisk)
        name += " on disk";
    return ShowComparison(frame, bytes, name);
}

void OnCompareWith(FrameHost& documents, CChildFrame& frame)
{
    const CTARNODoc* doc = frame.GetDocument();
    if (!doc)
        return;
    const std::vector<CompareChoice> choices = CompareChoices(documents, frame);
    QStringList items;
    // Same order as choices, so an index into items is also one into choices.
    for (const CompareChoice& choice : choices)
        items << choice.text;
    QInputDialog question(frame.window());
    question.setWindowTitle(QStringLiteral("Compare With"));
    question.setLabelText(QStringLiteral("Compare %1 with:").arg(ToUi(doc->m_strEDSName)));
    question.setComboBoxItems(items);
    question.setComboBoxEditable(false);
    question.setTextValue(items.value(0));
    // F1 in the question opens the guide where the comparison window's own F1 does.
    question.setProperty("helpTopic", ClassHelpTopic(CompareWindow::staticMetaObject));
    if (question.exec() != QDialog::Accepted)
        return;
    const QString chosen = question.textValue();
    // indexOf gives -1 for a text not in the list; as size_t that is the largest value, so the one
    // bound check below catches it.
    const auto at = static_cast<size_t>(items.indexOf(chosen));
    if (at >= choices.size())
        return;
    std::string path;
    if (choices[at].kind == CompareChoice::Kind::OtherFile) {
        const QString picked = QFileDialog::getOpenFileName(
            frame.window(), QStringLiteral("Compare With"), PathToUi(doc->m_strDirectory),
            QStringLiteral("EDS Files (*.eds *.EDS);;All Files (*)"));
        // A cancelled file dialog returns an empty name, and the command ends without a message.
        if (picked.isEmpty())
            return;
        path = PathFromUi(picked);
    }
    CompareWithChoice(frame, choices[at], path);
}
