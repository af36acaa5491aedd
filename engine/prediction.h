// SPDX-License-Identifier: MIT
// The deathday calculation: answers and today's date in, a complete prediction out.
//
// Answers that cannot be read make PredictDeathday throw UnreadableAnswer, which names the answer
// and what is wrong with it, for the window to word. It never returns a half-made Prediction. The
// boxes are checked in the order the page shows them (month, day, year, then sex), and a
// deathday beyond the calendar is blamed on the drinks only when it would fit without them.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "answers.h"
#include "calendar.h"

namespace mm {

struct Prediction {
    // The life span, component by component, as the rules add it up. Months and days are never
    // normalised: they may be negative or exceed 12 and 31. Days may hold a fraction (from a
    // drinks answer like ".3"); the deathday uses WholeDays of it.
    Span span;

    std::string DOB;  // "01/31/1960", exactly as the three birth boxes show it
    std::string DOD;  // "5/12/2032"
    // The same two dates as values, for the windows to write in the user's language.
    CalendarDate birth;
    CalendarDate deathday;

    double DaysLived = 0;  // whole days from the birth date to today, never negative
    double DaysLeft = 0;   // negative once the deathday has passed

    // Starting values of the running counters; up to about 1e15, exact in a double.
    double BeatsHad = 0;
    double BeatsLeft = 0;
    double BreathsHad = 0;
    double BreathsLeft = 0;
    double SecLeft = 0;

    bool Outlived = false;

    std::string DeathdayText;  // "Wednesday 5/12/2032"
    std::string BirthdayText;  // "Sunday 01/31/1960"
    std::string TodayText;     // "Tuesday 5/8/2001"

    float BarMax = 0;    // the years component
    float BarValue = 0;  // today's year minus the birth year; may lie outside [0, BarMax]
};

// What is wrong with an answer, for a window that words the message in the user's language.
enum class Unreadability {
    Empty,
    NotReadable,      // not a month, a day or a year
    NoSuchDay,        // the day is beyond the end of its month; missingDay() names the month
    TooEarly,         // a year before the calendar's first
    OutsideCalendar,  // the deathday would fall outside the calendar's years
    NoSex,
    TooManyDrinks,
};

class UnreadableAnswer : public std::runtime_error {
public:
    // answer is the box's text as a message quotes it, cut short so that a pasted page does not
    // flood the message.
    UnreadableAnswer(AnswerField field, Unreadability reason, std::string answer = {},
                     CalendarDate missingDay = {})
        : std::runtime_error("an answer cannot be read"),
          field_(field),
          reason_(reason),
          answer_(std::move(answer)),
          missingDay_(missingDay) {}
    AnswerField field() const noexcept { return field_; }
    Unreadability reason() const noexcept { return reason_; }
    const std::string& answer() const noexcept { return answer_; }
    CalendarDate missingDay() const noexcept { return missingDay_; }

private:
    AnswerField field_;
    Unreadability reason_;
    std::string answer_;
    CalendarDate missingDay_;
};

// The days that a span's days component moves the deathday by: the nearest whole number, halves
// away from zero, as every calendar step rounds its count (11.6 days move it 12 days, 10.5
// days 11).
inline double WholeDays(double days) {
    return std::round(days);
}

inline constexpr double kBeatsPerDay = 108000;
inline constexpr double kBreathsPerDay = 25000;
inline constexpr double kSecondsPerDay = 86400;

// Throws UnreadableAnswer when the birth date cannot be read, the sex is not one of the list's
// two entries, or the deathday would fall outside the years the calendar holds. A today that is
// not a valid date is the caller's mistake and throws std::invalid_argument.
Prediction PredictDeathday(const Answers& answers, CalendarDate today);

}  // namespace mm
