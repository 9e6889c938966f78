// What the history of a document costs. On the large generated file: one field edit of a
// parameter, as a form commits it, without a step and as a step (its state before and after,
// pushed on the history), with the memory the step holds (step_bytes, as the history counts it,
// and step_heap_bytes, what its states took from the heap). On a [Params] of 100,000 parameters:
// Delete Section as a step that takes the section out of the document, its Undo and its Redo,
// each timed alone; the step owns the section and copies none of it (owned_entries counts the
// entries it holds, step_heap_bytes what the step took from the heap besides them).

#include "LargeEds.h"
#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "sections/params/ParamEntry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

// The bytes taken from the heap by this program while counting is on (one thread at a time).
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_heapBytes{0};

struct HeapCount {
    HeapCount()
    {
        g_heapBytes = 0;
        g_counting = true;
    }
    ~HeapCount() { g_counting = false; }
    size_t Bytes() const { return g_heapBytes; }
};

}  // namespace

// Counting only: every allocation still goes to the allocator the program links. The pair stays
// out of line: inlined, the callers would show GCC a pointer from operator new handed to free
// (-Wmismatched-new-delete), where the program only ever pairs new with delete.
[[gnu::noinline]] void* operator new(size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_heapBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace {

struct Loaded {
    explicit Loaded(const std::string& text)
    {
        host.logDirectory = folder.String();
        doc = LoadEdsText(text, host);
    }

    ScratchFolder folder{"tarno-bench"};
    SilentHost host;
    std::unique_ptr<CTARNODoc> doc;
};

ParamEntry* Param(CTARNODoc& doc, int n)
{
    Section* params = doc.FindSection(kSectionKindParams, 0);
    return params ? dynamic_cast<ParamEntry*>(params->FindEntry(EntryKindValue(EK_Normal), n)) : nullptr;
}

const std::string& LargeText()
{
    static const std::string text = MakeLargeEds();
    return text;
}

// The large file, loaded once for the field edits.
Loaded& Large()
{
    static Loaded large(LargeText());
    return large;
}

// A [Params] of count parameters after [File] and [Device].
std::string ParamsText(int count)
{
    std::string text = "[File]\n        DescText = \"Parameters\";\n        CreateDate = 01-31-2020;\n"
                       "        CreateTime = 12:00:00;\n        Revision = 1.0;\n"
                       "[Device]\n        VendCode = 1;\n        VendName = \"Maker\";\n        ProdType = 12;\n"
                       "        ProdTypeStr = \"Adapter\";\n        ProdCode = 1;\n        MajRev = 1;\n"
                       "        MinRev = 1;\n        ProdName = \"Params\";\n[Params]\n";
    text.reserve(static_cast<size_t>(count) * 160);
    for (int n = 1; n <= count; ++n)
        text += fmt::format("        Param{} = 0,6,\"20 0F 24 01 30 01\",0x0004,0xC7,2,\"Name of {}\",\"ms\","
                            "\"A help text\",0,65535,{},1,1,1,0,,,,,0;\n",
                            n, n, n % 1000);
    return text;
}

}  // namespace

// One field edit of a parameter without the history: the text set, as a form's row sets it.
static void BM_FieldEditWithoutStep(benchmark::State& state)
{
    Loaded& large = Large();
    ParamEntry* param = large.doc ? Param(*large.doc, 3000) : nullptr;
    if (!param) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    int i = 0;
    for (auto _ : state)
        param->SetField(PF_DefaultValue, std::to_string(i++ % 2));
    state.counters["file_MB"] = static_cast<double>(LargeText().size()) / 1e6;
}
BENCHMARK(BM_FieldEditWithoutStep)->Unit(benchmark::kMicrosecond);

// The same edit as one step: the parameter's state before, the edit, its state after, the
// step pushed on the history.
static void BM_FieldEditWithStep(benchmark::State& state)
{
    Loaded& large = Large();
    ParamEntry* param = large.doc ? Param(*large.doc, 3000) : nullptr;
    if (!param) {
        state.SkipWithError("the large EDS did not load");
        return;
    }
    EditHistory& history = large.doc->History();
    int i = 0;
    size_t stepBytes = 0;
    size_t heapBytes = 0;
    for (auto _ : state) {
        const size_t before = history.Bytes();
        HeapCount heap;
        EditStep step(*large.doc, "Default Value");
        step.Touch(*param);
        param->SetField(PF_DefaultValue, std::to_string(i++ % 2));
        step.Commit();
        heapBytes = heap.Bytes();
        // The steps pile up as a user's do, up to the history's limit.
        stepBytes = history.Bytes() > before ? history.Bytes() - before : stepBytes;
    }
    history.Clear(false);
    state.counters["step_bytes"] = static_cast<double>(stepBytes);
    state.counters["step_heap_bytes"] = static_cast<double>(heapBytes);
    state.counters["file_MB"] = static_cast<double>(LargeText().size()) / 1e6;
}
BENCHMARK(BM_FieldEditWithStep)->Unit(benchmark::kMicrosecond);

namespace {

enum class Phase { Delete, Undo, Redo };

// Delete Section of a [Params] of 100,000 parameters as a step, then its Undo, then its Redo;
// only phase is timed.
void TimeDeleteSection(benchmark::State& state, Phase phase)
{
    static Loaded loaded(ParamsText(100000));
    if (!loaded.doc) {
        state.SkipWithError("the [Params] did not load");
        return;
    }
    CTARNODoc& doc = *loaded.doc;
    EditHistory& history = doc.History();
    size_t heapBytes = 0;
    size_t owned = 0;
    // Runs act, timed and with its heap counted when it is the phase measured.
    auto run = [&](Phase which, auto act) {
        if (which != phase) {
            act();
            return;
        }
        state.ResumeTiming();
        HeapCount heap;
        act();
        heapBytes = heap.Bytes();
        state.PauseTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        Section* params = doc.FindSection(kSectionKindParams, 0);
        owned = params ? params->m_entries.size() : 0;
        run(Phase::Delete, [&] {
            EditStep step(doc, "Delete Section [Params]");
            step.TakeSection(*params);
            step.Commit();
        });
        run(Phase::Undo, [&] { history.Undo(); });
        run(Phase::Redo, [&] { history.Redo(); });
        // Back to the section in the document for the next round.
        history.Undo();
        state.ResumeTiming();
    }
    state.counters["owned_entries"] = static_cast<double>(owned);
    state.counters["step_heap_bytes"] = static_cast<double>(heapBytes);
}

}  // namespace

static void BM_DeleteSectionStep(benchmark::State& state)
{
    TimeDeleteSection(state, Phase::Delete);
}
BENCHMARK(BM_DeleteSectionStep)->Unit(benchmark::kMillisecond);

static void BM_DeleteSectionUndo(benchmark::State& state)
{
    TimeDeleteSection(state, Phase::Undo);
}
BENCHMARK(BM_DeleteSectionUndo)->Unit(benchmark::kMillisecond);

static void BM_DeleteSectionRedo(benchmark::State& state)
{
    TimeDeleteSection(state, Phase::Redo);
}
BENCHMARK(BM_DeleteSectionRedo)->Unit(benchmark::kMillisecond);
