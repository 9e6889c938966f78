#include <benchmark/benchmark.h>

// Placeholder until the reader lands: keeps the benchmark target building.
static void BM_Nothing(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Nothing);

BENCHMARK_MAIN();
