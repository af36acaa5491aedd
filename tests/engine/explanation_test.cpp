// SPDX-License-Identifier: MIT
#include "engine/explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/prediction.h"
#include "engine/questions.h"
#include "prediction_tables.h"

namespace mm {
namespace {

using tables::BornOn;

// Every test but the generated one predicts as of this fixed day, so the expected day counts stay
// the same whenever the tests are run.
constexpr CalendarDate kToday{2001, 5, 8};

// The listed amounts, added in the order listed, as the calculation adds them.
Span Added(const Explanation& e) {
    // Units are summed separately and nothing carries between them. The untouched questionnaire
    // gives {73, 3, 12} + {0, -6, 0} = {73, -3, 12}, which is the form TableSpan returns too, so
    // the two can be compared unit by unit.
    Span sum;
    for (const SpanLine& line : e.lines) {
        sum += line.amount;
    }
    return sum;
}

// The questionnaire's table of amounts, written out here as a person would read it, apart from
// the engine's rows: the span the answers give.
Span TableSpan(const Answers& a) {
    // Any Sex other than 0 takes the second base here. Callers run the prediction first, so
    // answers it refuses throw before they get this far.
    Span s = a.Sex == 0 ? Span{73, 3, 12} : Span{79, 6, 22};
    const double exerciseYears[] = {-2, -1, 0, 1, 2, 3};
    // The range check guards the array index as well as the meaning: -1 stands for no answer and 6
    // lies past the list, and RandomAnswers draws both. Neither moves the span.
    if (a.Exercise >= 0 && a.Exercise <= 5) {
        s.years += exerciseYears[a.Exercise];
    }
    s.months += a.Overweight ? -6 : 0;
    if (a.HeartAttack) {
        s.years -= 2;
        s.months -= 1;
    }
    s.months += (a.Vege ? 4 : 0) + (a.Meat ? -2 : 0) + (a.Poultry ? 4 : 0) + (a.JunkFood ? -7 : 0) +
                (a.Vitamins ? 3 : 0) + (a.Coffee ? -2 : 0) + (a.Fish ? 5 : 0);
    s.months -= a.Stress;
    // Drinks is text, and ReadLeadingNumber is the one piece of engine code this table leans on.
    // Two days go for each beer, so ".8" takes 1.6 days and "-3" adds 6. This is the only amount
    // that can leave a fraction in the span.
    s.days -= 2 * ReadLeadingNumber(a.Drinks);
    // Only answer 4 is counted in years; 1 to 3 are counted in months, and 0 and -1 take nothing.
    // The amounts don't grow with the number: 2 costs less than 1.
    if (a.Smoke == 1) {
        s.months -= 5;
    } else if (a.Smoke == 2) {
        s.months -= 4;
    } else if (a.Smoke == 3) {
        s.months -= 7;
    } else if (a.Smoke == 4) {
        s.years -= 1;
    }
    s.years -= a.Drugs ? 1 : 0;
    // The first checked box in this order wins and the rest are ignored, so the order of the
    // branches is part of the rule. It is independent of the Drugs answer above: Drugs with MJ
    // takes two years in all, while Weed with Ecstasy and no Drugs takes three months.
    if (a.Coke) {
        s.years -= 2;
    } else if (a.MJ) {
        s.years -= 1;
    } else if (a.Acid) {
        s.months -= 6;
    } else if (a.Weed) {
        s.months -= 3;
    } else if (a.Ecstasy) {
        s.months -= 4;
    } else if (a.Heroin) {
        s.years -= 1;
    }
    s.years += a.Personality == 0 ? 4 : a.Personality == 2 ? -1 : 0;
    // Three bands: 0 to 5 takes six months, 6 to 9 gives six months, and 10 or more gives a year
    // in place of the months, not on top of them. The slider starts at 0, so even an untouched
    // questionnaire loses six months.
    if (a.Sleep >= 10) {
        s.years += 1;
    } else if (a.Sleep > 5) {
        s.months += 6;
    } else {
        s.months -= 6;
    }
    if (a.Pet) {
        s += Span{2, 6, 3};
    }
    s.years -= 2 * ((a.Diabetes ? 1 : 0) + (a.HeartDisease ? 1 : 0) + (a.Cancer ? 1 : 0));
    return s;
}

// The listed amounts add up to the table's span, fractions of a day included; with the rounding
// they give whole days; and the whole span leads from the birth date to the deathday.
void ExpectAmountsAddUpToTheSpan(const Answers& a, CalendarDate today) {
    const Prediction p = PredictDeathday(a, today);
    const Explanation e = ExplainDeathday(a, today);
    const Span table = TableSpan(a);
    EXPECT_EQ(e.prediction.DeathdayText, p.DeathdayText);
    // Years and months are whole numbers, which doubles add exactly, so they are compared exactly.
    // Days may carry fractions from Drinks, and these can differ in the last bits depending on the
    // order of adding, hence the tolerance.
    EXPECT_EQ(Added(e).years, table.years);
    EXPECT_EQ(Added(e).months, table.months);
    EXPECT_NEAR(Added(e).days, table.days, 1e-9);
    EXPECT_EQ(p.span.years, table.years);
    EXPECT_EQ(p.span.months, table.months);
    EXPECT_NEAR(p.span.days, table.days, 1e-9);
    // The rounding is signed: it is what must be added to the unrounded days to reach a whole day.
    // With ".8" beers, 12 - 1.6 = 10.4 rounds to 10, so the rounding is -0.4.
    EXPECT_EQ(p.span.days + e.rounding, std::round(p.span.days));
    // Carrying months into years is not enough to get this span, because month ends clamp. From
    // 2/29/2000, 73 years - 3 months + 12 days goes through 2/28/2073 to 12/10/2072, while 72
    // years + 9 months + 12 days would end on 12/11/2072. Walking the dates catches that
    // difference.
    const Span whole = e.wholeSpan;
    // Years, then months, then days: each step starts from the date the last one reached, and
    // clamping to a shorter month makes the result depend on this order.
    auto reached = AddCalendarYears(*ParseDateText(p.DOB), static_cast<std::int64_t>(whole.years));
    reached = AddCalendarMonths(*reached, static_cast<std::int64_t>(whole.months));
    reached = AddCalendarDays(*reached, static_cast<std::int64_t>(whole.days));
    EXPECT_EQ(ShortDateText(*reached), p.DOD);
}

// The answers with one change made, worked out here apart from the engine's own table.
Answers Applied(Answers a, Question question, int to) {
    // There is no default case, so a new Question needs its own case here; without one the answers
    // come back unchanged. Yes/no questions read 1 as yes and anything else as no.
    switch (question) {
        case Question::Exercise:
            a.Exercise = to;
            break;
        case Question::Weight:
            a.Overweight = to == 1;
            break;
        case Question::Vege:
            a.Vege = to == 1;
            break;
        case Question::Meat:
            a.Meat = to == 1;
            break;
        case Question::Poultry:
            a.Poultry = to == 1;
            break;
        case Question::JunkFood:
            a.JunkFood = to == 1;
            break;
        case Question::Vitamins:
            a.Vitamins = to == 1;
            break;
        case Question::Coffee:
            a.Coffee = to == 1;
            break;
        case Question::Fish:
            a.Fish = to == 1;
            break;
        case Question::Stress:
            a.Stress = to;
            break;
        case Question::Drinks:
            // The only change made to Drinks is to none at all, so the text is emptied and the
            // value in "to" is not used.
            a.Drinks.clear();
            break;
        case Question::Smoke:
            a.Smoke = to;
            break;
        case Question::Personality:
            a.Personality = to;
            break;
        case Question::Sleep:
            a.Sleep = to;
            break;
        case Question::Pet:
            a.Pet = to == 1;
            break;
        // These describe the past, the family or the base, so no change may be offered for them.
        // ADD_FAILURE marks the test failed but lets it go on with the unchanged answers.
        case Question::Sex:
        case Question::HeartAttack:
        case Question::Drugs:
        case Question::FirstDrug:
        case Question::Diabetes:
        case Question::HeartDisease:
        case Question::Cancer:
            ADD_FAILURE() << "a change offered for what cannot be changed";
            break;
    }
    return a;
}

// Each change: its deathday is the one the changed answers give, the days gained are the days
// between the two deathdays, and the list runs from most days gained. No other answer that a
// person could take to the same question gains more.
void ExpectChangesAreTheBestCalculateGives(const Answers& a, CalendarDate today) {
    const Prediction now = PredictDeathday(a, today);
    const Explanation e = ExplainDeathday(a, today);
    // Days gained by one changed answer, found by running the whole prediction again. A changed
    // answer that the prediction refuses, such as one whose deathday runs past the calendar,
    // counts as no gain, so it can't become the best below.
    const auto gainOf = [&](Question question, int to) -> double {
        try {
            return PredictDeathday(Applied(a, question, to), today).DaysLeft - now.DaysLeft;
        } catch (const UnreadableAnswer&) {
            return 0;
        }
    };
    for (std::size_t i = 0; i < e.changes.size(); ++i) {
        const Change& change = e.changes[i];
        SCOPED_TRACE("change " + std::to_string(static_cast<int>(change.question)));
        const Prediction then = PredictDeathday(Applied(a, change.question, change.to), today);
        EXPECT_EQ(change.then.DeathdayText, then.DeathdayText);
        EXPECT_EQ(change.daysGained, then.DaysLeft - now.DaysLeft);
        EXPECT_GT(change.daysGained, 0);
        if (i > 0) {
            // Equal gains are allowed side by side: for the untouched questionnaire Vege and
            // Poultry both gain 123 days.
            EXPECT_GE(e.changes[i - 1].daysGained, change.daysGained);
        }
    }
    // Every answer the question's row lets a person take, each set here apart from the row.
    for (const QuestionRow& row : kQuestions) {
        if (!row.change) {
            continue;
        }
        // Stays 0 when the question is not in the list. Since best also starts at 0, the
        // comparison at the end of the loop checks both directions: a gain that exists must be
        // listed, and a question with nothing to gain must be absent.
        double listed = 0;
        for (const Change& change : e.changes) {
            listed = change.question == row.question ? change.daysGained : listed;
        }
        const int from = static_cast<int>(row.answer(a));
        double best = 0;
        for (int value = row.first; value <= row.last; ++value) {
            // A row without mayBecome allows every value in its range; otherwise the current
            // answer limits the choice. Smoking shows why: answer 4 would gain most by becoming 0,
            // but someone who has smoked can only become 2, so 0 must not count towards the best.
            if (!row.mayBecome || row.mayBecome(from, value)) {
                best = std::max(best, gainOf(row.question, value));
            }
        }
        EXPECT_EQ(listed, best) << "question " << static_cast<int>(row.question);
    }
}

TEST(ExplainDeathday, TheUntouchedQuestionnaire) {
    const Explanation e = ExplainDeathday(BornOn("01", "01", "2000"), kToday);
    // By hand: 1/1/2000 + 73 years is 1/1/2073, less 3 months is 10/1/2072, plus 12 days is
    // 10/13/2072. The months are 3 from the base less 6 for sleep.
    EXPECT_EQ(e.prediction.DeathdayText, "Thursday 10/13/2072");
    // The base, then the slider at its starting value, the one answer that moved the span.
    EXPECT_EQ(e.lines, (std::vector<SpanLine>{
                           {Question::Sex, 0, {73, 3, 12}, false},
                           {Question::Sleep, 0, {0, -6, 0}, false},
                       }));
    EXPECT_EQ(e.rounding, 0);
    EXPECT_EQ(e.wholeSpan, (Span{72, 9, 12}));
    EXPECT_TRUE(e.ignoredDrugs.empty());
    EXPECT_TRUE(e.pastCalendar.empty());

    // "from" is a double because Drinks can hold a fraction; -1 means the question was not
    // answered.
    struct Expected {
        Question question;
        double from;
        int to;
        const char* deathday;
        double days;
    };
    // Compared by position, so the order of the tied Vege and Poultry is fixed too. Optimism's
    // four years make 1461 days because they cross 29 February 2076. Sleep gains 18 months, not
    // 12: the lost six months come back along with the year.
    const std::vector<Expected> expected = {
        {Question::Personality, -1, 0, "Tuesday 10/13/2076", 1461},
        {Question::Exercise, -1, 5, "Sunday 10/13/2075", 1095},
        {Question::Pet, 0, 1, "Tuesday 4/16/2075", 915},
        {Question::Sleep, 0, 10, "Friday 4/13/2074", 547},
        {Question::Fish, 0, 1, "Monday 3/13/2073", 151},
        {Question::Vege, 0, 1, "Monday 2/13/2073", 123},
        {Question::Poultry, 0, 1, "Monday 2/13/2073", 123},
        {Question::Vitamins, 0, 1, "Friday 1/13/2073", 92},
    };
    // Must stop the test on a mismatch, since the loop indexes both lists by the same counter.
    ASSERT_EQ(e.changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].deathday);
        EXPECT_EQ(e.changes[i].question, expected[i].question);
        EXPECT_EQ(e.changes[i].from, expected[i].from);
        EXPECT_EQ(e.changes[i].to, expected[i].to);
        EXPECT_EQ(e.changes[i].then.DeathdayText, expected[i].deathday);
        EXPECT_EQ(e.changes[i].daysGained, expected[i].days);
    }
}

