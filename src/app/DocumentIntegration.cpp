#include "app/DocumentIntegration.h"
#include "model/QuestionDefault.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/CommandIds.h"
#include "app/CompareWith.h"
#include "app/CompareWindow.h"
#include "ui/Cp1252Text.h"
#include "app/DiskChangeBar.h"
#include "app/DiskTextKeeper.h"
#include "ui/FormFactory.h"
#include "ui/GuardedCall.h"
#include "ui/PaneFocus.h"
#include "app/CBrowseView.h"
#include "app/FindBar.h"
#include "app/FindResultsPanel.h"
#include "app/GoToPlace.h"
#include "app/ProblemsPanel.h"
#include "app/RecoveryDlg.h"
#include "app/RecoveryKeeper.h"
#include "app/UndoHistoryDock.h"
#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "document/ItemCommands.h"
#include "model/CErrorLog.h"
#include "model/ReadRegularFile.h"
#include "model/Section.h"
#include "sections/ui/FormFamilies.h"

#include <fmt/format.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <filesystem>

using namespace CommandId;

DocumentIntegration::DocumentIntegration(CTARNOApp& app) : m_app(app), m_host(app, *this)
{
    m_host.goToFinding = [this](const ErrorLogMessage& finding) { GoToFinding(finding); };
    m_pRecheck = new QTimer(this);
    m_pRecheck->setSingleShot(true);
    m_pRecheck->setInterval(kRecheckPauseMs);
    connect(m_pRecheck, &QTimer::timeout, this, [this] { RecheckNow(); });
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
    // Back from another program, which may have changed a file.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            CheckFilesOnDisk();
    });
    if (UndoHistoryDock* history = main->GetUndoHistory())
        history->SetGoTo([this](size_t index) {
            if (CChildFrame* frame = ActiveFrame())
                GuardedCall(m_host, "Undo History", [&] { frame->GoToStep(index); });
        });
}

void DocumentIntegration::ShowFrontHistory()
{
    CMainFrame* main = m_app.GetMainFrame();
    if (UndoHistoryDock* history = main ? main->GetUndoHistory() : nullptr) {
        CChildFrame* front = ActiveFrame();
        history->SetDocument(front ? front->GetDocument() : nullptr);
    }
}

