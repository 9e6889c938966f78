#include "app/AppDocumentHost.h"

#include "app/CAuxMessageBox.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "ui/Cp1252Text.h"
#include "app/EDSTypeDlg.h"
#include "ui/FormFactory.h"
#include "document/CTARNODoc.h"
#include "editors/ui/AuxAddConnManagerNDlg.h"
#include "sections/ui/FormFamilies.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

const char* const AppDocumentHost::kSaveFilters = "EDS Files (*.eds);;Text Files (*.txt);;All Files (*)";

AppDocumentHost::AppDocumentHost(CTARNOApp& app, DocumentEvents& documents)
    : QtHost(app.m_settings), m_app(app), m_documents(documents)
{
    SetMainFrame(app.GetMainFrame());
}

int AppDocumentHost::AskEDSType(EDSTypeChoice& choice)
{
    SetMainFrame(m_app.GetMainFrame());
    EDSTypeDlg dialog(Owner());
    dialog.m_bSelectFormat = choice.selectFormat ? 1 : 0;
    dialog.m_bAllTypesEnabled = choice.allTypesEnabled ? 1 : 0;
    dialog.m_bSafety = choice.safety ? 1 : 0;
    dialog.m_type = choice.type;
    dialog.m_initialType = choice.initialType;
    int answer = dialog.DoModal();
    if (answer == IDOK) {
        choice.type = dialog.m_type;
        choice.safety = dialog.m_bSafety != 0;
    }
    return answer;
}

int AppDocumentHost::AskConnectionManagerN(const Section& port, int& n)
{
    AuxAddConnManagerNDlg dialog(Owner());
    // The dialog only reads the section.
    dialog.m_pPortSection = const_cast<Section*>(&port);
    int answer = dialog.DoModal();
    if (answer == IDOK)
        n = static_cast<int>(dialog.m_nPortNumber);
    return answer;
}

int AppDocumentHost::AskInternationalization(CTARNODoc& doc, std::vector<std::string>& languageSettings)
{
    const FormFactory::InternationalizationDialog& dialog = StandardForms().GetInternationalizationDialog();
    if (!dialog)
        return DocumentHost::AskInternationalization(doc, languageSettings);
    languageSettings.clear();
    const int answer = dialog(Owner(), *this, doc, languageSettings);
    if (answer != IDOK)
        languageSettings.clear();
    return answer;
}

namespace {

// The save dialog, which asks whether to replace an existing file only when the save will take
// the name: a name the save refuses goes back at once, to be refused with its own message.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const DocumentHost::NameTest& refused)
        : QFileDialog(parent, QStringLiteral("Save As")), m_refused(refused)
    {
        // F1 opens the guide there (DialogHelp.h).
        setProperty("helpTopic", QStringLiteral("saving.md#saving"));
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const bool refused = m_refused && !chosen.isEmpty() && m_refused(FileNameOfPath(PathFromUi(chosen.first())));
        setOption(QFileDialog::DontConfirmOverwrite, refused);
        QFileDialog::accept();
    }

private:
    const DocumentHost::NameTest& m_refused;
};

}  // namespace

bool AppDocumentHost::AskSavePath(const std::string& folder, const std::string& proposedName,
                                  const NameTest& refused, std::string& chosenPath)
{
    SaveFileDialog dialog(Owner(), refused);
    // The platform's own dialog would escape the program's modal handling (and its tests).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("eds"));
    dialog.setNameFilters(QString::fromLatin1(kSaveFilters).split(QStringLiteral(";;")));
    dialog.setDirectory(folder.empty() ? QDir::current() : QDir(PathToUi(folder)));
    if (!proposedName.empty())
        dialog.selectFile(PathToUi(proposedName));
    m_app.SizeFileDialog(dialog);
    const int answer = dialog.exec();
    m_app.RememberFileDialog(dialog);
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosenPath = PathFromUi(dialog.selectedFiles().first());
    return !chosenPath.empty();
}

