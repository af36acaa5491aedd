// SPDX-License-Identifier: MIT
// Why a prediction gives the day it gives, and what would change it.
//
// The span is a base by sex plus fixed amounts per answer, so the explanation lists exactly those
// amounts: the base and the listed amounts add up, component by component, to the span that
// PredictDeathday works with. A first-match-only rule names only the answer that counted: the
// first checked drug, the exercise or smoking entry, the sleep slider's band. An answer that
// moved nothing (exercise twice a week, no stress, no drinks) is not listed.
//
// "What would change it" tries, for each answer a person can choose, every other answer the
// window offers, and keeps the one whose deathday, from PredictDeathday itself, is latest. A
// change is made as the window makes it: "No" to drinking also empties the beers box, "No" to
// drugs unchecks the six drug boxes. Sex, the birth date and the illnesses are not choices.
#pragma once

#include <string>
#include <vector>

#include "answers.h"
#include "calendar.h"

namespace mm {

// Years, months and days as the calculation adds them: never normalised, days may hold a fraction.
struct SpanAmount {
    double years = 0;
    double months = 0;
    double days = 0;

    friend bool operator==(const SpanAmount&, const SpanAmount&) = default;
};

// One answer that moved the span, worded as the window asks it.
struct SpanStep {
    std::string question;  // "Exercise", "First drug checked", "Sleep"
    std::string answer;    // "Never", "Marijuana", "0 hours a night (5 or fewer)"
    SpanAmount amount;

    friend bool operator==(const SpanStep&, const SpanStep&) = default;
};

// The answers a person can choose, in the order the window asks them.
enum class Choice {
    Exercise,
    Weight,
    Vege,
    Meat,
    Poultry,
    JunkFood,
    Vitamins,
    Coffee,
    Fish,
    Stress,
    Drinks,
    Smoke,
    Drugs,
    Personality,
    Sleep,
    Pet,
};

// The best other answer to one question, and the deathday it gives.
struct WhatIf {
    Choice choice = Choice::Exercise;
    std::string question;      // "Exercise"
    std::string from;          // "Never"
    std::string to;            // "5 or more Times a week"
    Answers answers;           // the answers with that one change made
    std::string deathdayText;  // "Thursday 10/13/2075", as PredictDeathday gives it
    double daysGained = 0;     // whole days later than the present deathday, above 0
};

struct Explanation {
    std::string deathdayText;  // "Thursday 10/13/2072"
    std::string sex;           // "Male" or "Female", whose base the span starts from
    SpanAmount base;
    std::vector<SpanStep> steps;  // in the order the calculation adds them
    SpanAmount span;              // the span PredictDeathday works with
    std::vector<WhatIf> changes;  // most days gained first; answers at their best left out
};

// Throws as PredictDeathday does, for the same answers: an explanation exists only for answers
// that can be calculated. A changed answer whose deathday the calendar cannot hold is no change.
Explanation ExplainDeathday(const Answers& answers, CalendarDate today);

// The answers with one choice changed as the window changes it. value is a list position for
// exercise, smoking and personality, the slider's value for stress and sleep, and 0 or 1 for the
// rest (drinks and drugs: 0 is "No"; weight: 1 is "Overweight").
Answers WithChoice(const Answers& answers, Choice choice, int value);

// "73 years, -3 months, 12 days": every component, as a total or base is written.
std::string SpanText(const SpanAmount& span);
// "+2 years, +6 months, +3 days", "-0.6 days": the components that are not zero, each signed, as
// an amount that moves a span is written. "0 days" when none moves.
std::string SignedSpanText(const SpanAmount& amount);

}  // namespace mm
