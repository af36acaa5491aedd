// SPDX-License-Identifier: MIT
// The calculation's tables of answers and the spans they give, shared by the tests that hold the
// calculation to them and the tests that hold the explanation to the calculation.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/answers.h"

namespace mm::tables {

// Supplies ready-made questionnaires and the results expected from them. BornOn fills in the three
// birth texts and leaves every other answer at its default; a test then changes that object
// through a SpanRow's function, or sets the drinks text of a DrinksRow, before running the
// calculation. Both tables are built on the first call and handed out by const reference, so the
// tests share the rows and cannot alter them.
inline Answers BornOn(std::string month, std::string day, std::string year) {
    Answers a;
    a.BirthMonth = std::move(month);
    a.BirthDay = std::move(day);
    a.BirthYear = std::move(year);
    return a;
}

// Every row starts from a man born 01/01/2000 with nothing else answered: 73 years, -3 months
// (the sleep slider at 0), 12 days.
struct SpanRow {
    const char* name;
    // Changes the answers in place, so it needs a fresh BornOn object for each row; otherwise the
    // answers of earlier rows would add up.
    std::function<void(Answers&)> answer;
    // The expected totals, not the change from the starting man. Months are not carried into
    // years, so they may be negative or above 11.
    double years, months, days;
};

inline const std::vector<SpanRow>& SpanRows() {
    // Exercise position n adds n - 2 years, and a position outside the list adds nothing. Each
    // drink takes two days: "12" gives 12 - 24 = -12, and "-3" gives 12 + 6 = 18. Of the drug
    // boxes only the first one ticked counts, in the order cocaine, marijuana, acid, weed,
    // ecstasy, heroin, which is why each row drops the leading box of the row before.
    static const std::vector<SpanRow> rows = {
        {"nothing answered", [](Answers&) {}, 73, -3, 12},
        {"a woman", [](Answers& a) { a.Sex = 1; }, 79, 0, 22},
        {"a woman who exercises 5 or more times",
         [](Answers& a) {
             // A woman starts from 79 years, and the 3 years for the last exercise position come
             // on top, giving 82.
             a.Sex = 1;
             a.Exercise = 5;
         },
         82, 0, 22},
        {"exercise never", [](Answers& a) { a.Exercise = 0; }, 71, -3, 12},
        {"exercise once", [](Answers& a) { a.Exercise = 1; }, 72, -3, 12},
        {"exercise twice", [](Answers& a) { a.Exercise = 2; }, 73, -3, 12},
        {"exercise three times", [](Answers& a) { a.Exercise = 3; }, 74, -3, 12},
        {"exercise four times", [](Answers& a) { a.Exercise = 4; }, 75, -3, 12},
        {"exercise typed, not chosen", [](Answers& a) { a.Exercise = -1; }, 73, -3, 12},
        {"exercise past the list", [](Answers& a) { a.Exercise = 6; }, 73, -3, 12},
        {"overweight", [](Answers& a) { a.Overweight = true; }, 73, -9, 12},
        {"a heart attack", [](Answers& a) { a.HeartAttack = true; }, 71, -4, 12},
        {"every diet box counts",
         [](Answers& a) {
             // The sum in the expected months follows the order of these boxes, from +4 for Vege
             // to +5 for Fish, and comes to 2.
             a.Vege = a.Meat = a.Poultry = a.JunkFood = a.Vitamins = a.Coffee = a.Fish = true;
         },
         73, -3 + 4 - 2 + 4 - 7 + 3 - 2 + 5, 12},
        {"junk food alone", [](Answers& a) { a.JunkFood = true; }, 73, -10, 12},
        {"stress at its highest", [](Answers& a) { a.Stress = 10; }, 73, -13, 12},
        {"drinks 12", [](Answers& a) { a.Drinks = "12"; }, 73, -3, -12},
        {"drinks -3", [](Answers& a) { a.Drinks = "-3"; }, 73, -3, 18},
        {"drinks that are not a number", [](Answers& a) { a.Drinks = "ab"; }, 73, -3, 12},
        {"no smoking", [](Answers& a) { a.Smoke = 0; }, 73, -3, 12},
        {"second-hand smoke", [](Answers& a) { a.Smoke = 1; }, 73, -8, 12},
        {"used to smoke", [](Answers& a) { a.Smoke = 2; }, 73, -7, 12},
        {"moderate smoker", [](Answers& a) { a.Smoke = 3; }, 73, -10, 12},
        {"heavy smoker", [](Answers& a) { a.Smoke = 4; }, 72, -3, 12},
        {"drugs yes, no box", [](Answers& a) { a.Drugs = true; }, 72, -3, 12},
        {"a drug box counts without the yes", [](Answers& a) { a.Heroin = true; }, 72, -3, 12},
        {"every drug box: cocaine alone counts",
         [](Answers& a) { a.Coke = a.MJ = a.Acid = a.Weed = a.Ecstasy = a.Heroin = true; }, 71, -3,
         12},
        {"marijuana before acid and the rest",
         [](Answers& a) { a.MJ = a.Acid = a.Weed = a.Ecstasy = a.Heroin = true; }, 72, -3, 12},
        {"acid before weed and the rest",
         [](Answers& a) { a.Acid = a.Weed = a.Ecstasy = a.Heroin = true; }, 73, -9, 12},
        {"weed before ecstasy and heroin", [](Answers& a) { a.Weed = a.Ecstasy = a.Heroin = true; },
         73, -6, 12},
        {"ecstasy before heroin", [](Answers& a) { a.Ecstasy = a.Heroin = true; }, 73, -7, 12},
        {"optimistic", [](Answers& a) { a.Personality = 0; }, 77, -3, 12},
        {"no personality", [](Answers& a) { a.Personality = 1; }, 73, -3, 12},
        {"pessimistic", [](Answers& a) { a.Personality = 2; }, 72, -3, 12},
        {"sleep 5", [](Answers& a) { a.Sleep = 5; }, 73, -3, 12},
        {"sleep 6", [](Answers& a) { a.Sleep = 6; }, 73, 9, 12},
        {"sleep 9", [](Answers& a) { a.Sleep = 9; }, 73, 9, 12},
        {"sleep 10 takes the year only", [](Answers& a) { a.Sleep = 10; }, 74, 3, 12},
        {"sleep 12 takes the year only", [](Answers& a) { a.Sleep = 12; }, 74, 3, 12},
        {"a pet", [](Answers& a) { a.Pet = true; }, 75, 3, 15},
        {"every family illness counts",
         [](Answers& a) { a.Diabetes = a.HeartDisease = a.Cancer = true; }, 67, -3, 12},
    };
    return rows;
}

// The drinks answer with a fraction, from the same man.
struct DrinksRow {
    const char* name;
    const char* drinks;
    // Text as NumberText writes it, so that a fractional day count is compared without its binary
    // rounding error.
    const char* lifeDays;
    const char* dod;
};

inline const std::vector<DrinksRow>& FractionalDrinksRows() {
    // 73 years less 3 months from 01/01/2000 is 10/1/2072, to which the rounded days are added.
    // ".3" leaves 12 - 0.6 = 11.4 days, which count as 11 and give 10/12. The 12.5 row sets
    // rounding away from zero apart from rounding to even: 13 days give 10/14, where 12 would give
    // 10/13.
    static const std::vector<DrinksRow> rows = {
        {"11.4 days round down", ".3", "11.4", "10/12/2072"},
        {"11.5 days round away from zero", ".25", "11.5", "10/13/2072"},
        {"12.5 days round away from zero", "-.25", "12.5", "10/14/2072"},
    };
    return rows;
}

}  // namespace mm::tables
