// SPDX-License-Identifier: MIT
#include "engine/explanation.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/prediction.h"
#include "prediction_tables.h"

namespace mm {
namespace {

using tables::BornOn;

constexpr CalendarDate kToday{2001, 5, 8};

// The base and the listed amounts, added in the order listed, as the calculation adds them.
SpanAmount Added(const Explanation& e) {
    SpanAmount sum = e.base;
    for (const SpanStep& step : e.steps) {
        sum.years += step.amount.years;
        sum.months += step.amount.months;
        sum.days += step.amount.days;
    }
    return sum;
}

// The sum must be the span PredictDeathday works with, exactly, fractions of a day included.
void ExpectAmountsAddUpToTheSpan(const Answers& a, CalendarDate today) {
    const Prediction p = PredictDeathday(a, today);
    const Explanation e = ExplainDeathday(a, today);
    const SpanAmount used{p.LifeYears, p.LifeMonths, p.LifeDays};
    EXPECT_EQ(e.span, used);
    const SpanAmount sum = Added(e);
    EXPECT_EQ(sum, used) << SpanText(sum) << " against " << SpanText(used);
    EXPECT_EQ(e.deathdayText, p.DeathdayText);
}

// Each change: its deathday is the one the changed answers give, the days gained are the days
// between the two deathdays, and nothing but that one answer (and its follow-ups) was changed.
// No other answer to the same question gains more, and the list runs from most days gained.
void ExpectChangesAreTheBestCalculateGives(const Answers& a, CalendarDate today) {
    const Prediction now = PredictDeathday(a, today);
    const Explanation e = ExplainDeathday(a, today);
    const auto gainOf = [&](const Answers& changed) -> double {
        try {
            return PredictDeathday(changed, today).DaysLeft - now.DaysLeft;
        } catch (const UnreadableAnswer&) {
            return 0;
        }
    };
    for (std::size_t i = 0; i < e.changes.size(); ++i) {
        const WhatIf& change = e.changes[i];
        SCOPED_TRACE(change.question + ": " + change.to);
        const Prediction then = PredictDeathday(change.answers, today);
        EXPECT_EQ(change.deathdayText, then.DeathdayText);
        EXPECT_EQ(change.daysGained, then.DaysLeft - now.DaysLeft);
        EXPECT_GT(change.daysGained, 0);
        if (i > 0) {
            EXPECT_GE(e.changes[i - 1].daysGained, change.daysGained);
        }
    }
    struct Range {
        Choice choice;
        int first, last;
    };
    const Range ranges[] = {
        {Choice::Exercise, 0, 5}, {Choice::Weight, 0, 1},      {Choice::Vege, 0, 1},
        {Choice::Meat, 0, 1},     {Choice::Poultry, 0, 1},     {Choice::JunkFood, 0, 1},
        {Choice::Vitamins, 0, 1}, {Choice::Coffee, 0, 1},      {Choice::Fish, 0, 1},
        {Choice::Stress, 0, 10},  {Choice::Drinks, 0, 0},      {Choice::Smoke, 0, 4},
        {Choice::Drugs, 0, 0},    {Choice::Personality, 0, 2}, {Choice::Sleep, 0, 12},
        {Choice::Pet, 0, 1},
    };
    for (const Range& range : ranges) {
        double listed = 0;
        for (const WhatIf& change : e.changes) {
            if (change.choice == range.choice) {
                listed = change.daysGained;
            }
        }
        double best = 0;
        for (int value = range.first; value <= range.last; ++value) {
            best = std::max(best, gainOf(WithChoice(a, range.choice, value)));
        }
        EXPECT_EQ(listed, best) << "choice " << static_cast<int>(range.choice);
    }
}

TEST(ExplainDeathday, TheUntouchedQuestionnaire) {
    const Explanation e = ExplainDeathday(BornOn("01", "01", "2000"), kToday);
    EXPECT_EQ(e.deathdayText, "Thursday 10/13/2072");
    EXPECT_EQ(e.sex, "Male");
    EXPECT_EQ(e.base, (SpanAmount{73, 3, 12}));
    // The slider at its starting value is the one answer that moved the span.
    EXPECT_EQ(e.steps, (std::vector<SpanStep>{
                           {"Sleep", "0 hours a night (5 or fewer)", {0, -6, 0}},
                       }));
    EXPECT_EQ(e.span, (SpanAmount{73, -3, 12}));

    struct Expected {
        std::string question, from, to, deathday;
        double days;
    };
    const std::vector<Expected> expected = {
        {"Personality", "not answered", "Optimistic", "Tuesday 10/13/2076", 1461},
        {"Exercise a week", "not answered", "5 or more Times", "Sunday 10/13/2075", 1095},
        {"Pet", "No", "Yes", "Tuesday 4/16/2075", 915},
        {"Sleep", "0 hours a night", "10 hours a night", "Friday 4/13/2074", 547},
        {"Diet", "Fish not checked", "Fish checked", "Monday 3/13/2073", 151},
        {"Diet", "Fruits and Vegetables not checked", "Fruits and Vegetables checked",
         "Monday 2/13/2073", 123},
        {"Diet", "Poultry not checked", "Poultry checked", "Monday 2/13/2073", 123},
        {"Diet", "Daily Vitamins not checked", "Daily Vitamins checked", "Friday 1/13/2073", 92},
    };
    ASSERT_EQ(e.changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].to);
        EXPECT_EQ(e.changes[i].question, expected[i].question);
        EXPECT_EQ(e.changes[i].from, expected[i].from);
        EXPECT_EQ(e.changes[i].to, expected[i].to);
        EXPECT_EQ(e.changes[i].deathdayText, expected[i].deathday);
        EXPECT_EQ(e.changes[i].daysGained, expected[i].days);
    }
}

