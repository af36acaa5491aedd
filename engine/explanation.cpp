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
namespace {

// A question a person can answer differently from now on: the values it may change to, and how
// the window reads and sets its answer. A change is made as the window makes it: "No" to drinking
// also empties the beers box.
struct ChoiceRow {
    Question question;
    int first;
    int last;
    double (*now)(const Answers&);
    void (*set)(Answers&, int);
    // Which values a present answer may become; every one in [first, last] when null.
    bool (*mayBecome)(int from, int to) = nullptr;
};

template <bool Answers::*box>
constexpr ChoiceRow BoxRow(Question question) {
    return {question, 0, 1, [](const Answers& a) { return a.*box ? 1.0 : 0.0; },
            [](Answers& a, int value) { a.*box = value != 0; }};
}

template <int Answers::*field>
constexpr ChoiceRow ValueRow(Question question, int first, int last) {
    return {question, first, last, [](const Answers& a) { return double(a.*field); },
            [](Answers& a, int value) { a.*field = value; }};
}

// Positions in the smoking list: 0 "None", 1 "Second-hand smoke", 2 "Used to smoke", 3 and 4 the
// smokers. A smoker who stops has smoked: only "Used to smoke" is open to them. Second-hand
// smoke can be left; having smoked cannot be undone.
bool SmokeMayBecome(int from, int to) {
    return from >= 3 ? to == 2 : from == 1 && to == 0;
}

const std::array<ChoiceRow, 15> kChoices = {{
    ValueRow<&Answers::Exercise>(Question::Exercise, 0, 5),
    BoxRow<&Answers::Overweight>(Question::Weight),
    BoxRow<&Answers::Vege>(Question::Vege),
    BoxRow<&Answers::Meat>(Question::Meat),
    BoxRow<&Answers::Poultry>(Question::Poultry),
    BoxRow<&Answers::JunkFood>(Question::JunkFood),
    BoxRow<&Answers::Vitamins>(Question::Vitamins),
    BoxRow<&Answers::Coffee>(Question::Coffee),
    BoxRow<&Answers::Fish>(Question::Fish),
    ValueRow<&Answers::Stress>(Question::Stress, 0, 10),
    {Question::Drinks, 0, 0, [](const Answers& a) { return ReadLeadingNumber(a.Drinks); },
     [](Answers& a, int) { a.Drinks.clear(); }},
    {Question::Smoke, 0, 4, [](const Answers& a) { return double(a.Smoke); },
     [](Answers& a, int value) { a.Smoke = value; }, SmokeMayBecome},
    ValueRow<&Answers::Personality>(Question::Personality, 0, 2),
    ValueRow<&Answers::Sleep>(Question::Sleep, 0, 12),
    BoxRow<&Answers::Pet>(Question::Pet),
}};

}  // namespace

Explanation ExplainDeathday(const Answers& answers, CalendarDate today) {
    Explanation e;
    e.prediction = PredictDeathday(answers, today);
    const Prediction& now = e.prediction;
    const double days = now.span.days;

    rules::ApplySpanRules(answers, ReadLeadingNumber(answers.Drinks),
                          [&](Question question, double answer, const Span& amount) {
                              if (question == Question::Sex || amount != Span{}) {
                                  const bool roundsAway =
                                      amount.days != std::trunc(amount.days) &&
                                      WholeDays(days - amount.days) == WholeDays(days);
                                  e.lines.push_back({question, answer, amount, roundsAway});
                              }
                          });
    for (int drug = rules::FirstDrug(answers) + 1;
         drug > 0 && drug < static_cast<int>(std::size(kDrugBoxes)); ++drug) {
        if (answers.*kDrugBoxes[drug]) {
            e.ignoredDrugs.push_back(drug);
        }
    }
    e.rounding = WholeDays(days) - days;
    e.wholeSpan = WholeSpanBetween(*ParseDateText(now.DOB), *ParseDateText(now.DOD));

    for (const ChoiceRow& row : kChoices) {
        const double from = row.now(answers);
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
            row.set(changed, value);
            try {
                Prediction then = PredictDeathday(changed, today);
                const double gained = then.DaysLeft - now.DaysLeft;
                if (gained > 0 && (!best || gained > best->daysGained)) {
                    best = Change{row.question, from, value, std::move(then), gained};
                }
            } catch (const UnreadableAnswer&) {
                // Only a later deathday can fall past the calendar when the present one fits.
                if (e.pastCalendar.empty() || e.pastCalendar.back() != row.question) {
                    e.pastCalendar.push_back(row.question);
                }
            }
        }
        if (best) {
            e.changes.push_back(std::move(*best));
        }
    }
    std::stable_sort(e.changes.begin(), e.changes.end(),
                     [](const Change& x, const Change& y) { return x.daysGained > y.daysGained; });
    return e;
}

}  // namespace mm
