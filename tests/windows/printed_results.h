// SPDX-License-Identifier: MIT
// Results as the results page shows them, for the printing tests.
#pragma once

#include "windows/main/print_results.h"

// Someone born 01/01/2000, calculated on 5/8/2001, before the first seconds tick: the dates, the
// bar, the seconds text and the beats had (after one heart tick) are what the results page shows
// then. The other three counters are sample figures of the right shape, not the page's, which
// would show 2,817,827,999 beats left: printing copies whatever texts it is given.
inline PrintedResults bornIn2000() {
    PrintedResults r;
    r.deathday = "Thursday 10/13/2072";
    r.smallBirthday = "Saturday 01/01/2000";
    r.today = "Tuesday 5/8/2001";
    r.smallDeathday = "Thursday 10/13/2072";
    r.barValue = 1;
    r.seconds = "Calculating Second Left";
    r.beatsHad = "53,244,001";
    r.beatsLeft = "2,684,115,920";
    r.breathsHad = "11,093,760";
    r.breathsLeft = "559,190,880";
    return r;
}
