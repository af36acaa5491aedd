// SPDX-License-Identifier: MIT
#include "engine/death_spread.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mm {
namespace {

// Checks the estimate of when people of one sex and birth date, all alive today, will have died.
// SpreadOfDeaths turns yearly death rates into a curve of the share still alive and five dated
// marks, which AliveOn and DiedBy then serve for single dates. Made-up tables isolate one rule at
// a time with results worked by hand; the shipped tables are compared with separately computed
// figures and swept over a wide range of births. Where no estimate is possible, a fault takes the
// place of the figures, while dates that do not exist throw.
constexpr CalendarDate kToday{2027, 1, 3};

// A small made-up table in which one rule alone decides where the deaths fall.
class Rates final : public LifeTable {
public:
    explicit Rates(std::function<double(int year, int age)> q) : q_(std::move(q)) {}
    // The sex is ignored, so the made-up tables give the same results for either. The checks run
    // on every lookup, which makes each test using these tables also a test of the limits on year
    // and age.
    double DeathRate(Sex, int year, int age) const override {
        // The method must ask only for what the tables hold.
        EXPECT_TRUE(year >= kFirstTableYear && year <= kLastTableYear) << year;
        EXPECT_TRUE(age >= 0 && age <= kOldestTableAge) << age;
        return q_(year, age);
    }

private:
    std::function<double(int, int)> q_;
};

// A rate of 1.0 in a single year kills everybody during the year of age that uses it, so the dates
// of the deaths reveal which calendar year was looked up. The case rows hold these tables by
// reference, so they must outlive the rows.
const Rates kAllDieIn1900{[](int year, int) { return year == 1900 ? 1.0 : 0.0; }};
const Rates kAllDieIn2030{[](int year, int) { return year == 2030 ? 1.0 : 0.0; }};
const Rates kAllDieIn2032{[](int year, int) { return year == 2032 ? 1.0 : 0.0; }};
const Rates kAllDieIn2050{[](int year, int) { return year == 2050 ? 1.0 : 0.0; }};
const Rates kAllDieIn2095{[](int year, int) { return year == 2095 ? 1.0 : 0.0; }};
// Half die at 119 and, as older ages use the same rate, half of the rest in each year after: born
// in 1920, a quarter are left on the 121st birthday in 2041.
const Rates kHalfDieAt119{[](int, int age) { return age == kOldestTableAge ? 0.5 : 0.0; }};
const Rates kOnePercent{[](int, int) { return 0.01; }};
const Rates kFortyPercent{[](int, int) { return 0.4; }};
const Rates kHalf{[](int, int) { return 0.5; }};
const Rates kNobodyDies{[](int, int) { return 0.0; }};

struct AliveCase {
    const char* name;
    const LifeTable& rates;
    CalendarDate birth;
    CalendarDate today;
    CalendarDate date;
    // The share of those alive on `today`, not of those born.
    double alive;  // worked by hand
};

// Each row would come out otherwise if its rule were read another way.
TEST(SpreadOfDeaths, FollowsEachRuleOfTheMethod) {
    // The fractions count days. From 1 July 2050 to 1 January 2051 is 184 of 365 days, so 1 -
    // 184/365 are left. On 1 January 1895 the birthday that ends the deaths is 59 days off, and a
    // month later 28, hence 28/59. In the last row 73 of 365 days at one percent have already
    // taken 0.002, so the 0.99 alive at the year's end is divided by 0.998.
    const AliveCase cases[] = {
        // Taking the rates of the calendar date, not of the birthday, would start the deaths on
        // 1 January 2050; a period view from today would find none at all.
        {"the year of age 60 takes the rates of the year of the 60th birthday",
         kAllDieIn2050,
         {1990, 7, 1},
         kToday,
         {2050, 7, 1},
         1.0},
        {"deaths fall evenly over that year of age",
         kAllDieIn2050,
         {1990, 7, 1},
         kToday,
         {2051, 1, 1},
         1 - 184.0 / 365},
        {"years before the tables take the 1900 rates, counted from today's exact age",
         kAllDieIn1900,
         {1890, 3, 1},
         {1895, 1, 1},
         {1895, 2, 1},
         28.0 / 59},
        {"years after the tables take the 2095 rates",
         kAllDieIn2095,
         {2080, 5, 10},
         {2097, 1, 1},
         {2097, 3, 1},
         70.0 / 129},
        {"nobody dies before the age-119 rate begins",
         kHalfDieAt119,
         {1920, 1, 1},
         kToday,
         {2039, 1, 1},
         1.0},
        {"ages past 119 take the age-119 rate",
         kHalfDieAt119,
         {1920, 1, 1},
         kToday,
         {2041, 1, 1},
         0.25},
        {"a 29 February birthday falls on 28 February in a common year",
         kAllDieIn2030,
         {2000, 2, 29},
         kToday,
         {2030, 2, 28},
         1.0},
        {"and its year of age ends on the next 28 February",
         kAllDieIn2030,
         {2000, 2, 29},
         kToday,
         {2031, 2, 28},
         0.0},
        {"in a leap year it falls on 29 February",
         kAllDieIn2032,
         {2000, 2, 29},
         kToday,
         {2032, 3, 1},
         364.0 / 365},
        {"those alive today are counted from today, 73 days into the year of age",
         kOnePercent,
         {1986, 1, 1},
         {2026, 3, 15},
         {2027, 1, 1},
         0.99 / 0.998},
    };
    for (const AliveCase& row : cases) {
        SCOPED_TRACE(row.name);
        const DeathSpread spread = SpreadOfDeaths(Sex::Female, row.birth, row.today, row.rates);
        ASSERT_TRUE(spread.ok());
        EXPECT_NEAR(spread.AliveOn(row.date).value(), row.alive, 1e-12);
    }
}

struct MarkCase {
    const char* name;
    const LifeTable& rates;
    std::array<CalendarDate, 5> dates;
    // Whole years of age on each date, in the same order as the dates.
    std::array<int, 5> ages;
};

TEST(SpreadOfDeaths, MarksAreWhereTheShareDiedIsReachedToTheNearestDay) {
    // The last date of the second row shows the leap year at work: 0.125 are alive on 1 January
    // 2004 and half of them die that year, so 0.1 is reached after 0.4 of 366 days. That is 146.4
    // days, rounded to 146: 26 May.
    const MarkCase cases[] = {
        // 0.6 alive at the first birthday, 0.36 at the second; 50 of 100 have died 517.08 days
        // after birth, 152.08 days into the second year.
        {"forty of a hundred die each year",
         kFortyPercent,
         {{{2001, 4, 2}, {2001, 8, 17}, {2002, 6, 2}, {2003, 10, 7}, {2005, 7, 28}}},
         {0, 0, 1, 2, 4}},
        // 25 of 100 have died 182.5 days after birth: a half day goes to the later day.
        {"a share reached on a birthday counts the new year of age",
         kHalf,
         {{{2001, 3, 15}, {2001, 7, 3}, {2002, 1, 1}, {2003, 1, 1}, {2004, 5, 26}}},
         {0, 0, 1, 2, 3}},
    };
    for (const MarkCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Birth and today are the same day, so the shares count from birth and nobody has died
        // beforehand.
        const DeathSpread spread = SpreadOfDeaths(Sex::Male, {2001, 1, 1}, {2001, 1, 1}, row.rates);
        ASSERT_TRUE(spread.ok());
        for (std::size_t i = 0; i < kDiedOutOf100.size(); ++i) {
            SCOPED_TRACE(kDiedOutOf100[i]);
            EXPECT_EQ(spread.marks[i].diedOutOf100, kDiedOutOf100[i]);
            // Compared as text so that a failure prints readable dates.
            EXPECT_EQ(ShortDateText(spread.marks[i].date), ShortDateText(row.dates[i]));
            EXPECT_EQ(spread.marks[i].age, row.ages[i]);
        }
    }
}

// Figures read straight from SSA's four source files by a reading of the method written apart
// from this one, in Python; the first row's half-die date, one-in-four date and 22 of 100 by the
// deathday are also those of the example in issue 33.
struct ShippedCase {
    const char* name;
    Sex sex;
    CalendarDate birth;
    CalendarDate today;
    std::array<CalendarDate, 5> dates;
    CalendarDate deathday;
    int diedByDeathday;
};

TEST(SpreadOfDeaths, AgreesWithAReadingOfTheSourceTables) {
    const ShippedCase cases[] = {
        {"a man born on 1 January 2000",
         Sex::Male,
         {2000, 1, 1},
         kToday,
         {{{2060, 10, 14}, {2075, 3, 13}, {2085, 12, 28}, {2092, 6, 6}, {2097, 5, 17}}},
         {2072, 10, 13},
         22},
        {"a woman born on 31 January 1960",
         Sex::Female,
         {1960, 1, 31},
         kToday,
         {{{2034, 7, 4}, {2041, 3, 20}, {2048, 1, 23}, {2053, 9, 6}, {2058, 3, 1}}},
         {2032, 5, 12},
         7},
        {"a man of 118 born on 29 February",
         Sex::Male,
         {1908, 2, 29},
         kToday,
         {{{2027, 1, 17}, {2027, 2, 6}, {2027, 5, 3}, {2027, 11, 1}, {2028, 2, 18}}},
         {2027, 6, 1},
         54},
        {"a girl born today",
         Sex::Female,
         kToday,
         kToday,
         {{{2097, 1, 21}, {2108, 12, 18}, {2116, 8, 2}, {2122, 5, 23}, {2127, 1, 30}}},
         {2100, 1, 1},
         12},
        {"a man of 24 in 1975, in the historical tables",
         Sex::Male,
         {1950, 6, 15},
         {1975, 3, 1},
         {{{2005, 5, 18}, {2019, 6, 22}, {2031, 6, 19}, {2039, 5, 20}, {2044, 7, 25}}},
         {2000, 1, 1},
         7},
    };
    for (const ShippedCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Without a table argument the shipped tables are used.
        const DeathSpread spread = SpreadOfDeaths(row.sex, row.birth, row.today);
        ASSERT_TRUE(spread.ok());
        for (std::size_t i = 0; i < kDiedOutOf100.size(); ++i) {
            EXPECT_EQ(ShortDateText(spread.marks[i].date), ShortDateText(row.dates[i]))
                << kDiedOutOf100[i];
        }
        // DiedBy returns an optional, and an empty one never equals a number, so a missing figure
        // fails here too.
        EXPECT_EQ(spread.DiedBy(row.deathday), row.diedByDeathday);
    }
}

// Every birth date a person alive on kToday can have within the tables, every seventh day, both
// sexes: the share alive never rises and stays in [0, 1], the marks come in order, and the
// share died on a mark's day is that mark's to within the day's rounding.
TEST(SpreadOfDeaths, SurvivalFallsAndMarksComeInOrderForEveryAge) {
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        // Starts at 4 January 1907, the birth date of somebody who turns 120 tomorrow. One day
        // earlier would give BeyondTables, as the fault cases below show.
        for (CalendarDate birth =
                 AddCalendarDays(AddCalendarYears(kToday, -120).value(), 1).value();
             birth <= kToday; birth = AddCalendarDays(birth, 7).value()) {
            const DeathSpread spread = SpreadOfDeaths(sex, birth, kToday);
            ASSERT_TRUE(spread.ok()) << ShortDateText(birth);
            ASSERT_EQ(spread.curve.front(), (SurvivalPoint{kToday, 1.0}));
            for (std::size_t i = 1; i < spread.curve.size(); ++i) {
                // Dates must strictly rise, while the share alive may stay level between two
                // points.
                ASSERT_LT(spread.curve[i - 1].date, spread.curve[i].date);
                ASSERT_LE(spread.curve[i].alive, spread.curve[i - 1].alive) << ShortDateText(birth);
                ASSERT_GE(spread.curve[i].alive, 0.0);
            }
            // The curve may not stop early: fewer than one in a million may be left at its end.
            ASSERT_LT(spread.curve.back().alive, 1e-6);
            for (std::size_t i = 0; i < kDiedOutOf100.size(); ++i) {
                const DeathMark& mark = spread.marks[i];
                ASSERT_GE(mark.date, kToday);
                if (i > 0) {
                    // Two marks may share a day, so equality is allowed.
                    ASSERT_LE(spread.marks[i - 1].date, mark.date) << ShortDateText(birth);
                    ASSERT_LE(spread.marks[i - 1].age, mark.age);
                }
                ASSERT_EQ(mark.age, WholeSpanBetween(birth, mark.date).years);
                const int died = spread.DiedBy(mark.date).value();
                // One in a hundred of slack, because the mark is rounded to a whole day and DiedBy
                // to a whole number.
                ASSERT_LE(std::abs(died - mark.diedOutOf100), 1) << ShortDateText(birth);
            }
            // Steps through 125 years, past the age of 120 even for a child born today, so the
            // figure is also asked for late in the curve and must neither fall nor exceed 100.
            int before = 0;
            for (int years = 0; years <= 125; years += 5) {
                const int died = spread.DiedBy(AddCalendarYears(kToday, years).value()).value();
                ASSERT_GE(died, before);
                ASSERT_LE(died, 100);
                before = died;
            }
        }
    }
}

