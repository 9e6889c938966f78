#include "LargeEds.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "compare/DocumentSearch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct LargeSearch {
    std::string text = MakeLargeEds();
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
    std::unique_ptr<CTARNODoc> doc;
    DocumentSearchText search;
    bool ready = false;

    LargeSearch()
    {
        host.logDirectory = logFolder.String();
        doc = LoadEdsText(text, host);
        ready = doc && search.Read(*doc);
    }
};

LargeSearch& Large()
{
    static LargeSearch large;
    return large;
}

}  // namespace

// A search as the user types it into the find bar of the large generated file (about 10 MB):
// every name, value and comment walked, the hits collected with their addresses. The written
// text is made once per document change (BM_SearchTextLargeEds).
static void BM_SearchLargeEds(benchmark::State& state)
{
    LargeSearch& large = Large();
    if (!large.ready) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    SearchOptions options;
    options.text = state.range(0) == 0 ? "Param12" : "no such text";
    size_t hits = 0;
    for (auto _ : state) {
        SearchResult result = large.search.Find(options);
        hits = result.hits.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(large.text.size()));
    state.counters["file_MB"] = static_cast<double>(large.text.size()) / 1e6;
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SearchLargeEds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The document written and read back for searching: what a change of the document costs the
// next search.
static void BM_SearchTextLargeEds(benchmark::State& state)
{
    LargeSearch& large = Large();
    if (!large.ready) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    for (auto _ : state) {
        // A change: the rows kept for the document as it stood are not the rows of it now.
        large.doc->CountUntoldChange();
        DocumentSearchText search;
        benchmark::DoNotOptimize(search.Read(*large.doc));
    }
}
BENCHMARK(BM_SearchTextLargeEds)->Unit(benchmark::kMillisecond);
