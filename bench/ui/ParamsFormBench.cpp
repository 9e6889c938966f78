// The forms of [Params]: the section form lists every parameter of the section whenever the
// user selects [Params] (one batch, one sort), and the parameter form of about a hundred
// controls is made and shown whenever the user selects a parameter after another item.

#include "SilentHost.h"

#include "document/CTARNODoc.h"
#include "model/Entry.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

#include <benchmark/benchmark.h>

namespace {

// A [Params] of count parameters, every third a ProxyParamN, added in descending order so that
// the list has to be sorted.
Section* MakeParams(CTARNODoc& doc, int count)
{
    Section* params = doc.CreateSection(kSectionKindParams);
    for (int n = count; n >= 1; --n) {
        const EntryId id{n, n % 3 == 0 ? EntryKindValue(EK_Proxy) : EntryKindValue(EK_Normal)};
        params->AddEntry(nullptr, &id);
    }
    return params;
}

}  // namespace

static void BM_ParamSectionFormListsTheParameters(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    Section* params = MakeParams(doc, static_cast<int>(state.range(0)));
    ParamSectionForm form(doc, nullptr);
    form.OnInitialUpdate();
    for (auto _ : state) {
        form.ShowItem(params);
        benchmark::DoNotOptimize(form.GetItem());
    }
    state.counters["parameters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ParamSectionFormListsTheParameters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_ParamEntryFormMadeAndShown(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    Section* params = MakeParams(doc, 3);
    EDSItem* proxy = params->FindEntry(EntryKindValue(EK_Proxy), 3);
    for (auto _ : state) {
        ParamEntryForm form(doc, nullptr);
        form.OnInitialUpdate();
        form.ShowItem(proxy);
        benchmark::DoNotOptimize(form.GetItem());
    }
}
BENCHMARK(BM_ParamEntryFormMadeAndShown)->Unit(benchmark::kMillisecond);
