// Opening a large EDS into a document window: the tree filled in one batch and the [File] form
// shown. The load itself (read, parse, verify) is measured apart, with a host that shows
// nothing; the window is the figure this benchmark adds.

#include "../LargeEds.h"
#include "../SilentHost.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"
#include "document/CTARNODoc.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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

}  // namespace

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
        nodes = 0;
        for (int i = 0; i < frame->GetTreePane()->topLevelItemCount(); ++i)
            nodes += 1 + frame->GetTreePane()->topLevelItem(i)->childCount();
        frame->GetDocument()->SetModifiedFlag(false);
        delete frame->parentWidget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["tree_nodes"] = nodes;
}
BENCHMARK(BM_OpenWindowOfLargeEds)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
