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

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct LargeDocument {
    LargeDocument() : text(MakeLargeEds())
    {
        host.logDirectory = folder.String();
        doc = LoadEdsText(text, host);
        copy = (folder.Path() / "1.tarno-recovery").string();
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

// The resident memory of the process in MB: what a child is made from.
double ResidentMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void TimeKeeps(benchmark::State& state, bool inChild)
{
    LargeDocument& large = Large();
    if (!large.doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    RecoveryWriter::SetWritesInChild(inChild);
    RecoveryWriter writer;
    bool written = true;
    QObject::connect(&writer, &RecoveryWriter::Finished, [&written](bool ok, const QString&) { written = ok; });
    qint64 windowNs = 0;
    qint64 writtenNs = 0;
    int64_t keeps = 0;
    for (auto _ : state) {
        QElapsedTimer keep;
        keep.start();
        // What RecoveryKeeper::Keep does on the window's thread.
        const RecoveryHeader header = RecoveryHeader::Of(*large.doc, 1714566896);
        writer.Start(*large.doc, header, large.copy);
        windowNs += keep.nsecsElapsed();
        state.PauseTiming();
        writer.Wait();
        writtenNs += keep.nsecsElapsed();
        ++keeps;
        state.ResumeTiming();
    }
    RecoveryWriter::SetWritesInChild(true);
    if (!written || RecoveryFile::Read(large.copy).status != RecoveryContent::Status::Whole) {
        state.SkipWithError("the copy was not written whole");
        return;
    }
    state.counters["window_ms"] = static_cast<double>(windowNs) / 1e6 / static_cast<double>(keeps);
    state.counters["written_ms"] = static_cast<double>(writtenNs) / 1e6 / static_cast<double>(keeps);
    state.counters["file_MB"] = static_cast<double>(large.text.size()) / 1e6;
    state.counters["copy_MB"] = static_cast<double>(std::filesystem::file_size(large.copy)) / 1e6;
    state.counters["resident_MB"] = ResidentMB();
}

}  // namespace

// The program's way: the copy written by a child.
static void BM_KeepRecoveryCopyOfLargeEds(benchmark::State& state)
{
    TimeKeeps(state, true);
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fallback, where no child can be made: the whole copy on the window's thread.
static void BM_KeepRecoveryCopyOfLargeEdsOnTheWindowsThread(benchmark::State& state)
{
    TimeKeeps(state, false);
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsOnTheWindowsThread)->Unit(benchmark::kMillisecond)->UseRealTime();