struct FaultCase {
    const char* name;
    const LifeTable& rates;
    CalendarDate birth;
    CalendarDate today;
    SpreadFault fault;
};

TEST(SpreadOfDeaths, GivesAFaultAndNoFiguresWhereTheTablesCannotAnswer) {
    // The rows sit on both sides of each limit: born today is accepted and born tomorrow is not;
    // 119 is accepted up to the day before the 120th birthday and refused on the birthday itself.
    const FaultCase cases[] = {
        {"born tomorrow", ShippedLifeTable(), {2027, 1, 4}, kToday, SpreadFault::NotYetBorn},
        {"born today", ShippedLifeTable(), kToday, kToday, SpreadFault::None},
        {"119 today, a day before turning 120",
         ShippedLifeTable(),
         {1907, 1, 4},
         kToday,
         SpreadFault::None},
        {"turning 120 today", ShippedLifeTable(), {1907, 1, 3}, kToday, SpreadFault::BeyondTables},
        {"121", ShippedLifeTable(), {1905, 6, 1}, kToday, SpreadFault::BeyondTables},
        {"the calendar ends before most have died",
         ShippedLifeTable(),
         {9950, 1, 1},
         {9990, 1, 1},
         SpreadFault::BeyondCalendar},
        // Nobody ever dies: the curve must still end, at the calendar's last year.
        {"a table in which nobody dies",
         kNobodyDies,
         {2000, 1, 1},
         kToday,
         SpreadFault::BeyondCalendar},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.name);
        const DeathSpread spread = SpreadOfDeaths(Sex::Male, row.birth, row.today, row.rates);
        EXPECT_EQ(spread.fault, row.fault);
        // With a fault there is no curve, so even today, where the share alive would otherwise be
        // 1, has no figure. The rows without a fault skip these checks.
        if (!spread.ok()) {
            EXPECT_TRUE(spread.curve.empty());
            EXPECT_EQ(spread.AliveOn(row.today), std::nullopt);
            EXPECT_EQ(spread.DiedBy(AddCalendarYears(row.today, 1).value()), std::nullopt);
        }
    }
}

TEST(DiedBy, HasNoFigureForADeathdayAlreadyPastAndNoneDiedForToday) {
    const DeathSpread spread = SpreadOfDeaths(Sex::Female, {1960, 1, 31}, kToday);
    // Yesterday lies before the curve begins, so there is no figure rather than 0. Today gives 0,
    // and a date far beyond the curve gives 100.
    EXPECT_EQ(spread.DiedBy({2027, 1, 2}), std::nullopt);
    EXPECT_EQ(spread.DiedBy(kToday), 0);
    EXPECT_EQ(spread.DiedBy({2200, 1, 1}), 100);
}

TEST(SpreadOfDeaths, RefusesDatesThatDoNotExist) {
    // A date that does not exist throws instead of setting a fault, whether it is the birth date
    // (2001 is not a leap year) or today (there is no month 13).
    EXPECT_THROW(SpreadOfDeaths(Sex::Male, {2001, 2, 29}, kToday), std::invalid_argument);
    EXPECT_THROW(SpreadOfDeaths(Sex::Male, {2000, 1, 1}, {2027, 13, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace mm
