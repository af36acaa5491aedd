// SPDX-License-Identifier: MIT
#include "engine/counters.h"

#include <gtest/gtest.h>

#include <string>

namespace mm {
namespace {

// Checks running counters that keep their state as decimal text: each tick reads the text, moves
// the number by one, up for "had" and down for "left", and stores it again. StartHeartAndBreath
// and StartSeconds fill the texts from a Prediction separately, and the Shown methods read without
// moving anything.
TEST(RunningCounters, TicksFromEmptyTextsCountFromZero) {
    RunningCounters c;
    EXPECT_EQ(c.TickHeart().had, 1);
    EXPECT_EQ(c.TickHeart().had, 2);
    const CounterPair heart = c.TickHeart();
    EXPECT_EQ(heart.had, 3);
    EXPECT_EQ(heart.left, -3);
    EXPECT_EQ(c.BeatsHad, "3");
    EXPECT_EQ(c.BeatsLeft, "-3");

    const CounterPair breath = c.TickBreath();
    EXPECT_EQ(breath.had, 1);
    EXPECT_EQ(breath.left, -1);

    EXPECT_EQ(c.TickSeconds(), -1);
    EXPECT_EQ(c.SecLeft, "-1");
}

TEST(RunningCounters, StartFromAPredictionThenTick) {
    Prediction p;
    // 493 days lived and 26,091 left, at 108,000 beats, 25,000 breaths and 86,400 seconds a day:
    // 108,000 x 493 gives the 53,244,000 expected below.
    p.BeatsHad = 108000.0 * 493;
    p.BeatsLeft = 108000.0 * 26091;
    p.BreathsHad = 25000.0 * 493;
    p.BreathsLeft = 25000.0 * 26091;
    p.SecLeft = 86400.0 * 26091;

    RunningCounters c;
    c.StartHeartAndBreath(p);
    EXPECT_EQ(c.BeatsHad, "53244000");
    EXPECT_EQ(c.SecLeft, "") << "the seconds counter starts last, on its own";
    EXPECT_EQ(c.ShownHeart().had, 53'244'000) << "shown as it starts, before any tick";
    EXPECT_EQ(c.ShownHeart().left, 2'817'828'000);
    EXPECT_EQ(c.ShownBreath().had, 12'325'000);
    EXPECT_EQ(c.ShownBreath().left, 652'275'000);
    EXPECT_EQ(c.BeatsHad, "53244000") << "showing moves nothing";
    c.TickHeart();
    const CounterPair heart = c.TickHeart();
    EXPECT_EQ(heart.had, 53'244'002);
    EXPECT_EQ(heart.left, 2'817'827'998);
    EXPECT_EQ(c.BeatsHad, "53244002");

    const CounterPair breath = c.TickBreath();
    EXPECT_EQ(breath.had, 12'325'001);
    EXPECT_EQ(breath.left, 652'274'999);

    c.StartSeconds(p);
    EXPECT_EQ(c.SecLeft, "2254262400");
    EXPECT_EQ(c.TickSeconds(), 2'254'262'399);
    EXPECT_EQ(c.SecLeft, "2254262399");
}

TEST(RunningCounters, LeftCountersGoOnIntoNegativeNumbers) {
    Prediction p;  // DaysLeft 0: every "left" counter starts at 0
    RunningCounters c;
    c.StartHeartAndBreath(p);
    c.StartSeconds(p);
    EXPECT_EQ(c.TickSeconds(), -1);
    EXPECT_EQ(c.TickSeconds(), -2);
    EXPECT_EQ(c.TickHeart().left, -1);
    // Written straight into the text to show that the next tick starts from it, and that the
    // number can gain a digit below zero.
    c.BreathsLeft = "-999";
    EXPECT_EQ(c.TickBreath().left, -1'000);
    EXPECT_EQ(c.BreathsLeft, "-1000");
}

TEST(RunningCounters, StayExactAtTenToTheFifteenth) {
    // Sixteen digits are too many for common default number formats, which would round them, yet
    // still below 2^53, where a double holds whole numbers exactly. The ticks cross the power of
    // ten in both directions.
    RunningCounters c{.SecLeft = "1000000000000001",
                      .BeatsHad = "999999999999999",
                      .BeatsLeft = "1000000000000000",
                      .BreathsHad = "",
                      .BreathsLeft = ""};
    const CounterPair heart = c.TickHeart();
    EXPECT_EQ(heart.had, 1'000'000'000'000'000);
    EXPECT_EQ(heart.left, 999'999'999'999'999);
    EXPECT_EQ(c.BeatsHad, "1000000000000000");
    EXPECT_EQ(c.BeatsLeft, "999999999999999");
    EXPECT_EQ(c.TickSeconds(), 1'000'000'000'000'000);
}

TEST(RunningCounters, SecondsReadStrictlyTheOthersLeniently) {
    // The same "5x" is read in two ways: as 0 for the seconds, giving -1, and as 5 for the beats,
    // giving 6. In " 1 0" the spaces are skipped, so 10 becomes 9.
    RunningCounters c{.SecLeft = "5x",
                      .BeatsHad = "5x",
                      .BeatsLeft = " 1 0",
                      .BreathsHad = "",
                      .BreathsLeft = ""};
    EXPECT_EQ(c.TickSeconds(), -1) << "a text that is not a number counts as 0";
    const CounterPair heart = c.TickHeart();
    EXPECT_EQ(heart.had, 6);
    EXPECT_EQ(heart.left, 9);
}

}  // namespace
}  // namespace mm
