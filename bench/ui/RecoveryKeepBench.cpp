// What keeping the recovery copy of a large document costs the window: the large generated
// EDS loaded, and one keep after another. window_ms is what the window's thread spends on a
// keep, written_ms how long until the copy is in place (the rest is done in the background).
//
// The program's way keeps the text in pieces (SaveTextPieces): the first keep after a load
// makes every piece, in slices of RecoveryKeeper::kSlice between the window's events
// (window_ms all slices; slice_max_ms and slice_cpu_max_ms the longest one, which must stay
// near the slice); a keep after an edit makes again only the pieces the edit touched (keep_*:
// the smallest, the median and the largest keep of the run, to find the outliers). Beside
// them the ways that remain where pieces are not kept: the copy written by a child (a fork of
// the process), and the text made on the window's thread.
// The *_cpu_ms figures are the window thread's processor time.
#include "../LargeEds.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "app/RecoveryKeeper.h"
#include "app/RecoveryWriter.h"
#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "document/RecoveryFile.h"
#include "document/SaveTextPieces.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "sections/connection/ConnEntry.h"
#include "sections/params/ParamEntry.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// Tells the pieces of every change, as the window tells its keeper.
class TellingHost : public SilentHost {
public:
    void OnDocumentChanged(CTARNODoc&, const DocumentChange& change) override
    {
        if (pieces)
            pieces->Note(change);
    }
    SaveTextPieces* pieces = nullptr;
};

