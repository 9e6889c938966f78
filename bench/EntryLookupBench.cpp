// A section of 1,000, 10,000 and 100,000 entries loaded, every entry looked up, and the section
// written. items_per_second (entries per second) is the figure to watch: it must stay flat from
// the small section to the large one, or some lookup walks the list.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"
#include "TinyEds.h"

#include "model/Section.h"
#include "model/TextWriter.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

// One section of a family with classes of its own ([Device Classification]: ClassN; [Assembly]:
// AssemN, an object class section), or one whose entries are all kept as read (a vendor-specific
// section: keywords, no numbers).
struct SectionOfEntries {
    int kind;
    const char* header;
    const char* stem;
    const char* value;
};

constexpr SectionOfEntries kClasses = {kSectionKindDeviceClassification, "[Device Classification]", "Class",
                                       "EtherNetIP"};
constexpr SectionOfEntries kAssemblies = {kSectionKindAssembly, "[Assembly]", "Assem", "\"a\", \"\", 16,,,"};
constexpr SectionOfEntries kKeptAsRead = {kSectionKindVendorSpecific, "[1_Bench]", "1_Key", "1"};

std::string MakeEds(const SectionOfEntries& of, int count)
{
    std::string text = kTinyEds;
    text += of.header;
    text += '\n';
    for (int n = 1; n <= count; ++n)
        text += fmt::format("        {}{} = {};\n", of.stem, n, of.value);
    return text;
}

struct EntryBench {
    EntryBench(const SectionOfEntries& of, int count) : of(of), count(count), text(MakeEds(of, count))
    {
        host.logDirectory = logFolder.String();
    }

    std::unique_ptr<CTARNODoc> Load(benchmark::State& state)
    {
        auto doc = LoadEdsText(text, host);
        if (!doc || !doc->FindSection(of.kind, 0) || doc->FindSection(of.kind, 0)->GetEntryListSize() < count) {
            state.SkipWithError("the section did not load whole");
            return nullptr;
        }
        return doc;
    }

    void Report(benchmark::State& state) const
    {
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
    }

    const SectionOfEntries& of;
    const int count;
    const std::string text;
    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
};

// The open command on the file: read, load (with its check).
void LoadEntries(benchmark::State& state, const SectionOfEntries& of)
{
    EntryBench bench(of, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto doc = bench.Load(state);
        if (!doc)
            return;
        benchmark::DoNotOptimize(doc.get());
    }
    bench.Report(state);
}

// Every entry by its keyword as written and with a leading zero (which finds a numbered entry
// and no entry kept as read), by kind and number, and its position.
void LookUpEntries(benchmark::State& state, const SectionOfEntries& of)
{
    EntryBench bench(of, static_cast<int>(state.range(0)));
    auto doc = bench.Load(state);
    if (!doc)
        return;
    Section* section = doc->FindSection(of.kind, 0);
    int kind = section->GetEntry(0)->GetEntryKindValue();
    for (auto _ : state) {
        for (int n = 1; n <= bench.count; ++n) {
            Entry* entry = section->FindEntryByKeyword(fmt::format("{}{}", of.stem, n));
            benchmark::DoNotOptimize(section->FindEntryByKeyword(fmt::format("{}0{}", of.stem, n)));
            benchmark::DoNotOptimize(section->FindEntry(kind, n));
            benchmark::DoNotOptimize(section->IndexOfEntry(entry));
        }
    }
    bench.Report(state);
}

void WriteEntries(benchmark::State& state, const SectionOfEntries& of)
{
    EntryBench bench(of, static_cast<int>(state.range(0)));
    auto doc = bench.Load(state);
    if (!doc)
        return;
    Section* section = doc->FindSection(of.kind, 0);
    for (auto _ : state) {
        TextWriter file;
        section->DumpEDS(&file);
        benchmark::DoNotOptimize(file.Data());
    }
    bench.Report(state);
}

// 1,000, 10,000 and 100,000 entries.
void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(LoadEntries, Classes, kClasses)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUpEntries, Classes, kClasses)->Apply(Sizes);
BENCHMARK_CAPTURE(WriteEntries, Classes, kClasses)->Apply(Sizes);
BENCHMARK_CAPTURE(LoadEntries, Assemblies, kAssemblies)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUpEntries, Assemblies, kAssemblies)->Apply(Sizes);
BENCHMARK_CAPTURE(WriteEntries, Assemblies, kAssemblies)->Apply(Sizes);
BENCHMARK_CAPTURE(LoadEntries, KeptAsRead, kKeptAsRead)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUpEntries, KeptAsRead, kKeptAsRead)->Apply(Sizes);
BENCHMARK_CAPTURE(WriteEntries, KeptAsRead, kKeptAsRead)->Apply(Sizes);
