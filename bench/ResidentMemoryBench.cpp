// The resident memory a user's machine gives to a load, its check and a write: eds-roundtrip,
// a program of its own, opens a file as the editor does and writes it back, and tells its peak
// resident set and its own before the file, both read from the exact count of the system (VmRSS,
// followed by a thread of the program; the system's own peak mark, VmHWM, may be off by more
// than a small file costs). Its own is its peak once it has mapped every page of its program
// files (code, libraries) and opened, checked, saved and closed a small file of its own (the
// common sections, each with an item): the code pages and the allocator's set-up are the
// program's, as they are for a user whose editor has opened a file before; what a file costs
// above that is the document, the text kept and what the allocator holds back. The figures of
// one file are the same from run to run (within a page or two). The heap figures of the other
// benchmarks miss what the allocator keeps and the pages the program touches; this one does not.
//
// Counters: file_MB, own_MiB (the program without a file: code pages, libraries, the
// allocator's start), above_MiB (the peak above it) and times_file (above_MiB over the size of
// the file, the figure to watch), code_MiB (pages of program files mapped during the round trip,
// part of above_MiB: none, as they are all mapped before) and heap_end_MiB (the anonymous memory
// still resident at the end, the allocator's reserve among it). Printed, never judged.

#include "LargeEds.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What eds-roundtrip --resident tells of a round trip of in, in KiB.
struct Resident {
    long own = -1;
    long peak = -1;
    long code = 0;
    long heapAtEnd = 0;
};

// Runs eds-roundtrip --resident in out, its messages thrown away; the line it ends with is
// read back from a file of the scratch folder.
Resident RoundTripResident(const fs::path& in, const fs::path& out, const fs::path& report)
{
    std::vector<std::string> args = {TARNO_ROUNDTRIP_PROGRAM, "--resident", in.string(), out.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Resident resident;
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) != child)
        return resident;
    std::ifstream lines(report);
    std::string line;
    while (std::getline(lines, line))
        std::sscanf(line.c_str(), "resident: own %ld KiB, peak %ld KiB, code and libraries %ld KiB, heap at the end %ld KiB",
                    &resident.own, &resident.peak, &resident.code, &resident.heapAtEnd);
    return resident;
}

// The largest .eds of the corpus.
fs::path LargestCorpusFile()
{
    fs::path largest;
    uintmax_t largestSize = 0;
    for (const auto& file : fs::directory_iterator(TARNO_CORPUS_DIR)) {
        if (!file.is_regular_file() || file.path().extension() != ".eds")
            continue;
        if (file.file_size() > largestSize) {
            largestSize = file.file_size();
            largest = file.path();
        }
    }
    return largest;
}

// The .eds files of the corpus.
std::vector<fs::path> CorpusFiles()
{
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(TARNO_CORPUS_DIR))
        if (file.is_regular_file() && file.path().extension() == ".eds")
            files.push_back(file.path());
    std::sort(files.begin(), files.end());
    return files;
}

void MeasureRoundTrip(benchmark::State& state, const fs::path& in)
{
    ScratchFolder scratch("tarno-resident");
    const fs::path out = scratch.Path() / "written.eds";
    const fs::path report = scratch.Path() / "resident.txt";
    const double fileMiB = static_cast<double>(fs::file_size(in)) / (1024.0 * 1024.0);
    Resident resident;
    for (auto _ : state)
        resident = RoundTripResident(in, out, report);
    if (resident.peak < 0 || resident.own < 0 || !fs::exists(out)) {
        state.SkipWithError("eds-roundtrip did not run or wrote nothing");
        return;
    }
    const double aboveMiB = static_cast<double>(resident.peak - resident.own) / 1024.0;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(in)) / 1e6;
    state.counters["own_MiB"] = static_cast<double>(resident.own) / 1024.0;
    state.counters["above_MiB"] = aboveMiB;
    state.counters["times_file"] = aboveMiB / fileMiB;
    state.counters["code_MiB"] = static_cast<double>(resident.code) / 1024.0;
    state.counters["heap_end_MiB"] = static_cast<double>(resident.heapAtEnd) / 1024.0;
}

}  // namespace

static void BM_ResidentLargeEds(benchmark::State& state)
{
    ScratchFolder scratch("tarno-resident-large");
    const fs::path in = scratch.Path() / "large.eds";
    {
        const std::string text = MakeLargeEds();
        std::ofstream(in, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    MeasureRoundTrip(state, in);
}
BENCHMARK(BM_ResidentLargeEds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ResidentLargestCorpusFile(benchmark::State& state)
{
    const fs::path in = LargestCorpusFile();
    if (in.empty()) {
        state.SkipWithError("no corpus file");
        return;
    }
    MeasureRoundTrip(state, in);
    state.SetLabel(in.filename().string());
}
BENCHMARK(BM_ResidentLargestCorpusFile)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every file of the corpus, one program each: the figures of the file that costs the most for
// its size (times_file), and its name.
static void BM_ResidentWorstCorpusFile(benchmark::State& state)
{
    ScratchFolder scratch("tarno-resident-corpus");
    const fs::path out = scratch.Path() / "written.eds";
    const fs::path report = scratch.Path() / "resident.txt";
    double worst = -1;
    fs::path worstFile;
    Resident worstResident;
    for (auto _ : state) {
        for (const fs::path& in : CorpusFiles()) {
            const Resident resident = RoundTripResident(in, out, report);
            if (resident.peak < 0 || resident.own < 0) {
                state.SkipWithError("eds-roundtrip did not run");
                return;
            }
            const double times = static_cast<double>(resident.peak - resident.own) / static_cast<double>(fs::file_size(in)) * 1024.0;
            if (times > worst) {
                worst = times;
                worstFile = in;
                worstResident = resident;
            }
        }
    }
    if (worstFile.empty()) {
        state.SkipWithError("no corpus file");
        return;
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(worstFile)) / 1e6;
    state.counters["own_MiB"] = static_cast<double>(worstResident.own) / 1024.0;
    state.counters["above_MiB"] = static_cast<double>(worstResident.peak - worstResident.own) / 1024.0;
    state.counters["times_file"] = worst;
    state.counters["code_MiB"] = static_cast<double>(worstResident.code) / 1024.0;
    state.counters["heap_end_MiB"] = static_cast<double>(worstResident.heapAtEnd) / 1024.0;
    state.SetLabel(worstFile.filename().string());
}
BENCHMARK(BM_ResidentWorstCorpusFile)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
