// tarno-check over the corpus folder, as a build pipeline runs it, with one worker and with one
// per core: bytes_per_second is the rate over the real files. The folder is named eight times on
// the command line, as a product line of many files would be: the corpus alone is a dozen files
// whose largest is a quarter of it, so with more workers than files the run would measure that
// one file rather than the rate of a folder.

#include "TarnoCheck.h"
#include "WorkerMemory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kCorpusTimes = 8;

int64_t CorpusBytes()
{
    int64_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(TARNO_CORPUS_DIR))
        if (file.is_regular_file() && file.path().extension() == ".eds")
            bytes += static_cast<int64_t>(file.file_size());
    return bytes;
}

}  // namespace

// Argument: the number of workers, 0 for one per core.
static void BM_CheckCorpusFolder(benchmark::State& state)
{
    unsigned jobs = static_cast<unsigned>(state.range(0));
    if (jobs == 0)
        jobs = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> args = {"--jobs", std::to_string(jobs)};
    for (int i = 0; i < kCorpusTimes; ++i)
        args.push_back(TARNO_CORPUS_DIR);
    // As the command sets it at its start; every call makes its workers anew, as every run of
    // the command does.
    WorkerMemory memory;
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        int status = RunTarnoCheck(args, in, out, err);
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kCorpusTimes * CorpusBytes());
    state.counters["jobs"] = jobs;
}
BENCHMARK(BM_CheckCorpusFolder)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