int AppDocumentHost::AskScaling(ScalingQuestion& question)
{
    static_assert(CAuxMessageBox::kSetBitId == IDSETDESCRIPTORBIT, "the dialog's default button sets the bit");
    // Asked while a file is read: no document window exists yet.
    CAuxMessageBox dialog(Owner());
    dialog.m_strMessage = question.message;
    dialog.m_strOkCaption = question.deleteCaption;
    int answer = dialog.DoModal();
    question.forAll = dialog.m_bForAll;
    return answer;
}

void AppDocumentHost::AskEnumCollision(EnumCollision& collision)
{
    // Asked while a file is read: no document window exists yet.
    if (const FormFactory::EnumCollisionQuestion& question = StandardForms().GetEnumCollisionQuestion())
        question(Owner(), collision);
}

bool AppDocumentHost::IsDocumentOpen(const std::string& name) const
{
    return m_app.IsDocumentOpen(name);
}

void AppDocumentHost::AddOpenDocument(CTARNODoc& doc)
{
    // The list reads the name the document keeps, so a later Save As is found by its new name.
    m_app.AddOpenDocument(&doc, doc.m_strEDSName);
}

void AppDocumentHost::AddRecentFile(const std::string& path)
{
    m_app.AddToRecentFileList(path);
}

int AppDocumentHost::RaiseSaveErrorCount()
{
    return ++m_app.m_nSaveErrorCount;
}

void AppDocumentHost::SetEDSTypeIndicator(NetworkType /*type*/, bool /*safety*/)
{
    // A document asks while it is loaded or closed, when it may not be the one in front (a
    // load that fails never is): the pane keeps naming the document in front.
    m_documents.ShowFrontDocumentType();
}

void AppDocumentHost::CommitForm(CTARNODoc& doc)
{
    // Only the window of this document: another document's form holds nothing of it.
    if (CChildFrame* frame = m_documents.FrameOf(&doc))
        frame->CommitForm();
}

void AppDocumentHost::UpdateAllViews(CTARNODoc& doc, EDSItem* hint)
{
    if (CChildFrame* frame = m_documents.FrameOf(&doc))
        frame->UpdateAllViews(hint);
}

void AppDocumentHost::SetTitle(CTARNODoc& doc, const std::string& title)
{
    if (CChildFrame* frame = m_documents.FrameOf(&doc))
        frame->SetTitle(title);
}

void AppDocumentHost::OnModifiedChanged(CTARNODoc& doc)
{
    if (CChildFrame* frame = m_documents.FrameOf(&doc))
        frame->ShowModified();
    m_documents.OnModifiedChanged(doc);
    // What the status bar reported last ("Save Complete") no longer holds after an edit.
    if (doc.IsModified())
        if (CMainFrame* main = m_app.GetMainFrame())
            main->SetStatusText(CMainFrame::kIdleMessage);
}

void AppDocumentHost::OnSaved(CTARNODoc& doc)
{
    m_documents.OnSaved(doc);
}

void AppDocumentHost::OnItemDestroyed(CTARNODoc& doc, EDSItem* item)
{
    m_documents.OnItemDestroyed(doc, item);
}

void AppDocumentHost::OnDocumentDestroyed(CTARNODoc& doc)
{
    m_app.m_openDocuments.RemoveOwner(&doc);
    m_documents.OnDocumentDestroyed(doc);
}

void AppDocumentHost::OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change)
{
    m_documents.OnDocumentChanged(doc, change);
}

void AppDocumentHost::OnHistoryChanged(CTARNODoc& doc)
{
    m_documents.OnHistoryChanged(doc);
}

void AppDocumentHost::TellLayoutChanged(CTARNODoc& doc, const std::string& text, const std::string& before)
{
    SetMainFrame(m_app.GetMainFrame());
    QMessageBox box(QMessageBox::Information, ToUi(kAppTitle), ToUi(text), QMessageBox::Ok, Owner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* differences = nullptr;
    if (!before.empty()) {
        differences = box.addButton(QStringLiteral("&Show Differences"), QMessageBox::ActionRole);
        differences->setObjectName(QString::number(kShowDifferencesId));
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (!differences || box.clickedButton() != differences)
        return;
    m_documents.CompareWithFile(doc, before);
}
