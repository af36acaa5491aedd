// SPDX-License-Identifier: MIT
#include "engine/calendar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace mm {
namespace {

// Picks which of the engine's three addition functions a table row runs through, so one table can
// mix years, months and days.
enum class Unit { Years, Months, Days };

// Hands the engine's optional back untouched, so a row can check both a date and a refusal.
std::optional<CalendarDate> Add(CalendarDate date, Unit unit, std::int64_t n) {
    switch (unit) {
        case Unit::Years:
            return AddCalendarYears(date, n);
        case Unit::Months:
            return AddCalendarMonths(date, n);
        case Unit::Days:
            return AddCalendarDays(date, n);
    }
    // No enumerator gets here, but the function must still return a value after the switch.
    return std::nullopt;
}

// The tables fill these fields by position, so a change in their order must be made in every row
// as well.
struct AdditionRow {
    const char* name;
    CalendarDate from;
    Unit unit;
    std::int64_t n;
    // Compared directly with an optional: an empty result equals no date, so a refused addition
    // fails the row instead of being dereferenced.
    CalendarDate expected;
};

// The month is moved first and the day is then cut to that month's length: 31 August 2001 less 6
// months lands in February 2001, which gives the 28th. The same holds for years from 29 February.
// Days are plain counting and are never clamped.
TEST(CalendarAddition, ClampsToTheLastDayOfAShorterMonth) {
    const AdditionRow rows[] = {
        {"31 January + 3 months is 30 April", {2032, 1, 31}, Unit::Months, 3, {2032, 4, 30}},
        {"31 March - 1 month in a leap year", {2024, 3, 31}, Unit::Months, -1, {2024, 2, 29}},
        {"31 March - 1 month in a common year", {2023, 3, 31}, Unit::Months, -1, {2023, 2, 28}},
        {"31 August - 6 months in a common year", {2001, 8, 31}, Unit::Months, -6, {2001, 2, 28}},
        {"31 August - 6 months in a leap year", {2000, 8, 31}, Unit::Months, -6, {2000, 2, 29}},
        {"months carry forward into the next year", {2001, 11, 15}, Unit::Months, 3, {2002, 2, 15}},
        {"months carry back into the year before",
         {2001, 1, 15},
         Unit::Months,
         -13,
         {1999, 12, 15}},
        {"a negative count of whole years of months",
         {2001, 3, 10},
         Unit::Months,
         -24,
         {1999, 3, 10}},
        {"29 February + 4 years is 29 February", {2000, 2, 29}, Unit::Years, 4, {2004, 2, 29}},
        {"29 February + 1 year is 28 February", {2000, 2, 29}, Unit::Years, 1, {2001, 2, 28}},
        {"29 February + 100 years: 2100 is no leap year",
         {2000, 2, 29},
         Unit::Years,
         100,
         {2100, 2, 28}},
        {"29 February + 400 years: 2400 is a leap year",
         {2000, 2, 29},
         Unit::Years,
         400,
         {2400, 2, 29}},
        {"29 February - 1 year", {2000, 2, 29}, Unit::Years, -1, {1999, 2, 28}},
        {"days cross the end of a leap February", {2000, 2, 28}, Unit::Days, 2, {2000, 3, 1}},
        {"days run backwards over a year end", {2001, 1, 1}, Unit::Days, -1, {2000, 12, 31}},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message; EXPECT rather than ASSERT lets the remaining rows
        // run.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Add(row.from, row.unit, row.n), row.expected);
    }
}

// The calendar runs from 1 January 100 to 31 December 9999. Sums that land exactly on either end
// must succeed, and those one step beyond must give nullopt rather than a clamped or wrapped date.
TEST(CalendarAddition, ReachesTheEdgesOfTheCalendarButNeverLeavesThem) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The smallest value has no positive counterpart in 64 bits, so code that negates a count
    // before checking it would overflow here.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const AdditionRow reached[] = {
        {"last day by years", {9000, 12, 31}, Unit::Years, 999, {9999, 12, 31}},
        {"last day by months", {9999, 1, 31}, Unit::Months, 11, {9999, 12, 31}},
        {"last day by days", {9999, 12, 1}, Unit::Days, 30, {9999, 12, 31}},
        {"first day by days", {100, 1, 2}, Unit::Days, -1, {100, 1, 1}},
        {"first day by months", {100, 12, 1}, Unit::Months, -11, {100, 1, 1}},
    };
    for (const auto& row : reached) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Add(row.from, row.unit, row.n), row.expected);
    }

    // Has no expected date, because each of these rows must give nullopt.
    struct LeftRow {
        const char* name;
        CalendarDate from;
        Unit unit;
        std::int64_t n;
    };
    // The 1e18 and limit rows need the count checked before it is multiplied or added to a date.
    // The last three rows start from a date the calendar does not hold: adding zero must not let
    // it through, nor may 31 December 99 plus one day, though that sum would be the first valid
    // day.
    const LeftRow left[] = {
        {"one year past 9999", {9999, 6, 1}, Unit::Years, 1},
        {"one year before 100", {100, 6, 1}, Unit::Years, -1},
        {"one month past 9999", {9999, 12, 1}, Unit::Months, 1},
        {"one month before 100", {100, 1, 31}, Unit::Months, -1},
        {"one day past 9999", {9999, 12, 31}, Unit::Days, 1},
        {"one day before 100", {100, 1, 1}, Unit::Days, -1},
        {"1e18 years", {2000, 1, 1}, Unit::Years, 1'000'000'000'000'000'000},
        {"1e18 months", {2000, 1, 1}, Unit::Months, 1'000'000'000'000'000'000},
        {"1e18 days", {2000, 1, 1}, Unit::Days, 1'000'000'000'000'000'000},
        {"the largest count of years", {2000, 1, 1}, Unit::Years, kMax},
        {"the smallest count of months", {2000, 1, 1}, Unit::Months, kMin},
        {"the smallest count of days", {2000, 1, 1}, Unit::Days, kMin},
        {"a date that does not exist", {2001, 2, 30}, Unit::Days, 0},
        {"a month of 13", {2001, 13, 1}, Unit::Months, 0},
        {"a year before 100", {99, 12, 31}, Unit::Days, 1},
    };
    for (const auto& row : left) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Add(row.from, row.unit, row.n), std::nullopt);
    }
}

