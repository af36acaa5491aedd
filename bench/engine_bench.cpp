// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "engine/counters.h"
#include "engine/death_spread.h"
#include "engine/numbers.h"
#include "engine/prediction.h"

namespace {

// Times single engine calls without any window: a prediction, a spread of deaths, a heart tick,
// and number text written and read. Inputs are fixed and set up outside the loops, so only the
// call is measured, and DoNotOptimize keeps its result from being discarded.
void BM_PredictDeathday(benchmark::State& state) {
    const mm::Answers answers;  // born 01/01/2000, nothing else answered
    const mm::CalendarDate today{2001, 5, 8};
    for (auto _ : state) {
        benchmark::DoNotOptimize(mm::PredictDeathday(answers, today));
    }
}
BENCHMARK(BM_PredictDeathday);

// The whole spread for a man of 27: about 95 years of age walked, five marks found.
void BM_SpreadOfDeaths(benchmark::State& state) {
    const mm::CalendarDate birth{2000, 1, 1};
    const mm::CalendarDate today{2027, 1, 3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(mm::SpreadOfDeaths(mm::Sex::Male, birth, today));
    }
}
BENCHMARK(BM_SpreadOfDeaths);

void BM_HeartTick(benchmark::State& state) {
    mm::Prediction p;
    p.BeatsHad = 108000.0 * 493;
    p.BeatsLeft = 108000.0 * 26091;
    mm::RunningCounters counters;
    // Started once, so successive ticks continue from the same start and its cost stays out of the
    // figure.
    counters.StartHeartAndBreath(p);
    for (auto _ : state) {
        benchmark::DoNotOptimize(counters.TickHeart());
    }
}
BENCHMARK(BM_HeartTick);

void BM_NumberText(benchmark::State& state) {
    double value = 2254262400;
    for (auto _ : state) {
        // Makes the compiler treat value as possibly changed, so it cannot work out the text once
        // and reuse it.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(mm::NumberText(value));
    }
}
BENCHMARK(BM_NumberText);

void BM_ReadNumber(benchmark::State& state) {
    const std::string text = "2254262400";
    for (auto _ : state) {
        benchmark::DoNotOptimize(mm::ReadNumber(text));
    }
}
BENCHMARK(BM_ReadNumber);

}  // namespace
