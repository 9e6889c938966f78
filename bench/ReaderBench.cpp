#include "LargeEds.h"
#include "SilentHost.h"

#include "document/NewEDSParser.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

// Reading a file of several megabytes into rows; the throughput is the figure to watch.
static void BM_ReadLargeEds(benchmark::State& state)
{
    const std::string text = MakeLargeEds();
    SilentHost host;
    for (auto _ : state) {
        NewEDSParser parser(host);
        if (!parser.ReadText(text)) {
            state.SkipWithError("the large EDS did not read");
            return;
        }
        benchmark::DoNotOptimize(parser);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadLargeEds)->Unit(benchmark::kMillisecond);

// Reads the large EDS of those counts into the parser; false, with the benchmark marked, when it
// does not read.
static bool ReadLargeEdsInto(NewEDSParser& parser, const LargeEdsCounts& counts, benchmark::State& state)
{
    if (parser.ReadText(MakeLargeEds(counts)))
        return true;
    state.SkipWithError("the large EDS did not read");
    return false;
}

// The lookups a parameter section makes while it parses: every entry's fields by keyword.
static void BM_LookUpEveryParam(benchmark::State& state)
{
    const LargeEdsCounts counts;
    SilentHost host;
    NewEDSParser parser(host);
    if (!ReadLargeEdsInto(parser, counts, state))
        return;
    for (auto _ : state) {
        for (int n = 1; n <= counts.params; ++n) {
            auto fields = parser.GetEntryFields("Params", fmt::format("Param{}", n));
            benchmark::DoNotOptimize(fields);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * counts.params);
}
BENCHMARK(BM_LookUpEveryParam)->Unit(benchmark::kMillisecond);

// The rows that the [Params] reader walks through: every entry with its fields and comments.
static void BM_KeywordRowsOfParams(benchmark::State& state)
{
    const LargeEdsCounts counts;
    SilentHost host;
    NewEDSParser parser(host);
    if (!ReadLargeEdsInto(parser, counts, state))
        return;
    for (auto _ : state) {
        std::vector<KeywordRow> rows = ReadKeywordRows(&parser, "Params");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * counts.params);
}
BENCHMARK(BM_KeywordRowsOfParams)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
