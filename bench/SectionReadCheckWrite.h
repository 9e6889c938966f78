#pragma once
// What the section benchmarks time: an EDS text loaded as the open command loads it (read,
// repairs, the load's check), then one more check of one section and its writing. Items are
// what the section holds (entries, blocks, parameters), so that items_per_second shows whether
// the time per item stays flat as the section grows.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "model/CErrorLog.h"
#include "model/Section.h"
#include "model/TextWriter.h"

#include <benchmark/benchmark.h>

#include <string>

// The section of kind must hold at least minimumEntries entries after each load.
inline void SectionReadCheckWrite(benchmark::State& state, const std::string& text, int kind, int items,
                                  int minimumEntries = 0)
{
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
    host.logDirectory = logFolder.String();
    for (auto _ : state) {
        auto doc = LoadEdsText(text, host);
        Section* section = doc ? doc->FindSection(kind, 0) : nullptr;
        if (!section || section->GetEntryListSize() < minimumEntries) {
            state.SkipWithError("the EDS did not load whole");
            return;
        }
        CErrorLog log;
        section->Validate(&log, doc.get());
        TextWriter writer;
        section->DumpEDS(&writer);
        benchmark::DoNotOptimize(writer.Data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
