// Writing one huge quoted value full of \n escapes: every escape starts a new quoted piece on
// a line of its own, so the written value is about five times the value read. The save's
// bytes are built over the same loaded document; bytes_per_second (of the value read) holds
// from 1 MB to 100 MB when the cost per byte is constant.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"
#include "TinyEds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The inside of a quoted value of about megabytes MB, a \n escape every six bytes.
std::string HugeQuotedText(int64_t megabytes)
{
    const auto size = static_cast<size_t>(megabytes) << 20;
    std::string text;
    text.reserve(size + 8);
    while (text.size() < size)
        text += "line\\n";
    return text;
}

void TimeSave(benchmark::State& state, const std::string& eds, size_t valueSize)
{
    ScratchFolder logFolder("tarno-bench");
    SilentHost host;
    host.logDirectory = logFolder.String();
    auto doc = LoadEdsText(eds, host);
    if (!doc) {
        state.SkipWithError("the EDS with the huge value did not load");
        return;
    }
    size_t written = 0;
    for (auto _ : state) {
        std::string bytes = doc->BuildSaveBytes();
        written = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(valueSize));
    state.counters["written_MB"] = static_cast<double>(written) / 1e6;
}

}  // namespace

// A vendor-specific entry of [Device] whose one field is the huge string.
static void BM_WriteHugeVendorString(benchmark::State& state)
{
    const std::string value = HugeQuotedText(state.range(0));
    const std::string eds = std::string(kTinyEds) + "        100_Note = \"" + value + "\";\n";
    TimeSave(state, eds, value.size());
}
BENCHMARK(BM_WriteHugeVendorString)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The help string of a parameter.
static void BM_WriteHugeHelpString(benchmark::State& state)
{
    const std::string value = HugeQuotedText(state.range(0));
    const std::string eds = std::string(kTinyEds) +
                            "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"rpm\",\"" +
                            value + "\",0,100,10,,,,,,,,,0;\n";
    TimeSave(state, eds, value.size());
}
BENCHMARK(BM_WriteHugeHelpString)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
