#include "app/DocumentIntegration.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/CommandIds.h"
#include "app/CompareWith.h"
#include "app/FormFactory.h"
#include "app/GuardedCall.h"
#include "app/ItemCommands.h"
#include "app/FindBar.h"
#include "app/GoToPlace.h"
#include "app/FindResultsPanel.h"
#include "app/ProblemsPanel.h"
#include "document/CTARNODoc.h"
#include "model/CErrorLog.h"

#include <fmt/format.h>

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

using namespace CommandId;

DocumentIntegration::DocumentIntegration(CTARNOApp& app) : m_app(app), m_host(app, *this)
{
    m_host.goToFinding = [this](const ErrorLogMessage& finding) { GoToFinding(finding); };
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
    if (m_pProblems)
        m_pProblems->ForgetFrame(frame);
    if (m_pFindResults)
        m_pFindResults->ForgetFrame(frame);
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
    case EditFind:
    case EditFindNext:
    case EditFindPrev:
    case EditFindAll:
    case ToolsCheck:
    case ViewProblems:
    case NextProblem:
    case PrevProblem:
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
            if (m_pProblems)
                m_pProblems->ShowFindingsOf(frame);
            return;
        case FileSaveAs:
            doc->OnFileSaveAs();
            if (m_pProblems)
                m_pProblems->ShowFindingsOf(frame);
            return;
        case EditFind:
            GetFindBar(*frame)->Open();
            return;
        case EditFindNext:
        case EditFindPrev:
            GetFindBar(*frame)->Step(commandId == EditFindNext ? 1 : -1);
            return;
        case EditFindAll: {
            FindBar* bar = GetFindBar(*frame);
            if (!bar->isVisible())
                bar->Open();
            bar->Search();
            bar->findAll(*bar);
            return;
        }
        case ToolsCheck:
            OnCheck(*frame);
            return;
        case ViewProblems:
            GetProblemsPanel(true)->ShowFindingsOf(frame);
            GetProblemsPanel(true)->show();
            GetProblemsPanel(true)->raise();
            return;
        case NextProblem:
        case PrevProblem:
            GetProblemsPanel(true)->ShowFindingsOf(frame);
            GetProblemsPanel(true)->show();
            GetProblemsPanel(true)->Step(commandId == NextProblem ? 1 : -1);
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

void DocumentIntegration::GoToFinding(const ErrorLogMessage& finding)
{
    // The check that showed it runs on (a load makes its window after it): the finding is gone
    // to once the command has ended, in the window then in front.
    QTimer::singleShot(0, this, [this, finding] {
        CChildFrame* frame = ActiveFrame();
        if (!frame)
            return;
        const FieldAddress place = PlaceOfFinding(*frame->GetDocument(), finding);
        if (place.section.empty())
            m_host.SetStatusText("This finding is about the whole file: it has no item to go to.");
        else
            GoToPlace(*frame, place);
    });
}

ProblemsPanel* DocumentIntegration::GetProblemsPanel(bool make)
{
    CMainFrame* main = m_app.GetMainFrame();
    if (m_pProblems || !make || !main)
        return m_pProblems;
    m_pProblems = new ProblemsPanel(main);
    m_pProblems->tellStatus = [this](const std::string& text) { m_host.SetStatusText(text); };
    main->addDockWidget(Qt::BottomDockWidgetArea, m_pProblems);
    // The panel goes with the main window; this object may outlive it in tests.
    connect(m_pProblems, &QObject::destroyed, this, [this] { m_pProblems = nullptr; });
    return m_pProblems;
}

FindBar* DocumentIntegration::GetFindBar(CChildFrame& frame)
{
    if (auto* bar = frame.findChild<FindBar*>(QString(), Qt::FindDirectChildrenOnly))
        return bar;
    auto* bar = new FindBar(frame);
    if (auto* column = qobject_cast<QBoxLayout*>(frame.layout()))
        column->addWidget(bar);
    bar->tellStatus = [this](const std::string& text) { m_host.SetStatusText(text); };
    bar->findAll = [this, &frame](FindBar& from) {
        FindResultsPanel* panel = GetFindResults(true);
        panel->Show(&frame, from.findChild<QLineEdit*>(QString::number(FindBar::kTextId))->text(), from.Result());
        panel->show();
        panel->raise();
    };
    return bar;
}

FindResultsPanel* DocumentIntegration::GetFindResults(bool make)
{
    CMainFrame* main = m_app.GetMainFrame();
    if (m_pFindResults || !make || !main)
        return m_pFindResults;
    m_pFindResults = new FindResultsPanel(main);
    main->addDockWidget(Qt::BottomDockWidgetArea, m_pFindResults);
    connect(m_pFindResults, &QObject::destroyed, this, [this] { m_pFindResults = nullptr; });
    return m_pFindResults;
}

void DocumentIntegration::OnCheck(CChildFrame& frame)
{
    CTARNODoc* doc = frame.GetDocument();
    frame.CommitForm();
    CErrorLog log(m_host.Settings().optionExpertMode);
    doc->Verify(&log, false);
    ProblemsPanel* panel = GetProblemsPanel(true);
    panel->Refresh(&frame);
    panel->show();
    panel->raise();
    const int errors = log.GetCount(ES_Error);
    const int warnings = log.GetCount(ES_Warning);
    m_host.SetStatusText(errors + warnings == 0 ? std::string("Check Complete: no problems found")
                                                : fmt::format("Check Complete: {} error(s), {} warning(s)", errors, warnings));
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
    if (m_pProblems)
        m_pProblems->ShowFindingsOf(frame);
}
