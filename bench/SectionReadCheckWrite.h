#pragma once
// What the section benchmarks time: an EDS text loaded as the open command loads it (read,
// repairs, the load's check), then one more check of one section and its writing. Items are
// what the section holds (entries, blocks, parameters), so that items_per_second shows whether
// the time per item stays flat as the section grows.

#include "FreshMemory.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "model/CErrorLog.h"
#include "model/Section.h"
#include "model/TextWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

// Whether each iteration runs in the pages of the one before (warm), in memory the heap takes
// fresh from the system, as the first open of a program does, or in the heap as the editor
// sets it up, in large pages (see FreshMemory.h).
enum class Pages { Warm, Fresh, Editor };

// The section of kind must hold at least minimumEntries entries after each load. fresh_MiB: the
// fresh memory an iteration faulted in.
inline void SectionReadCheckWrite(benchmark::State& state, const std::string& text, int kind, int items,
                                  int minimumEntries = 0, Pages pages = Pages::Warm)
{
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
    host.logDirectory = logFolder.String();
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
        if (pages == Pages::Fresh) {
            state.PauseTiming();
            fresh->Now();
            state.ResumeTiming();
        }
    }
    state.counters["fresh_MiB"] =
        FaultedMiB(MinorFaults() - faultsBefore) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
