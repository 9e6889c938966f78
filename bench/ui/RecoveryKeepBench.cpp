// What keeping the recovery copy of a large document costs the window: the large generated
// EDS loaded, and one keep after another. window_ms is what the window's thread spends on a
// keep (the header, and the making of the child that writes the copy: the window goes on at
// once), written_ms how long until the copy is in place (the child's work, in the background).
// The copy made on the window's thread instead, as the fallback where no child can be made,
// is measured beside it.

#include "../LargeEds.h"
#include "../LoadEdsText.h"
#include "../ScratchFolder.h"
#include "../SilentHost.h"

#include "app/RecoveryWriter.h"
#include "document/CTARNODoc.h"
#include "document/RecoveryFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct LargeDocument {
    LargeDocument() : text(MakeLargeEds())
    {
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
        // The document in large pages, as the program's main asks for them (only for this
        // document: the other benchmarks of the process keep their memory as it is).
        const long largePages = mi_option_get(mi_option_large_os_pages);
        mi_option_set(mi_option_large_os_pages, 1);
#endif
        host.logDirectory = folder.String();
        doc = LoadEdsText(text, host);
        copy = (folder.Path() / "1.tarno-recovery").string();
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
        mi_option_set(mi_option_large_os_pages, largePages);
#endif
    }
    std::string text;
    ScratchFolder folder{"tarno-bench"};
    SilentHost host;
    std::unique_ptr<CTARNODoc> doc;
    std::string copy;
};

LargeDocument& Large()
{
    static LargeDocument large;
    return large;
}

// A figure of the process's memory in MB (Rss, AnonHugePages): what a child is made from, and
// how much of it is in large pages.
double MemoryMB(const std::string& figure)
{
    std::ifstream status("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(figure + ":", 0) == 0)
            return std::stod(line.substr(figure.size() + 1)) / 1024.0;
    return 0;
}

void TimeKeeps(benchmark::State& state, bool inChild)
{
    LargeDocument& large = Large();
    if (!large.doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    RecoveryWriter::SetWay(inChild ? RecoveryWriter::Way::Child : RecoveryWriter::Way::Here);
    RecoveryWriter writer;
    bool written = true;
    QObject::connect(&writer, &RecoveryWriter::Finished, [&written](bool ok, const QString&) { written = ok; });
    qint64 windowNs = 0;
    qint64 writtenNs = 0;
    int64_t keeps = 0;
    // The first copy of the process: the system prepares the sharing of its pages once.
    static qint64 firstNs[2] = {0, 0};
    for (auto _ : state) {
        QElapsedTimer keep;
        keep.start();
        // What RecoveryKeeper::Keep does on the window's thread.
        const RecoveryHeader header = RecoveryHeader::Of(*large.doc, 1714566896);
        writer.Start(*large.doc, header, large.copy);
        windowNs += keep.nsecsElapsed();
        if (firstNs[inChild] == 0)
            firstNs[inChild] = keep.nsecsElapsed();
        state.PauseTiming();
        writer.Wait();
        writtenNs += keep.nsecsElapsed();
        ++keeps;
        state.ResumeTiming();
    }
    RecoveryWriter::SetWay(RecoveryWriter::Way::BySize);
    if (!written || RecoveryFile::Read(large.copy).status != RecoveryContent::Status::Whole) {
        state.SkipWithError("the copy was not written whole");
        return;
    }
    state.counters["window_ms"] = static_cast<double>(windowNs) / 1e6 / static_cast<double>(keeps);
    state.counters["written_ms"] = static_cast<double>(writtenNs) / 1e6 / static_cast<double>(keeps);
    state.counters["first_window_ms"] = static_cast<double>(firstNs[inChild]) / 1e6;
    state.counters["file_MB"] = static_cast<double>(large.text.size()) / 1e6;
    state.counters["copy_MB"] = static_cast<double>(std::filesystem::file_size(large.copy)) / 1e6;
    state.counters["resident_MB"] = MemoryMB("Rss");
    state.counters["large_pages_MB"] = MemoryMB("AnonHugePages");
}

}  // namespace

// The program's way: the copy written by a child.
static void BM_KeepRecoveryCopyOfLargeEds(benchmark::State& state)
{
    TimeKeeps(state, true);
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text made on the window's thread (the way of small documents, and of a large one where
// no child can be made), the file written by a thread.
static void BM_KeepRecoveryCopyOfLargeEdsOnTheWindowsThread(benchmark::State& state)
{
    TimeKeeps(state, false);
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsOnTheWindowsThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of window_ms: the copy of the process alone, made and ended at once, as the system
// makes it for the process that holds the large document.
static void BM_CopyOfTheProcessHoldingTheLargeEds(benchmark::State& state)
{
    if (!Large().doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        state.PauseTiming();
        waitpid(child, nullptr, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyOfTheProcessHoldingTheLargeEds)->Unit(benchmark::kMillisecond)->UseRealTime();