// The rules that are easy to get wrong: one line per answer that counted, with the amount the
// calculation gave it. Every row also has the sleep slider's line, at its band.
TEST(ExplainDeathday, NamesWhatCountedWithItsAmount) {
    const SpanStep shortSleep{"Sleep", "0 hours a night (5 or fewer)", {0, -6, 0}};
    struct Row {
        const char* name;
        std::function<void(Answers&)> answer;
        std::vector<SpanStep> steps;
    };
    const Row rows[] = {
        {"exercise twice moves nothing", [](Answers& a) { a.Exercise = 2; }, {shortSleep}},
        {"exercise never",
         [](Answers& a) { a.Exercise = 0; },
         {{"Exercise a week", "Never", {-2, 0, 0}}, shortSleep}},
        {"exercise past the list is not answered",
         [](Answers& a) { a.Exercise = 6; },
         {shortSleep}},
        {"heavy smoker takes a year, not months",
         [](Answers& a) { a.Smoke = 4; },
         {{"Cigarette smoke", "Heavy smoker", {-1, 0, 0}}, shortSleep}},
        {"no smoking moves nothing", [](Answers& a) { a.Smoke = 0; }, {shortSleep}},
        {"only the first checked drug counts",
         [](Answers& a) { a.Drugs = a.MJ = a.Acid = a.Heroin = true; },
         {{"Used drugs", "Yes", {-1, 0, 0}},
          {"First drug checked", "Marijuana", {-1, 0, 0}},
          shortSleep}},
        {"a drug box counts without the yes",
         [](Answers& a) { a.Weed = a.Ecstasy = true; },
         {{"First drug checked", "Weed", {0, -3, 0}}, shortSleep}},
        {"sleep 5 is still the short band",
         [](Answers& a) { a.Sleep = 5; },
         {{"Sleep", "5 hours a night (5 or fewer)", {0, -6, 0}}}},
        {"sleep 6 starts the middle band",
         [](Answers& a) { a.Sleep = 6; },
         {{"Sleep", "6 hours a night (6 to 9)", {0, 6, 0}}}},
        {"sleep 9 ends the middle band",
         [](Answers& a) { a.Sleep = 9; },
         {{"Sleep", "9 hours a night (6 to 9)", {0, 6, 0}}}},
        {"sleep 10 gives a year and no months",
         [](Answers& a) { a.Sleep = 10; },
         {{"Sleep", "10 hours a night (10 or more)", {1, 0, 0}}}},
        {"one hour of sleep",
         [](Answers& a) { a.Sleep = 1; },
         {{"Sleep", "1 hour a night (5 or fewer)", {0, -6, 0}}}},
        {"drinks with a fraction",
         [](Answers& a) { a.Drinks = ".3"; },
         {{"Drinks", "0.3 beers a week", {0, 0, -0.6}}, shortSleep}},
        {"one beer",
         [](Answers& a) { a.Drinks = "1"; },
         {{"Drinks", "1 beer a week", {0, 0, -2}}, shortSleep}},
        {"a negative drinks count adds days",
         [](Answers& a) { a.Drinks = "-3"; },
         {{"Drinks", "-3 beers a week", {0, 0, 6}}, shortSleep}},
        {"drinks that are not a number move nothing",
         [](Answers& a) { a.Drinks = "ab"; },
         {shortSleep}},
        {"stress",
         [](Answers& a) { a.Stress = 3; },
         {{"Stress", "3 of 10", {0, -3, 0}}, shortSleep}},
        {"a heart attack takes years and a month",
         [](Answers& a) { a.HeartAttack = true; },
         {{"Heart attack before", "Yes", {-2, -1, 0}}, shortSleep}},
        {"a pet moves all three",
         [](Answers& a) { a.Pet = true; },
         {shortSleep, {"Pet", "Yes", {2, 6, 3}}}},
        {"pessimistic",
         [](Answers& a) { a.Personality = 2; },
         {{"Personality", "Pessimistic", {-1, 0, 0}}, shortSleep}},
        {"every family illness",
         [](Answers& a) { a.Diabetes = a.HeartDisease = a.Cancer = true; },
         {shortSleep,
          {"In the family", "Diabetes", {-2, 0, 0}},
          {"In the family", "Heart Disease", {-2, 0, 0}},
          {"In the family", "Cancer", {-2, 0, 0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        EXPECT_EQ(ExplainDeathday(a, kToday).steps, row.steps);
    }
}

TEST(ExplainDeathday, AmountsAddUpToTheSpanOfEveryTableRow) {
    for (const auto& row : tables::SpanRows()) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        ExpectAmountsAddUpToTheSpan(a, kToday);
        ExpectChangesAreTheBestCalculateGives(a, kToday);
    }
    for (const auto& row : tables::FractionalDrinksRows()) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        a.Drinks = row.drinks;
        ExpectAmountsAddUpToTheSpan(a, kToday);
        ExpectChangesAreTheBestCalculateGives(a, kToday);
    }
}

// Answers drawn at random from everything the window can hold, on random days.
Answers RandomAnswers(std::mt19937& random) {
    const auto pick = [&random](int first, int last) {
        return std::uniform_int_distribution<int>(first, last)(random);
    };
    const auto coin = [&] { return pick(0, 1) == 1; };
    static const char* const drinks[] = {"",   "0",    "7",  ".3",   ".25",
                                         "-3", "12.5", "ab", " 2 4", "-.7"};
    Answers a = BornOn(std::to_string(pick(1, 12)), std::to_string(pick(1, 28)),
                       std::to_string(pick(1900, 2030)));
    a.Sex = pick(0, 1);
    a.Exercise = pick(-1, 6);
    a.Overweight = coin();
    a.HeartAttack = coin();
    a.Vege = coin();
    a.Meat = coin();
    a.Poultry = coin();
    a.JunkFood = coin();
    a.Vitamins = coin();
    a.Coffee = coin();
    a.Fish = coin();
    a.Stress = pick(0, 10);
    a.Drinks = drinks[pick(0, 9)];
    a.Smoke = pick(-1, 4);
    a.Drugs = coin();
    a.Coke = pick(0, 5) == 0;
    a.MJ = pick(0, 5) == 0;
    a.Acid = pick(0, 5) == 0;
    a.Weed = pick(0, 5) == 0;
    a.Ecstasy = pick(0, 5) == 0;
    a.Heroin = pick(0, 5) == 0;
    a.Personality = pick(-1, 2);
    a.Sleep = pick(0, 12);
    a.Pet = coin();
    a.Diabetes = coin();
    a.HeartDisease = coin();
    a.Cancer = coin();
    return a;
}

TEST(ExplainDeathday, AmountsAddUpToTheSpanForGeneratedAnswers) {
    std::mt19937 random(20261214);
    for (int i = 0; i < 5000; ++i) {
        const Answers a = RandomAnswers(random);
        const CalendarDate today{std::uniform_int_distribution<int>(1990, 2100)(random), 6, 30};
        SCOPED_TRACE("set " + std::to_string(i));
        ExpectAmountsAddUpToTheSpan(a, today);
        if (i % 10 == 0) {
            ExpectChangesAreTheBestCalculateGives(a, today);
        }
        if (HasFailure()) {
            break;
        }
    }
}

TEST(ExplainDeathday, AnOutlivedDeathdayIsExplainedAndItsChangesToo) {
    // Born 1920: the deathday of 10/13/1992 has passed; a pet would move it to 1995, still past.
    const Answers a = BornOn("01", "01", "1920");
    ASSERT_TRUE(PredictDeathday(a, kToday).Outlived);
    ExpectAmountsAddUpToTheSpan(a, kToday);
    ExpectChangesAreTheBestCalculateGives(a, kToday);
    const Explanation e = ExplainDeathday(a, kToday);
    EXPECT_EQ(e.deathdayText, "Tuesday 10/13/1992");
    ASSERT_FALSE(e.changes.empty());
    EXPECT_EQ(e.changes.front().deathdayText, "Sunday 10/13/1996");
}

TEST(ExplainDeathday, ChangesTheWindowWouldMake) {
    struct Row {
        const char* name;
        std::function<void(Answers&)> answer;
        Choice choice;
        const char* from;
        const char* to;  // empty: not listed, as the answer is at its best
    };
    const Row rows[] = {
        {"no to drinking empties the beers box", [](Answers& a) { a.Drinks = "7"; }, Choice::Drinks,
         "7 beers a week", "No"},
        {"a negative drinks count is already better than none", [](Answers& a) { a.Drinks = "-3"; },
         Choice::Drinks, "", ""},
        {"no to drugs unchecks the boxes", [](Answers& a) { a.Drugs = a.Acid = true; },
         Choice::Drugs, "Yes", "No"},
        {"a checked drug box without the yes is undone by no", [](Answers& a) { a.Heroin = true; },
         Choice::Drugs, "Yes", "No"},
        {"ten hours of sleep rather than twelve", [](Answers& a) { a.Sleep = 7; }, Choice::Sleep,
         "7 hours a night", "10 hours a night"},
        {"eleven hours of sleep are at their best", [](Answers& a) { a.Sleep = 11; }, Choice::Sleep,
         "", ""},
        {"a smoker would stop", [](Answers& a) { a.Smoke = 3; }, Choice::Smoke, "Moderate smoker",
         "None"},
        {"no smoking chosen or not is the best", [](Answers& a) { a.Smoke = -1; }, Choice::Smoke,
         "", ""},
        {"the least stress", [](Answers& a) { a.Stress = 6; }, Choice::Stress, "6 of 10",
         "0 of 10"},
        {"average weight", [](Answers& a) { a.Overweight = true; }, Choice::Weight, "Overweight",
         "Average"},
        {"junk food left out", [](Answers& a) { a.JunkFood = true; }, Choice::JunkFood,
         "Junk Food checked", "Junk Food not checked"},
        {"the most exercise is at its best", [](Answers& a) { a.Exercise = 5; }, Choice::Exercise,
         "", ""},
        {"a pet owner is at the best", [](Answers& a) { a.Pet = true; }, Choice::Pet, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        const Explanation e = ExplainDeathday(a, kToday);
        const WhatIf* found = nullptr;
        for (const WhatIf& change : e.changes) {
            if (change.choice == row.choice) {
                found = &change;
            }
        }
        if (std::string(row.to).empty()) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->from, row.from);
        EXPECT_EQ(found->to, row.to);
        ExpectChangesAreTheBestCalculateGives(a, kToday);
    }

    Answers drugs = BornOn("01", "01", "2000");
    drugs.Drugs = drugs.Coke = drugs.Weed = true;
    const Answers no = WithChoice(drugs, Choice::Drugs, 0);
    EXPECT_FALSE(no.Drugs || no.Coke || no.MJ || no.Acid || no.Weed || no.Ecstasy || no.Heroin);
    Answers drinks = BornOn("01", "01", "2000");
    drinks.Drinks = "12";
    EXPECT_EQ(WithChoice(drinks, Choice::Drinks, 0).Drinks, "");
}

TEST(ExplainDeathday, ThrowsForWhatCalculateRefuses) {
    Answers a = BornOn("13", "01", "2000");
    EXPECT_THROW(ExplainDeathday(a, kToday), UnreadableAnswer);
    a = BornOn("01", "01", "2000");
    a.Sex = -1;
    EXPECT_THROW(ExplainDeathday(a, kToday), UnreadableAnswer);
    a.Sex = 0;
    a.Drinks = std::string(400, '9');  // more beers than a double holds
    EXPECT_THROW(ExplainDeathday(a, kToday), UnreadableAnswer);
}

TEST(ExplainDeathday, AChangeThatRunsPastTheCalendarIsLeftOut) {
    // Born in 9925, the span ends in the last months the calendar holds: years more do not fit.
    const Answers a = BornOn("01", "01", "9925");
    const Explanation e = ExplainDeathday(a, kToday);
    ExpectChangesAreTheBestCalculateGives(a, kToday);
    for (const WhatIf& change : e.changes) {
        EXPECT_NE(change.to, "Optimistic");
    }
}

TEST(SpanText, WritesEveryComponentOrEachMovedOneSigned) {
    EXPECT_EQ(SpanText({73, -3, 12}), "73 years, -3 months, 12 days");
    EXPECT_EQ(SpanText({1, 1, 1}), "1 year, 1 month, 1 day");
    EXPECT_EQ(SpanText({79, 6, 22.5}), "79 years, 6 months, 22.5 days");
    EXPECT_EQ(SignedSpanText({2, 6, 3}), "+2 years, +6 months, +3 days");
    EXPECT_EQ(SignedSpanText({-2, -1, 0}), "-2 years, -1 month");
    EXPECT_EQ(SignedSpanText({0, 0, -0.6}), "-0.6 days");
    EXPECT_EQ(SignedSpanText({1, 0, 0}), "+1 year");
    EXPECT_EQ(SignedSpanText({0, 0, -1}), "-1 day");
    EXPECT_EQ(SignedSpanText({}), "0 days");
}

}  // namespace
}  // namespace mm
