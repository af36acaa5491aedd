// SPDX-License-Identifier: MIT
#include "engine/life_weeks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/prediction.h"

namespace mm {
namespace {

// Places dates in a grid of life years and weeks, and sorts its boxes into kinds. WeeksOfLife
// takes the day counts from the prediction and finds the boxes of today, the deathday and the best
// change's deathday through WeekBoxOf. The LifeWeeks methods then work from those boxes alone,
// comparing year before week.
constexpr int kDaysPerWeek = 7;

// The birthday that starts a year of life; within the calendar for every row a picture draws.
CalendarDate RowStart(CalendarDate birth, int year) {
    // value() throws if the birthday falls outside the calendar.
    return AddCalendarYears(birth, year).value();
}

// Numbers boxes from 0 at birth: year 2, week 3 is 2 * 52 + 3 = 107.
std::int64_t BoxIndex(WeekBox box) {
    return std::int64_t{box.year} * kWeeksPerRow + box.week;
}

}  // namespace

WeekBox WeekBoxOf(CalendarDate birth, CalendarDate date) {
    // The birthday in date's own year, or the one before when that is still to come.
    int year = date.year - birth.year;
    CalendarDate start = RowStart(birth, year);
    if (start > date) {
        --year;
        start = RowStart(birth, year);
    }
    const std::int64_t week = DayDifference(start, date) / kDaysPerWeek;
    // Day 364 of a row divides to week 52, so the cap puts it in box 51.
    return {year, static_cast<int>(std::min<std::int64_t>(week, kWeeksPerRow - 1))};
}

int LifeWeeks::rows() const {
    return std::max(lastWeek, bestLastWeek).year + 1;
}

// The order of the tests matters: each relies on the earlier ones having taken the boxes before
// it. Without thisWeek, boxes from birth on count as left.
WeekKind LifeWeeks::kindOf(WeekBox box) const {
    if (thisWeek && box < *thisWeek) {
        return WeekKind::Lived;
    }
    if (thisWeek && box == *thisWeek) {
        return WeekKind::ThisWeek;
    }
    if (box <= lastWeek) {
        return WeekKind::Left;
    }
    if (best && box <= bestLastWeek) {
        return WeekKind::Extra;
    }
    return WeekKind::None;
}

std::int64_t LifeWeeks::boxesOf(WeekKind kind) const {
    const std::int64_t now = thisWeek ? BoxIndex(*thisWeek) : 0;
    switch (kind) {
        case WeekKind::Lived:
            return now;
        case WeekKind::ThisWeek:
            return thisWeek ? 1 : 0;
        case WeekKind::Left:
            // With this week at index 100 and the last at 149, 150 - 100 - 1 leaves 49.
            return BoxIndex(lastWeek) + 1 - now - (thisWeek ? 1 : 0);
        case WeekKind::Extra:
            return best ? BoxIndex(bestLastWeek) - BoxIndex(lastWeek) : 0;
        case WeekKind::None:
            break;
    }
    return 0;
}

LifeWeeks WeeksOfLife(const Explanation& e, CalendarDate today) {
    const Prediction& p = e.prediction;
    if (p.Outlived) {
        throw std::invalid_argument("a life already over has no weeks left to draw");
    }
    LifeWeeks w;
    w.birth = p.birth;
    w.today = today;
    w.deathday = p.deathday;
    w.birthText = p.DOB;

    w.daysLived = static_cast<std::int64_t>(p.DaysLived);
    w.daysLeft = static_cast<std::int64_t>(p.DaysLeft);
    // Whole weeks: rounded down, here and nowhere else.
    w.weeksLived = w.daysLived / kDaysPerWeek;
    w.weeksLeft = w.daysLeft / kDaysPerWeek;
    w.hoursLeft = w.daysLeft * 24;
    w.timeLeft = WholeSpanBetween(today, w.deathday);

    // WeekBoxOf needs a date on or after birth.
    if (today >= w.birth) {
        w.thisWeek = WeekBoxOf(w.birth, today);
    }
    w.lastWeek = WeekBoxOf(w.birth, w.deathday);
    // Without a change both ends coincide, so rows() needs no special case.
    w.bestLastWeek = w.lastWeek;
    if (!e.changes.empty()) {
        const Change& best = e.changes.front();
        w.best = BestChange{best, best.then.deathday};
        w.bestLastWeek = WeekBoxOf(w.birth, w.best->deathday);
    }
    return w;
}

}  // namespace mm
