// SPDX-License-Identifier: MIT
#include "death_spread.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace mm {
namespace {

// Where the curve may stop: past it, a share too small to draw or to change a rounded figure.
constexpr double kCurveEnd = 1e-6;

// Room for every point in one allocation: today, a birthday for each year of age up to 119, and
// the few years past 119 before the share falls below kCurveEnd.
constexpr std::size_t kUsualPoints = 136;

double AliveShareOf(int diedOutOf100) {
    return 1 - diedOutOf100 / 100.0;
}

}  // namespace

DeathSpread SpreadOfDeaths(Sex sex, CalendarDate birth, CalendarDate today,
                           const LifeTable& table) {
    if (!IsValidDate(birth) || !IsValidDate(today)) {
        throw std::invalid_argument("the spread of deaths needs valid dates");
    }
    DeathSpread spread;
    spread.sex = sex;
    spread.birth = birth;
    spread.today = today;
    if (today < birth) {
        spread.fault = SpreadFault::NotYetBorn;
        return spread;
    }

    // Today's age: the most whole years whose birthday does not pass today. Both birthdays lie
    // in today's year or the one before, so inside the calendar.
    int age = today.year - birth.year;
    std::optional<CalendarDate> birthday = AddCalendarYears(birth, age);
    if (*birthday > today) {
        birthday = AddCalendarYears(birth, --age);
    }
    if (age > kOldestTableAge) {
        spread.fault = SpreadFault::BeyondTables;
        return spread;
    }
    const auto rate = [&](int x) {
        const int year = std::clamp(birth.year + x, kFirstTableYear, kLastTableYear);
        return table.DeathRate(sex, year, std::min(x, kOldestTableAge));
    };

    std::vector<SurvivalPoint>& curve = spread.curve;
    curve.reserve(kUsualPoints);
    curve.push_back({today, 1.0});
    std::size_t marked = 0;
    // The segment from the last point (dayFrom days after today, aliveFrom) to the next birthday.
    std::int64_t dayFrom = 0;
    double aliveFrom = 1;
    std::optional<CalendarDate> next = AddCalendarYears(birth, age + 1);
    double aliveNext = 0;
    if (next) {
        // Of those born, 1 - f q are alive at the fraction f of the year already gone; 1 - q at
        // its end.
        const double q = rate(age);
        const double gone = static_cast<double>(DayDifference(*birthday, today)) /
                            static_cast<double>(DayDifference(*birthday, *next));  // [0, 1)
        aliveNext = (1 - q) / (1 - gone * q);
    }
    while (next) {
        const std::int64_t dayNext = DayDifference(today, *next);
        curve.push_back({*next, aliveNext});
        // Deaths fall evenly between the two points, so each share is met on a straight line.
        for (; marked < kDiedOutOf100.size() && aliveNext <= AliveShareOf(kDiedOutOf100[marked]);
             ++marked) {
            const double target = AliveShareOf(kDiedOutOf100[marked]);
            const double day =
                static_cast<double>(dayFrom) + (aliveFrom - target) / (aliveFrom - aliveNext) *
                                                   static_cast<double>(dayNext - dayFrom);
            const CalendarDate date = *AddCalendarDays(today, std::llround(day));
            spread.marks[marked] = {kDiedOutOf100[marked], date, date == *next ? age + 1 : age};
        }
        if (aliveNext < kCurveEnd) {
            break;
        }
        ++age;
        next = AddCalendarYears(birth, age + 1);
        dayFrom = dayNext;
        aliveFrom = aliveNext;
        aliveNext *= 1 - rate(age);
    }
    if (marked < kDiedOutOf100.size()) {
        spread.fault = SpreadFault::BeyondCalendar;
        spread.curve.clear();
        spread.marks = {};
    }
    return spread;
}

std::optional<double> DeathSpread::AliveOn(CalendarDate date) const {
    if (!ok()) {
        return std::nullopt;
    }
    if (date <= today) {
        return 1.0;
    }
    const auto after =
        std::upper_bound(curve.begin(), curve.end(), date,
                         [](CalendarDate d, const SurvivalPoint& point) { return d < point.date; });
    if (after == curve.end()) {
        return curve.back().alive;
    }
    const SurvivalPoint& before = *(after - 1);
    const double part = static_cast<double>(DayDifference(before.date, date)) /
                        static_cast<double>(DayDifference(before.date, after->date));
    return before.alive + part * (after->alive - before.alive);
}

std::optional<int> DeathSpread::DiedBy(CalendarDate deathday) const {
    if (!ok() || deathday < today) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(100 * (1 - *AliveOn(deathday))));
}

}  // namespace mm
