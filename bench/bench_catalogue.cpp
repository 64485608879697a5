// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue's cost on the start-up path (building its records, on the first reading) and the
// readers that the card and the nucleon-number graph run over the texts.

#include "catalogue.h"
#include "element_records.h"

#include <benchmark/benchmark.h>

using namespace tp;

namespace {

void buildEveryRecord(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(elementRecords());
}
BENCHMARK(buildEveryRecord)->Unit(benchmark::kMicrosecond);

void isotopePairsOfAllElements(benchmark::State &state)
{
    for (auto _ : state) {
        for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z)
            benchmark::DoNotOptimize(catalogue::element(z).isotopePairs());
    }
}
BENCHMARK(isotopePairsOfAllElements)->Unit(benchmark::kMicrosecond);

void shellsOfAllElements(benchmark::State &state)
{
    for (auto _ : state) {
        for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z)
            benchmark::DoNotOptimize(catalogue::element(z).shells());
    }
}
BENCHMARK(shellsOfAllElements)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
