// The acts a user does in a document window, one benchmark each, timed on the window's thread
// (wall: Time; the thread's processor time: CPU) from the command to the events that follow
// handled: the tree, the form, the find bar and the lists brought up to date. Each act runs on
// the large generated EDS (file:0, 10 MB, 6,000 parameters each with a translation and
// references) and on the largest file of the corpus (file:1). Whatever an act changed is undone
// between the iterations, untimed, so that each one meets the document as loaded.
//
// The window of each file is opened once for the run (the open is an act of its own, on a copy
// of the file under another name) and closed by CloseUserActWindows at the end of main.

#include "UserActsBench.h"

#include "../LargeEds.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/CommandIds.h"
#include "app/CompareWith.h"
#include "app/CompareWindow.h"
#include "app/DiskTextKeeper.h"
#include "compare/DiskSideText.h"
#include "app/DocumentIntegration.h"
#include "app/FindBar.h"
#include "app/ProblemsPanel.h"
#include "app/RecoveryKeeper.h"
#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ui/ParamEntryForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <string>

namespace {

// Takes what the dialogs propose (the EDS type of an open, Continue of the error list, the
// number the add-entry dialog offers); a question is answered Yes, as the user who asked for
// the act does.
class TakeProposals : public QObject {
public:
    TakeProposals() { qApp->installEventFilter(this); }
    ~TakeProposals() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isModal() && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [dialog] {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                if (QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr)
                    yes->click();
                else if (auto* go = dialog->findChild<QAbstractButton*>(QStringLiteral("11")))
                    go->click();
                else
                    dialog->accept();
            });
        return false;
    }
};

