// SPDX-License-Identifier: MIT
// The rules that move the life span, walked from the questions' rows: the calculation adds their
// amounts up, the explanation lists them, so the two cannot drift apart.
#pragma once

#include "answers.h"
#include "calendar.h"
#include "questions.h"

namespace mm::rules {

using questions::FirstDrug;

// Calls apply(question, answer, amount) for the base (question Sex) and then for every other
// question, in the order the calculation adds them; an amount may be zero (exercise twice a week,
// no stress, no drinks, an unchecked box). answer is the answer that counted, as
// QuestionRow::answer gives it; for drinks the number the drinks answer reads as. The caller
// checks that the sex is 0 or 1.
template <class Apply>
void ApplySpanRules(const Answers& a, Apply&& apply) {
    for (const QuestionRow& row : kQuestions) {
        const double answer = row.answer(a);
        apply(row.question, answer, AmountOf(row, answer));
    }
}

// The span the rules give: the base plus every amount, component by component, in rule order.
inline Span AdjustedSpan(const Answers& a) {
    Span s;
    ApplySpanRules(a, [&s](Question, double, const Span& amount) { s += amount; });
    return s;
}

}  // namespace mm::rules
