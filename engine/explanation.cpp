// SPDX-License-Identifier: MIT
#include "explanation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "numbers.h"
#include "prediction.h"
#include "span_rules.h"

namespace mm {
namespace {

using rules::Rule;

constexpr std::string_view kNotAnswered = "not answered";

std::string Counted(double count, std::string_view one, std::string_view many) {
    return NumberText(count) + " " + std::string(std::fabs(count) == 1 ? one : many);
}

std::string ListEntry(const std::vector<std::string>& list, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
        return std::string(kNotAnswered);
    }
    return list[static_cast<std::size_t>(position)];
}

std::string Hours(int hours) {
    return Counted(hours, "hour", "hours") + " a night";
}

std::string Beers(double drinks) {
    return Counted(drinks, "beer", "beers") + " a week";
}

std::string Checked(std::string_view box, bool checked) {
    return std::string(box) + (checked ? " checked" : " not checked");
}

// The question and answer a rule that applied stands for.
SpanStep Described(Rule rule, const Answers& a, double drinks) {
    switch (rule) {
        case Rule::Base:
            return {"Sex", ListEntry(SexList(), a.Sex), {}};
        case Rule::Exercise:
            return {"Exercise a week", ListEntry(ExerciseList(), a.Exercise), {}};
        case Rule::Overweight:
            return {"Weight", "Overweight", {}};
        case Rule::HeartAttack:
            return {"Heart attack before", "Yes", {}};
        case Rule::Vege:
            return {"Diet", "Fruits and Vegetables", {}};
        case Rule::Meat:
            return {"Diet", "Beef / Pork", {}};
        case Rule::Poultry:
            return {"Diet", "Poultry", {}};
        case Rule::JunkFood:
            return {"Diet", "Junk Food", {}};
        case Rule::Vitamins:
            return {"Diet", "Daily Vitamins", {}};
        case Rule::Coffee:
            return {"Diet", "Coffee", {}};
        case Rule::Fish:
            return {"Diet", "Fish", {}};
        case Rule::Stress:
            return {"Stress", std::to_string(a.Stress) + " of 10", {}};
        case Rule::Drinks:
            return {"Drinks", Beers(drinks), {}};
        case Rule::Smoke:
            return {"Cigarette smoke", ListEntry(SmokeList(), a.Smoke), {}};
        case Rule::Drugs:
            return {"Used drugs", "Yes", {}};
        case Rule::Coke:
            return {"First drug checked", "Cocaine", {}};
        case Rule::MJ:
            return {"First drug checked", "Marijuana", {}};
        case Rule::Acid:
            return {"First drug checked", "Acid", {}};
        case Rule::Weed:
            return {"First drug checked", "Weed", {}};
        case Rule::Ecstasy:
            return {"First drug checked", "Ecstasy", {}};
        case Rule::Heroin:
            return {"First drug checked", "Heroin", {}};
        case Rule::Personality:
            return {"Personality", ListEntry(PersonalityList(), a.Personality), {}};
        case Rule::SleepLong:
            return {"Sleep", Hours(a.Sleep) + " (10 or more)", {}};
        case Rule::SleepMiddle:
            return {"Sleep", Hours(a.Sleep) + " (6 to 9)", {}};
        case Rule::SleepShort:
            return {"Sleep", Hours(a.Sleep) + " (5 or fewer)", {}};
        case Rule::Pet:
            return {"Pet", "Yes", {}};
        case Rule::Diabetes:
            return {"In the family", "Diabetes", {}};
        case Rule::HeartDisease:
            return {"In the family", "Heart Disease", {}};
        case Rule::Cancer:
            return {"In the family", "Cancer", {}};
    }
    return {};
}

bool Moves(const SpanAmount& amount) {
    return amount.years != 0 || amount.months != 0 || amount.days != 0;
}

// What the window offers for one question: the values it can be set to, and how each reads.
struct Offer {
    std::string question;
    std::optional<int> current;  // nullopt when nothing the window offers is chosen
    int first = 0;
    int last = 0;
};

// The diet boxes in the order of Choice, with their captions.
struct DietBox {
    Choice choice;
    bool Answers::*field;
    std::string_view caption;
};
constexpr std::array<DietBox, 7> kDietBoxes = {{
    {Choice::Vege, &Answers::Vege, "Fruits and Vegetables"},
    {Choice::Meat, &Answers::Meat, "Beef / Pork"},
    {Choice::Poultry, &Answers::Poultry, "Poultry"},
    {Choice::JunkFood, &Answers::JunkFood, "Junk Food"},
    {Choice::Vitamins, &Answers::Vitamins, "Daily Vitamins"},
    {Choice::Coffee, &Answers::Coffee, "Coffee"},
    {Choice::Fish, &Answers::Fish, "Fish"},
}};

const DietBox* DietBoxOf(Choice choice) {
    for (const DietBox& box : kDietBoxes) {
        if (box.choice == choice) {
            return &box;
        }
    }
    return nullptr;
}

std::optional<int> Position(int position, std::size_t count) {
    if (position < 0 || static_cast<std::size_t>(position) >= count) {
        return std::nullopt;
    }
    return position;
}

Offer OfferFor(Choice choice, const Answers& a) {
    if (const DietBox* box = DietBoxOf(choice)) {
        return {"Diet", a.*(box->field) ? 1 : 0, 0, 1};
    }
    switch (choice) {
        case Choice::Exercise:
            return {"Exercise a week", Position(a.Exercise, ExerciseList().size()), 0,
                    static_cast<int>(ExerciseList().size()) - 1};
        case Choice::Weight:
            return {"Weight", a.Overweight ? 1 : 0, 0, 1};
        case Choice::Stress:
            return {"Stress", a.Stress, 0, 10};
        case Choice::Drinks:
            // "Yes" alone changes no number: the only other answer is "No".
            return {"Drinks", a.Drinks.empty() ? 0 : 1, 0, 0};
        case Choice::Smoke:
            return {"Cigarette smoke", Position(a.Smoke, SmokeList().size()), 0,
                    static_cast<int>(SmokeList().size()) - 1};
        case Choice::Drugs:
            return {"Used drugs", a.Drugs ? 1 : 0, 0, 0};
        case Choice::Personality:
            return {"Personality", Position(a.Personality, PersonalityList().size()), 0,
                    static_cast<int>(PersonalityList().size()) - 1};
        case Choice::Sleep:
            return {"Sleep", a.Sleep, 0, 12};
        case Choice::Pet:
            return {"Pet", a.Pet ? 1 : 0, 0, 1};
        default:
            break;
    }
    return {};
}

// How one value of a question reads, as the answer it is.
std::string AnswerText(Choice choice, const Answers& a, int value) {
    if (const DietBox* box = DietBoxOf(choice)) {
        return Checked(box->caption, value == 1);
    }
    switch (choice) {
        case Choice::Exercise:
            return ListEntry(ExerciseList(), value);
        case Choice::Weight:
            return value == 1 ? "Overweight" : "Average";
        case Choice::Stress:
            return std::to_string(value) + " of 10";
        case Choice::Drinks:
            return value == 0 ? "No" : Beers(ReadLeadingNumber(a.Drinks));
        case Choice::Smoke:
            return ListEntry(SmokeList(), value);
        case Choice::Drugs:
            return value == 0 ? "No" : "Yes";
        case Choice::Personality:
            return ListEntry(PersonalityList(), value);
        case Choice::Sleep:
            return Hours(value);
        case Choice::Pet:
            return value == 1 ? "Yes" : "No";
        default:
            break;
    }
    return {};
}

std::string CurrentText(Choice choice, const Answers& a, const Offer& offer) {
    if (choice == Choice::Exercise || choice == Choice::Smoke || choice == Choice::Personality) {
        if (!offer.current) {
            return std::string(kNotAnswered);
        }
    }
    // A drug box checked without "Yes" still counts; "Yes" is what it reads as.
    if (choice == Choice::Drugs) {
        return a.Drugs || a.Coke || a.MJ || a.Acid || a.Weed || a.Ecstasy || a.Heroin ? "Yes"
                                                                                      : "No";
    }
    return AnswerText(choice, a, offer.current.value_or(0));
}

// The best other answer to one question, if any gains a day. Among values that gain the same,
// the one nearest the present answer is kept: 10 hours of sleep rather than 12.
std::optional<WhatIf> BestChange(Choice choice, const Answers& a, const Prediction& now,
                                 CalendarDate today) {
    const Offer offer = OfferFor(choice, a);
    std::vector<int> values;
    for (int v = offer.first; v <= offer.last; ++v) {
        if (!offer.current || v != *offer.current || choice == Choice::Drinks ||
            choice == Choice::Drugs) {
            values.push_back(v);
        }
    }
    const int from = offer.current.value_or(offer.first);
    std::stable_sort(values.begin(), values.end(),
                     [from](int x, int y) { return std::abs(x - from) < std::abs(y - from); });

    std::optional<WhatIf> best;
    for (int value : values) {
        const Answers changed = WithChoice(a, choice, value);
        Prediction then;
        try {
            then = PredictDeathday(changed, today);
        } catch (const UnreadableAnswer&) {
            continue;  // the changed span runs past the calendar
        }
        const double gained = then.DaysLeft - now.DaysLeft;
        if (gained > 0 && (!best || gained > best->daysGained)) {
            best = WhatIf{choice,
                          offer.question,
                          CurrentText(choice, a, offer),
                          AnswerText(choice, a, value),
                          changed,
                          then.DeathdayText,
                          gained};
        }
    }
    return best;
}

}  // namespace

