#include "app/DocumentIntegration.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/CommandIds.h"
#include "app/CompareWith.h"
#include "app/FormFactory.h"
#include "app/GuardedCall.h"
#include "app/ItemCommands.h"
#include "document/CTARNODoc.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

using namespace CommandId;

DocumentIntegration::DocumentIntegration(CTARNOApp& app) : m_app(app), m_host(app, *this)
{
}

DocumentIntegration::~DocumentIntegration()
{
    std::vector<CChildFrame*> frames = m_frames;
    for (CChildFrame* frame : frames) {
        frame->DropDocument();
        QWidget* window = frame->parentWidget();
        delete (window ? window : static_cast<QWidget*>(frame));
    }
}

void DocumentIntegration::Connect()
{
    CMainFrame* main = m_app.GetMainFrame();
    m_host.SetMainFrame(main);
    if (m_bConnected || !main)
        return;
    m_bConnected = true;
    connect(main->GetMdiArea(), &QMdiArea::subWindowActivated, this, &DocumentIntegration::OnSubWindowActivated);
}

CChildFrame* DocumentIntegration::FrameOf(const CTARNODoc* doc) const
{
    if (!doc)
        return nullptr;
    for (CChildFrame* frame : m_frames)
        if (frame->GetDocument() == doc)
            return frame;
    return nullptr;
}

CChildFrame* DocumentIntegration::ActiveFrame() const
{
    CMainFrame* main = m_app.GetMainFrame();
    if (!main)
        return nullptr;
    QMdiSubWindow* window = main->GetMdiArea()->currentSubWindow();
    auto* frame = window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
    return frame && frame->GetDocument() ? frame : nullptr;
}

void DocumentIntegration::OnFrameCreated(CChildFrame* frame)
{
    m_frames.push_back(frame);
}

void DocumentIntegration::OnFrameDestroyed(CChildFrame* frame)
{
    std::erase(m_frames, frame);
    // Its window leaves the area after this; then the pane names what is in front.
    QTimer::singleShot(0, this, &DocumentIntegration::ShowFrontDocumentType);
}

void DocumentIntegration::ShowFrontDocumentType()
{
    CMainFrame* main = m_app.GetMainFrame();
    if (!main)
        return;
    if (CChildFrame* front = ActiveFrame())
        main->SetEDSTypeIndicator(front->GetDocument()->m_nEDSType, front->GetDocument()->m_bSafety);
    else
        main->ClearEDSTypeIndicator();
}

CChildFrame* DocumentIntegration::AddFrame(std::unique_ptr<CTARNODoc> doc)
{
    Connect();
    // Each new document starts the icon import again from the folder that was current when
    // the document was made.
    m_app.m_strDocumentDirectory = doc->m_strDirectory;
    m_app.m_strLastIconPath.clear();
    auto* frame = new CChildFrame(*this, std::move(doc));
    CMainFrame* main = m_app.GetMainFrame();
    if (main) {
        QMdiSubWindow* window = main->AddDocumentWindow(frame);
        main->GetMdiArea()->setActiveSubWindow(window);
    }
    return frame;
}

