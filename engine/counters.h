// SPDX-License-Identifier: MIT
// The five counters that keep running on the results page. Each is kept as decimal text and moves
// by exactly one per timer tick: no drift correction and no link to the clock. The "left" counters
// go on into negative numbers.
#pragma once

#include <string>

#include "prediction.h"

namespace mm {

// The values the two counters show; the window writes them.
struct CounterPair {
    double had = 0;
    double left = 0;
};

struct RunningCounters {
    // Empty until the first calculation; the heart and breath ticks read an empty text as 0.
    std::string SecLeft;
    std::string BeatsHad;
    std::string BeatsLeft;
    std::string BreathsHad;
    std::string BreathsLeft;

    // Calculation restarts the heart and breath counters early and the seconds counter last.
    void StartHeartAndBreath(const Prediction& p);
    void StartSeconds(const Prediction& p);

    // The heart and breath figures as they stand, as the ticks give them, so that a restart can
    // be shown before the next tick comes.
    CounterPair ShownHeart() const;
    CounterPair ShownBreath() const;

    // Each tick stores the new value as text and returns the value to show.
    double TickSeconds();      // SecLeft - 1; a text that is not a number counts as 0
    CounterPair TickHeart();   // BeatsHad + 1, BeatsLeft - 1
    CounterPair TickBreath();  // BreathsHad + 1, BreathsLeft - 1
};

}  // namespace mm
