#pragma once

#include <benchmark/benchmark.h>

#include <clocale>
#include <string>

namespace velmora::bench {

// Google Benchmark's start, after the application object. That object takes the system's locale,
// and the library reads its flags ("--benchmark_min_time=0.05") and prints its table with the C
// library: on a German system it would take "0.05" for no number and write "0,05". False, with
// the reason on standard error, when an argument is left that the library did not take.
inline bool initialize(int *argc, char **argv)
{
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(argc, argv);
    return !benchmark::ReportUnrecognizedArguments(*argc, argv);
}

// Whether --benchmark_filter cut the run down to some benchmarks: figures that compare benchmarks
// are then left out, not failed.
inline bool filtered()
{
    const std::string filter = benchmark::GetBenchmarkFilter();
    return !filter.empty() && filter != "." && filter != "all";
}

} // namespace velmora::bench
