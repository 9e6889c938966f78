// Opening a large EDS as the user meets it: the open command takes the path, the file is read,
// loaded and verified, and the document window shows its tree filled and the [File] form,
// painted. Its parts are measured apart too: the load alone with a host that shows nothing,
// and the window alone for a document loaded before.

#include "../LargeEds.h"
#include "SilentHost.h"
#include "UserActsBench.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"
#include "app/ProgramMemory.h"
#include "document/CTARNODoc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// The large EDS in a file of a folder of its own, which also takes the log files.
struct LargeEdsFile {
    LargeEdsFile()
    {
        QDir::setCurrent(folder.path());
        path = QDir(folder.path()).filePath(QStringLiteral("large.eds")).toStdString();
        std::string text = MakeLargeEds();
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        megabytes = static_cast<double>(text.size()) / 1e6;
    }
    QTemporaryDir folder;
    std::string path;
    double megabytes = 0;
};

LargeEdsFile& File()
{
    static LargeEdsFile file;
    return file;
}

// Closes the document window of frame without the close question; answers how many nodes its
// tree had.
int CloseWindow(CChildFrame* frame)
{
    int nodes = 0;
    for (int i = 0; i < frame->GetTreePane()->topLevelItemCount(); ++i)
        nodes += 1 + frame->GetTreePane()->topLevelItem(i)->childCount();
    frame->GetDocument()->SetModifiedFlag(false);
    delete frame->parentWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return nodes;
}

// Answers the dialogs of an open at once, as a user who takes what they propose (the EDS type
// the load found; Continue of a log's error dialog) would, and keeps how long they were up.
class AnswerDialogs : public QObject {
public:
    AnswerDialogs() { qApp->installEventFilter(this); }
    ~AnswerDialogs() override { qApp->removeEventFilter(this); }

    qint64 upNanoseconds = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isModal())
            return false;
        if (event->type() == QEvent::Show) {
            m_up.start();
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto* go = dialog->findChild<QAbstractButton*>(QStringLiteral("11")))
                    go->click();
                else
                    dialog->accept();
            });
        } else if (event->type() == QEvent::Hide && m_up.isValid()) {
            upNanoseconds += m_up.nsecsElapsed();
            m_up.invalidate();
        }
        return false;
    }

private:
    QElapsedTimer m_up;
};

}  // namespace

// What the user waits for: from the open command to the window painted with its tree and
// form. The counters split it: load_ms (read, load, verify, with the program's own host),
// window_ms (the window made, its tree filled and the form shown), paint_ms (the events that
// follow until the window is painted) and dialog_ms (how long the dialogs of the load were
// up, answered at once: the EDS type question, and the error list when the check found
// errors, as it does in this file; part of load_ms). first_open_ms is the first open of the
// process, which the iterations that follow do not show.
static void BM_OpenLargeEdsAsUserMeetsIt(benchmark::State& state)
{
    CTARNOApp app;
    app.m_settingsFile = QDir(File().folder.path()).filePath(QStringLiteral("settings.ini"));
    app.m_bShowSplash = false;
    app.CreateMainFrame();
    DocumentIntegration documents(app);
    app.SetDocumentCommands(&documents);
    app.GetMainFrame()->resize(1366, 768);
    app.GetMainFrame()->show();
    QCoreApplication::processEvents();
    AnswerDialogs dialogs;
    double loadSeconds = 0;
    double windowSeconds = 0;
    qint64 paintNanoseconds = 0;
    int nodes = 0;
    // The first open of the process, in memory the process has not used before, as when the
    // program starts with the file; that holds only when no other benchmark ran before this one
    // (--benchmark_filter=AsUser).
    static double firstOpenMs = 0;
    for (auto _ : state) {
        QElapsedTimer open;
        open.start();
        app.OpenEDS(File().path);
        QElapsedTimer paint;
        paint.start();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        paintNanoseconds += paint.nsecsElapsed();
        if (firstOpenMs == 0)
            firstOpenMs = static_cast<double>(open.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        CChildFrame* frame = documents.ActiveFrame();
        if (!frame) {
            state.SkipWithError("the large EDS did not open");
            return;
        }
        loadSeconds += documents.m_dLastLoadSeconds;
        windowSeconds += documents.m_dLastWindowSeconds;
        nodes = CloseWindow(frame);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["load_ms"] = average(loadSeconds * 1e3);
    state.counters["window_ms"] = average(windowSeconds * 1e3);
    state.counters["paint_ms"] = average(static_cast<double>(paintNanoseconds) / 1e6);
    state.counters["dialog_ms"] = average(static_cast<double>(dialogs.upNanoseconds) / 1e6);
    state.counters["first_open_ms"] = firstOpenMs;
    state.counters["tree_nodes"] = nodes;
    state.counters["file_MB"] = File().megabytes;
}
BENCHMARK(BM_OpenLargeEdsAsUserMeetsIt)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_LoadLargeEds(benchmark::State& state)
{
    SilentHost host;
    for (auto _ : state) {
        std::unique_ptr<CTARNODoc> doc = OpenEDS(File().path, host);
        if (!doc) {
            state.SkipWithError("the large EDS did not load");
            return;
        }
        benchmark::DoNotOptimize(doc);
    }
    state.counters["file_MB"] = File().megabytes;
}
BENCHMARK(BM_LoadLargeEds)->Unit(benchmark::kMillisecond);

static void BM_OpenWindowOfLargeEds(benchmark::State& state)
{
    SilentHost host;
    CTARNOApp app;
    app.m_settingsFile = QDir(File().folder.path()).filePath(QStringLiteral("settings.ini"));
    app.CreateMainFrame();
    DocumentIntegration documents(app);
    app.SetDocumentCommands(&documents);
    int nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CTARNODoc> doc = OpenEDS(File().path, host);
        if (!doc) {
            state.SkipWithError("the large EDS did not load");
            return;
        }
        state.ResumeTiming();
        auto* frame = new CChildFrame(documents, std::move(doc));
        app.GetMainFrame()->AddDocumentWindow(frame);
        frame->ActivateFrame();
        QCoreApplication::processEvents();
        state.PauseTiming();
        nodes = CloseWindow(frame);
        state.ResumeTiming();
    }
    state.counters["tree_nodes"] = nodes;
}
BENCHMARK(BM_OpenWindowOfLargeEds)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The acts are timed with the memory the program runs with.
    UseProgramMemorySettings();
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CloseUserActWindows();
    benchmark::Shutdown();
    return 0;
}
