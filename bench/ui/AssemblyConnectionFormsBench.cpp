// The forms of [Assembly] and of the connection sections showing their largest items: an Assem
// entry of hundreds of members (its list filled in one batch, its candidates from all the
// parameters), and the sections of the large EDS with their thousands of entries. Showing is
// what happens each time the user selects such an item.

#include "../LargeEds.h"
#include "LoadEdsText.h"
#include "SilentHost.h"
#include "../TinyEds.h"

#include "document/CTARNODoc.h"
#include "model/Section.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/assembly/ui/AssemSecForm.h"
#include "sections/connection/ui/ConnNSectionForm.h"
#include "sections/connection/ui/ConnSectionForm.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>

namespace {

// The count drives the parameters written, the members of both Assem entries and the assembly size
// derived from it, so the text stays consistent when it changes.
constexpr int kMembers = 600;

// [Params] of kMembers UINT parameters and two Assem entries naming every one of them.
std::string AssemblyText()
{
    std::string text = std::string(kTinyEds) + "[Params]\n";
    for (int n = 1; n <= kMembers; ++n)
        text += fmt::format("Param{} = 0,,,0x0000,0xC7,2,\"P{}\",\"\",\"\",0,100,5;\n", n, n);
    text += "[Assembly]\n";
    for (int assem = 1; assem <= 2; ++assem) {
        // The size is in bytes while each member gives its own in bits: 600 members of 16 bits
        // make 600 * 2 = 1200. Both figures must change together if the parameters get another
        // width. Each member below starts with its own comma, so two fields stay empty between
        // 0x0000 and the first 16.
        text += fmt::format("Assem{} = \"A\", \"\", {}, 0x0000, , ", assem, kMembers * 2);
        for (int n = 1; n <= kMembers; ++n)
            text += fmt::format(", 16, Param{}", n);
        text += ";\n";
    }
    return text;
}

// The form is made and initialised once, ahead of the timed loop, so an iteration costs one
// ShowItem. Items are taken in rotation: two give 0, 1, 0, 1, and a single one is shown again each
// time. The list must not be empty, since its size is the divisor.
template <class Form>
void ShowItemsInTurn(benchmark::State& state, CTARNODoc& doc, std::vector<EDSItem*> items)
{
    Form form(doc, nullptr);
    form.OnInitialUpdate();
    size_t shown = 0;
    for (auto _ : state) {
        form.ShowItem(items[shown++ % items.size()]);
        benchmark::DoNotOptimize(form.GetItem());
    }
}

// Loaded on the first call, which each benchmark makes before its timed loop, and then shared. The
// host is declared first because statics are destroyed in reverse order, so it outlives the
// document loaded with it.
CTARNODoc& LargeDocument()
{
    static SilentHost host;
    static std::unique_ptr<CTARNODoc> doc = LoadEdsText(MakeLargeEds(), host);
    return *doc;
}

}  // namespace

static void BM_AssemEntryFormShowsHundredsOfMembers(benchmark::State& state)
{
    SilentHost host;
    std::unique_ptr<CTARNODoc> doc = LoadEdsText(AssemblyText(), host);
    Section* assembly = doc ? doc->FindSection(kSectionKindAssembly, 0) : nullptr;
    // One test covers both a failed load and a document without the section, as a null doc gives a
    // null section above.
    if (!assembly) {
        state.SkipWithError("the assemblies did not load");
        return;
    }
    // Both entries name the same members, so the alternation changes the item shown but not the
    // amount of work.
    ShowItemsInTurn<AssemEntryForm>(state, *doc,
                                    {assembly->FindEntryByKeyword("Assem1"), assembly->FindEntryByKeyword("Assem2")});
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_AssemEntryFormShowsHundredsOfMembers)->Unit(benchmark::kMillisecond);

static void BM_ConnNSectionFormShowsItsConnections(benchmark::State& state)
{
    // The second argument is the section's number: 1 is [Connection Manager1], 0 the plain
    // [Connection Manager].
    Section* numbered = LargeDocument().FindSection(kSectionKindConnectionManager, 1);
    if (!numbered) {
        state.SkipWithError("the large EDS has no [Connection Manager1]");
        return;
    }
    ShowItemsInTurn<ConnNSectionForm>(state, LargeDocument(), {numbered});
    state.counters["connections"] = static_cast<double>(numbered->m_entries.size());
}
BENCHMARK(BM_ConnNSectionFormShowsItsConnections)->Unit(benchmark::kMillisecond);

static void BM_AssemSecFormShowsTheAssemblySection(benchmark::State& state)
{
    Section* assembly = LargeDocument().FindSection(kSectionKindAssembly, 0);
    if (!assembly) {
        state.SkipWithError("the large EDS has no [Assembly]");
        return;
    }
    ShowItemsInTurn<AssemSecForm>(state, LargeDocument(), {assembly});
    state.counters["entries"] = static_cast<double>(assembly->m_entries.size());
}
BENCHMARK(BM_AssemSecFormShowsTheAssemblySection)->Unit(benchmark::kMillisecond);

static void BM_ConnSectionFormShowsThousandsOfConnections(benchmark::State& state)
{
    Section* manager = LargeDocument().FindSection(kSectionKindConnectionManager, 0);
    if (!manager) {
        state.SkipWithError("the large EDS has no [Connection Manager]");
        return;
    }
    ShowItemsInTurn<ConnSectionForm>(state, LargeDocument(), {manager});
    state.counters["connections"] = static_cast<double>(manager->m_entries.size());
}
BENCHMARK(BM_ConnSectionFormShowsThousandsOfConnections)->Unit(benchmark::kMillisecond);