void DocumentIntegration::OpenEDSFile(const std::string& path, const std::string& /*fileName*/)
{
    Connect();
    QElapsedTimer timer;
    timer.start();
    // Read, load and verify first: a file that cannot be loaded leaves no window behind.
    std::unique_ptr<CTARNODoc> doc = OpenEDS(path, m_host);
    m_dLastLoadSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (!doc)
        return;
    timer.restart();
    CTARNODoc* loaded = doc.get();
    CChildFrame* frame = AddFrame(std::move(doc));
    frame->SetTitle(loaded->TitleText());
    // Cleared before the first form is shown: a form that changed the document on showing
    // would otherwise go unnoticed, and its change unsaved without the close question.
    loaded->SetModifiedFlag(false);
    frame->ActivateFrame();
    m_dLastWindowSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void DocumentIntegration::CreateNewEDS(int edsType, bool safety, const std::string& name)
{
    Connect();
    auto doc = std::make_unique<CTARNODoc>(m_host);
    doc->OnNewDocument();
    doc->SetSafety(safety);
    doc->SetEDSType(edsType);
    doc->m_strEDSName = name;
    CTARNODoc* created = doc.get();
    CChildFrame* frame = AddFrame(std::move(doc));
    // "name - New Description": the description is the one of the new [File].
    frame->SetTitle(created->TitleText());
    created->SetModifiedFlag(true);
    m_host.SetEDSTypeIndicator(created->m_nEDSType, created->m_bSafety);
    frame->ActivateFrame();
}

bool DocumentIntegration::IsCommandEnabled(int commandId) const
{
    switch (commandId) {
    case AddEntry: {
        CChildFrame* frame = ActiveFrame();
        return frame && ItemCommands::AddEntryActsOn(frame->GetSelectedItem());
    }
    case FileClose:
    case FileSave:
    case FileSaveAs:
    case FileCompare:
    case AddSection:
    case AddVendorEntry:
    case DeleteItem:
    case EntryProperties:
    case CopyItem:
    case PasteItem:
    case ViewTextFile:
    case WindowSplit:
    case NextPane:
    case PrevPane:
        return ActiveFrame() != nullptr;
    default:
        return false;
    }
}

bool DocumentIntegration::OnCommand(int commandId)
{
    CChildFrame* frame = ActiveFrame();
    if (!frame)
        return false;
    CTARNODoc* doc = frame->GetDocument();
    bool handled = true;
    GuardedCall(m_host, "OnCommand", [&] {
        switch (commandId) {
        case FileClose:
            if (QWidget* window = frame->parentWidget())
                window->close();
            else
                frame->close();
            return;
        case FileSave:
            doc->OnFileSave();
            return;
        case FileSaveAs:
            doc->OnFileSaveAs();
            return;
        case FileCompare:
            OnCompareWith(*this, *frame);
            return;
        case AddSection:
            frame->OnAddSection();
            return;
        case AddEntry:
            frame->OnAddEntry();
            return;
        case AddVendorEntry:
            frame->OnAddVendorEntry();
            return;
        case DeleteItem:
            frame->OnDeleteItem();
            return;
        case EntryProperties:
            frame->OnEntryProperties();
            return;
        case ViewTextFile:
            frame->OnViewTextFile();
            return;
        case CopyItem:
            OnCopyItem();
            return;
        case PasteItem:
            OnPasteItem();
            return;
        case WindowSplit:
        case NextPane:
        case PrevPane:
            frame->SwitchPane();
            return;
        default:
            handled = false;
            return;
        }
    });
    return handled;
}

void DocumentIntegration::OnCopyItem()
{
    CChildFrame* frame = ActiveFrame();
    if (!frame)
        return;
    m_copyBuffer.CopyItem(frame->GetDocument(), frame->GetSelectedItem(), m_host);
}

void DocumentIntegration::OnPasteItem()
{
    CChildFrame* frame = ActiveFrame();
    if (!frame)
        return;
    frame->GetItemCommands().OnPasteItem(frame->GetSelectedItem());
}

void DocumentIntegration::OnDisplayNamesChanged()
{
    if (CChildFrame* frame = ActiveFrame())
        frame->OnSetFocus();
}

bool DocumentIntegration::CanCloseMainWindow()
{
    std::vector<CChildFrame*> frames = m_frames;
    CMainFrame* main = m_app.GetMainFrame();
    for (CChildFrame* frame : frames) {
        CTARNODoc* doc = frame->GetDocument();
        if (!doc || !doc->IsModified())
            continue;
        // The question names the document; its window is the one in front while it is asked.
        if (auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget()); window && main)
            main->GetMdiArea()->setActiveSubWindow(window);
        if (!doc->PromptSaveChanges())
            return false;
    }
    return true;
}

std::string DocumentIntegration::HelpPageInFront() const
{
    CChildFrame* frame = ActiveFrame();
    return frame ? std::string(FormFactory::Standard().HelpPage(frame->GetFormClass())) : std::string();
}

void DocumentIntegration::OnItemDestroyed(CTARNODoc& doc, EDSItem* item)
{
    m_copyBuffer.OnItemDestroyed(doc, item);
    if (CChildFrame* frame = FrameOf(&doc))
        frame->OnItemDestroyed(item);
}

void DocumentIntegration::OnDocumentDestroyed(CTARNODoc& doc)
{
    m_copyBuffer.OnDocumentDestroyed(doc);
}

void DocumentIntegration::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
    if (!frame) {
        ShowFrontDocumentType();
        return;
    }
    GuardedCall(m_host, "CChildFrame::OnSetFocus", [frame] { frame->OnSetFocus(); });
}
