// SPDX-License-Identifier: MIT
// How the deaths of people of one sex, born on one day and alive today, spread over the years to
// come, by the life tables (life_tables.h) read as each person meets them:
//
//  - The year of age x runs from the birthday on which a person turns x to the next one. A
//    birthday is the birth date plus x calendar years, so 29 February births have theirs on
//    28 February in common years, as everywhere else in the program.
//  - It takes q(x) of the calendar year of that birthday, the birth year plus x: someone born
//    in 1980 meets the rates of 2026 at 46 and of 2060 at 80. Years after the tables take the
//    2095 rates, years before them the 1900 rates, and ages past 119 the age-119 rate.
//  - Deaths fall evenly over the days of a year of age, so the share alive is a straight line
//    between two birthdays, and it is counted from today's exact age: all are alive today.
//
// Worked example: q(40) = 0.01 in the year of the 40th birthday, today 73 days into that
// 365-day year. At today's start 1 - 0.2 * 0.01 = 0.998 of those born are alive; at the 41st
// birthday 0.99. The share of today's living still alive then is 0.99 / 0.998 = 0.99198.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "calendar.h"
#include "life_tables.h"

namespace mm {

// One point of the curve: the share of those alive today who are still alive at the start of
// date, in [0, 1].
struct SurvivalPoint {
    CalendarDate date;
    double alive = 1;

    friend bool operator==(const SurvivalPoint&, const SurvivalPoint&) = default;
};

// How many of 100 alive today have died by each mark's date, in this order.
inline constexpr std::array<int, 5> kDiedOutOf100 = {10, 25, 50, 75, 90};

struct DeathMark {
    int diedOutOf100 = 0;  // one of kDiedOutOf100
    CalendarDate date;     // the day the share died reaches it, rounded to the nearest day
    int age = 0;           // whole years on that date
};

enum class SpreadFault {
    None,
    NotYetBorn,      // the birth date comes after today
    BeyondTables,    // 120 or older today: the tables end at 119
    BeyondCalendar,  // 90 of 100 would not have died by the last year the calendar holds
};

struct DeathSpread {
    SpreadFault fault = SpreadFault::None;
    Sex sex = Sex::Male;
    CalendarDate birth;
    CalendarDate today;

    // Today (alive 1), then every birthday after it, up to the first at which fewer than one in
    // a million of today's living are alive, or the last the calendar holds. Straight lines
    // between the points, day by day, are the exact curve. Empty unless ok().
    std::vector<SurvivalPoint> curve;
    // One mark for each of kDiedOutOf100, in that order; dates never fall, ages neither.
    std::array<DeathMark, kDiedOutOf100.size()> marks{};

    bool ok() const { return fault == SpreadFault::None; }

    // The share of today's living still alive at the start of date: 1 up to today, the last
    // point's share after the curve ends. nullopt unless ok().
    std::optional<double> AliveOn(CalendarDate date) const;
    // How many of 100 alive today have died by the start of deathday, rounded to the nearest
    // whole one, in [0, 100]. nullopt for a deathday before today, or unless ok().
    std::optional<int> DiedBy(CalendarDate deathday) const;
};

// birth and today must be valid dates, else std::invalid_argument. A birth date after today,
// or a person the tables do not reach, gives a spread with that fault and nothing else.
DeathSpread SpreadOfDeaths(Sex sex, CalendarDate birth, CalendarDate today,
                           const LifeTable& table = ShippedLifeTable());

}  // namespace mm
