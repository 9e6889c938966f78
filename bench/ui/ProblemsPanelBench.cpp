// The Problems list of a file with 10,000 findings (a parameter file whose every default value is
// out of its range): what the user waits for after Check, a save, or a switch to its window.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"
#include "../TinyEds.h"

#include "app/ProblemsPanel.h"
#include "document/CTARNODoc.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>

namespace {

constexpr int kFindings = 10000;

std::string ManyFindingsText()
{
    std::string text = std::string(kTinyEds) + "[Params]\n";
    for (int n = 1; n <= kFindings; ++n)
        text += fmt::format("Param{} = 0,,,0x0000,0xC6,1,\"P{}\",\"\",\"\",0,10,20;\n", n, n);
    return text;
}

}  // namespace

static void BM_ProblemsList10000Findings(benchmark::State& state)
{
    static ScratchFolder logFolder{"tarno-bench"};
    static SilentHost host;
    host.logDirectory = logFolder.String();
    static std::unique_ptr<CTARNODoc> doc = LoadEdsText(ManyFindingsText(), host);
    if (!doc) {
        state.SkipWithError("the file did not load");
        return;
    }
    ProblemsPanel panel;
    for (auto _ : state)
        panel.ShowFindings(*doc);
    state.counters["findings"] = static_cast<double>(doc->GetLastFindings().size());
}
BENCHMARK(BM_ProblemsList10000Findings)->Unit(benchmark::kMillisecond);
