// SPDX-License-Identifier: MIT
// What the main window remembers of its last prediction. It outlives the window: Start Over builds
// the window anew but keeps these texts, and the counters tick on from them.
#pragma once

#include <string>

#include "engine/counters.h"

struct CalculatorState {
    std::string DOB;
    std::string DOD;
    std::string DaysLived;
    std::string DaysLeft;
    std::string LifeYears;
    std::string LifeMonths;
    std::string LifeDays;
    mm::RunningCounters counters;
};
