// The check of a tiny file ([File] and [Device], about 400 bytes): what it costs is the check's
// fixed cost, which a user checking a folder of files pays per file. The log file it writes is
// part of it.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"
#include "TinyEds.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_CheckTinyEds(benchmark::State& state)
{
    ScratchFolder logFolder("tarno-bench");
    SilentHost host;
    host.logDirectory = logFolder.String();
    auto doc = LoadEdsText(kTinyEds, host);
    if (!doc) {
        state.SkipWithError("the tiny EDS did not load");
        return;
    }
    for (auto _ : state)
        doc->Verify(nullptr, false);
}
BENCHMARK(BM_CheckTinyEds)->Unit(benchmark::kMicrosecond);

// The same file opened: read, loaded (with its check) and written.
static void BM_OpenAndWriteTinyEds(benchmark::State& state)
{
    ScratchFolder logFolder("tarno-bench");
    SilentHost host;
    host.logDirectory = logFolder.String();
    for (auto _ : state) {
        auto doc = LoadEdsText(kTinyEds, host);
        if (!doc) {
            state.SkipWithError("the tiny EDS did not load");
            return;
        }
        std::string bytes = doc->BuildSaveBytes();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_OpenAndWriteTinyEds)->Unit(benchmark::kMicrosecond);
