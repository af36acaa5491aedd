// SPDX-License-Identifier: MIT
#include "engine/prediction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "engine/app_info.h"
#include "engine/numbers.h"
#include "engine/questions.h"
#include "prediction_tables.h"

namespace mm {
namespace {

// Every "today" in these tests is passed in rather than read from a clock, so the day counts below
// stay the same whenever the tests run. From 1 January 2000 to this date is 366 + 120 + 7 = 493
// days.
constexpr CalendarDate kToday{2001, 5, 8};

using tables::BornOn;

// The base case that later tests move away from. The span is applied to the birth date in the
// order years, months, days: 1 January 2000 + 73 years is 1 January 2073, - 3 months is 1 October
// 2072, + 12 days is 13 October 2072.
TEST(PredictDeathday, UntouchedQuestionnaire) {
    const Prediction p = PredictDeathday(BornOn("01", "01", "2000"), kToday);
    EXPECT_EQ(p.span.years, 73);
    // The parts of a span are not normalised into each other: the months stay negative beside 73
    // years instead of becoming 72 years and 9 months. The leap day test further down depends on
    // this.
    EXPECT_EQ(p.span.months, -3);
    EXPECT_EQ(p.span.days, 12);
    EXPECT_EQ(p.DOB, "01/01/2000");
    EXPECT_EQ(p.DOD, "10/13/2072");
    EXPECT_EQ(p.DaysLived, 493);
    EXPECT_EQ(p.DaysLeft, 26091);
    // Beats, breaths and seconds are whole days times a daily amount: 493 * 108000 beats and 493 *
    // 25000 breaths lived, and the same factors on the 26091 days left.
    EXPECT_EQ(p.BeatsHad, 53244000);
    EXPECT_EQ(p.BeatsLeft, 2817828000);
    EXPECT_EQ(p.BreathsHad, 12325000);
    EXPECT_EQ(p.BreathsLeft, 652275000);
    // 26091 * 86400. This figure and BeatsLeft are both larger than a signed 32-bit integer can
    // hold (2147483647), so narrowing either field would break this case.
    EXPECT_EQ(p.SecLeft, 2254262400);
    EXPECT_FALSE(p.Outlived);
    EXPECT_EQ(p.DeathdayText, "Thursday 10/13/2072");
    // The birthday repeats the text that was typed, leading zeros included, while the deathday and
    // today are written from numbers without padding, as in 5/8/2001.
    EXPECT_EQ(p.BirthdayText, "Saturday 01/01/2000");
    EXPECT_EQ(p.TodayText, "Tuesday 5/8/2001");
    EXPECT_EQ(p.BarMax, 73);
    // The bar counts calendar years, 2001 - 2000, not completed years of life. Its maximum is the
    // years part of the span alone.
    EXPECT_EQ(p.BarValue, 1);
}

TEST(PredictDeathday, TypedZerosBeforeTheBirthDateChangeNothingButItsText) {
    // Length is judged without the leading zeros: "02000" has five characters but four significant
    // digits, so it is read as 2000. "019600" has five significant digits and is refused in the
    // table of unreadable answers below.
    const Prediction p = PredictDeathday(BornOn("001", "0001", "02000"), kToday);
    EXPECT_EQ(p.DOD, "10/13/2072");
    EXPECT_EQ(p.DaysLived, 493);
    EXPECT_EQ(p.BirthdayText, "Saturday 001/0001/02000");
}

TEST(PredictDeathday, MonthStepClampsBeforeTheDaysAreAdded) {
    Answers a = BornOn("01", "31", "1960");
    // These answers turn the untouched 73 years - 3 months into 72 years + 3 months. A step
    // forward from a 31st then lands in a month of 30 days, which the base case cannot show.
    a.Drugs = true;
    a.MJ = true;
    a.Acid = true;
    a.Sleep = 10;
    const Prediction p = PredictDeathday(a, kToday);
    EXPECT_EQ(p.span.years, 72);
    EXPECT_EQ(p.span.months, 3);
    EXPECT_EQ(p.span.days, 12);
    // 31 January 2032 + 3 months is 30 April; + 12 days is 12 May.
    EXPECT_EQ(p.DOD, "5/12/2032");
    EXPECT_EQ(p.DeathdayText, "Wednesday 5/12/2032");
    EXPECT_EQ(p.BirthdayText, "Sunday 01/31/1960");
    EXPECT_EQ(p.DaysLeft, 11327);
    EXPECT_EQ(p.BarValue, 41);
}

// 31 December 1927 + 73 years + 10 months is 31 October 2001, and 12 days more is 12 November. The
// person still has 188 days left, yet 2001 - 1927 is already 74 against a maximum of 73. The
// calculation hands on that value unclamped, so whatever draws the bar must cope with a value
// above its maximum.
TEST(PredictDeathday, BarValueMayExceedItsMaximum) {
    Answers a = BornOn("12", "31", "1927");
    a.Vege = true;
    a.Poultry = true;
    a.Fish = true;
    const Prediction p = PredictDeathday(a, kToday);
    EXPECT_EQ(p.span.months, 10);
    EXPECT_EQ(p.DOD, "11/12/2001");
    EXPECT_EQ(p.DeathdayText, "Monday 11/12/2001");
    EXPECT_EQ(p.DaysLeft, 188);
    EXPECT_EQ(p.BarMax, 73);
    EXPECT_EQ(p.BarValue, 74);
}

TEST(PredictDeathday, YearStepClampsABirthdayOn29February) {
    // 29 February 1960 + 73 years is 28 February 2033, - 3 months 28 November, + 12 days.
    // Adding 72 years and 9 months at once would give 29 November and a day later.
    const Prediction p = PredictDeathday(BornOn("02", "29", "1960"), kToday);
    EXPECT_EQ(p.DOD, "12/10/2032");
}

// Outlived turns true only once the day count drops below zero, so the deathday itself still
// counts as not outlived. The derived amounts keep the sign: one day past gives -86400 seconds and
// -108000 beats.
TEST(PredictDeathday, DaysLeftIsZeroOnTheDeathdayAndNegativeAfterIt) {
    const Answers a = BornOn("01", "01", "2000");
    const Prediction onTheDay = PredictDeathday(a, {2072, 10, 13});
    EXPECT_EQ(onTheDay.DaysLeft, 0);
    EXPECT_FALSE(onTheDay.Outlived);

    const Prediction dayAfter = PredictDeathday(a, {2072, 10, 14});
    EXPECT_EQ(dayAfter.DaysLeft, -1);
    EXPECT_TRUE(dayAfter.Outlived);
    EXPECT_EQ(dayAfter.SecLeft, -86400);
    EXPECT_EQ(dayAfter.BeatsLeft, -108000);
}

// From 30 December 1999 to 1 January 2000 is two days, and DaysLived gives that distance without a
// sign. BarValue does keep its sign: 1999 - 2000 is -1.
TEST(PredictDeathday, BirthAfterTodayCountsItsDaysAsLived) {
    const Prediction p = PredictDeathday(BornOn("01", "01", "2000"), {1999, 12, 30});
    EXPECT_EQ(p.DaysLived, 2);
    EXPECT_EQ(p.BarValue, -1);
}

TEST(PredictDeathday, EachAnswerMovesTheSpanByItsAmount) {
    for (const auto& row : tables::SpanRows()) {
        SCOPED_TRACE(row.name);
        // The answers are built anew for each row, so a row's amounts are measured from the
        // untouched questionnaire and never add up with those of the row before.
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        const Prediction p = PredictDeathday(a, kToday);
        EXPECT_EQ(p.span.years, row.years);
        EXPECT_EQ(p.span.months, row.months);
        EXPECT_EQ(p.span.days, row.days);
    }
}

// Drinks are typed text and may hold a fraction, so the span's days can be fractional too. The
// span keeps that fraction, while the deathday has to fall on a whole calendar date.
TEST(PredictDeathday, FractionalDrinksRoundTheDeathdayButKeepTheDays) {
    for (const auto& row : tables::FractionalDrinksRows()) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        a.Drinks = row.drinks;
        const Prediction p = PredictDeathday(a, kToday);
        // Compared as text, so the row states the digits a reader would see and the check does not
        // hinge on exact floating-point equality.
        EXPECT_EQ(NumberText(p.span.days), row.lifeDays);
        EXPECT_EQ(p.DOD, row.dod);
    }
}

TEST(PredictDeathday, NamesTheAnswerThatCannotBeRead) {
    struct Row {
        const char* name;
        std::function<void(Answers&)> answer;
        AnswerField field;
        Unreadability reason;
        const char* quoted;  // the box's text as a message quotes it; nullptr for none checked
        // Only the year and month are compared, and only for NoSuchDay. The day in these rows is
        // therefore a filler 0, and other rows can leave the whole date out.
        CalendarDate missingDay = {};
    };
    // Each row spoils an otherwise readable 01/01/2000, so the field named in the exception can
    // only come from that row's change. Where day and month do not fit together, the day is the
    // field blamed.
    const Row rows[] = {
        {"an empty month", [](Answers& a) { a.BirthMonth = ""; }, AnswerField::BirthMonth,
         Unreadability::Empty, nullptr},
        {"month 13", [](Answers& a) { a.BirthMonth = "13"; }, AnswerField::BirthMonth,
         Unreadability::NotReadable, "13"},
        {"month 00", [](Answers& a) { a.BirthMonth = "00"; }, AnswerField::BirthMonth,
         Unreadability::NotReadable, "00"},
        {"a month in words", [](Answers& a) { a.BirthMonth = "Jan"; }, AnswerField::BirthMonth,
         Unreadability::NotReadable, "Jan"},
        {"a month that is not UTF-8", [](Answers& a) { a.BirthMonth = "\xff"; },
         AnswerField::BirthMonth, Unreadability::NotReadable, nullptr},
        {"an empty day", [](Answers& a) { a.BirthDay = ""; }, AnswerField::BirthDay,
         Unreadability::Empty, nullptr},
        {"day 32", [](Answers& a) { a.BirthDay = "32"; }, AnswerField::BirthDay,
         Unreadability::NotReadable, "32"},
        {"a blank after the day", [](Answers& a) { a.BirthDay = "5 "; }, AnswerField::BirthDay,
         Unreadability::NotReadable, "5 "},
        {"31 February",
         [](Answers& a) {
             // 1960 is a leap year, so this February has 29 days and the 31st still does not
             // exist. Day 31 passes on its own, unlike day 32, and fails only once month and year
             // are known.
             a.BirthMonth = "02";
             a.BirthDay = "31";
             a.BirthYear = "1960";
         },
         AnswerField::BirthDay,
         Unreadability::NoSuchDay,
         "31",
         {1960, 2, 0}},
        {"29 February of a common year",
         [](Answers& a) {
             // 1961 is not divisible by 4, so its February ends on the 28th. The same day in 1960
             // is accepted by the leap day test above.
             a.BirthMonth = "02";
             a.BirthDay = "29";
             a.BirthYear = "1961";
         },
         AnswerField::BirthDay,
         Unreadability::NoSuchDay,
         "29",
         {1961, 2, 0}},
        {"31 April",
         [](Answers& a) {
             // The year is left alone, so the missing day is reported in the starting year, 2000.
             a.BirthMonth = "04";
             a.BirthDay = "31";
         },
         AnswerField::BirthDay,
         Unreadability::NoSuchDay,
         nullptr,
         {2000, 4, 0}},
        {"three significant digits of month", [](Answers& a) { a.BirthMonth = "101"; },
         AnswerField::BirthMonth, Unreadability::NotReadable, "101"},
        {"31 February typed with more zeros",
         [](Answers& a) {
             // The message quotes the day as typed, "0031", but the missing day carries the
             // numbers that were read, 1960 and 2.
             a.BirthMonth = "002";
             a.BirthDay = "0031";
             a.BirthYear = "01960";
         },
         AnswerField::BirthDay,
         Unreadability::NoSuchDay,
         "0031",
         {1960, 2, 0}},
        {"a letter in the year", [](Answers& a) { a.BirthYear = "19a0"; }, AnswerField::BirthYear,
         Unreadability::NotReadable, "19a0"},
        {"a two-digit year", [](Answers& a) { a.BirthYear = "60"; }, AnswerField::BirthYear,
         Unreadability::NotReadable, "60"},
        {"an empty year", [](Answers& a) { a.BirthYear = ""; }, AnswerField::BirthYear,
         Unreadability::Empty, nullptr},
        {"a year before the calendar", [](Answers& a) { a.BirthYear = "0099"; },
         AnswerField::BirthYear, Unreadability::TooEarly, "0099"},
        {"a year of five significant digits", [](Answers& a) { a.BirthYear = "019600"; },
         AnswerField::BirthYear, Unreadability::NotReadable, "019600"},
        {"a year whose deathday is past 9999", [](Answers& a) { a.BirthYear = "9950"; },
         AnswerField::BirthYear, Unreadability::OutsideCalendar, nullptr},
        {"no sex chosen", [](Answers& a) { a.Sex = -1; }, AnswerField::Sex, Unreadability::NoSex,
         nullptr},
        {"a sex past the list", [](Answers& a) { a.Sex = 2; }, AnswerField::Sex,
         Unreadability::NoSex, nullptr},
        {"drinks that add ten million years", [](Answers& a) { a.Drinks = "-2000000000"; },
         AnswerField::Drinks, Unreadability::TooManyDrinks, "-2000000000"},
        {"drinks that take ten million years", [](Answers& a) { a.Drinks = "2000000000"; },
         AnswerField::Drinks, Unreadability::TooManyDrinks, nullptr},
        {"drinks of 1e18", [](Answers& a) { a.Drinks = "1000000000000000000"; },
         AnswerField::Drinks, Unreadability::TooManyDrinks, nullptr},
        {"drinks too large for a double", [](Answers& a) { a.Drinks = std::string(400, '9'); },
         AnswerField::Drinks, Unreadability::TooManyDrinks, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Answers a = BornOn("01", "01", "2000");
        row.answer(a);
        try {
            PredictDeathday(a, kToday);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and lets the
            // loop go on, where FAIL would return from the test and leave the remaining rows
            // unchecked.
            ADD_FAILURE() << "no UnreadableAnswer";
        } catch (const UnreadableAnswer& e) {
            EXPECT_EQ(e.field(), row.field);
            EXPECT_EQ(e.reason(), row.reason);
            if (row.quoted) {
                EXPECT_EQ(e.answer(), row.quoted);
            }
            if (row.reason == Unreadability::NoSuchDay) {
                EXPECT_EQ(e.missingDay().year, row.missingDay.year);
                EXPECT_EQ(e.missingDay().month, row.missingDay.month);
            }
        }
    }
}

TEST(PredictDeathday, AMessageQuotesOnlyTheStartOfAVeryLongAnswer) {
    Answers a = BornOn("01", "01", "2000");
    // Ten million digits stand for pasted text of any size. The exception must carry a short
    // beginning with three dots after it, not a copy of the whole answer.
    a.BirthYear = std::string(10'000'000, '7');
    try {
        PredictDeathday(a, kToday);
        FAIL() << "no UnreadableAnswer";
    } catch (const UnreadableAnswer& e) {
        EXPECT_EQ(e.field(), AnswerField::BirthYear);
        EXPECT_EQ(e.answer(), "777777777777777777777777...");
    }
}

TEST(PredictDeathday, DrinksAreNotBlamedForAYearTheCalendarCannotHold) {
    // 25 September 9926 + 73 years + 3 months is 25 December 9999, and 12 days run past the
    // calendar whatever is drunk: the year of birth is what is wrong.
    Answers a = BornOn("09", "25", "9926");
    a.Overweight = true;
    a.Sleep = 6;
    // An odd but readable drinks answer is set on purpose, so that two answers could be suspected
    // at once. The blame must still fall on the year, unlike in the TooManyDrinks rows above,
    // where the amount of drinks alone breaks the calculation.
    a.Drinks = "-9";
    try {
        PredictDeathday(a, kToday);
        FAIL() << "no UnreadableAnswer";
    } catch (const UnreadableAnswer& e) {
        EXPECT_EQ(e.field(), AnswerField::BirthYear);
        EXPECT_EQ(e.reason(), Unreadability::OutsideCalendar);
    }
}

// The calculation works on list positions, so an entry out of place moves every answer after it.
// The amounts are the questionnaire's own table, entry by entry.
TEST(Questions, EachListPositionMovesWhatItsEntryMoves) {
    // The entry text serves only to name the row in a failure. What is checked is the pair of
    // question and zero-based position against the amount it moves.
    struct Row {
        const char* entry;
        Question question;
        int position;
        Span moves;
    };
    // The two Sex entries hold a whole starting span, while entries of the other lists hold
    // adjustments, many of them zero or negative.
    const Row rows[] = {
        {"Male", Question::Sex, 0, {73, 3, 12}},
        {"Female", Question::Sex, 1, {79, 6, 22}},
        {"Never", Question::Exercise, 0, {-2, 0, 0}},
        {"1 Time", Question::Exercise, 1, {-1, 0, 0}},
        {"2 Times", Question::Exercise, 2, {0, 0, 0}},
        {"3 Times", Question::Exercise, 3, {1, 0, 0}},
        {"4 Times", Question::Exercise, 4, {2, 0, 0}},
        {"5 or more Times", Question::Exercise, 5, {3, 0, 0}},
        {"None", Question::Smoke, 0, {0, 0, 0}},
        {"Second-hand smoke", Question::Smoke, 1, {0, -5, 0}},
        {"Used to smoke", Question::Smoke, 2, {0, -4, 0}},
        {"Moderate smoker", Question::Smoke, 3, {0, -7, 0}},
        {"Heavy smoker", Question::Smoke, 4, {-1, 0, 0}},
        {"Optimistic", Question::Personality, 0, {4, 0, 0}},
        {"None", Question::Personality, 1, {0, 0, 0}},
        {"Pessimistic", Question::Personality, 2, {-1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(AmountOf(RowOf(row.question), row.position), row.moves);
    }
    for (const Question list :
         {Question::Sex, Question::Exercise, Question::Smoke, Question::Personality}) {
        // Counting the rows per question closes the gap the loop above leaves: a band added to a
        // list without a row here, such as a seventh for Exercise, makes the sizes differ and
        // fails.
        const auto entries = std::count_if(std::begin(rows), std::end(rows),
                                           [list](const Row& row) { return row.question == list; });
        EXPECT_EQ(RowOf(list).bands.size(), static_cast<std::size_t>(entries))
            << "question " << static_cast<int>(list);
        // Nothing chosen, or a typed text, moves nothing.
        EXPECT_EQ(AmountOf(RowOf(list), -1), Span{});
    }
}

// A row left half-filled: an answer not read, a change that goes nowhere, bands that overlap or
// leave an offered answer without an amount.
TEST(Questions, EveryRowIsComplete) {
    for (const QuestionRow& row : kQuestions) {
        SCOPED_TRACE("question " + std::to_string(static_cast<int>(row.question)));
        // Fatal, because the answer function is called further down and a null one could not be.
        ASSERT_NE(row.answer, nullptr);
        // Two truth values that must differ: either the bands are empty and the unit is not zero,
        // or there are bands and the unit is zero. A row with neither fails just like a row with
        // both.
        EXPECT_NE(row.bands.empty(), row.perUnit == Span{}) << "bands or a unit, not both";
        for (std::size_t i = 1; i < row.bands.size(); ++i) {
            // Strictly less, so neighbouring bands are in ascending order and share no value. Gaps
            // between bands pass here; they matter only for values that are offered, which the
            // loop over the range checks.
            EXPECT_LT(row.bands[i - 1].last, row.bands[i].first);
        }
        // A row without a change function is never offered as something to alter, so its range has
        // no meaning and the checks below do not apply.
        if (!row.change) {
            continue;
        }
        EXPECT_LE(row.first, row.last);
        // Rows that count by unit have no bands, so the second condition skips the loop for them.
        for (int value = row.first; value <= row.last && !row.bands.empty(); ++value) {
            EXPECT_GE(BandOf(row, value), 0) << "offered answer " << value << " moves nothing";
        }
        Answers changed = BornOn("01", "01", "2000");
        changed.Drinks = "4";
        // One set of answers is reused for the whole range, so each change must fully replace the
        // one before it. Reading the value back through the same row shows that both functions
        // work on the same answer.
        for (int value = row.first; value <= row.last; ++value) {
            row.change(changed, value);
            EXPECT_EQ(row.answer(changed), value);
        }
    }
    // Never offered: what a person cannot change from now on.
    for (const Question past :
         {Question::Sex, Question::HeartAttack, Question::Drugs, Question::FirstDrug,
          Question::Diabetes, Question::HeartDisease, Question::Cancer}) {
        EXPECT_EQ(RowOf(past).change, nullptr) << "question " << static_cast<int>(past);
    }
}

TEST(ChoiceLists, TheBirthBoxesListEveryMonthDayAndYear) {
    // The sizes are asserted fatally because front, back and indexing are undefined on a list that
    // is too short.
    ASSERT_EQ(MonthList().size(), 12u);
    EXPECT_EQ(MonthList().front(), "01");
    EXPECT_EQ(MonthList().back(), "12");
    ASSERT_EQ(DayList().size(), 31u);
    EXPECT_EQ(DayList()[8], "09");
    EXPECT_EQ(DayList().back(), "31");
    // Years run from newest to oldest, both ends included: 2001 - 1920 + 1 = 82.
    ASSERT_EQ(YearList().size(), 82u);
    EXPECT_EQ(YearList().front(), "2001");
    EXPECT_EQ(YearList().back(), "1920");
}

TEST(AppInfo, VersionTextJoinsTheThreeNumbers) {
    EXPECT_EQ(VersionText(), "Version 2.0.5");
}

}  // namespace
}  // namespace mm
