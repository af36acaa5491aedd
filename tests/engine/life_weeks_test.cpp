// SPDX-License-Identifier: MIT
#include "engine/life_weeks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/explanation.h"
#include "engine/prediction.h"
#include "prediction_tables.h"

namespace mm {
namespace {

using tables::BornOn;

constexpr CalendarDate kToday{2001, 5, 8};

CalendarDate Plus(CalendarDate date, const Span& span) {
    const auto whole = [](double n) { return static_cast<int>(n); };
    return AddCalendarDays(AddCalendarMonths(AddCalendarYears(date, whole(span.years)).value(),
                                             whole(span.months))
                               .value(),
                           whole(span.days))
        .value();
}

// Every day of nine years of life, box by box: boxes follow each other without a gap, every row
// starts on the birthday, the first 51 boxes of a row hold seven days each and the 52nd the rest
// of the year, eight or nine days.
TEST(WeekBoxOf, EveryDayOfNineYearsFallsInTheRightBox) {
    for (const CalendarDate birth :
         {CalendarDate{2000, 2, 29}, CalendarDate{1999, 3, 1}, CalendarDate{1999, 12, 31}}) {
        SCOPED_TRACE(ShortDateText(birth));
        std::map<WeekBox, int> daysIn;
        WeekBox previous{0, 0};
        const CalendarDate end = AddCalendarYears(birth, 9).value();
        for (CalendarDate day = birth; day < end; day = AddCalendarDays(day, 1).value()) {
            const WeekBox box = WeekBoxOf(birth, day);
            const bool next = box.week == previous.week + 1 && box.year == previous.year;
            const bool nextRow = box.week == 0 && box.year == previous.year + 1;
            ASSERT_TRUE(box == previous || next || nextRow) << ShortDateText(day);
            // A row starts exactly on the birthday, clamped as the calendar clamps 29 February.
            ASSERT_EQ(nextRow || day == birth, day == AddCalendarYears(birth, box.year).value())
                << ShortDateText(day);
            ++daysIn[box];
            previous = box;
        }
        ASSERT_EQ(daysIn.size(), std::size_t{9 * kWeeksPerRow});
        for (const auto& [box, days] : daysIn) {
            if (box.week < kWeeksPerRow - 1) {
                EXPECT_EQ(days, 7) << box.year << "/" << box.week;
            } else {
                EXPECT_TRUE(days == 8 || days == 9) << box.year << ": " << days;
            }
        }
    }
}

TEST(WeekBoxOf, TwentyNinthOfFebruaryBirthdays) {
    const CalendarDate birth{2000, 2, 29};
    // No 29 February in 2001: the first birthday is the 28th, as 29 February + 1 year gives.
    EXPECT_EQ(WeekBoxOf(birth, {2001, 2, 27}), (WeekBox{0, 51}));
    EXPECT_EQ(WeekBoxOf(birth, {2001, 2, 28}), (WeekBox{1, 0}));
    // In a leap year the birthday is the 29th again.
    EXPECT_EQ(WeekBoxOf(birth, {2004, 2, 28}), (WeekBox{3, 51}));
    EXPECT_EQ(WeekBoxOf(birth, {2004, 2, 29}), (WeekBox{4, 0}));
}

// The edges of a life that reaches the picture, with the deathday, the days and weeks, today's box
// and the deathday's box worked out by hand from the birthdays.
TEST(WeeksOfLife, AgreeWithTheResultsPageAtTheEdges) {
    struct Row {
        const char* name;
        std::function<void(Answers&)> answer;
        WeekBox thisWeek;
        WeekBox lastWeek;
        CalendarDate deathday;
        std::int64_t daysLived, daysLeft, weeksLived, weeksLeft;
    };
    const auto bornOn = [](const char* m, const char* d, const char* y) {
        return [=](Answers& a) {
            a.BirthMonth = m;
            a.BirthDay = d;
            a.BirthYear = y;
        };
    };
    const std::vector<Row> rows = {
        {"the untouched questionnaire",
         [](Answers&) {},
         {1, 18},
         {72, 40},
         {2072, 10, 13},
         493,
         26091,
         70,
         3727},
        // 5/8/2074 - 3 months + 12 days.
        {"born today",
         bornOn("05", "08", "2001"),
         {0, 0},
         {72, 41},
         {2074, 2, 20},
         0,
         26586,
         0,
         3798},
        // 29 February + 73 years is 28 February 2073; - 3 months, + 12 days.
        {"born on 29 February",
         bornOn("02", "29", "2000"),
         {1, 9},
         {72, 40},
         {2072, 12, 10},
         434,
         26149,
         62,
         3735},
        // 7/28/1928 + 73 years - 3 months + 12 days is 5/10/2001, two days on, in this week.
        {"a deathday in the current week",
         bornOn("07", "28", "1928"),
         {72, 40},
         {72, 40},
         {2001, 5, 10},
         26582,
         2,
         3797,
         0},
        {"the youngest birth year the list offers",
         bornOn("01", "01", "2001"),
         {0, 18},
         {72, 40},
         {2073, 10, 13},
         127,
         26456,
         18,
         3779},
        // 79 years 6 months 22 days, + 3 + 4 + 1 + 2 years, + 6 months and 3 days for the pet.
        {"the oldest birth year the list offers, with a life that reaches today",
         [](Answers& a) {
             a.BirthYear = "1920";
             a.Sex = 1;
             a.Exercise = 5;
             a.Personality = 0;
             a.Sleep = 10;
             a.Pet = true;
         },
         {81, 18},
         {90, 3},
         {2010, 1, 26},
         29713,
         3185,
         4244,
         455},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Answers a;
        row.answer(a);
        const LifeWeeks w = Calculation(a, kToday).weeks();
        EXPECT_EQ(w.deathday, row.deathday);
        EXPECT_EQ(w.daysLived, row.daysLived);
        EXPECT_EQ(w.daysLeft, row.daysLeft);
        EXPECT_EQ(w.weeksLived, row.weeksLived);
        EXPECT_EQ(w.weeksLeft, row.weeksLeft);
        EXPECT_EQ(w.hoursLeft, row.daysLeft * 24);
        EXPECT_EQ(Plus(kToday, w.timeLeft), w.deathday);
        ASSERT_TRUE(w.thisWeek);
        EXPECT_EQ(*w.thisWeek, row.thisWeek);
        EXPECT_EQ(w.lastWeek, row.lastWeek);
        // Every box from birth to the last one drawn is of one kind, and none after it.
        EXPECT_EQ(w.boxesOf(WeekKind::Lived) + w.boxesOf(WeekKind::ThisWeek) +
                      w.boxesOf(WeekKind::Left) + w.boxesOf(WeekKind::Extra),
                  std::int64_t{w.rows() - 1} * kWeeksPerRow +
                      std::max(w.lastWeek, w.bestLastWeek).week + 1);
        EXPECT_EQ(w.kindOf(row.thisWeek), WeekKind::ThisWeek);
        EXPECT_EQ(w.kindOf(row.lastWeek),
                  row.lastWeek == row.thisWeek ? WeekKind::ThisWeek : WeekKind::Left);
        EXPECT_EQ(w.kindOf({w.rows(), 0}), WeekKind::None);
    }
}

TEST(WeeksOfLife, BornTodayHasLivedNothing) {
    const LifeWeeks w = Calculation(BornOn("05", "08", "2001"), kToday).weeks();
    EXPECT_EQ(w.daysLived, 0);
    EXPECT_EQ(w.weeksLived, 0);
    EXPECT_EQ(w.boxesOf(WeekKind::Lived), 0);
    EXPECT_EQ(w.kindOf({0, 0}), WeekKind::ThisWeek);
}

TEST(WeeksOfLife, ADeathdayInThisWeekLeavesNoWeekLeft) {
    const LifeWeeks w = Calculation(BornOn("07", "28", "1928"), kToday).weeks();
    EXPECT_EQ(w.daysLeft, 2);
    EXPECT_EQ(w.weeksLeft, 0);
    EXPECT_EQ(w.hoursLeft, 48);
    EXPECT_EQ(w.timeLeft, (Span{0, 0, 2}));
    EXPECT_EQ(w.boxesOf(WeekKind::Left), 0);
    // Optimism would add four years, so the week after the deathday's is the best change's.
    ASSERT_TRUE(w.best);
    EXPECT_EQ(w.best->change.question, Question::Personality);
    EXPECT_EQ(w.kindOf({72, 41}), WeekKind::Extra);
}

// The extra weeks are those of the change that "Why This Day?" lists first.
TEST(WeeksOfLife, TheBestChangeIsWhyThisDaysFirst) {
    const Answers a = BornOn("01", "01", "2000");
    const Explanation e = ExplainDeathday(a, kToday);
    const LifeWeeks w = Calculation(a, kToday).weeks();
    ASSERT_TRUE(w.best);
    EXPECT_EQ(w.best->change.question, Question::Personality);
    EXPECT_EQ(w.best->change.to, 0);  // "Optimistic"
    EXPECT_EQ(w.best->change.daysGained, 1461);
    EXPECT_EQ(std::string(WeekdayName(w.best->deathday)) + " " + ShortDateText(w.best->deathday),
              e.changes.front().then.DeathdayText);
    // 10/13/2076: row 76 starts on 1/1/2076, a leap year; 13 October is its 286th day.
    EXPECT_EQ(w.bestLastWeek, (WeekBox{76, 40}));
    EXPECT_EQ(w.rows(), 77);
    EXPECT_EQ(w.boxesOf(WeekKind::Extra), 4 * kWeeksPerRow);
    EXPECT_EQ(w.kindOf({72, 41}), WeekKind::Extra);
    EXPECT_EQ(w.kindOf({76, 41}), WeekKind::None);
}

TEST(WeeksOfLife, NoExtraWeeksWhenEveryAnswerIsAtItsBest) {
    Answers a = BornOn("01", "01", "2000");
    a.Exercise = 5;
    a.Personality = 0;
    a.Sleep = 10;
    a.Pet = true;
    a.Vege = a.Poultry = a.Vitamins = a.Fish = true;
    const LifeWeeks w = Calculation(a, kToday).weeks();
    EXPECT_FALSE(w.best);
    EXPECT_EQ(w.boxesOf(WeekKind::Extra), 0);
    EXPECT_EQ(w.rows(), w.lastWeek.year + 1);
}

TEST(WeeksOfLife, RefusesWhatCalculateRefuses) {
    EXPECT_THROW(Calculation(BornOn("02", "31", "2000"), kToday).weeks(), UnreadableAnswer);
    EXPECT_THROW(Calculation(BornOn("01", "01", "1920"), kToday).weeks(), std::invalid_argument);
}

}  // namespace
}  // namespace mm
