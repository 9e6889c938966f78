// The forms of [IO_Info]: the section form fills its list and its ten connection boxes from
// every entry of the shown set whenever the user selects the section, and the entry form offers
// the parameters of [Params] in its Size and Connection Path boxes whenever it shows an entry.

#include "SilentHost.h"

#include "document/CTARNODoc.h"
#include "model/Entry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/ui/IOInfoEntryForm.h"
#include "sections/dnet_io/ui/IOInfoForm.h"

#include <benchmark/benchmark.h>

namespace {

// An [IO_Info] of count Input and count Output entries.
Section* MakeIOInfo(CTARNODoc& doc, int count)
{
    Section* section = doc.CreateSection(kSectionKindIOInfo);
    for (int kind : {EntryKindValue(EK_Input), EntryKindValue(EK_Output)})
        for (int n = 1; n <= count; ++n) {
            const EntryId id{n, kind};
            section->AddEntry(nullptr, &id);
        }
    return section;
}

}  // namespace

static void BM_IOInfoFormListsTheEntries(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    Section* section = MakeIOInfo(doc, static_cast<int>(state.range(0)));
    IOInfoForm form(doc, nullptr);
    form.OnInitialUpdate();
    for (auto _ : state) {
        form.ShowItem(section);
        benchmark::DoNotOptimize(form.GetItem());
    }
    state.counters["entries"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(BM_IOInfoFormListsTheEntries)->Arg(2500)->Unit(benchmark::kMillisecond);

static void BM_IOInfoEntryFormOffersTheParameters(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    Section* params = doc.CreateSection(kSectionKindParams);
    for (int n = 1; n <= state.range(0); ++n) {
        const EntryId id{n, EntryKindValue(EK_Normal)};
        params->AddEntry(nullptr, &id);
    }
    Section* section = doc.CreateSection(kSectionKindIOInfo);
    const EntryId exa{1, EntryKindValue(EK_InputExa)};
    Entry* entry = section->AddEntry(nullptr, &exa);
    IOInfoEntryForm form(doc, nullptr);
    form.OnInitialUpdate();
    for (auto _ : state) {
        form.ShowItem(entry);
        benchmark::DoNotOptimize(form.GetItem());
    }
    state.counters["parameters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_IOInfoEntryFormOffersTheParameters)->Arg(10000)->Unit(benchmark::kMillisecond);
