/*
 * Times ParamEntry::Validate in two shapes: many parameters with short lists, and one parameter
 * with a very long list. Both benchmarks build their parameters in memory before the timed loop,
 * without reading an EDS text, and hand them to Validate beside an otherwise untouched document.
 * The same parameters are checked again in every iteration, while the error log starts anew each
 * time.
 */
#include "SilentHost.h"

#include "document/CTARNODoc.h"
#include "model/CErrorLog.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Minimum, Maximum and Default of a parameter of each data type, as a file holds them.
struct TypeValues {
    int code;
    // Kept as text because one field has to carry decimal, hexadecimal, date, time and path
    // notations alike; MakeParams passes it to SetField as it stands.
    const char* minimum;
    const char* maximum;
    const char* defaultValue;
};

// Row order matters: parameter n takes row (n - 1) % 30, so a new or moved row changes which
// parameters get which type.
constexpr TypeValues kTypeValues[] = {
    {DT_BOOL, "0", "1", "0"},
    {DT_SINT, "-100", "100", "0"},
    {DT_INT, "", "", "0x10"},
    {DT_DINT, "-5", "70000", "5"},
    {DT_LINT, "", "", "-1"},
    {DT_USINT, "0", "200", "7"},
    {DT_UINT, "0", "0xFFFF", "100"},
    {DT_UDINT, "", "", "4000000000"},
    {DT_ULINT, "0", "18446744073709551615", "1"},
    {DT_REAL, "-INFINITY", "1.0E+10", "3.5"},
    {DT_LREAL, "", "1.797693134862315E+308", "-2.5E-3"},
    {DT_STIME, "-1000", "1000", "0"},
    {DT_DATE, "", "2100-01-01", "2000-01-01"},
    {DT_TIME_OF_DAY, "00:00:00.000", "", "12:00:00.000"},
    {DT_DATE_AND_TIME, "{0, 0}", "", "2001-02-03-04:05:06.007"},
    {DT_STRING, "0", "32", "A text"},
    {DT_BYTE, "0", "0xFF", "0x0F"},
    {DT_WORD, "0x0004", "0x00FF", "0x0030"},
    {DT_DWORD, "", "", "0x80000000"},
    {DT_LWORD, "0", "0xFFFFFFFFFFFFFFFF", "0x1"},
    {DT_STRING2, "0", "32", "Zwei"},
    {DT_FTIME, "-1m00.000000s", "", "5"},
    {DT_LTIME, "", "", "1d02h03m04.000005s"},
    {DT_ITIME, "", "", "-32768"},
    {DT_STRINGN, "0", "10", "x"},
    {DT_SHORT_STRING, "0", "255", "Short"},
    {DT_TIME, "", "", "1d00h00m00.000s"},
    {DT_EPATH, "", "", "20 04 24 01"},
    {DT_ENGUNIT, "", "", "0x1001"},
    {DT_STRINGI, "0", "64", "{0}"},
};

// count parameters, every data type in turn, each with a few enumeration items and a range,
// ParamN and ProxiedParamN alternating.
std::vector<std::unique_ptr<ParamEntry>> MakeParams(int count)
{
    std::vector<std::unique_ptr<ParamEntry>> params;
    constexpr int kTypes = static_cast<int>(std::size(kTypeValues));
    for (int n = 1; n <= count; ++n) {
        const TypeValues& values = kTypeValues[(n - 1) % kTypes];
        // Even n gives Param, odd n ProxiedParam. With 30 rows, an even number, a type keeps its
        // kind in every round: DT_BOOL comes at n = 1, 31, 61 and is a ProxiedParam each time. An
        // odd number of rows would make the kinds swap from round to round.
        int kind = n % 2 == 0 ? 0x200 : 0x400;
        auto param = std::make_unique<ParamEntry>(kind, static_cast<uint32_t>(n));
        param->m_strKeywordStem = kind == 0x200 ? "Param" : "ProxiedParam";
        param->SetField(PF_DataType, std::to_string(values.code));
        param->SetField(PF_DataSize, "4");
        param->SetField(PF_MinimumValue, values.minimum);
        param->SetField(PF_MaximumValue, values.maximum);
        param->SetField(PF_DefaultValue, values.defaultValue);
        for (int item = 0; item < 4; ++item)
            AppendPair(param->m_enumList, std::to_string(item), fmt::format("State {}", item));
        AppendPair(param->EditRangesList(), "0", "1");
        params.push_back(std::move(param));
    }
    return params;
}

}  // namespace

// Verifying many parameters of every data type: the time grows with their number.
static void BM_ValidateParams(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    auto params = MakeParams(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A log per iteration keeps messages from piling up over the run; making and destroying it
        // is part of the measured time.
        CErrorLog log;
        for (auto& param : params)
            param->Validate(&log, &doc);
        benchmark::DoNotOptimize(log.GetCount(3));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// Both sizes end on the same row (1000 = 33 * 30 + 10, 4000 = 133 * 30 + 10), so the mix of types
// is nearly equal and linear work takes about four times as long.
BENCHMARK(BM_ValidateParams)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// One parameter with a long enumeration: the duplicate search stays linear in its length.
static void BM_ValidateLongEnumeration(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    ParamEntry param(0x200, 1);
    param.m_strKeywordStem = "Param";
    param.SetField(PF_DataType, std::to_string(DT_UDINT));
    param.SetField(PF_DataSize, "4");
    // Values and names are all distinct, so a duplicate search finds no match to stop at.
    for (int64_t item = 0; item < state.range(0); ++item)
        AppendPair(param.m_enumList, std::to_string(item), fmt::format("State {}", item));
    for (auto _ : state) {
        CErrorLog log;
        param.Validate(&log, &doc);
        benchmark::DoNotOptimize(log.GetCount(3));
    }
    // Items are enumeration entries here, not parameters.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// Four times the length: linear work takes about 4 times as long, comparing every pair about 16
// times.
BENCHMARK(BM_ValidateLongEnumeration)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