// The largest .eds of the corpus.
std::string LargestCorpusFile()
{
    std::filesystem::path largest;
    uintmax_t largestSize = 0;
    for (const auto& file : std::filesystem::directory_iterator(TARNO_CORPUS_DIR))
        if (file.is_regular_file() && file.path().extension() == ".eds" && file.file_size() > largestSize) {
            largestSize = file.file_size();
            largest = file.path();
        }
    return largest.string();
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void HandleEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The program with a window of each file, in a folder of its own (the files, their log files,
// the settings and the recovery copies).
struct Windows {
    Windows()
    {
        QDir::setCurrent(folder.path());
        app.m_settingsFile = QDir(folder.path()).filePath(QStringLiteral("settings.ini"));
        app.m_recoveryFolder = QDir(folder.path()).filePath(QStringLiteral("recovery"));
        app.m_bShowSplash = false;
        app.CreateMainFrame();
        app.SetDocumentCommands(&documents);
        app.GetMainFrame()->resize(1366, 768);
        app.GetMainFrame()->show();
        documents.StartRecovery();
        HandleEvents();
        const std::string texts[2] = {MakeLargeEds(), ReadAll(LargestCorpusFile())};
        for (int file = 0; file < 2; ++file) {
            text[file] = texts[file];
            path[file] = Place(file == 0 ? "large.eds" : "corpus.eds");
            copy[file] = Place(file == 0 ? "large-copy.eds" : "corpus-copy.eds");
            WriteAll(path[file], text[file]);
            WriteAll(copy[file], text[file]);
            app.OpenEDS(path[file]);
            HandleEvents();
            frame[file] = documents.ActiveFrame();
            // The text as on disk, which the window makes between its events a little after the
            // open, made now: not in the middle of the acts measured.
            if (DiskTextKeeper* keeper = DiskTextKeeper::Of(frame[file]))
                keeper->MakeNow();
        }
    }
    ~Windows()
    {
        for (CChildFrame* open : frame)
            if (open) {
                open->GetDocument()->SetModifiedFlag(false);
                delete open->parentWidget();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string Place(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)).toStdString(); }

    TakeProposals proposals;
    QTemporaryDir folder;
    CTARNOApp app;
    DocumentIntegration documents{app};
    std::string text[2];
    std::string path[2];
    std::string copy[2];
    CChildFrame* frame[2] = {nullptr, nullptr};
};

std::unique_ptr<Windows>& TheWindows()
{
    static std::unique_ptr<Windows> windows;
    return windows;
}

// The window of the benchmark's file, in front, with the document as loaded.
struct Act {
    explicit Act(benchmark::State& state)
    {
        if (!TheWindows())
            TheWindows() = std::make_unique<Windows>();
        windows = TheWindows().get();
        file = static_cast<int>(state.range(0));
        frame = windows->frame[file];
        doc = frame ? frame->GetDocument() : nullptr;
        if (!doc) {
            state.SkipWithError("the file did not open");
            return;
        }
        state.SetLabel(file == 0 ? "10 MB generated" : "largest corpus file");
        state.counters["file_MB"] = static_cast<double>(windows->text[file].size()) / 1e6;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame->parentWidget()))
            windows->app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(sub);
        frame->ActivateFrame();
        HandleEvents();
    }
    ~Act()
    {
        if (!doc)
            return;
        UndoAll();
        doc->SetModifiedFlag(false);
    }
    explicit operator bool() const { return doc != nullptr; }

    void UndoAll()
    {
        while (doc->History().CanUndo())
            frame->Undo();
        HandleEvents();
    }
    // The section of the document with the most entries ([Params] in the generated file).
    Section* Largest() const
    {
        Section* largest = nullptr;
        for (const auto& section : doc->m_sections)
            if (!largest || section->GetEntryListSize() > largest->GetEntryListSize())
                largest = section.get();
        return largest;
    }
    Section* Params() const { return doc->FindSection(kSectionKindParams, 0); }
    // A parameter from the middle of [Params].
    Entry* MiddleParam() const
    {
        Section* params = Params();
        return params && params->GetEntryListSize() > 0 ? params->GetEntry(params->GetEntryListSize() / 2) : nullptr;
    }
    void Select(EDSItem* item)
    {
        if (auto* node = item ? CBrowseView::NodeOf(*item) : nullptr)
            frame->GetTreePane()->setCurrentItem(node);
        HandleEvents();
    }
    // The word of the file found and replaced: "maker" stands in the help text of every
    // parameter of the generated file.
    const char* Word() const { return file == 0 ? "maker" : "Port"; }
    FindBar* OpenFind(int command)
    {
        windows->app.OnCommand(command);
        auto* bar = frame->findChild<FindBar*>();
        if (!bar)
            return nullptr;
        // In the values, as typed.
        bar->findChild<QComboBox*>(QString::number(FindBar::kPlacesId))->setCurrentIndex(2);
        bar->findChild<QLineEdit*>(QString::number(FindBar::kTextId))->setText(QString::fromLatin1(Word()));
        if (auto* replacement = bar->findChild<QLineEdit*>(QString::number(FindBar::kReplaceTextId)))
            replacement->setText(QStringLiteral("vendor"));
        return bar;
    }
    // One edit of the name of a parameter, typed into its form and stored, as one step.
    bool EditName(Entry* param, int n)
    {
        if (frame->GetFormItem() != param)
            Select(param);
        auto* name = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(ParamEntryForm::kNameId));
        if (!name)
            return false;
        // Typed, so that the form sees an edit.
        name->selectAll();
        name->insert(QStringLiteral("Speed limit %1").arg(n));
        frame->CommitForm();
        return true;
    }

    Windows* windows = nullptr;
    int file = 0;
    CChildFrame* frame = nullptr;
    CTARNODoc* doc = nullptr;
};

void FileArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

void CloseUserActWindows()
{
    TheWindows().reset();
}