// Every day of one whole 400-year cycle, so that every leap-year rule is met.
TEST(CalendarSweep, EveryDayOfAFourHundredYearCycleReadsBackAndMovesTheWeekdayByOne) {
    constexpr std::array<std::string_view, 7> kWeek = {
        "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const CalendarDate start{2000, 1, 1};
    // Ties the sweep to a known weekday; everything after it is counted from here, so a wrong
    // start stops the test.
    ASSERT_EQ(WeekdayName(start), "Saturday");
    // Index of Saturday in kWeek, where Monday is 0.
    std::size_t weekday = 5;
    CalendarDate date = start;
    int leapDays = 0;
    // 400 years of 365 days are 146,000, and the 97 leap days make 146,097. After step n, date
    // lies n days after start.
    for (std::int64_t n = 1; n <= 146097; ++n) {
        const auto next = AddCalendarDays(date, 1);
        // ASSERT, since the lines below dereference next.
        ASSERT_TRUE(next.has_value()) << ShortDateText(date);
        const bool sameMonth =
            next->year == date.year && next->month == date.month && next->day == date.day + 1;
        // A new month may begin only when the old one has no further day. Going from 28 February
        // 2000 to 1 March would fail, because 29 February is still a valid date.
        const bool monthAfter =
            next->day == 1 &&
            (next->month == date.month + 1 ||
             (next->month == 1 && date.month == 12 && next->year == date.year + 1)) &&
            !IsValidDate({date.year, date.month, date.day + 1});
        ASSERT_TRUE(sameMonth || monthAfter)
            << ShortDateText(date) << " -> " << ShortDateText(*next);
        date = *next;
        // Counted independently of the engine, wrapping from Sunday (6) to Monday (0).
        weekday = (weekday + 1) % 7;
        leapDays += date.month == 2 && date.day == 29 ? 1 : 0;

        // Also catches a day that does not exist: sameMonth alone would accept 29 to 30 February,
        // but the parser gives nullopt for such a text.
        ASSERT_EQ(ParseDateText(ShortDateText(date)), date) << ShortDateText(date);
        ASSERT_EQ(WeekdayName(date), kWeek[weekday]) << ShortDateText(date);
        // Measured from the fixed start, not from the day before, so the difference is tested at
        // every length up to the whole cycle, and in both directions.
        ASSERT_EQ(DayDifference(start, date), n) << ShortDateText(date);
        ASSERT_EQ(DayDifference(date, start), -n) << ShortDateText(date);
    }
    EXPECT_EQ(date, (CalendarDate{2400, 1, 1}));
    // Of the 100 years divisible by four from 2000 to 2399, the years 2100, 2200 and 2300 are not
    // leap years, which leaves 97.
    EXPECT_EQ(leapDays, 97);
}

// Whole years are counted first, then whole months, then the days left over. From 1 January 2000,
// 72 years reach 1 January 2072, 9 months reach 1 October and 12 days reach the 13th. When the end
// comes before the start, the span of the swapped dates is negated in all its parts.
TEST(WholeSpan, ReadsAsAPersonCountsAge) {
    const struct {
        const char* name;
        CalendarDate from, to;
        // Years, months, days. The row {3, 11, 31} shows clamping at work: 29 February 2000 plus 3
        // years is 28 February 2003, plus 11 months is 28 January 2004, and 31 more days reach 28
        // February.
        Span expected;
    } rows[] = {
        {"the same day", {2000, 1, 1}, {2000, 1, 1}, {0, 0, 0}},
        {"a deathday three months short of the years", {2000, 1, 1}, {2072, 10, 13}, {72, 9, 12}},
        {"a month end clamped on the way", {2000, 1, 31}, {2000, 3, 1}, {0, 1, 1}},
        {"a leap day's birthday in a common year", {2000, 2, 29}, {2001, 2, 28}, {1, 0, 0}},
        {"the day before a leap day's fourth birthday", {2000, 2, 29}, {2004, 2, 28}, {3, 11, 31}},
        {"a leap day's fourth birthday", {2000, 2, 29}, {2004, 2, 29}, {4, 0, 0}},
        {"backwards, negated", {2000, 3, 1}, {2000, 1, 31}, {0, -1, -1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WholeSpanBetween(row.from, row.to), row.expected);
    }
}

// From every start day of a leap cycle, 29 February included, to the end days of the years after
// it and of a lifetime later: adding the span to the start gives the end, with whole months.
TEST(WholeSpan, AddedToTheStartGivesTheEndFromEveryDayOfALeapCycle) {
    // The order matters, as each step may clamp the day that the next one starts from. The
    // optionals are dereferenced unchecked, which holds because the dates used here stay between
    // 2000 and 2077, well inside the calendar.
    const auto added = [](CalendarDate from, const Span& span) {
        auto date = AddCalendarYears(from, static_cast<std::int64_t>(span.years));
        date = AddCalendarMonths(*date, static_cast<std::int64_t>(span.months));
        return AddCalendarDays(*date, static_cast<std::int64_t>(span.days));
    };
    for (CalendarDate from{2000, 1, 1}; from.year < 2004; from = *AddCalendarDays(from, 1)) {
        // 72 * 365 leaves out the 18 leap days of 72 years, so the second window opens 18 days
        // before the 72nd anniversary and runs past it.
        for (const std::int64_t lifetime : {0, 72 * 365}) {
            // 400 days is more than a year, so each window crosses an anniversary and every month
            // end on the way.
            for (std::int64_t n = 0; n < 400; ++n) {
                const CalendarDate to = *AddCalendarDays(from, lifetime + n);
                const Span span = WholeSpanBetween(from, to);
                ASSERT_EQ(added(from, span), to) << ShortDateText(from) << " " << ShortDateText(to);
                // The upper bound is 31 days, not 30, because a clamped start can leave a full 31
                // days over, as from 29 February 2000 to 28 February 2004.
                ASSERT_TRUE(span.months >= 0 && span.months <= 11 && span.days >= 0 &&
                            span.days <= 31)
                    << ShortDateText(from) << " " << ShortDateText(to);
            }
        }
    }
}

TEST(DateText, ShortFormDropsLeadingZerosButKeepsFourYearDigits) {
    EXPECT_EQ(ShortDateText({2032, 5, 12}), "5/12/2032");
    EXPECT_EQ(ShortDateText({1960, 1, 31}), "1/31/1960");
    EXPECT_EQ(ShortDateText({9999, 12, 31}), "12/31/9999");
    // Below the year 1000 the year keeps four digits, so that the text still reads back.
    EXPECT_EQ(ShortDateText({100, 1, 1}), "1/1/0100");
    // The parser refuses a three-digit year, so "1/1/100" would not have read back.
    EXPECT_EQ(ParseDateText("1/1/0100"), (CalendarDate{100, 1, 1}));
}

// Extra zeros before a part are ignored whatever their number, but the year must still have four
// digits: "01985" reads as 1985 and "00100" as the year 100. Blanks are allowed only around the
// whole text.
TEST(DateText, ReadsTheTextsTheProgramWrites) {
    struct Row {
        const char* name;
        std::string text;
        CalendarDate expected;
    };
    const Row rows[] = {
        {"a birth date text with leading zeros", "01/31/1960", {1960, 1, 31}},
        {"a short date text", "5/12/2032", {2032, 5, 12}},
        {"29 February of a leap year", "02/29/2000", {2000, 2, 29}},
        {"blanks, tabs and line ends around the text", " \t\r\n12/31/9999 \n", {9999, 12, 31}},
        {"the first day the calendar holds", "1/1/0100", {100, 1, 1}},
        {"a typed month and day with more zeros", "001/0031/1985", {1985, 1, 31}},
        {"a typed year with a zero before its four digits", "1/1/01985", {1985, 1, 1}},
        {"many zeros before every part", "0000000012/000000031/0000009999", {9999, 12, 31}},
        {"the year 100 with two zeros before it", "1/1/00100", {100, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseDateText(row.text), row.expected);
    }
}

TEST(DateText, RejectsAnythingThatIsNotADateItHolds) {
    struct Row {
        const char* name;
        // A std::string, not a char pointer, so that the row with a NUL byte keeps its full length
        // of 11: ten characters and the NUL.
        std::string text;
    };
    // Zeros do not rescue a bad part: "00099" is still the year 99, and "019600" still has five
    // digits. The ten million digits must be refused without overflowing a number.
    const Row rows[] = {
        {"empty", ""},
        {"blanks only", "   "},
        {"31 February", "02/31/2001"},
        {"29 February of a common year", "02/29/2001"},
        {"29 February of a century that is not a leap year", "02/29/1900"},
        {"month 13", "13/01/2000"},
        {"month 0", "00/10/2000"},
        {"day 0", "01/00/2000"},
        {"day 32", "01/32/2000"},
        {"a two-digit year", "01/31/60"},
        {"a letter in the year", "01/31/19a0"},
        {"a five-digit year", "01/31/19600"},
        {"a year before 100", "01/01/0099"},
        {"three significant digits of month", "112/01/2000"},
        {"three significant digits of day", "01/101/2000"},
        {"a month of zeros only", "000/01/2000"},
        {"a three-digit year", "01/31/960"},
        {"a year that zeros bring below 100", "01/01/00099"},
        {"a five-digit year after a zero", "01/31/019600"},
        {"a zero after the year's digits", "01/31/19600"},
        {"a blank inside", "01 /31/1960"},
        {"another separator", "01-31-1960"},
        {"a sign", "+1/31/1960"},
        {"text after the year", "01/31/1960x"},
        {"a missing part", "01/31"},
        {"a NUL byte after the year", std::string("01/31/1960\0", 11)},
        {"bytes that are not UTF-8", "\xff\xfe/31/1960"},
        {"ten million digits", std::string(10'000'000, '1')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseDateText(row.text), std::nullopt);
        // DatedText must refuse the same texts, so no weekday is ever put before something that is
        // not a date.
        EXPECT_EQ(DatedText(row.text), std::nullopt);
    }
}

// The birth boxes are read part by part, and the part named is the one the message blames: the
// first that fails in the order month, day, year, with a missing day of the month found last.
TEST(DateParts, NameTheFirstPartThatFailsAndWhy) {
    // The boxes' texts as typed, then the fault expected and the part it is blamed on.
    struct Row {
        const char* month;
        const char* day;
        const char* year;
        DateFault fault;
        DatePart part;
    };
    using enum DateFault;
    using enum DatePart;
    // clang-format off
    const Row rows[] = {
        {"01",     "31",   "1960",     None,       Month},
        {" \t01",  "31",   "1960\r\n", None,       Month},  // blanks lead the month, trail the year
        {"002",    "0029", "02000",    None,       Month},
        {"",       "",     "",         Empty,      Month},
        {" \t",    "31",   "1960",     Empty,      Month},
        {"1 ",     "31",   "1960",     Malformed,  Month},
        {"1/2",    "31",   "1960",     Malformed,  Month},
        {"123",    "x",    "",         Malformed,  Month},
        {"000",    "31",   "1960",     OutOfRange, Month},
        {"13",     "",     "1960",     OutOfRange, Month},
        {"12",     "",     "x",        Empty,      Day},
        {"12",     " ",    "1960",     Malformed,  Day},
        {"12",     " 5",   "1960",     Malformed,  Day},
        {"12",     "2/3",  "1960",     Malformed,  Day},
        {"12",     "32",   "",         OutOfRange, Day},
        {"12",     "00",   "1960",     OutOfRange, Day},
        {"12",     "31",   " ",        Empty,      Year},
        {"12",     "31",   " 1960",    Malformed,  Year},
        {"12",     "31",   "960",      Malformed,  Year},
        {"12",     "31",   "019600",   Malformed,  Year},
        {"12",     "31",   "1960/",    Malformed,  Year},
        {"12",     "31",   "0000",     OutOfRange, Year},
        {"12",     "31",   "00099",    OutOfRange, Year},
        {"02",     "30",   "0099",     OutOfRange, Year},  // the year before the missing day
        {"02",     "29",   "1900",     NoSuchDay,  Day},
        {"04",     "31",   "2000",     NoSuchDay,  Day},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.month) + "|" + row.day + "|" + row.year);
        const DateReading reading = ReadDateParts(row.month, row.day, row.year);
        EXPECT_EQ(reading.fault, row.fault);
        // Without a fault there is no part to blame, so the Month in those rows is only a filler
        // and is not compared.
        if (row.fault != None) {
            EXPECT_EQ(reading.part, row.part);
        }
        // Joined with slashes, the same three texts must parse exactly when the parts have no
        // fault, which keeps the two ways of reading a date in step. A slash typed inside a box,
        // as in "1/2", must not slip through as a separator.
        const std::string joined = std::string(row.month) + "/" + row.day + "/" + row.year;
        EXPECT_EQ(ParseDateText(joined).has_value(), row.fault == None) << joined;
    }
    // Blanks before the month and after the year are dropped, and extra zeros do not change the
    // date.
    EXPECT_EQ(ReadDateParts(" 02", "029", "2000 ").date, (CalendarDate{2000, 2, 29}));
    // A missing day keeps the month and year it is missing from, for the message to name.
    EXPECT_EQ(ReadDateParts("002", "0031", "01960").date, (CalendarDate{1960, 2, 31}));
}

// The text is repeated as typed, not rewritten in the short form: "01/31/1960" keeps its zero,
// while the weekday is the same for both spellings.
TEST(DateText, DatedTextPutsTheWeekdayBeforeTheTextAsGiven) {
    EXPECT_EQ(DatedText("01/31/1960"), "Sunday 01/31/1960");
    EXPECT_EQ(DatedText("1/31/1960"), "Sunday 1/31/1960");
    EXPECT_EQ(DatedText("5/12/2032"), "Wednesday 5/12/2032");
}

}  // namespace
}  // namespace mm
