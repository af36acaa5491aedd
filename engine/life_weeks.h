// SPDX-License-Identifier: MIT
// A life as weeks: one row for each year of life, 52 boxes to a row, and the figures told beside.
//
// A row starts on a birthday, the birth date plus that many calendar years, so a 29 February
// birthday falls on 28 February in the years without one, as the deathday's years do. Box k of a
// row (k in [0, 51]) holds the row's days [7k, 7k + 7); a year has 365 or 366 days, so the last
// box also holds the one or two days past the 52nd week, and the next row still starts on the
// birthday.
//
// Counted weeks are whole weeks: days divided by seven, rounded down. Weeks lived and left are
// the results page's days lived and left counted so, the days of a week not yet complete left
// over. Because a row holds 52 weeks and a day or two, a box is not always exactly seven days,
// and after some years the weeks lived run a few ahead of the filled boxes.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "answers.h"
#include "calendar.h"
#include "explanation.h"

namespace mm {

inline constexpr int kWeeksPerRow = 52;

// One box of the picture.
struct WeekBox {
    int year = 0;  // the year of life, the row: [0, 9899]
    int week = 0;  // [0, kWeeksPerRow - 1]

    friend auto operator<=>(const WeekBox&, const WeekBox&) = default;
};

// The box that holds date, for a life that starts on birth. date must not come before birth.
WeekBox WeekBoxOf(CalendarDate birth, CalendarDate date);

// The one change of answer that would give the latest deathday: the first that "Why This Day?"
// lists.
struct BestChange {
    Change change;
    CalendarDate deathday;  // change.then's deathday
};

enum class WeekKind { Lived, ThisWeek, Left, Extra, None };

struct LifeWeeks {
    CalendarDate birth;
    CalendarDate today;
    CalendarDate deathday;
    std::string birthText;  // "01/01/2000", as the birth boxes show it

    // The results page's figures, and the weeks counted from them.
    std::int64_t daysLived = 0;
    std::int64_t daysLeft = 0;  // never negative: a life already over has no picture
    std::int64_t weeksLived = 0;
    std::int64_t weeksLeft = 0;
    std::int64_t hoursLeft = 0;
    Span timeLeft;  // whole years, months and days from today to the deathday

    // The box of today, or nullopt for a birth date still to come; the deathday's box.
    std::optional<WeekBox> thisWeek;
    WeekBox lastWeek;
    // The best change, with the box of its deathday, which comes at or after lastWeek.
    std::optional<BestChange> best;
    WeekBox bestLastWeek;

    // Rows from birth up to the year of life of the latest box drawn.
    int rows() const;
    // Before this week: lived; after it up to the deathday's week: left; after that up to the
    // best change's deathday: extra; anything later: none.
    WeekKind kindOf(WeekBox box) const;
    // The boxes of each kind the picture draws.
    std::int64_t boxesOf(WeekKind kind) const;
};

// The weeks of the life an explanation made today holds, its best change included. Throws
// std::invalid_argument for a life already over, which the program never shows.
LifeWeeks WeeksOfLife(const Explanation& explanation, CalendarDate today);

}  // namespace mm
