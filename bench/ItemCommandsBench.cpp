// Delete Item of a [Params] of 100,000 parameters through the item command, its Undo and its Redo:
// the section leaves the document and comes back whole, so each should cost about as much as
// moving one pointer. The step holds the section itself, never a copy: the section and its first
// entry that come back are the objects deleted. held_MB is the history's estimate of what the
// step keeps alive while the section is out of the document (it counts toward the history's cap).

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "document/EditHistory.h"
#include "document/ItemCommandUi.h"
#include "document/ItemCommands.h"
#include "model/ItemKind.h"
#include "model/Section.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kParameters = 100000;

// The user who confirms the deletion: the question's default button is No, which the tools' host
// takes.
class ConfirmingHost : public SilentHost {
public:
    explicit ConfirmingHost(std::string folder) { logDirectory = std::move(folder); }

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override
    {
        return (type & kMessageBoxButtonsMask) == MB_YESNO ? IDYES : SilentHost::ShowBox(text, caption, type);
    }
};

std::string ParamsEds(int count)
{
    std::string text = "[File]\n"
                       "        DescText = \"Parameters\";\n"
                       "        CreateDate = 01-31-2020;\n"
                       "        CreateTime = 12:00:00;\n"
                       "        Revision = 1.0;\n"
                       "[Device]\n"
                       "        VendCode = 1;\n"
                       "        VendName = \"Maker\";\n"
                       "        ProdType = 12;\n"
                       "        ProdTypeStr = \"Adapter\";\n"
                       "        ProdCode = 1;\n"
                       "        MajRev = 1;\n"
                       "        MinRev = 1;\n"
                       "        ProdName = \"Params\";\n"
                       "[Params]\n";
    for (int n = 1; n <= count; ++n)
        text += fmt::format("        Param{} = 0,6,\"20 0F 24 01 30 01\",0x0004,0xC7,2,\"Name of Param{}\",\"ms\","
                            "\"A help text\",0,1000,{};\n",
                            n, n, n % 1000);
    return text;
}

// A document of the parameters with its commands; the window they run in does nothing.
struct ParamsDocument {
    ParamsDocument() : doc(LoadEdsText(ParamsEds(kParameters), host))
    {
        if (doc) {
            commands = std::make_unique<ItemCommands>(*doc, host, ui);
            params = doc->FindSection(kSectionKindParams, 0);
            firstEntry = params ? params->GetEntry(0) : nullptr;
        }
    }

    bool Ready() const { return doc && params && params->GetEntry(kParameters - 1) != nullptr; }
    // The section in the document is the one loaded, with its own first entry.
    bool Back() const
    {
        return doc->FindSection(kSectionKindParams, 0) == params && params->GetEntry(0) == firstEntry;
    }

    void Delete() { commands->OnDeleteItem(params); }

    // The load's log goes here, not into the working folder.
    ScratchFolder logs{"tarno-bench"};
    ConfirmingHost host{logs.String()};
    ItemCommandUi ui;
    std::unique_ptr<CTARNODoc> doc;
    std::unique_ptr<ItemCommands> commands;
    Section* params = nullptr;
    const Entry* firstEntry = nullptr;
};

ParamsDocument& Document()
{
    static ParamsDocument document;
    return document;
}

// What the step of the deletion keeps, as the history counts it.
void ReportStep(benchmark::State& state, const ParamsDocument& document)
{
    state.counters["parameters"] = kParameters;
    state.counters["held_MB"] = static_cast<double>(document.doc->History().Bytes()) / 1e6;
}

void BM_DeleteParamsSection(benchmark::State& state)
{
    ParamsDocument& document = Document();
    if (!document.Ready()) {
        state.SkipWithError("the parameters did not load");
        return;
    }
    EditHistory& history = document.doc->History();
    for (auto _ : state) {
        document.Delete();
        state.PauseTiming();
        if (document.doc->FindSection(kSectionKindParams, 0) || !history.Undo() || !document.Back()) {
            state.SkipWithError("the section was not deleted as one step");
            return;
        }
        state.ResumeTiming();
    }
    document.Delete();
    ReportStep(state, document);
    history.Undo();
}
BENCHMARK(BM_DeleteParamsSection)->Unit(benchmark::kMillisecond);

void BM_UndoDeleteParamsSection(benchmark::State& state)
{
    ParamsDocument& document = Document();
    if (!document.Ready()) {
        state.SkipWithError("the parameters did not load");
        return;
    }
    EditHistory& history = document.doc->History();
    document.Delete();
    for (auto _ : state) {
        history.Undo();
        state.PauseTiming();
        if (!document.Back() || !history.Redo()) {
            state.SkipWithError("the section did not come back");
            return;
        }
        state.ResumeTiming();
    }
    ReportStep(state, document);
    history.Undo();
}
BENCHMARK(BM_UndoDeleteParamsSection)->Unit(benchmark::kMillisecond);

void BM_RedoDeleteParamsSection(benchmark::State& state)
{
    ParamsDocument& document = Document();
    if (!document.Ready()) {
        state.SkipWithError("the parameters did not load");
        return;
    }
    EditHistory& history = document.doc->History();
    document.Delete();
    history.Undo();
    for (auto _ : state) {
        history.Redo();
        state.PauseTiming();
        if (document.doc->FindSection(kSectionKindParams, 0) || !history.Undo()) {
            state.SkipWithError("the section was not deleted again");
            return;
        }
        state.ResumeTiming();
    }
    ReportStep(state, document);
}
BENCHMARK(BM_RedoDeleteParamsSection)->Unit(benchmark::kMillisecond);

}  // namespace