// The processor time of the calling thread, in ns.
int64_t ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct LargeDocument {
    LargeDocument() : text(MakeLargeEds())
    {
        // The document is in large pages as in the program: the benchmarks' main asks for them.
        host.logDirectory = folder.String();
        doc = LoadEdsText(text, host);
        copy = (folder.Path() / "1.tarno-recovery").string();
    }
    std::string text;
    ScratchFolder folder{"tarno-bench"};
    TellingHost host;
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
    int64_t cpuNs = 0;
    int64_t keeps = 0;
    // The first copy of the process: the system prepares the sharing of its pages once.
    static qint64 firstNs[2] = {0, 0};
    for (auto _ : state) {
        QElapsedTimer keep;
        keep.start();
        const int64_t cpu = ThreadCpuNs();
        // What RecoveryKeeper::Keep does on the window's thread.
        const RecoveryHeader header = RecoveryHeader::Of(*large.doc, 1714566896);
        writer.Start(*large.doc, header, large.copy);
        windowNs += keep.nsecsElapsed();
        cpuNs += ThreadCpuNs() - cpu;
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
    state.counters["window_cpu_ms"] = static_cast<double>(cpuNs) / 1e6 / static_cast<double>(keeps);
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

namespace {

// What the keeps in pieces of one benchmark cost the window.
struct PiecedFigures {
    // Each keep's window time, wall and processor.
    std::vector<int64_t> keepNs;
    std::vector<int64_t> keepCpuNs;
    // The longest slice of any keep (its wall time counts what other processes of a busy
    // machine took meanwhile, its processor time does not).
    int64_t longestSliceNs = 0;
    int64_t longestSliceCpuNs = 0;
    // Every slice's processor time: its 99th percentile tells a slice that runs long by its
    // work from one a busy machine made long.
    std::vector<int64_t> sliceCpuNs;
    // Of that, the processor time of the writing thread's start (the pieces handed over).
    int64_t startCpuNs = 0;
    int64_t writtenNs = 0;
    uint64_t made = 0;
};

// One keep in pieces as RecoveryKeeper makes it: slices of the making until every piece is
// made, then the thread that writes them.
void KeepInPieces(LargeDocument& large, SaveTextPieces& pieces, RecoveryWriter& writer, PiecedFigures& figures)
{
    int64_t keepNs = 0;
    int64_t keepCpuNs = 0;
    for (bool made = false; !made;) {
        QElapsedTimer slice;
        slice.start();
        const int64_t cpu = ThreadCpuNs();
        made = pieces.Make(RecoveryKeeper::kSlice);
        if (made) {
            const int64_t start = ThreadCpuNs();
            writer.StartPieces(pieces.SharedText(), RecoveryHeader::Of(*large.doc, 1714566896), large.copy);
            figures.startCpuNs += ThreadCpuNs() - start;
        }
        const int64_t sliceCpu = ThreadCpuNs() - cpu;
        const int64_t sliceNs = slice.nsecsElapsed();
        figures.longestSliceNs = std::max(figures.longestSliceNs, sliceNs);
        figures.longestSliceCpuNs = std::max(figures.longestSliceCpuNs, sliceCpu);
        figures.sliceCpuNs.push_back(sliceCpu);
        keepNs += sliceNs;
        keepCpuNs += sliceCpu;
    }
    figures.keepNs.push_back(keepNs);
    figures.keepCpuNs.push_back(keepCpuNs);
}

double Ms(int64_t ns)
{
    return static_cast<double>(ns) / 1e6;
}

// The smallest, the median, the 99th percentile and the largest of times, in ms.
struct Spread {
    double min = 0, median = 0, p99 = 0, max = 0, mean = 0;
};
Spread SpreadOf(std::vector<int64_t> times)
{
    Spread spread;
    if (times.empty())
        return spread;
    std::sort(times.begin(), times.end());
    int64_t sum = 0;
    for (int64_t time : times)
        sum += time;
    spread.min = Ms(times.front());
    spread.median = Ms(times[times.size() / 2]);
    spread.p99 = Ms(times[times.size() * 99 / 100]);
    spread.max = Ms(times.back());
    spread.mean = Ms(sum) / static_cast<double>(times.size());
    return spread;
}

// The timing loop of the keeps in pieces: before each keep (not timed), prepare changes the
// document as the benchmark wants and answers the pieces to keep; then one keep, timed, and its
// writing waited for.
void TimePiecedKeeps(benchmark::State& state, const std::function<SaveTextPieces&(int64_t keep)>& prepare)
{
    LargeDocument& large = Large();
    RecoveryWriter writer;
    bool written = true;
    QObject::connect(&writer, &RecoveryWriter::Finished, [&written](bool ok, const QString&) { written = ok; });
    PiecedFigures figures;
    int64_t keeps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveTextPieces& pieces = prepare(keeps);
        const uint64_t madeBefore = pieces.PiecesMade();
        state.ResumeTiming();
        QElapsedTimer keep;
        keep.start();
        KeepInPieces(large, pieces, writer, figures);
        state.PauseTiming();
        writer.Wait();
        figures.writtenNs += keep.nsecsElapsed();
        figures.made += pieces.PiecesMade() - madeBefore;
        ++keeps;
        state.ResumeTiming();
    }
    if (!written || RecoveryFile::Read(large.copy).status != RecoveryContent::Status::Whole) {
        state.SkipWithError("the copy was not written whole");
        return;
    }
    const Spread wall = SpreadOf(figures.keepNs);
    const Spread cpu = SpreadOf(figures.keepCpuNs);
    const auto perKeep = static_cast<double>(keeps);
    state.counters["window_ms"] = wall.mean;
    state.counters["window_cpu_ms"] = cpu.mean;
    state.counters["keep_min_ms"] = wall.min;
    state.counters["keep_median_ms"] = wall.median;
    state.counters["keep_p99_ms"] = wall.p99;
    state.counters["keep_max_ms"] = wall.max;
    state.counters["keep_cpu_min_ms"] = cpu.min;
    state.counters["keep_cpu_median_ms"] = cpu.median;
    state.counters["keep_cpu_p99_ms"] = cpu.p99;
    state.counters["keep_cpu_max_ms"] = cpu.max;
    state.counters["start_cpu_ms"] = Ms(figures.startCpuNs) / static_cast<double>(keeps);
    state.counters["slice_max_ms"] = Ms(figures.longestSliceNs);
    state.counters["slice_cpu_max_ms"] = Ms(figures.longestSliceCpuNs);
    state.counters["slice_cpu_p99_ms"] = SpreadOf(figures.sliceCpuNs).p99;
    state.counters["written_ms"] = Ms(figures.writtenNs) / perKeep;
    state.counters["pieces_made"] = static_cast<double>(figures.made) / perKeep;
    state.counters["copy_MB"] = static_cast<double>(std::filesystem::file_size(large.copy)) / 1e6;
}

// A keep after each of a series of edits of one entry, each a step told to the pieces, the
// pieces made whole once before; the edits go back after, so that the other benchmarks see
// the document as loaded.
void TimeKeepsAfterEdits(benchmark::State& state, Entry* entry, const std::function<void(int64_t keep)>& edit)
{
    LargeDocument& large = Large();
    if (!entry) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    SaveTextPieces pieces(*large.doc);
    large.host.pieces = &pieces;
    pieces.Make(std::chrono::hours(1));
    TimePiecedKeeps(state, [&](int64_t keep) -> SaveTextPieces& {
        EditStep step(*large.doc, "Edit");
        step.Touch(*entry);
        edit(keep);
        step.Commit();
        return pieces;
    });
    large.host.pieces = nullptr;
    while (large.doc->History().CanUndo())
        large.doc->History().Undo();
}

}  // namespace

// The first keep after a load: every piece made, a slice at a time.
static void BM_KeepRecoveryCopyOfLargeEdsInPiecesFirstKeep(benchmark::State& state)
{
    if (!Large().doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    std::unique_ptr<SaveTextPieces> pieces;
    TimePiecedKeeps(state, [&](int64_t) -> SaveTextPieces& {
        pieces.reset();
        pieces = std::make_unique<SaveTextPieces>(*Large().doc);
        return *pieces;
    });
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsInPiecesFirstKeep)->Unit(benchmark::kMillisecond)->UseRealTime();

// A keep after the realistic edit: one parameter's name changed.
static void BM_KeepRecoveryCopyOfLargeEdsInPiecesAfterAnEdit(benchmark::State& state)
{
    Section* params = Large().doc ? Large().doc->FindSection(kSectionKindParams) : nullptr;
    auto* param = params ? dynamic_cast<ParamEntry*>(params->FindEntry(EntryKindValue(EK_Normal), 100)) : nullptr;
    TimeKeepsAfterEdits(state, param, [&](int64_t keep) {
        param->SetField(PF_ParameterName, keep % 2 ? "Speed" : "Speed limit");
    });
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsInPiecesAfterAnEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

// A keep after the name of a connection of [Connection Manager] changed.
static void BM_KeepRecoveryCopyOfLargeEdsInPiecesAfterAConnectionEdit(benchmark::State& state)
{
    Section* manager = Large().doc ? Large().doc->FindSection(kSectionKindConnectionManager) : nullptr;
    auto* connection = manager ? dynamic_cast<ConnEntry*>(manager->GetEntry(manager->GetEntryListSize() / 2)) : nullptr;
    TimeKeepsAfterEdits(state, connection, [&](int64_t keep) {
        connection->m_strName = keep % 2 ? "Inputs" : "Inputs and outputs";
    });
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsInPiecesAfterAConnectionEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