void DocumentIntegration::OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change)
{
    m_copyBuffer.OnItemsRemoved(doc, change);
    if (CChildFrame* frame = FrameOf(&doc)) {
        if (RecoveryKeeper* keeper = KeeperOf(frame))
            keeper->Note(change);
        if (DiskTextKeeper* disk = DiskTextKeeper::Of(frame))
            disk->Note(change);
        frame->OnDocumentChanged(change);
        // The find bar's count follows every change, an undo or a redo as well as an edit.
        if (auto* bar = frame->findChild<FindBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->DocumentChanged(&change);
        // So does the list of Find All.
        if (m_pFindResults)
            m_pFindResults->DocumentChanged(frame);
        ChangesAfterCheck& since = m_changesAfterCheck[&doc];
        if (since.check != doc.GetCheckCount())
            since = {doc.GetCheckCount(), 0};
        ++since.changes;
        doc.NoteTouchedItems(change);
        m_recheckFrame = frame;
        m_pRecheck->start();
        // Until the items touched are checked, the list says its findings are older.
        if (!QuickCheck(doc) && m_pProblems && ActiveFrame() == frame)
            m_pProblems->OnUncheckedChange(frame);
    }
}

int DocumentIntegration::ChangesSinceCheck(const CTARNODoc& doc) const
{
    const auto since = m_changesAfterCheck.find(&doc);
    return since == m_changesAfterCheck.end() || since->second.check != doc.GetCheckCount() ? 0 : since->second.changes;
}

bool DocumentIntegration::QuickCheck(const CTARNODoc& doc) const
{
    return doc.GetLastCheckTime() < m_quickCheck;
}

bool DocumentIntegration::RecheckWaiting() const
{
    const CTARNODoc* doc = m_recheckFrame ? m_recheckFrame->GetDocument() : nullptr;
    return m_pRecheck->isActive() && doc && QuickCheck(*doc);
}

bool DocumentIntegration::RecheckNow()
{
    m_pRecheck->stop();
    CChildFrame* frame = m_recheckFrame;
    m_recheckFrame = nullptr;
    CTARNODoc* doc = frame ? frame->GetDocument() : nullptr;
    // A value being typed is checked once it is finished: its step asks again.
    if (!doc || doc->History().HasPendingEdit())
        return false;
    CMainFrame* main = m_app.GetMainFrame();
    // The check says what it does in the status bar; what stood there before stays.
    const std::string status = main ? main->GetStatusText() : std::string();
    bool ran = false;
    GuardedCall(m_host, "Recheck", [&] {
        const int expertMode = m_host.Settings().optionExpertMode;
        if (QuickCheck(*doc)) {
            CErrorLog log(expertMode);
            doc->Verify(&log, false, false);
        } else {
            // Too large to check whole after each edit: the items the edits touched.
            doc->CheckTouchedItems(expertMode);
        }
        ran = true;
    });
    if (main)
        m_host.SetStatusText(status);
    if (m_pProblems && ActiveFrame() == frame)
        m_pProblems->ShowFindingsOf(frame);
    return ran;
}

void DocumentIntegration::OnHistoryChanged(CTARNODoc& doc)
{
    // Every step, undo and redo is a change the recovery copy may not hold yet, also while the
    // mark stays as it was.
    if (RecoveryKeeper* keeper = KeeperOf(FrameOf(&doc)))
        keeper->Wake();
    CChildFrame* front = ActiveFrame();
    if (!front || front->GetDocument() != &doc)
        return;
    CMainFrame* main = m_app.GetMainFrame();
    if (!main)
        return;
    main->DropStatusReport();
    main->UpdateCommandStates();
    if (UndoHistoryDock* history = main->GetUndoHistory()) {
        if (history->GetDocument() == &doc)
            history->Refresh();
        else
            history->SetDocument(&doc);
    }
}

std::string DocumentIntegration::StepLabel(int commandId) const
{
    CChildFrame* frame = ActiveFrame();
    if (!frame)
        return {};
    const EditHistory& history = frame->GetDocument()->History();
    // A pending edit is the step Undo takes back first; its name is known once it is one.
    if (history.HasPendingEdit())
        return {};
    return commandId == EditUndo ? history.UndoLabel() : commandId == EditRedo ? history.RedoLabel() : std::string();
}

bool DocumentIntegration::HasPendingEdit() const
{
    CChildFrame* frame = ActiveFrame();
    return frame && frame->GetDocument()->History().HasPendingEdit();
}

Host& DocumentIntegration::AppHost()
{
    return m_app.GetHost();
}

ShellWindow* DocumentIntegration::MainWindow() const
{
    return m_app.GetMainFrame();
}

std::string DocumentIntegration::LastIconPath() const
{
    return m_app.m_strLastIconPath;
}

void DocumentIntegration::SetLastIconPath(const std::string& path)
{
    m_app.m_strLastIconPath = path;
}

std::string DocumentIntegration::DocumentDirectory() const
{
    return m_app.m_strDocumentDirectory;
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
    if (m_recheckFrame == frame)
        m_recheckFrame = nullptr;
    if (m_pProblems)
        m_pProblems->ForgetFrame(frame);
    if (m_pFindResults)
        m_pFindResults->ForgetFrame(frame);
    // Its window leaves the area after this; then the history view lists what is in front.
    QTimer::singleShot(0, this, &DocumentIntegration::ShowFrontHistory);
    // Its window leaves the area after this; then the pane names what is in front.
    QTimer::singleShot(0, this, &DocumentIntegration::ShowFrontDocumentType);
}

void DocumentIntegration::ShowFrontDocumentType()
{
    CMainFrame* main = m_app.GetMainFrame();
    if (!main)
        return;
    if (CChildFrame* front = ActiveFrame())
        main->SetEDSTypeIndicator(front->GetDocument()->m_networkType, front->GetDocument()->m_bSafety);
    else
        main->ShowNoDocument();
}

CChildFrame* DocumentIntegration::AddFrame(std::unique_ptr<CTARNODoc> doc)
{
    Connect();
    // Each new document starts the icon import again from the folder that was current when
    // the document was made.
    m_app.m_strDocumentDirectory = doc->m_strDirectory;
    m_app.m_strLastIconPath.clear();
    auto* frame = new CChildFrame(*this, std::move(doc));
    Attach(frame);
    CMainFrame* main = m_app.GetMainFrame();
    if (main) {
        QMdiSubWindow* window = main->AddDocumentWindow(frame);
        main->GetMdiArea()->setActiveSubWindow(window);
    }
    return frame;
}

void DocumentIntegration::Attach(CChildFrame* frame)
{
    QPointer<CChildFrame> guarded(frame);
    auto document = [guarded]() -> CTARNODoc* { return guarded ? guarded->GetDocument() : nullptr; };
    if (!DiskTextKeeper::Of(frame))
        new DiskTextKeeper(document, frame);
    if (m_recovery.IsStarted() && !KeeperOf(frame)) {
        auto* keeper = new RecoveryKeeper(
            m_recovery, document, [this] { return m_app.m_nRecoveryInterval; },
            [this](const QString& reason) { TellKeepFailed(reason); }, frame);
        // The document's text in pieces is made once, for the comparison with the file on
        // disk and the recovery copy alike.
        keeper->SharePieces([guarded](CTARNODoc& doc) -> SaveTextPieces* {
            DiskTextKeeper* disk = guarded ? DiskTextKeeper::Of(guarded) : nullptr;
            return disk ? disk->PiecesOf(doc) : nullptr;
        });
    }
    if (BarOf(frame))
        return;
    DiskChangeBar::Actions actions;
    actions.reload = [this, guarded] {
        if (guarded)
            GuardedCall(m_host, "Reload", [&] { ReloadDocument(guarded); });
    };
    actions.compare = [this, guarded] {
        if (guarded)
            GuardedCall(m_host, "Compare", [&] { CompareWithDisk(guarded); });
    };
    auto* bar = new DiskChangeBar(document, actions, frame);
    frame->SetTopBar(bar);
}

CChildFrame* DocumentIntegration::ShowLoaded(std::unique_ptr<CTARNODoc> doc, CChildFrame* replacing)
{
    CTARNODoc* loaded = doc.get();
    CChildFrame* frame = nullptr;
    auto* window = replacing ? qobject_cast<QMdiSubWindow*>(replacing->parentWidget()) : nullptr;
    if (window) {
        // The new document takes the old one's place: the same window, where it was and as
        // large, in its place in the Window menu.
        frame = new CChildFrame(*this, std::move(doc));
        Attach(frame);
        replacing->DropDocument();
        window->setWidget(frame);
        replacing->deleteLater();
        frame->show();
        if (CMainFrame* main = m_app.GetMainFrame())
            main->GetMdiArea()->setActiveSubWindow(window);
        // The window stays the active one: the history view lists the new document's steps.
        ShowFrontHistory();
    } else {
        frame = AddFrame(std::move(doc));
    }
    frame->SetTitle(loaded->TitleText());
    // Cleared before the first form is shown: a form that changed the document on showing
    // would otherwise go unnoticed, and its change unsaved without the close question.
    loaded->SetModifiedFlag(false);
    frame->ActivateFrame();
    if (DiskChangeBar* bar = BarOf(frame))
        bar->Rewatch();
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
    ShowLoaded(std::move(doc));
    m_dLastWindowSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void DocumentIntegration::CreateNewEDS(NetworkType type, bool safety, const std::string& name)
{
    Connect();
    // Its Save As starts in the folder the user worked in last; its icon import, as before, in
    // the folder that is current.
    auto doc = std::make_unique<CTARNODoc>(m_host);
    const std::string current = doc->m_strDirectory;
    if (std::string folder = m_app.LastFolderUsed(); !folder.empty())
        doc->m_strDirectory = folder;
    doc->OnNewDocument();
    doc->SetSafety(safety);
    doc->SetEDSType(type);
    doc->m_strEDSName = name;
    CTARNODoc* created = doc.get();
    CChildFrame* frame = AddFrame(std::move(doc));
    m_app.m_strDocumentDirectory = current;
    // "name - New Description": the description is the one of the new [File].
    frame->SetTitle(created->TitleText());
    created->SetModifiedFlag(true);
    m_host.SetEDSTypeIndicator(created->m_networkType, created->m_bSafety);
    frame->ActivateFrame();
}

bool DocumentIntegration::BringDocumentToFront(const std::string& path)
{
    namespace fs = std::filesystem;
    for (CChildFrame* frame : m_frames) {
        // A window being closed has let go of its document.
        const CTARNODoc* doc = frame->GetDocument();
        if (!doc || doc->m_strEDSPath.empty())
            continue;
        const std::string& open = doc->m_strEDSPath;
        std::error_code failed;
        if (open == path || fs::equivalent(fs::path(open), fs::path(path), failed)) {
            auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
            if (CMainFrame* main = m_app.GetMainFrame(); main && window)
                main->GetMdiArea()->setActiveSubWindow(window);
            return true;
        }
    }
    return false;
}

std::string DocumentIntegration::DisabledNotice(int commandId) const
{
    CChildFrame* frame = ActiveFrame();
    if (commandId != AddEntry || !frame)
        return {};
    return ItemCommands::AddEntryNotice(frame->GetSelectedItem());
}

bool DocumentIntegration::IsCommandEnabled(int commandId) const
{
    switch (commandId) {
    case AddEntry: {
        CChildFrame* frame = ActiveFrame();
        return frame && ItemCommands::AddEntryActsOn(frame->GetSelectedItem());
    }
    case EditUndo:
    case EditRedo: {
        // A pending edit becomes a step before Undo: then there is one to undo, and none to redo.
        CChildFrame* frame = ActiveFrame();
        if (!frame)
            return false;
        const EditHistory& history = frame->GetDocument()->History();
        if (commandId == EditUndo)
            return history.CanUndo() || history.HasPendingEdit();
        return history.CanRedo() && !history.HasPendingEdit();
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
    case EditReplace:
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
    CChildFrame::CommandScope command(*frame);
    GuardedCall(m_host, "OnCommand", [&] {
        switch (commandId) {
        case EditUndo:
            frame->Undo();
            return;
        case EditRedo:
            frame->Redo();
            return;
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
        case EditReplace:
            GetFindBar(*frame)->OpenReplace();
            return;
        case EditFindNext:
        case EditFindPrev:
            GetFindBar(*frame)->Step(commandId == EditFindNext ? 1 : -1);
            return;
        case EditFindAll: {
            FindBar* bar = GetFindBar(*frame);
            if (!bar->isVisible())
                bar->Open();
            bar->SearchIfStale();
            bar->findAll(*bar);
            return;
        }
        case ToolsCheck:
            OnCheck(*frame);
            return;
        case ViewProblems: {
            ProblemsPanel* panel = GetProblemsPanel(true);
            panel->ShowFindingsOf(frame);
            panel->show();
            // Shown from the menu, the list takes the keyboard: Enter goes to the row's place.
            FocusPane(*frame, panel->findChild<QAbstractItemView*>(QString::number(ProblemsPanel::kListId)));
            return;
        }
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
            frame->SwitchPane();
            return;
        case NextPane:
        case PrevPane:
            MovePaneFocus(*frame, commandId == NextPane ? 1 : -1);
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

void DocumentIntegration::CompareWithFile(CTARNODoc& doc, const std::string& path)
{
    if (CChildFrame* frame = FrameOf(&doc))
        CompareWithChoice(*frame, CompareChoice{CompareChoice::Kind::OtherFile, {}, nullptr}, path);
}

std::vector<QWidget*> DocumentIntegration::PanesOf(CChildFrame& frame) const
{
    std::vector<QWidget*> panes{frame.GetTreePane(), frame.GetFormArea()};
    if (auto* bar = frame.findChild<FindBar*>(QString(), Qt::FindDirectChildrenOnly); bar && !bar->isHidden())
        panes.push_back(bar);
    auto addDock = [&panes](QDockWidget* dock, QWidget* list) {
        if (dock && list && !dock->isHidden())
            panes.push_back(list);
    };
    if (CMainFrame* main = m_app.GetMainFrame())
        if (UndoHistoryDock* history = main->GetUndoHistory())
            addDock(history, history->GetList());
    if (m_pProblems)
        addDock(m_pProblems, m_pProblems->findChild<QAbstractItemView*>(QString::number(ProblemsPanel::kListId)));
    if (m_pFindResults)
        addDock(m_pFindResults,
                m_pFindResults->findChild<QAbstractItemView*>(QString::number(FindResultsPanel::kListId)));
    if (DiskChangeBar* bar = BarOf(&frame); bar && !bar->isHidden())
        panes.push_back(bar);
    return panes;
}

void DocumentIntegration::MovePaneFocus(CChildFrame& frame, int step)
{
    const std::vector<QWidget*> panes = PanesOf(frame);
    const QWidget* focus = QApplication::focusWidget();
    const auto count = static_cast<int>(panes.size());
    int at = -1;
    for (int i = 0; i < count && focus; ++i)
        if (panes[i] == focus || panes[i]->isAncestorOf(focus))
            at = i;
    // From nowhere, forward is the tree, backward the last pane.
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    FocusPane(frame, panes[static_cast<size_t>(next)]);
}

void DocumentIntegration::FocusPane(CChildFrame& frame, QWidget* pane)
{
    if (!pane)
        return;
    // A floating dock is a window of its own, and so is the main window to it.
    if (QWidget* window = pane->window(); window != QApplication::activeWindow())
        window->activateWindow();
    for (QWidget* widget = pane; widget; widget = widget->parentWidget())
        if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
            // Behind another dock's tab: to the front.
            dock->raise();
            break;
        }
    if (pane == frame.GetFormArea())
        frame.FocusForm();
    else if (qobject_cast<QAbstractItemView*>(pane))
        pane->setFocus(Qt::OtherFocusReason);
    else
        FocusFirstField(pane);
}

ProblemsPanel* DocumentIntegration::GetProblemsPanel(bool make)
{
    CMainFrame* main = m_app.GetMainFrame();
    if (m_pProblems || !make || !main)
        return m_pProblems;
    m_pProblems = new ProblemsPanel(main);
    m_pProblems->tellStatus = [this](const std::string& text) { m_host.SetStatusText(text); };
    m_pProblems->changesSinceCheck = [this](const CTARNODoc& doc) { return ChangesSinceCheck(doc); };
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
    // What the bar tells (its counts of hits, of values replaced) is about the document as it
    // stands: it goes when the document changes.
    bar->tellStatus = [this](const std::string& text) {
        if (CMainFrame* main = m_app.GetMainFrame())
            main->SetStatusReport(text);
        else
            m_host.SetStatusText(text);
    };
    bar->findAll = [this, &frame](FindBar& from) {
        FindResultsPanel* panel = GetFindResults(true);
        panel->Show(&frame, from.findChild<QLineEdit*>(QString::number(FindBar::kTextId))->text(), from.Result(),
                    from.Options());
        panel->show();
        panel->raise();
    };
    bar->showLeft = [this, &frame](FindBar& from) {
        FindResultsPanel* panel = GetFindResults(true);
        std::vector<std::pair<SearchHit, std::string>> refusals;
        for (const FindBar::Refusal& refusal : from.Refusals())
            refusals.emplace_back(refusal.hit, refusal.reason);
        panel->ShowLeft(&frame, from.findChild<QLineEdit*>(QString::number(FindBar::kTextId))->text(), from.Result(),
                        from.Options(), refusals);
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
    // The check writes no file: its findings are in the Problems list, and the log file is the
    // save's, beside the file it saved.
    doc->Verify(&log, false, false);
    ProblemsPanel* panel = GetProblemsPanel(true);
    panel->Refresh(&frame);
    panel->show();
    panel->raise();
    const int errors = log.GetCount(ES_Error);
    const int warnings = log.GetCount(ES_Warning);
    const std::string report = errors + warnings == 0
                                   ? std::string("Check Complete: no problems found")
                                   : fmt::format("Check Complete: {} error(s), {} warning(s)", errors, warnings);
    if (CMainFrame* main = m_app.GetMainFrame())
        main->SetStatusReport(report);
    else
        m_host.SetStatusText(report);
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
    CChildFrame::CommandScope command(*frame);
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
    // Every document was saved or its changes given up: a clean exit leaves no copy.
    for (CChildFrame* frame : m_frames)
        if (RecoveryKeeper* keeper = KeeperOf(frame))
            keeper->Discard();
    return true;
}

std::string DocumentIntegration::HelpPageInFront() const
{
    CChildFrame* frame = ActiveFrame();
    return frame ? std::string(StandardForms().HelpPage(frame->GetFormClass())) : std::string();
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
    m_changesAfterCheck.erase(&doc);
    if (CMainFrame* main = m_app.GetMainFrame())
        if (UndoHistoryDock* history = main->GetUndoHistory())
            history->OnDocumentDestroyed(doc);
}

void DocumentIntegration::OnSubWindowActivated(QMdiSubWindow* window)
{
    ShowFrontHistory();
    auto* frame = window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
    if (!frame) {
        ShowFrontDocumentType();
        return;
    }
    GuardedCall(m_host, "CChildFrame::OnSetFocus", [frame] { frame->OnSetFocus(); });
    if (DiskChangeBar* bar = BarOf(frame))
        bar->Check(false);
    if (m_pProblems)
        m_pProblems->ShowFindingsOf(frame);
}

// ---- Recovery copies and the file on disk ----

RecoveryKeeper* DocumentIntegration::KeeperOf(const CChildFrame* frame)
{
    return frame ? frame->findChild<RecoveryKeeper*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DiskChangeBar* DocumentIntegration::BarOf(const CChildFrame* frame)
{
    return frame ? frame->findChild<DiskChangeBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DocumentIntegration::OnModifiedChanged(CTARNODoc& doc)
{
    CChildFrame* frame = FrameOf(&doc);
    if (RecoveryKeeper* keeper = KeeperOf(frame))
        keeper->Wake();
    if (DiskTextKeeper* disk = DiskTextKeeper::Of(frame))
        disk->Wake();
    if (DiskChangeBar* bar = BarOf(frame))
        bar->OnModifiedChanged();
    // The Problems list marks the lines of a document changed since its save.
    if (m_pProblems && frame)
        m_pProblems->OnModifiedChanged(frame);
}

void DocumentIntegration::OnSaved(CTARNODoc& doc)
{
    CChildFrame* frame = FrameOf(&doc);
    if (RecoveryKeeper* keeper = KeeperOf(frame))
        keeper->Discard();
    if (DiskTextKeeper* disk = DiskTextKeeper::Of(frame))
        disk->Wake();
    if (DiskChangeBar* bar = BarOf(frame))
        bar->Rewatch();
}

void DocumentIntegration::OnFrameClosing(CChildFrame* frame)
{
    if (RecoveryKeeper* keeper = KeeperOf(frame))
        keeper->Discard();
}

QString DocumentIntegration::KeepFailedText(const std::string& folder, const QString& reason)
{
    return QStringLiteral("TARNO cannot keep recovery copies of unsaved work in %1: %2.\n\n"
                          "Work that is not saved is lost if TARNO or the computer stops. TARNO keeps trying, "
                          "and says nothing more until a copy can be kept again.")
        .arg(PathToUi(folder), reason);
}

void DocumentIntegration::TellKeepFailed(const QString& reason)
{
    // Not from inside the writer's report: once the events in hand are handled.
    QTimer::singleShot(0, this, [this, reason] {
        m_host.ShowMessage(FromUi(KeepFailedText(m_recovery.Folder(), reason)), MB_OK | MB_ICONEXCLAMATION);
    });
}

void DocumentIntegration::StartRecovery()
{
    Connect();
    std::string reason;
    const std::string folder = m_app.RecoveryFolder();
    if (folder.empty() || m_recovery.IsStarted())
        return;
    if (!m_recovery.Start(folder, reason)) {
        m_host.ShowMessage(FromUi(KeepFailedText(folder, QString::fromStdString(reason))), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::vector<RecoveryStore::LeftCopy> copies = m_recovery.FindLeftCopies();
    if (!copies.empty()) {
        RecoveryDlg::Actions actions;
        actions.recover = [this](const RecoveryStore::LeftCopy& copy) { return RecoverCopy(copy); };
        actions.discard = [this](const RecoveryStore::LeftCopy& copy) { return DiscardCopy(copy); };
        actions.showDifferences = [this](const RecoveryStore::LeftCopy& copy) { return ShowCopyDifferences(copy); };
        RecoveryDlg dialog(std::move(copies), actions, m_app.GetMainFrame());
        dialog.DoModal();
    }
    // The comparisons asked for in the dialog, now that their windows can be used.
    std::vector<QPointer<CChildFrame>> compared = std::move(m_compareAfterRecovery);
    m_compareAfterRecovery.clear();
    for (const QPointer<CChildFrame>& frame : compared)
        if (frame)
            GuardedCall(m_host, "Compare", [&] { CompareWithDisk(frame); });
    m_recovery.ReleaseLeftSessions();
    // The windows opened before the copies were kept keep copies from now on.
    for (CChildFrame* frame : m_frames)
        Attach(frame);
}

void DocumentIntegration::OnRecoveryIntervalChanged()
{
    for (CChildFrame* frame : m_frames)
        if (RecoveryKeeper* keeper = KeeperOf(frame))
            keeper->Wake();
}

bool DocumentIntegration::RecoverCopy(const RecoveryStore::LeftCopy& copy)
{
    bool recovered = false;
    GuardedCall(m_host, "Recover", [&] {
        const RecoveryHeader& header = copy.content.header;
        if (copy.content.status != RecoveryContent::Status::Whole)
            return;
        Connect();
        const std::string name =
            header.path.empty() ? m_app.NextNewDocumentName() : CTARNODoc::GetFileNameOfPath(header.path);
        std::unique_ptr<CTARNODoc> doc = OpenRecoveredEDS(header, copy.content.text, name, m_host);
        if (!doc)
            return;
        CTARNODoc* loaded = doc.get();
        CChildFrame* frame = AddFrame(std::move(doc));
        frame->SetTitle(loaded->TitleText());
        frame->ActivateFrame();
        // The copy is the recovered document's from now on; one that cannot be moved stays
        // where it is, and the document keeps a copy of its own at its first change.
        const std::string adopted = m_recovery.Adopt(copy.path);
        if (RecoveryKeeper* keeper = KeeperOf(frame); keeper && !adopted.empty())
            keeper->TakeCopy(adopted);
        if (DiskChangeBar* bar = BarOf(frame))
            bar->Rewatch();
        recovered = true;
    });
    return recovered;
}

bool DocumentIntegration::DiscardCopy(const RecoveryStore::LeftCopy& copy)
{
    return RecoveryStore::Remove(copy.path);
}

bool DocumentIntegration::ShowCopyDifferences(const RecoveryStore::LeftCopy& copy)
{
    if (!RecoverCopy(copy))
        return false;
    // The recovery dialog is modal: the comparison's window opens once it is closed.
    if (CChildFrame* frame = ActiveFrame())
        m_compareAfterRecovery.emplace_back(frame);
    return true;
}

void DocumentIntegration::CompareWithDisk(CChildFrame* frame)
{
    CTARNODoc* doc = frame ? frame->GetDocument() : nullptr;
    if (!doc || doc->m_strEDSPath.empty())
        return;
    CompareChoice onDisk;
    onDisk.kind = CompareChoice::Kind::FileOnDisk;
    CompareWithChoice(*frame, onDisk);
}

namespace {

// An item of a document told by what names it in the file: its section's kind, number and
// name, and an entry's keyword; found again in a document read anew.
struct ItemPlace {
    int kind = 0;
    int instance = 0;
    std::string section;
    std::string entry;
};

ItemPlace PlaceOf(const CChildFrame& frame)
{
    ItemPlace place;
    EDSItem* item = frame.GetSelectedItem();
    CTARNODoc* doc = frame.GetDocument();
    if (!item || !doc)
        return place;
    for (const auto& section : doc->m_sections) {
        const bool isSection = section.get() == item;
        const bool holds = !isSection && !item->IsSection() && section->IndexOfEntry(static_cast<Entry*>(item)) >= 0;
        if (!isSection && !holds)
            continue;
        place.kind = section->GetSectionKind();
        place.instance = section->m_nInstance;
        place.section = section->m_strSectionKeyword;
        if (holds)
            place.entry = static_cast<Entry*>(item)->GetKeyword();
        break;
    }
    return place;
}

EDSItem* FindPlace(const CTARNODoc& doc, const ItemPlace& place)
{
    if (place.section.empty())
        return nullptr;
    Section* section = doc.FindSectionByName(place.section);
    if (!section)
        section = doc.FindSection(place.kind, place.instance);
    if (!section || place.entry.empty())
        return section;
    return section->FindEntryByKeyword(place.entry);
}

}  // namespace

bool DocumentIntegration::ReloadDocument(CChildFrame* frame)
{
    CTARNODoc* doc = frame ? frame->GetDocument() : nullptr;
    if (!doc || doc->m_strEDSPath.empty())
        return false;
    if (doc->IsModified() &&
        m_host.ShowMessage("Reloading " + doc->m_strEDSName + " drops its unsaved changes. Reload it?",
                           MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return false;
    const std::string path = doc->m_strEDSPath;
    const ItemPlace place = PlaceOf(*frame);
    // The document read anew takes the name the old one has.
    m_app.m_openDocuments.RemoveOwner(doc);
    std::unique_ptr<CTARNODoc> reread = OpenEDS(path, m_host);
    if (!reread) {
        m_host.AddOpenDocument(*doc);
        return false;
    }
    // The unsaved changes were given up.
    if (RecoveryKeeper* keeper = KeeperOf(frame))
        keeper->Discard();
    CTARNODoc* loaded = reread.get();
    CChildFrame* shown = ShowLoaded(std::move(reread), frame);
    if (EDSItem* item = FindPlace(*loaded, place))
        shown->ShowItemForm(item, false);
    return true;
}

void DocumentIntegration::CheckFilesOnDisk()
{
    for (CChildFrame* frame : m_frames)
        if (DiskChangeBar* bar = BarOf(frame))
            bar->Check(false);
}