Answers WithChoice(const Answers& answers, Choice choice, int value) {
    Answers a = answers;
    if (const DietBox* box = DietBoxOf(choice)) {
        a.*(box->field) = value != 0;
        return a;
    }
    switch (choice) {
        case Choice::Exercise:
            a.Exercise = value;
            break;
        case Choice::Weight:
            a.Overweight = value == 1;
            break;
        case Choice::Stress:
            a.Stress = value;
            break;
        case Choice::Drinks:
            // "No" hides the beers box and empties it.
            if (value == 0) {
                a.Drinks.clear();
            }
            break;
        case Choice::Smoke:
            a.Smoke = value;
            break;
        case Choice::Drugs:
            // "No" hides the six drug boxes and unchecks them.
            a.Drugs = value != 0;
            if (value == 0) {
                a.Coke = a.MJ = a.Acid = a.Weed = a.Ecstasy = a.Heroin = false;
            }
            break;
        case Choice::Personality:
            a.Personality = value;
            break;
        case Choice::Sleep:
            a.Sleep = value;
            break;
        case Choice::Pet:
            a.Pet = value != 0;
            break;
        default:
            break;
    }
    return a;
}

Explanation ExplainDeathday(const Answers& answers, CalendarDate today) {
    const Prediction now = PredictDeathday(answers, today);

    Explanation e;
    e.deathdayText = now.DeathdayText;
    e.sex = ListEntry(SexList(), answers.Sex);
    const double drinks = ReadLeadingNumber(answers.Drinks);
    rules::ApplySpanRules(answers, drinks, [&](Rule rule, const rules::LifeSpan& moved) {
        const SpanAmount amount{moved.years, moved.months, moved.days};
        if (rule == Rule::Base) {
            e.base = amount;
        } else if (Moves(amount)) {
            SpanStep step = Described(rule, answers, drinks);
            step.amount = amount;
            e.steps.push_back(std::move(step));
        }
    });
    e.span = {now.LifeYears, now.LifeMonths, now.LifeDays};

    for (int c = static_cast<int>(Choice::Exercise); c <= static_cast<int>(Choice::Pet); ++c) {
        if (auto change = BestChange(static_cast<Choice>(c), answers, now, today)) {
            e.changes.push_back(std::move(*change));
        }
    }
    std::stable_sort(e.changes.begin(), e.changes.end(),
                     [](const WhatIf& x, const WhatIf& y) { return x.daysGained > y.daysGained; });
    return e;
}

std::string SpanText(const SpanAmount& span) {
    return Counted(span.years, "year", "years") + ", " + Counted(span.months, "month", "months") +
           ", " + Counted(span.days, "day", "days");
}

std::string SignedSpanText(const SpanAmount& amount) {
    std::string text;
    const auto add = [&text](double count, std::string_view one, std::string_view many) {
        if (count == 0) {
            return;
        }
        if (!text.empty()) {
            text += ", ";
        }
        if (count > 0) {
            text += '+';
        }
        text += Counted(count, one, many);
    };
    add(amount.years, "year", "years");
    add(amount.months, "month", "months");
    add(amount.days, "day", "days");
    return text.empty() ? "0 days" : text;
}

}  // namespace mm
