#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

// A benchmark program's command line with its own number of repetitions of each benchmark put
// first, only their aggregates reported, unless the command line gives a number: scripts/bench
// runs the programs so, and CI's check runs each benchmark once.
inline std::vector<char*> withRepetitions(int argc, char** argv, int repetitions) {
    static std::string count;
    static std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    const bool given = std::any_of(args.begin() + 1, args.end(), [](const char* arg) {
        return std::string(arg).rfind("--benchmark_repetitions", 0) == 0;
    });
    if (!given) {
        count = "--benchmark_repetitions=" + std::to_string(repetitions);
        args.insert(args.begin() + 1, {count.data(), aggregates.data()});
    }
    return args;
}

// Runs the benchmarks the command line selects, each repeated as withRepetitions says.
inline int runBenchmarks(int argc, char** argv, int repetitions = 5) {
    std::vector<char*> args = withRepetitions(argc, argv, repetitions);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