// The rules that are easy to get wrong: one line per answer that counted, with the amount the
// calculation gave it. Every row also has the base and the sleep slider's line, at its band.
TEST(ExplainDeathday, NamesWhatCountedWithItsAmount) {
    const SpanLine base{Question::Sex, 0, {73, 3, 12}, false};
    // The last value is true when the amount disappears in the rounding: 0.4 days for ".2" beers
    // does, 1.6 days for ".8" does not. Rows that leave it out get the default.
    const SpanLine shortSleep{Question::Sleep, 0, {0, -6, 0}, false};
    struct Row {
        const char* name;
        std::function<void(Answers&)> answer;
        std::vector<SpanLine> lines;
        // Positions of the checked boxes that did not count, numbered from 0 in the order Coke,
        // MJ, Acid, Weed, Ecstasy, Heroin. With MJ, Acid and Heroin checked, MJ counts and 2 and 5
        // are listed here.
        std::vector<int> ignoredDrugs = {};
    };
    const Row rows[] = {
        {"exercise twice moves nothing", [](Answers& a) { a.Exercise = 2; }, {base, shortSleep}},
        {"exercise never",
         [](Answers& a) { a.Exercise = 0; },
         {base, {Question::Exercise, 0, {-2, 0, 0}}, shortSleep}},
        {"exercise past the list is not answered",
         [](Answers& a) { a.Exercise = 6; },
         {base, shortSleep}},
        {"a woman's base",
         [](Answers& a) { a.Sex = 1; },
         {{Question::Sex, 1, {79, 6, 22}}, shortSleep}},
        {"heavy smoker takes a year, not months",
         [](Answers& a) { a.Smoke = 4; },
         {base, {Question::Smoke, 4, {-1, 0, 0}}, shortSleep}},
        {"no smoking moves nothing", [](Answers& a) { a.Smoke = 0; }, {base, shortSleep}},
        {"only the first checked drug counts, the later ones are named",
         [](Answers& a) { a.Drugs = a.MJ = a.Acid = a.Heroin = true; },
         {base, {Question::Drugs, 1, {-1, 0, 0}}, {Question::FirstDrug, 1, {-1, 0, 0}}, shortSleep},
         {2, 5}},
        {"a drug box counts without the yes",
         [](Answers& a) { a.Weed = a.Ecstasy = true; },
         {base, {Question::FirstDrug, 3, {0, -3, 0}}, shortSleep},
         {4}},
        {"sleep 5 is still the short band",
         [](Answers& a) { a.Sleep = 5; },
         {base, {Question::Sleep, 5, {0, -6, 0}}}},
        {"sleep 6 starts the middle band",
         [](Answers& a) { a.Sleep = 6; },
         {base, {Question::Sleep, 6, {0, 6, 0}}}},
        {"sleep 10 gives a year and no months",
         [](Answers& a) { a.Sleep = 10; },
         {base, {Question::Sleep, 10, {1, 0, 0}}}},
        {"drinks that round away",
         [](Answers& a) { a.Drinks = ".2"; },
         {base, {Question::Drinks, 0.2, {0, 0, -0.4}, true}, shortSleep}},
        {"drinks with a fraction that counts",
         [](Answers& a) { a.Drinks = ".8"; },
         {base, {Question::Drinks, 0.8, {0, 0, -1.6}, false}, shortSleep}},
        {"a negative drinks count adds days",
         [](Answers& a) { a.Drinks = "-3"; },
         {base, {Question::Drinks, -3, {0, 0, 6}}, shortSleep}},
        {"drinks that are not a number move nothing",
         [](Answers& a) { a.Drinks = "ab"; },
         {base, shortSleep}},
        {"stress",
         [](Answers& a) { a.Stress = 3; },
         {base, {Question::Stress, 3, {0, -3, 0}}, shortSleep}},
        {"a heart attack takes years and a month",
         [](Answers& a) { a.HeartAttack = true; },
         {base, {Question::HeartAttack, 1, {-2, -1, 0}}, shortSleep}},
        {"a pet moves all three",
         [](Answers& a) { a.Pet = true; },
         {base, shortSleep, {Question::Pet, 1, {2, 6, 3}}}},
        {"pessimistic",
         [](Answers& a) { a.Personality = 2; },
         {base, {Question::Personality, 2, {-1, 0, 0}}, shortSleep}},
        {"every family illness",
         [](Answers& a) { a.Diabetes = a.HeartDisease = a.Cancer = true; },
         {base,
          shortSleep,
          {Question::Diabetes, 1, {-2, 0, 0}},
          {Question::HeartDisease, 1, {-2, 0, 0}},
          {Question::Cancer, 1, {-2, 0, 0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        const Explanation e = ExplainDeathday(a, kToday);
        // The vectors are compared in order, so a row also fixes where its line stands: drinks,
        // smoking and personality come before sleep, the pet and the family illnesses after it.
        EXPECT_EQ(e.lines, row.lines);
        EXPECT_EQ(e.ignoredDrugs, row.ignoredDrugs);
    }
}

// ".2" beers take 0.4 days off 12, which the rounding gives back: the same deathday as none, and
// "No" gains nothing. ".8" take 1.6 days, rounded to 2: "No" gains those 2 days.
TEST(ExplainDeathday, FractionalDrinksReadAsTheRoundedDay) {
    Answers a = BornOn("01", "01", "2000");
    a.Drinks = ".2";
    Explanation e = ExplainDeathday(a, kToday);
    EXPECT_EQ(e.prediction.DOD, PredictDeathday(BornOn("01", "01", "2000"), kToday).DOD);
    EXPECT_NEAR(e.rounding, 0.4, 1e-12);
    for (const Change& change : e.changes) {
        EXPECT_NE(change.question, Question::Drinks);
    }
    a.Drinks = ".8";
    e = ExplainDeathday(a, kToday);
    EXPECT_NEAR(e.rounding, -0.4, 1e-12);
    const auto drinks = std::find_if(e.changes.begin(), e.changes.end(), [](const Change& c) {
        return c.question == Question::Drinks;
    });
    ASSERT_NE(drinks, e.changes.end());
    EXPECT_EQ(drinks->daysGained, 2);
    // The change reports the count as it was typed, not the rounded day it led to.
    EXPECT_EQ(drinks->from, 0.8);
}

TEST(ExplainDeathday, AmountsAddUpToTheSpanOfEveryTableRow) {
    // These rows are shared through prediction_tables.h, so a row added there is checked against
    // the explanation as well.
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
    // A leap day's birth: the whole span still leads to the deathday.
    ExpectAmountsAddUpToTheSpan(BornOn("02", "29", "2000"), kToday);
}

// Answers drawn at random from everything the window can hold, on random days.
Answers RandomAnswers(std::mt19937& random) {
    const auto pick = [&random](int first, int last) {
        return std::uniform_int_distribution<int>(first, last)(random);
    };
    const auto coin = [&] { return pick(0, 1) == 1; };
    // The index drawn for Drinks below runs from 0 to 9 and must follow the length of this list.
    // Blank, fractional, negative and non-numeric texts are all included.
    static const char* const drinks[] = {"",   "0",    "7",  ".3",   ".25",
                                         "-3", "12.5", "ab", " 2 4", "-.7"};
    // Days stop at 28 so that every month has them and no birth date is refused. Birth years up to
    // 2030 can lie after the "today" a caller draws, and early ones can give a deathday long past.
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
    // Each box is checked one time in six, which leaves about a third of the sets with no drug and
    // still gives many with several, where only the first may count.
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
    // A fixed seed makes a failing set number come back on the next run of the same build. Another
    // standard library may draw other answers from the same seed.
    std::mt19937 random(20261214);
    for (int i = 0; i < 5000; ++i) {
        const Answers a = RandomAnswers(random);
        const CalendarDate today{std::uniform_int_distribution<int>(1990, 2100)(random), 6, 30};
        SCOPED_TRACE("set " + std::to_string(i));
        ExpectAmountsAddUpToTheSpan(a, today);
        // This check predicts again for every allowed value of every changeable question, so it
        // runs on one set in ten to keep the test quick.
        if (i % 10 == 0) {
            ExpectChangesAreTheBestCalculateGives(a, today);
        }
        // EXPECT failures don't end the loop by themselves; stopping at the first bad set keeps
        // one mistake from being reported thousands of times.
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
    ASSERT_FALSE(e.changes.empty());
    // Optimism moves 1992 to 1996, still before kToday. A change is therefore listed for the days
    // it gains, even when the new deathday has passed as well.
    EXPECT_EQ(e.changes.front().then.DeathdayText, "Sunday 10/13/1996");
}

// Only what a person can change from now on is offered; a smoker is offered to stop, which makes
// them someone who used to smoke.
TEST(ExplainDeathday, OffersOnlyWhatCanBeChangedFromNowOn) {
    struct Row {
        const char* name;
        std::function<void(Answers&)> answer;
        Question question;
        double from;
        int to;  // -1: nothing offered for this question
    };
    // Sleep of 10, 11 and 12 hours all give the same year, so of equal gains the offer must be the
    // smallest step, 10, and someone at 11 has nothing left to gain.
    const Row rows[] = {
        {"a heavy smoker would stop", [](Answers& a) { a.Smoke = 4; }, Question::Smoke, 4, 2},
        {"a moderate smoker would stop", [](Answers& a) { a.Smoke = 3; }, Question::Smoke, 3, 2},
        {"second-hand smoke can be left", [](Answers& a) { a.Smoke = 1; }, Question::Smoke, 1, 0},
        {"having smoked cannot be undone", [](Answers& a) { a.Smoke = 2; }, Question::Smoke, 2, -1},
        {"having used drugs cannot be undone", [](Answers& a) { a.Drugs = a.Heroin = true; },
         Question::Drugs, 1, -1},
        {"nor a checked drug", [](Answers& a) { a.Coke = true; }, Question::FirstDrug, 0, -1},
        {"nor a past heart attack", [](Answers& a) { a.HeartAttack = true; }, Question::HeartAttack,
         1, -1},
        {"nor an illness in the family", [](Answers& a) { a.Cancer = true; }, Question::Cancer, 1,
         -1},
        {"no to drinking", [](Answers& a) { a.Drinks = "7"; }, Question::Drinks, 7, 0},
        {"a negative drinks count is already better than none", [](Answers& a) { a.Drinks = "-3"; },
         Question::Drinks, -3, -1},
        {"ten hours of sleep rather than twelve", [](Answers& a) { a.Sleep = 7; }, Question::Sleep,
         7, 10},
        {"eleven hours of sleep are at their best", [](Answers& a) { a.Sleep = 11; },
         Question::Sleep, 11, -1},
        {"the least stress", [](Answers& a) { a.Stress = 6; }, Question::Stress, 6, 0},
        {"average weight", [](Answers& a) { a.Overweight = true; }, Question::Weight, 1, 0},
        {"junk food left out", [](Answers& a) { a.JunkFood = true; }, Question::JunkFood, 1, 0},
        {"the most exercise is at its best", [](Answers& a) { a.Exercise = 5; }, Question::Exercise,
         5, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        const Explanation e = ExplainDeathday(a, kToday);
        const auto found = std::find_if(e.changes.begin(), e.changes.end(), [&](const Change& c) {
            return c.question == row.question;
        });
        // Rows that expect no offer end here; the offered value and the check against every other
        // answer apply only to the rest.
        if (row.to < 0) {
            EXPECT_EQ(found, e.changes.end());
            continue;
        }
        ASSERT_NE(found, e.changes.end());
        EXPECT_EQ(found->from, row.from);
        EXPECT_EQ(found->to, row.to);
        ExpectChangesAreTheBestCalculateGives(a, kToday);
    }
    // Stopping gains what becoming someone who used to smoke gains: a year less 4 months.
    Answers heavy = BornOn("01", "01", "2000");
    heavy.Smoke = 4;
    Answers stopped = heavy;
    stopped.Smoke = 2;
    const Explanation e = ExplainDeathday(heavy, kToday);
    const auto smoke = std::find_if(e.changes.begin(), e.changes.end(),
                                    [](const Change& c) { return c.question == Question::Smoke; });
    ASSERT_NE(smoke, e.changes.end());
    EXPECT_EQ(smoke->then.DOD, PredictDeathday(stopped, kToday).DOD);
    // The span keeps its units uncarried: 3 months from the base, less 4 for having smoked and 6
    // for sleep, is -7. The heavy smoker's own span is {72, -3, 12}.
    EXPECT_EQ(smoke->then.span, (Span{73, -7, 12}));
}

TEST(ExplainDeathday, ThrowsForWhatCalculateRefuses) {
    Answers a = BornOn("13", "01", "2000");
    EXPECT_THROW(ExplainDeathday(a, kToday), UnreadableAnswer);
    a = BornOn("01", "01", "2000");
    a.Sex = -1;
    EXPECT_THROW(ExplainDeathday(a, kToday), UnreadableAnswer);
    // Sex is made valid again so that the next throw can come only from Drinks.
    a.Sex = 0;
    a.Drinks = std::string(400, '9');  // more beers than a double holds
    EXPECT_THROW(ExplainDeathday(a, kToday), UnreadableAnswer);
}

TEST(ExplainDeathday, AChangeThatRunsPastTheCalendarIsLeftOutAndSaidSo) {
    // Born in 9925, the span ends in the last months the calendar holds: years more do not fit.
    const Answers a = BornOn("01", "01", "9925");
    // The unchanged deathday is 10/13/9997. Optimism's four years would end in 10001, which the
    // calendar does not hold, so Personality must move from the changes to pastCalendar.
    const Explanation e = ExplainDeathday(a, kToday);
    // Holds here too because a refused answer counts as no gain: a question can still be offered
    // with a smaller step that fits the calendar.
    ExpectChangesAreTheBestCalculateGives(a, kToday);
    for (const Change& change : e.changes) {
        EXPECT_NE(change.question, Question::Personality);
    }
    EXPECT_NE(std::find(e.pastCalendar.begin(), e.pastCalendar.end(), Question::Personality),
              e.pastCalendar.end());
    EXPECT_TRUE(ExplainDeathday(BornOn("01", "01", "2000"), kToday).pastCalendar.empty());
}

}  // namespace
}  // namespace mm
