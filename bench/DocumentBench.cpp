#include "FreshMemory.h"
#include "LargeEds.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "model/TextWriter.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>

namespace {

// The large EDS, with a silent host whose verifications write their log into a folder of
// their own.
struct LargeDocumentBench {
    explicit LargeDocumentBench(const LargeEdsCounts& counts = {}) : text(MakeLargeEds(counts))
    {
        host.logDirectory = logFolder.String();
    }

    void Report(benchmark::State& state) const
    {
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
        state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    }

    const std::string text;
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
};

// Whether each iteration runs in the pages of the one before (warm), in memory the heap takes
// fresh from the system, as the first open of a program does, or in the heap as the editor
// sets it up, in large pages (see FreshMemory.h).
enum class Pages { Warm, Fresh, Editor };

// Loading the text, and then what after does with the new document, timed together. fresh_MiB:
// the fresh memory an iteration faulted in.
template <class After>
void TimeFromText(benchmark::State& state, After after, const LargeEdsCounts& counts = {}, Pages pages = Pages::Warm)
{
    LargeDocumentBench bench(counts);
    std::optional<FreshMemory> fresh;
    std::optional<EditorMemory> editor;
    if (pages == Pages::Editor)
        editor.emplace();
    if (pages == Pages::Fresh) {
        fresh.emplace();
        fresh->Now();
    }
    const int64_t faultsBefore = MinorFaults();
    for (auto _ : state) {
        {
            auto doc = LoadEdsText(bench.text, bench.host);
            if (!doc) {
                state.SkipWithError("the large EDS did not load");
                return;
            }
            after(*doc);
        }
        if (pages == Pages::Fresh) {
            state.PauseTiming();
            fresh->Now();
            state.ResumeTiming();
        }
    }
    state.counters["fresh_MiB"] =
        FaultedMiB(MinorFaults() - faultsBefore) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    bench.Report(state);
}

// One phase, timed over the same loaded document.
template <class Phase>
void TimePhase(benchmark::State& state, Phase phase)
{
    LargeDocumentBench bench;
    auto doc = LoadEdsText(bench.text, bench.host);
    if (!doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    for (auto _ : state)
        phase(*doc);
    bench.Report(state);
}

// What a save does after the load: its check and the bytes it writes.
void VerifyAndWrite(CTARNODoc& doc)
{
    doc.Verify(nullptr, false);
    std::string bytes = doc.BuildSaveBytes();
    benchmark::DoNotOptimize(bytes);
}

}  // namespace

// What opening, checking and saving a large file costs: read, load (with its check), the
// save's check and the bytes of the save. bytes_per_second is the figure to watch.
static void BM_LoadVerifyWriteLargeEds(benchmark::State& state)
{
    TimeFromText(state, VerifyAndWrite);
}
BENCHMARK(BM_LoadVerifyWriteLargeEds)->Unit(benchmark::kMillisecond);

// The phases alone.
static void BM_LoadLargeEds(benchmark::State& state)
{
    TimeFromText(state, [](CTARNODoc& doc) { benchmark::DoNotOptimize(&doc); });
}
BENCHMARK(BM_LoadLargeEds)->Unit(benchmark::kMillisecond);

// The load as the first open of a program meets it, in fresh memory: on a machine where a page
// fault is dear this, not the warm figure above, is what a user waits for, and it grows with the
// memory the load takes (fresh_MiB) as much as with the text.
static void BM_LoadLargeEdsFresh(benchmark::State& state)
{
    TimeFromText(state, [](CTARNODoc& doc) { benchmark::DoNotOptimize(&doc); }, {}, Pages::Fresh);
}
BENCHMARK(BM_LoadLargeEdsFresh)->Unit(benchmark::kMillisecond);

// The load as the editor meets it: its heap takes large pages (src/app/main.cpp), and a load
// faults in a few dozen of them instead of ten thousand small pages.
static void BM_LoadLargeEdsEditor(benchmark::State& state)
{
    TimeFromText(state, [](CTARNODoc& doc) { benchmark::DoNotOptimize(&doc); }, {}, Pages::Editor);
}
BENCHMARK(BM_LoadLargeEdsEditor)->Unit(benchmark::kMillisecond);

// A file of many small sections: every section reads its header comments by name, and a
// reader that listed all sections for each would make this quadratic.
static void BM_LoadManySections(benchmark::State& state)
{
    LargeEdsCounts counts;
    counts.params = 100;
    counts.assemblies = 50;
    counts.connections = 8;
    counts.vendorSections = static_cast<int>(state.range(0));
    TimeFromText(state, [](CTARNODoc& doc) { benchmark::DoNotOptimize(&doc); }, counts);
}
BENCHMARK(BM_LoadManySections)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The object class sections with long lists and many numbered entries: reading, checking and
// writing them stays linear in their size.
static void BM_LoadVerifyWriteObjectClasses(benchmark::State& state)
{
    LargeEdsCounts counts;
    counts.params = 100;
    counts.assemblies = 50;
    counts.connections = 8;
    counts.objectClassItems = static_cast<int>(state.range(0));
    TimeFromText(state, VerifyAndWrite, counts);
}
BENCHMARK(BM_LoadVerifyWriteObjectClasses)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// [Assembly] of as many assemblies (with a tenth of each other entry kind) as there are
// parameters: members find their parameters and the assemblies further down the file, and the
// checks find what members name, through lookups, so four times the entries take four times
// the time.
static void BM_LoadVerifyWriteAssemblies(benchmark::State& state)
{
    LargeEdsCounts counts;
    counts.params = static_cast<int>(state.range(0));
    counts.assemblies = static_cast<int>(state.range(0));
    counts.objectClassItems = 10;
    TimeFromText(state, VerifyAndWrite, counts);
}
BENCHMARK(BM_LoadVerifyWriteAssemblies)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// [Connection Manager] and its kin with as many connections as the argument, beside a small
// [Params] and [Assembly]: keywords met, keywords of the document and connection names are
// sets, so four times the connections take four times the time.
static void BM_LoadVerifyWriteConnections(benchmark::State& state)
{
    LargeEdsCounts counts;
    counts.params = 100;
    counts.assemblies = 100;
    counts.connections = static_cast<int>(state.range(0));
    counts.objectClassItems = 10;
    counts.vendorSections = 0;
    TimeFromText(state, VerifyAndWrite, counts);
}
BENCHMARK(BM_LoadVerifyWriteConnections)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

static void BM_VerifyLargeEds(benchmark::State& state)
{
    TimePhase(state, [](CTARNODoc& doc) { doc.Verify(nullptr, false); });
}
BENCHMARK(BM_VerifyLargeEds)->Unit(benchmark::kMillisecond);

static void BM_WriteLargeEds(benchmark::State& state)
{
    TimePhase(state, [](CTARNODoc& doc) {
        std::string bytes = doc.BuildSaveBytes();
        benchmark::DoNotOptimize(bytes);
    });
}
BENCHMARK(BM_WriteLargeEds)->Unit(benchmark::kMillisecond);

// The save's way: the same text handed over in pieces (here dropped), never held whole.
static void BM_WriteLargeEdsInPieces(benchmark::State& state)
{
    struct Dropped : TextSink {
        size_t bytes = 0;
        bool Put(std::string_view piece) override
        {
            bytes += piece.size();
            return true;
        }
    };
    TimePhase(state, [](CTARNODoc& doc) {
        Dropped sink;
        doc.WriteSaveText(sink);
        benchmark::DoNotOptimize(sink.bytes);
    });
}
BENCHMARK(BM_WriteLargeEdsInPieces)->Unit(benchmark::kMillisecond);

// Many small vendor-specific sections, one entry each. Every section's name is judged against
// the names before it while loading and checking, and goes into the table at its place: both
// through indexes, so the time per section (per_section) stays flat from 1,000 to 100,000.
static void BM_LoadAndCheckManySmallSections(benchmark::State& state)
{
    const int64_t count = state.range(0);
    LargeEdsCounts counts;
    counts.params = 0;
    counts.assemblies = 0;
    counts.vendorSections = 0;
    std::string text = MakeLargeEds(counts);
    for (int64_t n = 1; n <= count; ++n)
        text += fmt::format("[Class1_Vendor{}]\r\n        Key = {};\r\n", n, n);
    ScratchFolder logFolder("tarno-bench");
    SilentHost host;
    host.logDirectory = logFolder.String();
    for (auto _ : state) {
        auto doc = LoadEdsText(text, host);
        if (!doc) {
            state.SkipWithError("the sections did not load");
            return;
        }
        doc->Verify(nullptr, false);
    }
    state.counters["per_section"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadAndCheckManySmallSections)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The check that follows the edits of a document in the program (no log file), by the size of
// the document: the argument is the count of parameters, with half as many assemblies, a third
// as many connections and short object class lists. The window checks a document after each
// edit while its last check took under 50 ms: file_MB shows how large such a document is.
static void BM_CheckAfterEditBySize(benchmark::State& state)
{
    LargeEdsCounts counts;
    counts.params = static_cast<int>(state.range(0));
    counts.assemblies = counts.params / 2;
    counts.connections = counts.params / 3;
    counts.objectClassItems = 20;
    LargeDocumentBench bench(counts);
    auto doc = LoadEdsText(bench.text, bench.host);
    if (!doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    for (auto _ : state)
        doc->Verify(nullptr, false, false);
    bench.Report(state);
}
BENCHMARK(BM_CheckAfterEditBySize)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
