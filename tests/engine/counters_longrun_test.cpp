// SPDX-License-Identifier: MIT
// The results page can stay open for months, so the running counters must still be exact after
// millions of ticks: each tick reads the stored text back, and any rounding would build up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/counters.h"
#include "engine/prediction.h"

namespace mm {
namespace {

constexpr std::int64_t kTicks = 10'000'000;

// Days since 1 January 1970, in integers only, so the expected values owe nothing to the engine's
// calendar.
std::int64_t CivilDays(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// A count of this size, exactly: a double holds every whole number up to 2^53.
double Exact(std::int64_t value) {
    return static_cast<double>(value);
}

TEST(RunningCountersLongRun, TenMillionTicksFromARealPredictionStayExact) {
    // Born 31 January 1960, takes drugs and sleeps ten hours: dies Wednesday 12 May 2032. Seen
    // on 1 March 2032, with 72 days left, so that every "left" counter passes zero and goes on
    // below it during the run while the "had" counters are in the billions.
    Answers a;
    a.BirthMonth = "01";
    a.BirthDay = "31";
    a.BirthYear = "1960";
    a.Drugs = true;
    a.MJ = true;
    a.Acid = true;
    a.Sleep = 10;
    const Prediction p = PredictDeathday(a, {2032, 3, 1});
    ASSERT_EQ(p.DOD, "5/12/2032");

    const std::int64_t today = CivilDays(2032, 3, 1);
    const std::int64_t daysLived = today - CivilDays(1960, 1, 31);
    const std::int64_t daysLeft = CivilDays(2032, 5, 12) - today;
    const std::int64_t beatsHad = 108'000 * daysLived;
    const std::int64_t beatsLeft = 108'000 * daysLeft;
    const std::int64_t breathsHad = 25'000 * daysLived;
    const std::int64_t breathsLeft = 25'000 * daysLeft;
    const std::int64_t secLeft = 86'400 * daysLeft;

    RunningCounters c;
    c.StartHeartAndBreath(p);
    c.StartSeconds(p);

    // The values shown are checked every thousandth tick and at every tick where a "left"
    // counter is near zero, where it changes sign.
    int failures = 0;
    for (std::int64_t n = 1; n <= kTicks && failures < 5; ++n) {
        const CounterPair heart = c.TickHeart();
        const CounterPair breath = c.TickBreath();
        const double seconds = c.TickSeconds();
        const auto nearZero = [n](std::int64_t start) {
            return start - n > -1000 && start - n < 1000;
        };
        if (n % 1000 != 0 && !nearZero(beatsLeft) && !nearZero(breathsLeft) && !nearZero(secLeft)) {
            continue;
        }
        if (heart.had != Exact(beatsHad + n) || heart.left != Exact(beatsLeft - n) ||
            breath.had != Exact(breathsHad + n) || breath.left != Exact(breathsLeft - n) ||
            seconds != Exact(secLeft - n)) {
            ADD_FAILURE() << "tick " << n << ": " << heart.had << " " << heart.left << " "
                          << breath.had << " " << breath.left << " " << seconds;
            ++failures;
        }
    }
    EXPECT_EQ(c.BeatsHad, std::to_string(beatsHad + kTicks));
    EXPECT_EQ(c.BeatsLeft, std::to_string(beatsLeft - kTicks));
    EXPECT_EQ(c.BreathsHad, std::to_string(breathsHad + kTicks));
    EXPECT_EQ(c.BreathsLeft, std::to_string(breathsLeft - kTicks));
    EXPECT_EQ(c.SecLeft, std::to_string(secLeft - kTicks));
}

}  // namespace
}  // namespace mm
