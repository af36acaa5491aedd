// SPDX-License-Identifier: MIT
#include "counters.h"

#include "numbers.h"

namespace mm {
namespace {

// Reads the stored text leniently, moves it by step, stores it back and gives the new value.
double Step(std::string& stored, double step) {
    const double value = ReadLeadingNumber(stored) + step;
    stored = NumberText(value);
    return value;
}

CounterPair Shown(const std::string& had, const std::string& left) {
    return {ReadLeadingNumber(had), ReadLeadingNumber(left)};
}

}  // namespace

void RunningCounters::StartHeartAndBreath(const Prediction& p) {
    BeatsHad = NumberText(p.BeatsHad);
    BeatsLeft = NumberText(p.BeatsLeft);
    BreathsHad = NumberText(p.BreathsHad);
    BreathsLeft = NumberText(p.BreathsLeft);
}

void RunningCounters::StartSeconds(const Prediction& p) {
    SecLeft = NumberText(p.SecLeft);
}

CounterPair RunningCounters::ShownHeart() const {
    return Shown(BeatsHad, BeatsLeft);
}

CounterPair RunningCounters::ShownBreath() const {
    return Shown(BreathsHad, BreathsLeft);
}

double RunningCounters::TickSeconds() {
    // Read strictly: a text that is not a number counts as 0.
    const double value = ReadNumber(SecLeft).value_or(0) - 1;
    SecLeft = NumberText(value);
    return value;
}

CounterPair RunningCounters::TickHeart() {
    CounterPair shown;
    shown.had = Step(BeatsHad, +1);
    shown.left = Step(BeatsLeft, -1);
    return shown;
}

CounterPair RunningCounters::TickBreath() {
    CounterPair shown;
    shown.had = Step(BreathsHad, +1);
    shown.left = Step(BreathsLeft, -1);
    return shown;
}

}  // namespace mm
