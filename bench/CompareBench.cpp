#include "LargeEds.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "compare/EdsComparison.h"
#include "model/Section.h"
#include "sections/params/ParamEntry.h"

#include <benchmark/benchmark.h>

#include <string>

// Comparing the large generated file with a copy of it in which 100 parameters, spread over the
// file, have another default value: both documents written and read back, every section and
// entry matched, every field of a pair compared. Loading the two is not timed.
static void BM_CompareLargeEds(benchmark::State& state)
{
    const std::string text = MakeLargeEds();
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
    host.logDirectory = logFolder.String();
    auto oldDoc = LoadEdsText(text, host);
    auto newDoc = LoadEdsText(text, host);
    Section* params = newDoc ? newDoc->FindSection(kSectionKindParams) : nullptr;
    if (!oldDoc || !params) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    constexpr int kChanges = 100;
    const int step = params->GetEntryListSize() / kChanges;
    int changed = 0;
    for (int i = 0; i < params->GetEntryListSize() && changed < kChanges; i += step)
        if (auto* param = dynamic_cast<ParamEntry*>(params->m_entries[static_cast<size_t>(i)].get())) {
            param->SetField(PF_DefaultValue, "4321");
            ++changed;
        }
    size_t found = 0;
    for (auto _ : state) {
        std::vector<Difference> differences = CompareDocuments(*oldDoc, *newDoc);
        found = differences.size();
        benchmark::DoNotOptimize(differences);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(2 * text.size()));
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["differences"] = static_cast<double>(found);
}
BENCHMARK(BM_CompareLargeEds)->Unit(benchmark::kMillisecond);
