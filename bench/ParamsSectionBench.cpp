// [Params] at size: 1,000 to 100,000 parameters with enumerations, ranges, fixed bits, size
// adders, constructed parameters, vendor keywords and an [EnumPar], read (with the load's
// check), checked again and written. The time per parameter (items_per_second) should stay
// flat as the section grows: no lookup may scan the entries.

#include "SectionReadCheckWrite.h"

#include "model/ItemKind.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

namespace {

constexpr const char* kIdentity = "[File]\n"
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
                                  "        ProdName = \"Params\";\n";

std::string Parameter(const std::string& keyword, const char* type, const char* size, const char* bounds)
{
    return fmt::format("        {} =                      $ parameter\n"
                       "                0,                      $ reserved, shall equal 0\n"
                       "                6,\"20 0F 24 01 30 01\",  $ Link Path Size, Link Path\n"
                       "                0x0004,                 $ Descriptor\n"
                       "                {},\n"
                       "                {},\n"
                       "                \"Name of {}\",\n"
                       "                \"ms\",\n"
                       "                \"A help text as long as device makers write them\",\n"
                       "                {},         $ min, max, default data values\n"
                       "                1,1,1,0,\n"
                       "                ,,,,\n"
                       "                0;\n",
                       keyword, type, size, keyword, bounds);
}

// count parameters in file order. Every tenth is enumerated in [EnumPar] (kept in that form), or
// with enumerateInParams by an EnumN in [Params], which makes the reader convert [EnumPar].
std::string ParamsText(int count, bool enumerateInParams)
{
    std::string params = "[Params]          $ the parameters\n";
    std::string enumPar = "[EnumPar]\n";
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        switch (n % 10) {
        case 0:
            params += Parameter("Param" + number, "0xC7", "2", "0,2,0");
            enumPar += fmt::format("        Param{} = \"Off\", \"On\", \"Automatic\";\n", n);
            break;
        case 1:
            params += Parameter("ProxyParam" + number, "0xC7", "2", "0,1000,10");
            params += fmt::format("        ProxyParamSizeAdder{} = 0,10,5;          $ adder\n", n);
            break;
        case 2:
            params += Parameter("Param" + number, "0xD2", "2", "0,0xFFFF,0");
            params += fmt::format("        Fixed{} = 3,1, 4,0;\n        Ranges{} = 0,0xFF, 0x100,0xFFF;\n", n, n);
            break;
        case 3:
            params += Parameter("ProxiedParam" + number, "0xC8", "4", "0,100000,5");
            params += fmt::format("        ProxiedRanges{} = 0,10, 20,30;\n", n);
            break;
        case 4:
            params += fmt::format("        ConstructedParam{} = \"\",0x0010,1,10,\"Trip\",\"km\","
                                  "{{\"a\",\"b\",\"c\",\"d\",\"e\"}},\"Help\",{{\"1\",\"2\",\"3\",\"4\",\"5\"}},"
                                  "{{-999,-999,-999,-999,-999}},{{999,999,999,999,999}},{{0,0,0,0,0}},1,0;\n",
                                  n);
            break;
        case 5:
            params += fmt::format("        {}_VendorKey{} = {};\n", 65535, n, n);
            break;
        case 6:
            params += Parameter("Param" + number, "0xC7", "2", "0,3,0");
            if (enumerateInParams)
                params += fmt::format("        Enum{} = 0,\"A\",1,\"B\",2,\"C\",3,\"D\";\n", n);
            break;
        default:
            params += Parameter("Param" + number, "0xCA", "4", "-1.0E+6,1.0E+6,0.5");
            break;
        }
    }
    return std::string(kIdentity) + params + enumPar;
}

void ReadCheckWrite(benchmark::State& state, bool enumerateInParams, Pages pages = Pages::Warm)
{
    const int count = static_cast<int>(state.range(0));
    // Vendor keywords are entries too; the lists are not.
    SectionReadCheckWrite(state, ParamsText(count, enumerateInParams), kSectionKindParams, count, count * 9 / 10,
                          pages);
}

}  // namespace

static void BM_ParamsReadCheckWrite(benchmark::State& state)
{
    ReadCheckWrite(state, false);
}
BENCHMARK(BM_ParamsReadCheckWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same, every iteration in fresh memory as a first open meets it. The warm series above runs
// its 100,000 once, in pages the system hands out fresh, and its small sizes many times in warm
// pages: its time per parameter rises at 100,000 by the cost of those faults, not by any lookup.
// This series pays them at every size, so that its growth is the growth of the work.
static void BM_ParamsReadCheckWriteFresh(benchmark::State& state)
{
    ReadCheckWrite(state, false, Pages::Fresh);
}
BENCHMARK(BM_ParamsReadCheckWriteFresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same in the heap as the editor sets it up, in large pages. Its work grows ten times from
// 10,000 to 100,000 (the instructions do); what grows faster is the memory system: 100,000
// parameters take about half a GiB, far beyond the processor's caches, where 10,000 stay near
// them.
static void BM_ParamsReadCheckWriteEditor(benchmark::State& state)
{
    ReadCheckWrite(state, false, Pages::Editor);
}
BENCHMARK(BM_ParamsReadCheckWriteEditor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with EnumN in [Params]: [EnumPar] is converted into EnumN lists while it is read.
static void BM_ParamsConvertingEnumPar(benchmark::State& state)
{
    ReadCheckWrite(state, true);
}
BENCHMARK(BM_ParamsConvertingEnumPar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
