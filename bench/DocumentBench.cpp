#include "LargeEds.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The large EDS, with a silent host whose verifications write their log into a folder of
// their own.
struct LargeDocumentBench {
    LargeDocumentBench() { host.logDirectory = logFolder.String(); }

    // Reads and loads the text into a new document (the load checks it once); null on failure.
    std::unique_ptr<CTARNODoc> Load()
    {
        NewEDSParser parser(host);
        if (!parser.ReadText(text))
            return nullptr;
        auto doc = std::make_unique<CTARNODoc>(host);
        doc->OnNewDocument();
        if (!doc->LoadFromParser(&parser, std::string()))
            return nullptr;
        return doc;
    }

    void Report(benchmark::State& state) const
    {
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
        state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    }

    const std::string text = MakeLargeEds();
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
};

}  // namespace

// What opening, checking and saving a large file costs: read, load (with its check), the
// save's check and the bytes of the save. bytes_per_second is the figure to watch.
static void BM_LoadVerifyWriteLargeEds(benchmark::State& state)
{
    LargeDocumentBench bench;
    for (auto _ : state) {
        auto doc = bench.Load();
        if (!doc) {
            state.SkipWithError("the large EDS did not load");
            return;
        }
        doc->Verify(nullptr, false);
        std::string bytes = doc->BuildSaveBytes();
        benchmark::DoNotOptimize(bytes);
    }
    bench.Report(state);
}
BENCHMARK(BM_LoadVerifyWriteLargeEds)->Unit(benchmark::kMillisecond);

// The phases alone, each over the same loaded document.
static void BM_LoadLargeEds(benchmark::State& state)
{
    LargeDocumentBench bench;
    for (auto _ : state) {
        auto doc = bench.Load();
        if (!doc) {
            state.SkipWithError("the large EDS did not load");
            return;
        }
        benchmark::DoNotOptimize(doc);
    }
    bench.Report(state);
}
BENCHMARK(BM_LoadLargeEds)->Unit(benchmark::kMillisecond);

static void BM_VerifyLargeEds(benchmark::State& state)
{
    LargeDocumentBench bench;
    auto doc = bench.Load();
    if (!doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    for (auto _ : state)
        doc->Verify(nullptr, false);
    bench.Report(state);
}
BENCHMARK(BM_VerifyLargeEds)->Unit(benchmark::kMillisecond);

static void BM_WriteLargeEds(benchmark::State& state)
{
    LargeDocumentBench bench;
    auto doc = bench.Load();
    if (!doc) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    for (auto _ : state) {
        std::string bytes = doc->BuildSaveBytes();
        benchmark::DoNotOptimize(bytes);
    }
    bench.Report(state);
}
BENCHMARK(BM_WriteLargeEds)->Unit(benchmark::kMillisecond);
