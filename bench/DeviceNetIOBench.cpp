// The DeviceNet I/O sections at size: an [IO_Info] of thousands of Input/Output entries and a
// [Variant_IO_Info] of hundreds of selection blocks, each read, checked and written. The time
// per entry (items_per_second) should stay flat as the section grows.

#include "SectionReadCheckWrite.h"

#include "model/ItemKind.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

namespace {

constexpr const char* kIdentity = "[File]\n"
                                  "        DescText = \"DeviceNet I/O\";\n"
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
                                  "        ProdName = \"IO\";\n"
                                  "[Params]\n"
                                  "        Param1 = 0,,,0x0000,7,2,\"Size\",\"\",\"\",0,100,5;\n";

// Lines of an [IO_Info] body with entries of each of the four kinds, info lines naming some
// of them and keywords the body does not know.
std::string Body(int entriesPerKind)
{
    std::string text = "    $ the default\n        Default = 0x0005;\n"
                       "        PollInfo = 0x0001, 1, 1;\n        COSInfo = 0x0004, 2, 2;\n"
                       "        PollInfoExa = 0x0001, 1, 1;\n";
    for (const char* stem : {"Input", "Output", "InputExa", "OutputExa"}) {
        for (int n = 1; n <= entriesPerKind; ++n)
            text += fmt::format("        {0}{1} = 2, 16, 0x0005, \"{0} {1}\", 6, \"20 04 24 {2:02X} 30 03\", "
                                "\"Help\"; $ {0}\n",
                                stem, n, n % 256);
    }
    text += "        VendorKey = 1;\n        7Vendor = 1, 2;\n";
    return text;
}

std::string IOInfoText(int entries)
{
    return std::string(kIdentity) + "[IO_Info]\n" + Body(entries / 4);
}

std::string VariantText(int blocks)
{
    std::string text = std::string(kIdentity) + "[Variant_IO_Info]\n        Selector = Param1;\n";
    for (int b = 1; b <= blocks; ++b)
        text += fmt::format("        Selection{0} = {0};\n{1}        EndSelection{0} = {0};\n", b, Body(2));
    return text + "        OutsideKey = 1;\n";
}

}  // namespace

static void BM_IOInfoReadCheckWrite(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    SectionReadCheckWrite(state, IOInfoText(entries), kSectionKindIOInfo, entries);
}
BENCHMARK(BM_IOInfoReadCheckWrite)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

static void BM_VariantIOInfoReadCheckWrite(benchmark::State& state)
{
    const int blocks = static_cast<int>(state.range(0));
    SectionReadCheckWrite(state, VariantText(blocks), kSectionKindVariantIOInfo, blocks);
}
BENCHMARK(BM_VariantIOInfoReadCheckWrite)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
