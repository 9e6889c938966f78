// The real EDS files of the project's corpus, phase by phase: read, load (with its check), the
// check alone, write, and what opening and saving a file costs together (read, load with its
// check, write). bytes_per_second over the whole corpus is the figure to watch; the
// open-and-save run also gives the rate of its slowest file (slowest_MB/s) and names it. Files the reader
// refuses take part in none of the phases. Destroying the documents made is part of the load.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "model/ReadRegularFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct CorpusFile {
    std::string name;
    std::string bytes;
};

// Every corpus file that reads and loads, sorted by name.
std::vector<CorpusFile> LoadableCorpusFiles(DocumentHost& host)
{
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(TARNO_CORPUS_DIR, error))
        if (file.is_regular_file() && file.path().extension() == ".eds")
            paths.push_back(file.path());
    std::sort(paths.begin(), paths.end());
    std::vector<CorpusFile> files;
    for (const auto& path : paths) {
        CorpusFile file{path.filename().string(), {}};
        std::string reason;
        if (ReadRegularFile(path.string(), file.bytes, reason) && LoadEdsText(file.bytes, host))
            files.push_back(std::move(file));
    }
    return files;
}

// The corpus with a silent host whose verifications write their log into a folder of their own.
struct CorpusBench {
    CorpusBench()
    {
        host.logDirectory = logFolder.String();
        files = LoadableCorpusFiles(host);
        for (const CorpusFile& file : files)
            bytes += static_cast<int64_t>(file.bytes.size());
    }

    // False, with the run marked as failed, when there is nothing to measure.
    bool Usable(benchmark::State& state) const
    {
        if (files.empty())
            state.SkipWithError("no corpus file loads");
        return !files.empty();
    }

    void Report(benchmark::State& state) const
    {
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
        state.counters["files"] = static_cast<double>(files.size());
    }

    // Every file loaded once, for the phases that work on loaded documents.
    std::vector<std::unique_ptr<CTARNODoc>> LoadAll()
    {
        std::vector<std::unique_ptr<CTARNODoc>> docs;
        for (const CorpusFile& file : files)
            docs.push_back(LoadEdsText(file.bytes, host));
        return docs;
    }

    ScratchFolder logFolder{"tarno-bench"};
    SilentHost host;
    std::vector<CorpusFile> files;
    int64_t bytes = 0;
};

// One phase over every loaded document.
template <class Phase>
void TimeLoadedPhase(benchmark::State& state, Phase phase)
{
    CorpusBench bench;
    if (!bench.Usable(state))
        return;
    auto docs = bench.LoadAll();
    for (auto _ : state)
        for (auto& doc : docs)
            phase(*doc);
    bench.Report(state);
}

}  // namespace

static void BM_CorpusRead(benchmark::State& state)
{
    CorpusBench bench;
    if (!bench.Usable(state))
        return;
    for (auto _ : state) {
        for (const CorpusFile& file : bench.files) {
            NewEDSParser parser(bench.host);
            benchmark::DoNotOptimize(parser.ReadText(file.bytes));
        }
    }
    bench.Report(state);
}
BENCHMARK(BM_CorpusRead)->Unit(benchmark::kMillisecond);

// The load from files read beforehand: the sections, the load's repairs and its check. Each
// load gets a parser of its own, read outside the timing, as the open command reads the file
// once for the document it makes: a parser kept over many loads changes where the documents'
// memory lies, so that the heap's top is given back to the system after every document and
// taken again by the next, a cost no opening of a file meets.
static void BM_CorpusLoad(benchmark::State& state)
{
    CorpusBench bench;
    if (!bench.Usable(state))
        return;
    for (auto _ : state) {
        for (const CorpusFile& file : bench.files) {
            state.PauseTiming();
            auto parser = std::make_unique<NewEDSParser>(bench.host);
            parser->ReadText(file.bytes);
            state.ResumeTiming();
            {
                CTARNODoc doc(bench.host);
                doc.OnNewDocument();
                benchmark::DoNotOptimize(doc.LoadFromParser(parser.get(), std::string()));
            }
            state.PauseTiming();
            parser.reset();
            state.ResumeTiming();
        }
    }
    bench.Report(state);
}
BENCHMARK(BM_CorpusLoad)->Unit(benchmark::kMillisecond);

static void BM_CorpusCheck(benchmark::State& state)
{
    TimeLoadedPhase(state, [](CTARNODoc& doc) { doc.Verify(nullptr, false); });
}
BENCHMARK(BM_CorpusCheck)->Unit(benchmark::kMillisecond);

static void BM_CorpusWrite(benchmark::State& state)
{
    TimeLoadedPhase(state, [](CTARNODoc& doc) {
        std::string bytes = doc.BuildSaveBytes();
        benchmark::DoNotOptimize(bytes);
    });
}
BENCHMARK(BM_CorpusWrite)->Unit(benchmark::kMillisecond);

// Opening a file and saving it: read, load with its check, write. Each file is timed on its
// own as well, for the rate of the slowest.
static void BM_CorpusOpenAndSave(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CorpusBench bench;
    if (!bench.Usable(state))
        return;
    std::vector<Clock::duration> spent(bench.files.size());
    for (auto _ : state) {
        for (size_t i = 0; i < bench.files.size(); ++i) {
            auto start = Clock::now();
            auto doc = LoadEdsText(bench.files[i].bytes, bench.host);
            std::string bytes = doc ? doc->BuildSaveBytes() : std::string();
            benchmark::DoNotOptimize(bytes);
            doc.reset();
            spent[i] += Clock::now() - start;
        }
    }
    double slowest = 0;
    std::string slowestName;
    for (size_t i = 0; i < bench.files.size(); ++i) {
        double seconds = std::chrono::duration<double>(spent[i]).count();
        double rate = static_cast<double>(bench.files[i].bytes.size()) * static_cast<double>(state.iterations()) /
                      1e6 / seconds;
        if (i == 0 || rate < slowest) {
            slowest = rate;
            slowestName = bench.files[i].name;
        }
    }
    bench.Report(state);
    state.counters["slowest_MB/s"] = slowest;
    state.SetLabel("slowest: " + slowestName);
}
BENCHMARK(BM_CorpusOpenAndSave)->Unit(benchmark::kMillisecond);
