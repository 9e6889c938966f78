#include "LargeEds.h"
#include "SilentHost.h"

#include "document/NewEDSParser.h"
#include "model/EDSItem.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

// The field texts of every parameter of the large EDS, as a section check meets them.
std::vector<std::string> ParamFieldTexts()
{
    const LargeEdsCounts counts;
    SilentHost host;
    NewEDSParser parser(host);
    std::vector<std::string> texts;
    if (!parser.ReadText(MakeLargeEds(counts)))
        return texts;
    for (int n = 1; n <= counts.params; ++n) {
        auto fields = parser.GetEntryFields("Params", fmt::format("Param{}", n));
        if (!fields)
            continue;
        for (int i = 1; i <= fields->GetCount(); ++i)
            texts.push_back(fields->GetText(i));
    }
    return texts;
}

}  // namespace

// Checking field values: quoted texts as STRING, everything else as a 32-bit unsigned number
// (decimal, hexadecimal or binary), the two checks parameters need most.
static void BM_CheckParamFields(benchmark::State& state)
{
    const std::vector<std::string> texts = ParamFieldTexts();
    if (texts.empty()) {
        state.SkipWithError("the large EDS did not read");
        return;
    }
    int64_t bytes = 0;
    for (const auto& text : texts)
        bytes += static_cast<int64_t>(text.size());
    std::string message;
    for (auto _ : state) {
        for (const auto& text : texts) {
            int type = (!text.empty() && text.front() == '"') ? 0xD0 : 0xC8;
            benchmark::DoNotOptimize(EDSItem::CheckFieldValue(text, type, message));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texts.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_CheckParamFields)->Unit(benchmark::kMillisecond);

// One huge quoted value, escape sequences all through it, checked as a STRING: one pass, so
// bytes_per_second holds from 1 MB to 100 MB.
static void BM_CheckOneHugeString(benchmark::State& state)
{
    const auto size = static_cast<size_t>(state.range(0)) << 20;
    std::string text = "\"";
    while (text.size() < size)
        text += "text \\\"quoted\\\" \\\\ line\\n";
    text += '"';
    std::string message;
    for (auto _ : state)
        benchmark::DoNotOptimize(EDSItem::CheckFieldValue(text, 0xD0, message));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CheckOneHugeString)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
