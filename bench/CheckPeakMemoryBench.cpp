// The peak memory of tarno-check, as a program of its own, over a folder of 1,000 copies of the
// corpus (links to its files: 12,000 files) with a worker per core: peak_MiB is the largest
// resident set of the run. What a run keeps at once is bounded (the files of each worker and the
// reports waiting for their turn), not the files of the folder, so the figure stays near that
// of a run over one copy; it is printed, never judged (the test check_peak_memory judges a
// folder of 100 copies).

#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kCopies = 1000;

// The folder of copies, made once for every run of the benchmark.
const fs::path& CopiesFolder()
{
    static ScratchFolder scratch("tarno-peak-memory");
    static const fs::path folder = [] {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(TARNO_CORPUS_DIR))
            if (file.is_regular_file() && file.path().extension() == ".eds")
                files.push_back(fs::absolute(file.path()));
        for (int copy = 0; copy < kCopies; ++copy) {
            fs::path place = scratch.Path() / ("copy" + std::to_string(copy));
            fs::create_directories(place);
            for (const fs::path& file : files)
                fs::create_symlink(file, place / file.filename());
        }
        return scratch.Path();
    }();
    return folder;
}

// Runs the program with its output thrown away; the largest resident set of the run, in KiB.
long RunForPeak(std::vector<std::string> args)
{
    args.insert(args.begin(), TARNO_CHECK_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return -1;
    return usage.ru_maxrss;
}

}  // namespace

// Argument: 0 for --diff, 1 for --diff with SARIF, 2 for JSON.
static void BM_CheckPeakMemory(benchmark::State& state)
{
    const std::vector<std::string> formats[] = {{"--diff"}, {"--diff", "--format", "sarif"}, {"--format", "json"}};
    std::vector<std::string> args = formats[state.range(0)];
    args.push_back(CopiesFolder().string());
    long peak = 0;
    for (auto _ : state)
        peak = std::max(peak, RunForPeak(args));
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["files"] = kCopies * 12.0;
}
BENCHMARK(BM_CheckPeakMemory)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
