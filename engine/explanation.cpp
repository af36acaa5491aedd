// SPDX-License-Identifier: MIT
#include "explanation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "numbers.h"
#include "span_rules.h"

namespace mm {

// Builds an explanation by replaying the span rules through a callback that records each amount,
// then testing other answers against the real predictor. Each trial runs PredictDeathday on a
// changed copy with the same today, so gains are differences between like predictions. The best
// trial of each question is kept, and the kept ones are ranked at the end.
Explanation ExplainDeathday(const Answers& answers, CalendarDate today) {
    return ExplainPrediction(answers, today, PredictDeathday(answers, today));
}

Explanation ExplainPrediction(const Answers& answers, CalendarDate today, Prediction prediction) {
    Explanation e;
    e.prediction = std::move(prediction);
    // Bound to the member because the parameter has been moved from.
    const Prediction& now = e.prediction;
    const double days = now.span.days;

    rules::ApplySpanRules(answers, [&](Question question, double answer, const Span& amount) {
        if (question == Question::Sex || amount != Span{}) {
            // With 10.3 days in all, an amount of 0.4 rounds away: 9.9 and 10.3 both give 10.
            const bool roundsAway = amount.days != std::trunc(amount.days) &&
                                    WholeDays(days - amount.days) == WholeDays(days);
            e.lines.push_back({question, answer, amount, roundsAway});
        }
    });
    // A FirstDrug of -1 starts the loop at 0, which ends it at once.
    for (int drug = rules::FirstDrug(answers) + 1;
         drug > 0 && drug < static_cast<int>(std::size(kDrugBoxes)); ++drug) {
        if (answers.*kDrugBoxes[drug]) {
            e.ignoredDrugs.push_back(drug);
        }
    }
    e.rounding = WholeDays(days) - days;
    e.wholeSpan = WholeSpanBetween(*ParseDateText(now.DOB), *ParseDateText(now.DOD));

    for (const QuestionRow& row : kQuestions) {
        if (!row.change) {
            continue;
        }
        const double from = row.answer(answers);
        std::vector<int> values;
        for (int value = row.first; value <= row.last; ++value) {
            if (value != from && (!row.mayBecome || row.mayBecome(static_cast<int>(from), value))) {
                values.push_back(value);
            }
        }
        // Among answers that gain the same, the nearest wins: 10 hours of sleep rather than 12.
        std::stable_sort(values.begin(), values.end(), [from](int x, int y) {
            return std::fabs(x - from) < std::fabs(y - from);
        });
        std::optional<Change> best;
        for (const int value : values) {
            Answers changed = answers;
            row.change(changed, value);
            try {
                Prediction then = PredictDeathday(changed, today);
                const double gained = then.DaysLeft - now.DaysLeft;
                // Strictly greater, so a tie stays with the value tried earlier; at equal
                // distance, 7 and 9 from 8, the stable sort leaves 7 first.
                if (gained > 0 && (!best || gained > best->daysGained)) {
                    best = Change{row.question, from, value, std::move(then), gained};
                }
            } catch (const UnreadableAnswer&) {
                // Only a later deathday can fall past the calendar when the present one fits.
                if (e.pastCalendar.empty() || e.pastCalendar.back() != row.question) {
                    // One question's values are tried in succession, so checking back() is enough
                    // to list it once.
                    e.pastCalendar.push_back(row.question);
                }
            }
        }
        if (best) {
            e.changes.push_back(std::move(*best));
        }
    }
    // Equal gains keep the order of kQuestions; WeeksOfLife takes the front as the best change.
    std::stable_sort(e.changes.begin(), e.changes.end(),
                     [](const Change& x, const Change& y) { return x.daysGained > y.daysGained; });
    return e;
}

}  // namespace mm
