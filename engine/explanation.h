// SPDX-License-Identifier: MIT
// Why a prediction gives the day it gives, and what would change it. The engine says what each
// line is (which question, which answer, which amount); the window puts it into words.
//
// The span is a base by sex plus fixed amounts per answer, so the explanation lists exactly those
// amounts: they add up, component by component, to the span PredictDeathday works with. A
// first-match-only rule lists only the answer that counted; the drug boxes it ignored are named
// apart. An answer that moved nothing (exercise twice a week, no stress, no drinks) is not listed.
//
// "What would change it" offers only what a person can change from now on: not the sex, the birth
// date, the illnesses in the family, a past heart attack, having ever used drugs or having smoked
// in the past. A smoker's change is to stop, which makes them someone who used to smoke. For each
// question it tries every answer it may change to and keeps the one whose deathday, from
// PredictDeathday itself, is latest; among equal ones, the nearest to the present answer.
#pragma once

#include <vector>

#include "answers.h"
#include "calendar.h"
#include "prediction.h"

namespace mm {

// One answer that moved the span. answer is what counted: a list position (sex, exercise,
// smoking, personality), a slider's value (stress, sleep hours), the beers a week, the first
// drug's position in kDrugBoxes, or 1 for a checked box or a "Yes".
struct SpanLine {
    Question question = Question::Sex;
    double answer = 0;
    Span amount;
    // A fraction of a day that the rounding to whole days takes away again: without this line
    // the deathday would be the same.
    bool roundsAway = false;

    friend bool operator==(const SpanLine&, const SpanLine&) = default;
};

// A better answer to one question, with the prediction it gives. from and to are values as
// SpanLine::answer holds them; for drinks, to is 0, "No". For a box, 1 is checked.
struct Change {
    Question question = Question::Exercise;
    double from = 0;
    int to = 0;
    Prediction then;        // with only this answer changed
    double daysGained = 0;  // then.DaysLeft minus the present DaysLeft, above 0
};

struct Explanation {
    Prediction prediction;
    // The base by sex first, then every answer that moved the span, in the order added.
    std::vector<SpanLine> lines;
    // Checked drug boxes after the first, which the rule ignores; positions in kDrugBoxes.
    std::vector<int> ignoredDrugs;
    // What rounding the days to whole ones adds to the sum of the amounts, in (-0.5, 0.5].
    double rounding = 0;
    // Whole years, months and days from the birth date to the deathday.
    Span wholeSpan;
    // Most days gained first; answers at their best are left out. The first is the best change.
    std::vector<Change> changes;
    // Questions with a better answer whose deathday would fall past the calendar's last day.
    std::vector<Question> pastCalendar;
};

// Throws as PredictDeathday does, for the same answers: an explanation exists only for answers
// that can be calculated.
Explanation ExplainDeathday(const Answers& answers, CalendarDate today);
// The same for a prediction already made of these answers today.
Explanation ExplainPrediction(const Answers& answers, CalendarDate today, Prediction prediction);

}  // namespace mm