// The open: the command with the path to the window painted with its tree filled and the first
// form shown (the dialogs of the load answered at once).
static void BM_ActOpen(benchmark::State& state)
{
    Act act(state);
    if (!act)
        return;
    for (auto _ : state) {
        act.windows->app.OpenEDS(act.windows->copy[act.file]);
        HandleEvents();
        state.PauseTiming();
        CChildFrame* opened = act.windows->documents.ActiveFrame();
        if (!opened || opened == act.frame) {
            state.SkipWithError("the copy did not open");
            return;
        }
        opened->GetDocument()->SetModifiedFlag(false);
        delete opened->parentWidget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HandleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActOpen)->Apply(FileArgs);

// The form of the section with the most entries, shown after another item's.
static void BM_ActShowLargestSectionForm(benchmark::State& state)
{
    Act act(state);
    if (!act)
        return;
    Section* largest = act.Largest();
    Section* first = act.doc->m_sections.front().get();
    for (auto _ : state) {
        act.Select(largest);
        state.PauseTiming();
        act.Select(first);
        state.ResumeTiming();
    }
    state.counters["entries"] = largest->GetEntryListSize();
}
BENCHMARK(BM_ActShowLargestSectionForm)->Apply(FileArgs);

// The form of a parameter, shown after another parameter's.
static void BM_ActShowParamForm(benchmark::State& state)
{
    Act act(state);
    Section* params = act ? act.Params() : nullptr;
    if (!params || params->GetEntryListSize() < 2)
        return state.SkipWithError("no parameters");
    Entry* one = params->GetEntry(0);
    Entry* other = act.MiddleParam();
    int n = 0;
    for (auto _ : state)
        act.Select(++n % 2 ? other : one);
}
BENCHMARK(BM_ActShowParamForm)->Apply(FileArgs);

// A field edit: a parameter's name typed and stored, its step recorded and followed.
static void BM_ActFieldEdit(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    if (!param)
        return state.SkipWithError("no parameter");
    act.Select(param);
    int n = 0;
    for (auto _ : state) {
        if (!act.EditName(param, ++n))
            return state.SkipWithError("no name field");
        HandleEvents();
        if (n % 50 == 0) {
            state.PauseTiming();
            act.UndoAll();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ActFieldEdit)->Apply(FileArgs);

// Undo and Redo of a field edit (undo_ms, redo_ms).
static void BM_ActUndoRedoFieldEdit(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    if (!param || !act.EditName(param, 1))
        return state.SkipWithError("no parameter");
    HandleEvents();
    qint64 undoing = 0, redoing = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        act.frame->Undo();
        HandleEvents();
        undoing += timer.nsecsElapsed();
        timer.restart();
        act.frame->Redo();
        HandleEvents();
        redoing += timer.nsecsElapsed();
    }
    state.counters["undo_ms"] = benchmark::Counter(static_cast<double>(undoing) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["redo_ms"] = benchmark::Counter(static_cast<double>(redoing) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActUndoRedoFieldEdit)->Apply(FileArgs);

// Delete Section of [Params] with the section in front, its Undo and its Redo (delete_ms,
// undo_ms, redo_ms).
static void BM_ActDeleteParamsUndoRedo(benchmark::State& state)
{
    Act act(state);
    Section* params = act ? act.Params() : nullptr;
    if (!params)
        return state.SkipWithError("no [Params]");
    act.Select(params);
    qint64 deleting = 0, undoing = 0, redoing = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        act.windows->app.OnCommand(CommandId::DeleteItem);
        HandleEvents();
        deleting += timer.nsecsElapsed();
        if (act.doc->FindSection(kSectionKindParams, 0))
            return state.SkipWithError("[Params] was not deleted");
        timer.restart();
        act.frame->Undo();
        HandleEvents();
        undoing += timer.nsecsElapsed();
        timer.restart();
        act.frame->Redo();
        HandleEvents();
        redoing += timer.nsecsElapsed();
        state.PauseTiming();
        act.frame->Undo();
        act.Select(params);
        state.ResumeTiming();
    }
    auto average = [](qint64 total) {
        return benchmark::Counter(static_cast<double>(total) / 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["delete_ms"] = average(deleting);
    state.counters["undo_ms"] = average(undoing);
    state.counters["redo_ms"] = average(redoing);
}
BENCHMARK(BM_ActDeleteParamsUndoRedo)->Apply(FileArgs);

// Times add, an act that adds one entry to [Params] while [Params] is selected; the entry is
// taken back by an undo outside the time.
static void TimeAddingToParams(benchmark::State& state, Act& act, Section& params, const std::function<void()>& add,
                               const char* failure)
{
    const int before = params.GetEntryListSize();
    for (auto _ : state) {
        state.PauseTiming();
        act.Select(&params);
        state.ResumeTiming();
        add();
        HandleEvents();
        state.PauseTiming();
        if (params.GetEntryListSize() != before + 1)
            return state.SkipWithError(failure);
        act.frame->Undo();
        HandleEvents();
        state.ResumeTiming();
    }
}

// Add Entry on [Params]: the dialog's proposal taken, the parameter added and its form shown.
static void BM_ActAddEntry(benchmark::State& state)
{
    Act act(state);
    Section* params = act ? act.Params() : nullptr;
    if (!params)
        return state.SkipWithError("no [Params]");
    TimeAddingToParams(state, act, *params, [&] { act.windows->app.OnCommand(CommandId::AddEntry); },
                       "no entry was added");
}
BENCHMARK(BM_ActAddEntry)->Apply(FileArgs);

// Paste Item of a parameter copied from the same document into its [Params].
static void BM_ActPasteEntry(benchmark::State& state)
{
    Act act(state);
    Section* params = act ? act.Params() : nullptr;
    if (!params)
        return state.SkipWithError("no [Params]");
    act.Select(act.MiddleParam());
    act.windows->documents.OnCopyItem();
    TimeAddingToParams(state, act, *params, [&] { act.windows->documents.OnPasteItem(); }, "nothing was pasted");
}
BENCHMARK(BM_ActPasteEntry)->Apply(FileArgs);

// Find All of the word, its list filled.
static void BM_ActFindAll(benchmark::State& state)
{
    Act act(state);
    FindBar* bar = act ? act.OpenFind(CommandId::EditFind) : nullptr;
    if (!bar)
        return state.SkipWithError("no find bar");
    for (auto _ : state) {
        act.windows->app.OnCommand(CommandId::EditFindAll);
        HandleEvents();
    }
    state.counters["hits"] = static_cast<double>(bar->Result().hits.size());
    bar->hide();
}
BENCHMARK(BM_ActFindAll)->Apply(FileArgs);

// Replace All of the word in the values, and its Undo (replace_ms, undo_ms). The bar shows the
// count of the hits first, as it does once the user paused after typing the word: the search as
// the user types is not part of the act (and would be timed in the first iteration alone).
static void BM_ActReplaceAllUndo(benchmark::State& state)
{
    Act act(state);
    FindBar* bar = act ? act.OpenFind(CommandId::EditReplace) : nullptr;
    if (!bar)
        return state.SkipWithError("no find bar");
    bar->Search();
    HandleEvents();
    qint64 replacing = 0, undoing = 0;
    int replaced = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        replaced = bar->ReplaceAll();
        HandleEvents();
        replacing += timer.nsecsElapsed();
        timer.restart();
        act.frame->Undo();
        HandleEvents();
        undoing += timer.nsecsElapsed();
    }
    state.counters["replaced"] = replaced;
    state.counters["replace_ms"] = benchmark::Counter(static_cast<double>(replacing) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["undo_ms"] = benchmark::Counter(static_cast<double>(undoing) / 1e6, benchmark::Counter::kAvgIterations);
    bar->hide();
}
BENCHMARK(BM_ActReplaceAllUndo)->Apply(FileArgs);

// The Problems list brought up to date after a field edit: the check that follows an edit
// (its pause cut short) and the list filled again. The edit is not timed.
static void BM_ActProblemsAfterEdit(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    if (!param)
        return state.SkipWithError("no parameter");
    ProblemsPanel* panel = act.windows->documents.GetProblemsPanel(true);
    panel->show();
    act.windows->documents.RecheckNow();
    panel->ShowFindingsOf(act.frame);
    HandleEvents();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        act.EditName(param, ++n);
        state.ResumeTiming();
        act.windows->documents.RecheckNow();
        HandleEvents();
    }
    state.counters["rows"] = panel->RowCount();
    panel->hide();
}
BENCHMARK(BM_ActProblemsAfterEdit)->Apply(FileArgs);

// The same with the whole check taken for too slow to follow edits: the check of the item the
// edit touched and the list filled again.
static void BM_ActProblemsAfterEditTouched(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    if (!param)
        return state.SkipWithError("no parameter");
    DocumentIntegration& documents = act.windows->documents;
    ProblemsPanel* panel = documents.GetProblemsPanel(true);
    panel->show();
    documents.RecheckNow();
    panel->ShowFindingsOf(act.frame);
    HandleEvents();
    const auto bound = documents.m_quickCheck;
    documents.m_quickCheck = std::chrono::nanoseconds(0);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        act.EditName(param, ++n);
        state.ResumeTiming();
        documents.RecheckNow();
        HandleEvents();
    }
    documents.m_quickCheck = bound;
    state.counters["rows"] = panel->RowCount();
    panel->hide();
}
BENCHMARK(BM_ActProblemsAfterEditTouched)->Apply(FileArgs);

namespace {

// 100 parameters spread over [Params] renamed, each as one step; false when there are fewer.
bool Edit100Params(CTARNODoc& doc)
{
    Section* params = doc.FindSection(kSectionKindParams, 0);
    if (!params || params->GetEntryListSize() < 100)
        return false;
    for (int n = 0; n < 100; ++n) {
        EditStep step(doc, "Edit");
        Entry* param = params->GetEntry(n * params->GetEntryListSize() / 100);
        step.Touch(*param);
        static_cast<ParamEntry*>(param)->SetField(PF_ParameterName, "Edited " + std::to_string(n));
        step.Commit();
    }
    return true;
}

// The first Compare With the file on disk after the open of a copy of the file and 100 edits,
// as the user meets it. With kept, the window had a moment between the open and the edits to
// make the text as on disk (counted apart in keep_ms, not in the time); without, the edits came
// at once and the file is read and loaded.
void FirstCompareWithDisk(benchmark::State& state, bool kept)
{
    Act act(state);
    if (!act)
        return;
    CompareChoice onDisk;
    onDisk.kind = CompareChoice::Kind::FileOnDisk;
    double keepMs = 0;
    bool allKept = true;
    for (auto _ : state) {
        state.PauseTiming();
        act.windows->app.OpenEDS(act.windows->copy[act.file]);
        HandleEvents();
        CChildFrame* opened = act.windows->documents.ActiveFrame();
        if (!opened || opened == act.frame)
            return state.SkipWithError("the copy did not open");
        if (kept) {
            QElapsedTimer keep;
            keep.start();
            DiskTextKeeper* keeper = DiskTextKeeper::Of(opened);
            allKept = keeper && keeper->MakeNow() && allKept;
            keepMs += static_cast<double>(keep.nsecsElapsed()) / 1e6;
        }
        if (!Edit100Params(*opened->GetDocument()))
            return state.SkipWithError("fewer than 100 parameters");
        state.ResumeTiming();
        QWidget* shown = CompareWithChoice(*opened, onDisk);
        HandleEvents();
        state.PauseTiming();
        if (!shown)
            return state.SkipWithError("no comparison window");
        delete shown;
        opened->GetDocument()->SetModifiedFlag(false);
        delete opened->parentWidget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HandleEvents();
        state.ResumeTiming();
    }
    if (!allKept)
        state.SkipWithError("the text as on disk was not kept");
    if (kept) {
        state.counters["keep_ms"] = keepMs / static_cast<double>(state.iterations());
        if (DiskTextKeeper* keeper = DiskTextKeeper::Of(act.frame); keeper && keeper->Text())
            state.counters["kept_MB"] = static_cast<double>(keeper->Text()->KeptSize()) / 1e6;
    }
}

}  // namespace

static void BM_ActFirstCompareWithDiskAfter100Edits(benchmark::State& state)
{
    FirstCompareWithDisk(state, true);
}
BENCHMARK(BM_ActFirstCompareWithDiskAfter100Edits)->Apply(FileArgs);

static void BM_ActFirstCompareWithDiskAfter100EditsAtOnce(benchmark::State& state)
{
    FirstCompareWithDisk(state, false);
}
BENCHMARK(BM_ActFirstCompareWithDiskAfter100EditsAtOnce)->Apply(FileArgs);

// Times Compare With the file on disk of act's window until the comparison window is shown.
static void TimeCompareWithDisk(benchmark::State& state, Act& act)
{
    CompareChoice onDisk;
    onDisk.kind = CompareChoice::Kind::FileOnDisk;
    for (auto _ : state) {
        QWidget* shown = CompareWithChoice(*act.frame, onDisk);
        HandleEvents();
        state.PauseTiming();
        if (!shown)
            return state.SkipWithError("no comparison window");
        delete shown;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HandleEvents();
        state.ResumeTiming();
    }
}

// Compare With the file on disk after 100 edits: the comparison window shown.
static void BM_ActCompareWithDiskAfter100Edits(benchmark::State& state)
{
    Act act(state);
    if (!act)
        return;
    // The pieces that the acts before made old, made again in a pause as the window does.
    if (DiskTextKeeper* keeper = DiskTextKeeper::Of(act.frame))
        keeper->MakeNow();
    if (!Edit100Params(*act.doc))
        return state.SkipWithError("fewer than 100 parameters");
    HandleEvents();
    TimeCompareWithDisk(state, act);
}
BENCHMARK(BM_ActCompareWithDiskAfter100Edits)->Apply(FileArgs);

// Compare With the file on disk after a parameter in the middle of [Params] was taken: the
// section's entries no longer stand where they stood, so the section is compared whole.
static void BM_ActCompareWithDiskAfterEntryTaken(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    if (!param)
        return state.SkipWithError("no parameter");
    if (DiskTextKeeper* keeper = DiskTextKeeper::Of(act.frame))
        keeper->MakeNow();
    {
        EditStep step(*act.doc, "Delete");
        step.TakeEntry(*act.Params(), *param);
        step.Commit();
    }
    HandleEvents();
    TimeCompareWithDisk(state, act);
}
BENCHMARK(BM_ActCompareWithDiskAfterEntryTaken)->Apply(FileArgs);

// A recovery keep after a field edit, as the window's keeper makes it (for the large file, the
// pieces the edit touched made again; the copy written by a thread, which the wall time waits
// for and the CPU time does not count).
static void BM_ActRecoveryKeepAfterEdit(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    RecoveryKeeper* keeper = act ? DocumentIntegration::KeeperOf(act.frame) : nullptr;
    if (!param || !keeper)
        return state.SkipWithError("no parameter or no keeper");
    // The first keep makes every piece.
    act.EditName(param, 0);
    keeper->KeepNow();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        act.EditName(param, ++n);
        HandleEvents();
        state.ResumeTiming();
        keeper->KeepNow();
    }
}
BENCHMARK(BM_ActRecoveryKeepAfterEdit)->Apply(FileArgs);

// Save after a field edit (the check of the save and the writing of the file). A file whose
// check finds errors is not saved (saved: 0): then the check and its refusal are timed.
static void BM_ActSave(benchmark::State& state)
{
    Act act(state);
    Entry* param = act ? act.MiddleParam() : nullptr;
    if (!param)
        return state.SkipWithError("no parameter");
    int n = 0;
    bool saved = true;
    for (auto _ : state) {
        state.PauseTiming();
        act.EditName(param, ++n);
        HandleEvents();
        state.ResumeTiming();
        act.windows->app.OnCommand(CommandId::FileSave);
        HandleEvents();
        saved = saved && !act.doc->IsModified();
    }
    state.counters["saved"] = saved ? 1 : 0;
    // The file as it was, for the acts that follow.
    act.UndoAll();
    WriteAll(act.windows->path[act.file], act.windows->text[act.file]);
}
BENCHMARK(BM_ActSave)->Apply(FileArgs);
