// SPDX-License-Identifier: MIT
// The rules that move the life span, stated once: the calculation adds their amounts up, the
// explanation lists them, so the two cannot drift apart. Only the engine includes this.
#pragma once

#include <array>

#include "answers.h"
#include "calendar.h"

namespace mm::rules {

// What each drug box takes off when it is the first one checked, in the order of kDrugBoxes.
inline constexpr std::array<Span, 6> kDrugAmounts = {
    Span{-2, 0, 0}, Span{-1, 0, 0}, Span{0, -6, 0}, Span{0, -3, 0}, Span{0, -4, 0}, Span{-1, 0, 0}};

// The position in kDrugBoxes of the first checked drug, or -1 when none is checked.
inline int FirstDrug(const Answers& a) {
    for (int drug = 0; drug < static_cast<int>(std::size(kDrugBoxes)); ++drug) {
        if (a.*kDrugBoxes[drug]) {
            return drug;
        }
    }
    return -1;
}

// Calls apply(question, answer, amount) for the base (question Sex) and then for every rule that
// holds, in the order the calculation adds them; an amount may be zero (exercise twice a week, no
// stress, no drinks). answer is the answer that counted: a list position, a slider's value, the
// beers a week, the first drug's position, 1 for a box or a "Yes". drinks is the number the
// drinks answer reads as. The caller checks that the sex is 0 or 1.
template <class Apply>
void ApplySpanRules(const Answers& a, double drinks, Apply&& apply) {
    apply(Question::Sex, a.Sex, a.Sex == 0 ? Span{73, 3, 12} : Span{79, 6, 22});

    // Positions 0..5 of the exercise list: -2 ... +3 years.
    if (a.Exercise >= 0 && a.Exercise <= 5) {
        apply(Question::Exercise, a.Exercise, Span{static_cast<double>(a.Exercise - 2), 0, 0});
    }
    const auto box = [&apply](bool checked, Question question, Span amount) {
        if (checked) {
            apply(question, 1, amount);
        }
    };
    box(a.Overweight, Question::Weight, {0, -6, 0});
    box(a.HeartAttack, Question::HeartAttack, {-2, -1, 0});
    box(a.Vege, Question::Vege, {0, 4, 0});
    box(a.Meat, Question::Meat, {0, -2, 0});
    box(a.Poultry, Question::Poultry, {0, 4, 0});
    box(a.JunkFood, Question::JunkFood, {0, -7, 0});
    box(a.Vitamins, Question::Vitamins, {0, 3, 0});
    box(a.Coffee, Question::Coffee, {0, -2, 0});
    box(a.Fish, Question::Fish, {0, 5, 0});
    apply(Question::Stress, a.Stress, Span{0, -static_cast<double>(a.Stress), 0});
    apply(Question::Drinks, drinks, Span{0, 0, -2 * drinks});

    // Positions 1..4 of the smoking list; 0 "None" and -1 change nothing.
    constexpr std::array<Span, 5> kSmoke = {Span{}, Span{0, -5, 0}, Span{0, -4, 0}, Span{0, -7, 0},
                                            Span{-1, 0, 0}};
    if (a.Smoke >= 1 && a.Smoke <= 4) {
        apply(Question::Smoke, a.Smoke, kSmoke[static_cast<std::size_t>(a.Smoke)]);
    }

    box(a.Drugs, Question::Drugs, {-1, 0, 0});
    // Only the first checked drug counts, whatever else is checked.
    if (const int drug = FirstDrug(a); drug >= 0) {
        apply(Question::FirstDrug, drug, kDrugAmounts[static_cast<std::size_t>(drug)]);
    }

    if (a.Personality == 0) {
        apply(Question::Personality, 0, Span{4, 0, 0});
    } else if (a.Personality == 2) {
        apply(Question::Personality, 2, Span{-1, 0, 0});
    }

    // The slider always moves the span: at its starting value 0 it takes 6 months off.
    apply(Question::Sleep, a.Sleep,
          a.Sleep >= 10 ? Span{1, 0, 0}
          : a.Sleep > 5 ? Span{0, 6, 0}
                        : Span{0, -6, 0});

    box(a.Pet, Question::Pet, {2, 6, 3});
    box(a.Diabetes, Question::Diabetes, {-2, 0, 0});
    box(a.HeartDisease, Question::HeartDisease, {-2, 0, 0});
    box(a.Cancer, Question::Cancer, {-2, 0, 0});
}

// The span the rules give: the base plus every amount, component by component, in rule order.
inline Span AdjustedSpan(const Answers& a, double drinks) {
    Span s;
    ApplySpanRules(a, drinks, [&s](Question, double, const Span& amount) { s += amount; });
    return s;
}

}  // namespace mm::rules
