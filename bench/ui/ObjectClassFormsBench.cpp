// The object class forms fill their lists whenever the user selects their section: the four
// attribute and service lists and the service descriptions of a class, the interfaces of
// [Ethernet Link Class] and the Quick Connect rows of [TCP/IP Interface Class]. Each list is
// filled in one batch and sorted once, whatever the number of its rows.

#include "LoadEdsText.h"
#include "SilentHost.h"
#include "../TinyEds.h"

#include "model/ItemKind.h"
#include "sections/ethernetip/ui/EthernetLinkForm.h"
#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"
#include "sections/objectclass/ui/ObjectClassForm.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

// The kind of [Identity Class] in the section table.
constexpr int kIdentityClassKind = 27;

// [Identity Class] with count fields in each of its four lists and count service descriptions.
std::string IdentityClassText(int count)
{
    std::string text = std::string(kTinyEds) + "[Identity Class]\n        Revision = 1;\n";
    for (const char* keyword : {"Class_Attributes", "Instance_Attributes", "Class_Services", "Instance_Services"}) {
        text += fmt::format("        {} =\n", keyword);
        for (int n = 1; n <= count; ++n)
            text += fmt::format("                {}{}\n", n % 200 + 1, n < count ? "," : ";");
    }
    for (int n = 1; n <= count; ++n)
        text += fmt::format("        Service_Description{} = 0x4B, \"Name{}\", \"20 01 24 01\", , ;\n", n, n);
    return text;
}

// [Ethernet Link Class] with count labels and count types, written in descending order so that
// the list has to sort them.
std::string EthernetLinkText(int count)
{
    std::string text = std::string(kTinyEds) + "[Ethernet Link Class]\n        Revision = 4;\n";
    for (int n = count; n >= 1; --n)
        text += fmt::format("        InterfaceType{} = 2;\n        InterfaceLabel{} = \"Port {}\";\n", n, n, n);
    return text;
}

// [TCP/IP Interface Class] of revision 4 with count ENetQCT, ENetQCO and IANA_Port_Admin
// entries each, written in descending order.
std::string TCPIPInterfaceText(int count)
{
    std::string text = std::string(kTinyEds) + "[TCP/IP Interface Class]\n        Revision = 4;\n";
    for (int n = count; n >= 1; --n)
        text += fmt::format("        IANA_Port_Admin{} = \"Port{}\", {}, 6, 1, 3;\n"
                            "        ENetQCO{} = 350;\n"
                            "        ENetQCT{} = 350, 50;\n",
                            n, n, 1000 + n, n, n);
    return text;
}

template <class Form>
void ShowSection(benchmark::State& state, const std::string& text, int kind)
{
    SilentHost host;
    std::unique_ptr<CTARNODoc> doc = LoadEdsText(text, host);
    Section* section = doc ? doc->FindSection(kind) : nullptr;
    if (!section) {
        state.SkipWithError("the section was not loaded");
        return;
    }
    Form form(*doc, nullptr);
    form.OnInitialUpdate();
    for (auto _ : state) {
        form.ShowItem(section);
        benchmark::DoNotOptimize(form.GetItem());
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

}  // namespace

static void BM_ObjectClassFormListsFieldsAndServiceDescriptions(benchmark::State& state)
{
    ShowSection<ObjectClassForm>(state, IdentityClassText(static_cast<int>(state.range(0))), kIdentityClassKind);
}
BENCHMARK(BM_ObjectClassFormListsFieldsAndServiceDescriptions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_EthernetLinkFormListsTheInterfaces(benchmark::State& state)
{
    ShowSection<EthernetLinkForm>(state, EthernetLinkText(static_cast<int>(state.range(0))), kSectionKindEthernetLink);
}
BENCHMARK(BM_EthernetLinkFormListsTheInterfaces)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_TCPIPInterfaceFormListsQuickConnectAndPorts(benchmark::State& state)
{
    ShowSection<TCPIPInterfaceForm>(state, TCPIPInterfaceText(static_cast<int>(state.range(0))),
                                    kSectionKindTCPIPInterface);
}
BENCHMARK(BM_TCPIPInterfaceFormListsQuickConnectAndPorts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
