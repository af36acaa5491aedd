// SPDX-License-Identifier: MIT
// Calendar dates as the questionnaire and the results page write them.
//
// Dates are always month/day/year with "/" between the parts, whatever the user's locale: the
// program gives the same answer on every system.
//
// Calendar addition clamps to the end of the month. Adding a month to 31 January cannot give
// 31 February, so it gives the last day of February; 31 January + 3 months is 30 April, and
// 31 March - 1 month is 28 or 29 February. Years clamp the same way: 29 February 2024 + 1 year is
// 28 February 2025. Because of the clamping, adding years, then months, then days is not the same
// as adding them in another order or in one step, and callers keep the three steps apart.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mm {

// A Gregorian date without time of day. Dates made by this file always have a year in
// [kFirstYear, kLastYear], a month in [1, 12] and a day that exists in that month.
struct CalendarDate {
    int year = 2000;
    int month = 1;  // [1, 12]
    int day = 1;    // [1, month length]

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr int kFirstYear = 100;
inline constexpr int kLastYear = 9999;

// True for a date that exists in the Gregorian calendar within [kFirstYear, kLastYear].
bool IsValidDate(CalendarDate date);

// Reads "m/d/yyyy": one or two digits of month, one or two of day, four of year, each after any
// number of zeros ("001/0031/01985"), blanks around the text allowed. Anything else, including a
// date that does not exist (02/31/2001), is nullopt. Takes any bytes at all.
std::optional<CalendarDate> ParseDateText(std::string_view text);

// The same reading for a date whose three parts are held apart, as the birth boxes hold them,
// with the reason when it fails. The parts are checked in the order month, day, year, and the
// first part that fails is the one named; a day beyond the length of its month is found last.
enum class DatePart { Month, Day, Year };
enum class DateFault {
    None,
    Empty,       // nothing but blanks
    Malformed,   // not the digits the part takes: a letter, a blank inside, too few or too many
    OutOfRange,  // a month outside 1-12, a day outside 1-31, a year before kFirstYear
    NoSuchDay,   // the day is beyond the last day of that month in that year; part is Day
};

struct DateReading {
    DateFault fault = DateFault::None;
    DatePart part = DatePart::Month;  // the part that failed; Month when none did
    // The numbers read, part by part; 0 for the failing part and those after it. A valid date
    // when fault is None; for NoSuchDay, the date that does not exist.
    CalendarDate date{0, 0, 0};

    bool ok() const { return fault == DateFault::None; }
};

// Blanks may lead the month and trail the year, as they may around the text ParseDateText reads;
// parts that hold a "/" are Malformed. ParseDateText(m + "/" + d + "/" + y) reads a date exactly
// when this reading is ok, and it is the same date.
DateReading ReadDateParts(std::string_view month, std::string_view day, std::string_view year);

// "5/12/2032": month and day without leading zeros, four-digit year ("1/1/0100" for the year
// 100, so that ParseDateText reads it back).
std::string ShortDateText(CalendarDate date);

// Calendar addition of a whole count, which may be negative. nullopt when the result leaves
// [kFirstYear, kLastYear] or the date given is not valid.
std::optional<CalendarDate> AddCalendarYears(CalendarDate date, std::int64_t years);
std::optional<CalendarDate> AddCalendarMonths(CalendarDate date, std::int64_t months);
std::optional<CalendarDate> AddCalendarDays(CalendarDate date, std::int64_t days);

// Days from a to b, positive when b is later. Both dates must be valid.
std::int64_t DayDifference(CalendarDate a, CalendarDate b);

// Years, months and days, each counted on its own and added in that order: a life span, or an
// amount that moves one. Never normalised: months may be negative or above 12, and days may hold
// a fraction (from the drinks answer).
struct Span {
    double years = 0;
    double months = 0;
    double days = 0;

    Span& operator+=(const Span& other) {
        years += other.years;
        months += other.months;
        days += other.days;
        return *this;
    }
    friend bool operator==(const Span&, const Span&) = default;
};

// The span from one date to a later one as a person counts it: the most whole years that do not
// pass `to`, then the most whole months after them, then the days left. Adding the result to
// `from` (years, then months, then days, with the clamping above) gives `to` again. Months are in
// [0, 11]; days are fewer than 31 except after 29 February: from 29 February 2000 to
// 28 February 2004 is 3 years, 11 months, 31 days, because the fourth year ends on 29 February
// 2004 and the twelfth month after 28 February 2003 would end on 28 February 2004 as well.
// For `to` before `from`, the span from `to` to `from` with every component negated.
Span WholeSpanBetween(CalendarDate from, CalendarDate to);

// "Monday" ... "Sunday".
std::string_view WeekdayName(CalendarDate date);

// The weekday of the date that the text holds, a blank, then the text exactly as given:
// "Sunday 01/31/1960". nullopt when ParseDateText cannot read the text.
std::optional<std::string> DatedText(std::string_view dateText);

}  // namespace mm
