// SPDX-License-Identifier: MIT
// The rules that move the life span, walked from the questions' rows: the calculation adds their
// amounts up, the explanation lists them, so the two cannot drift apart.
#pragma once

#include <cstddef>
#include <utility>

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
    // Row by row at compile time, so that each row's reading and bands are known to the compiler
    // and the calculation costs what a hand-written chain of ifs would.
    [&]<std::size_t... row>(std::index_sequence<row...>) {
        (
            [&] {
                constexpr const QuestionRow& question = kQuestions[row];
                const double answer = question.answer(a);
                apply(question.question, answer, AmountOf(question, answer));
            }(),
            ...);
    }
    (std::make_index_sequence<kQuestions.size()>{});
}

// The span the rules give: the base plus every amount, component by component, in rule order.
inline Span AdjustedSpan(const Answers& a) {
    Span s;
    ApplySpanRules(a, [&s](Question, double, const Span& amount) { s += amount; });
    return s;
}

}  // namespace mm::rules
