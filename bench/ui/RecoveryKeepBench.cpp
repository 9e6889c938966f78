// What keeping the recovery copy of a large document costs the window: the large generated
// EDS loaded, and one keep after another. window_ms is what the window's thread spends on a
// keep, written_ms how long until the copy is in place (the rest is done in the background).
//
// The program's way keeps the text in pieces (SaveTextPieces): the first keep after a load
// makes every piece, in slices of RecoveryKeeper::kSlice between the window's events
// (window_ms all slices, slice_cpu_ms the longest one); a keep after an edit makes again only
// the pieces the edit touched. Beside them the ways that remain where pieces are not kept: the
// copy written by a child (a fork of the process), and the text made on the window's thread.
// The *_cpu_ms figures are the window thread's processor time.
#include "../LargeEds.h"
#include "../LoadEdsText.h"
#include "../ScratchFolder.h"
#include "../SilentHost.h"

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
#include "sections/params/ParamEntry.h"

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

// One keep in pieces as RecoveryKeeper makes it: slices of the making until every piece is
// made, then the thread that writes them. Adds the window's wall and processor time, and
// answers the processor time of the longest slice (its wall time counts what other processes
// of a busy machine took meanwhile).
int64_t KeepInPieces(LargeDocument& large, SaveTextPieces& pieces, RecoveryWriter& writer, int64_t& windowNs,
                     int64_t& cpuNs)
{
    int64_t longest = 0;
    for (bool made = false; !made;) {
        QElapsedTimer slice;
        slice.start();
        const int64_t cpu = ThreadCpuNs();
        made = pieces.Make(RecoveryKeeper::kSlice);
        if (made)
            writer.StartPieces(pieces.Text(), RecoveryHeader::Of(*large.doc, 1714566896), large.copy);
        const int64_t sliceCpu = ThreadCpuNs() - cpu;
        longest = std::max(longest, sliceCpu);
        windowNs += slice.nsecsElapsed();
        cpuNs += sliceCpu;
    }
    return longest;
}

void PiecedCounters(benchmark::State& state, LargeDocument& large, bool written, double keeps, int64_t windowNs,
                    int64_t cpuNs, int64_t writtenNs, int64_t longestNs, uint64_t made)
{
    if (!written || RecoveryFile::Read(large.copy).status != RecoveryContent::Status::Whole) {
        state.SkipWithError("the copy was not written whole");
        return;
    }
    state.counters["window_ms"] = static_cast<double>(windowNs) / 1e6 / keeps;
    state.counters["window_cpu_ms"] = static_cast<double>(cpuNs) / 1e6 / keeps;
    state.counters["slice_cpu_ms"] = static_cast<double>(longestNs) / 1e6;
    state.counters["written_ms"] = static_cast<double>(writtenNs) / 1e6 / keeps;
    state.counters["pieces_made"] = static_cast<double>(made) / keeps;
    state.counters["copy_MB"] = static_cast<double>(std::filesystem::file_size(large.copy)) / 1e6;
}

}  // namespace

// The first keep after a load: every piece made, a slice at a time.
static void BM_KeepRecoveryCopyOfLargeEdsInPiecesFirstKeep(benchmark::State& state)
{
    LargeDocument& large = Large();
    if (!large.doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    RecoveryWriter writer;
    bool written = true;
    QObject::connect(&writer, &RecoveryWriter::Finished, [&written](bool ok, const QString&) { written = ok; });
    int64_t windowNs = 0, cpuNs = 0, writtenNs = 0, longest = 0;
    uint64_t made = 0;
    int64_t keeps = 0;
    for (auto _ : state) {
        SaveTextPieces pieces(*large.doc);
        QElapsedTimer keep;
        keep.start();
        longest = std::max(longest, KeepInPieces(large, pieces, writer, windowNs, cpuNs));
        state.PauseTiming();
        writer.Wait();
        writtenNs += keep.nsecsElapsed();
        made += pieces.PiecesMade();
        ++keeps;
        state.ResumeTiming();
    }
    PiecedCounters(state, large, written, static_cast<double>(keeps), windowNs, cpuNs, writtenNs, longest, made);
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsInPiecesFirstKeep)->Unit(benchmark::kMillisecond)->UseRealTime();

// A keep after the realistic edit: one parameter's name changed (a step, told to the pieces).
static void BM_KeepRecoveryCopyOfLargeEdsInPiecesAfterAnEdit(benchmark::State& state)
{
    LargeDocument& large = Large();
    Section* params = large.doc ? large.doc->FindSection(kSectionKindParams) : nullptr;
    auto* param = params ? dynamic_cast<ParamEntry*>(params->FindEntry(EntryKindValue(EK_Normal), 100)) : nullptr;
    if (!param) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    SaveTextPieces pieces(*large.doc);
    large.host.pieces = &pieces;
    pieces.Make(std::chrono::hours(1));
    RecoveryWriter writer;
    bool written = true;
    QObject::connect(&writer, &RecoveryWriter::Finished, [&written](bool ok, const QString&) { written = ok; });
    int64_t windowNs = 0, cpuNs = 0, writtenNs = 0, longest = 0;
    const uint64_t madeBefore = pieces.PiecesMade();
    int64_t keeps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            EditStep step(*large.doc, "Parameter Name");
            step.Touch(*param);
            param->SetField(PF_ParameterName, keeps % 2 ? "Speed" : "Speed limit");
            step.Commit();
        }
        state.ResumeTiming();
        QElapsedTimer keep;
        keep.start();
        longest = std::max(longest, KeepInPieces(large, pieces, writer, windowNs, cpuNs));
        state.PauseTiming();
        writer.Wait();
        writtenNs += keep.nsecsElapsed();
        ++keeps;
        state.ResumeTiming();
    }
    large.host.pieces = nullptr;
    // The edits go back, so that the other benchmarks see the document as loaded.
    while (large.doc->History().CanUndo())
        large.doc->History().Undo();
    PiecedCounters(state, large, written, static_cast<double>(keeps), windowNs, cpuNs, writtenNs, longest,
                   pieces.PiecesMade() - madeBefore);
}
BENCHMARK(BM_KeepRecoveryCopyOfLargeEdsInPiecesAfterAnEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
