// SPDX-License-Identifier: MIT
// The rules that move the life span, stated once: the calculation adds their amounts up, the
// explanation lists them, so the two cannot drift apart. Only the engine includes this.
#pragma once

#include "answers.h"

namespace mm::rules {

struct LifeSpan {
    double years = 0;
    double months = 0;
    double days = 0;
};

// Every rule that can move the span. A first-match-only line has one rule per branch, so the
// rule that applied says which answer counted.
enum class Rule {
    Base,  // by sex
    Exercise,
    Overweight,
    HeartAttack,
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
    Coke,
    MJ,
    Acid,
    Weed,
    Ecstasy,
    Heroin,
    Personality,
    SleepLong,    // 10 hours or more
    SleepMiddle,  // 6 to 9
    SleepShort,   // 5 or fewer, the slider's starting value 0 among them
    Pet,
    Diabetes,
    HeartDisease,
    Cancer,
};

// Calls apply(rule, amount) for the base and then for every rule that holds, in the order the
// calculation adds them; an amount may be zero (exercise twice a week, no stress, no drinks).
// drinks is the number the drinks answer reads as. The caller checks that the sex is 0 or 1.
template <class Apply>
void ApplySpanRules(const Answers& a, double drinks, Apply&& apply) {
    apply(Rule::Base, a.Sex == 0 ? LifeSpan{73, 3, 12} : LifeSpan{79, 6, 22});

    // Positions 0..5 of the exercise list: -2 ... +3 years. First match only.
    if (a.Exercise >= 0 && a.Exercise <= 5) {
        apply(Rule::Exercise, LifeSpan{static_cast<double>(a.Exercise - 2), 0, 0});
    }
    if (a.Overweight) {
        apply(Rule::Overweight, LifeSpan{0, -6, 0});
    }
    if (a.HeartAttack) {
        apply(Rule::HeartAttack, LifeSpan{-2, -1, 0});
    }
    if (a.Vege) {
        apply(Rule::Vege, LifeSpan{0, 4, 0});
    }
    if (a.Meat) {
        apply(Rule::Meat, LifeSpan{0, -2, 0});
    }
    if (a.Poultry) {
        apply(Rule::Poultry, LifeSpan{0, 4, 0});
    }
    if (a.JunkFood) {
        apply(Rule::JunkFood, LifeSpan{0, -7, 0});
    }
    if (a.Vitamins) {
        apply(Rule::Vitamins, LifeSpan{0, 3, 0});
    }
    if (a.Coffee) {
        apply(Rule::Coffee, LifeSpan{0, -2, 0});
    }
    if (a.Fish) {
        apply(Rule::Fish, LifeSpan{0, 5, 0});
    }
    apply(Rule::Stress, LifeSpan{0, -static_cast<double>(a.Stress), 0});
    apply(Rule::Drinks, LifeSpan{0, 0, -2 * drinks});

    switch (a.Smoke) {  // first match only; 0 "None" and -1 change nothing
        case 1:
            apply(Rule::Smoke, LifeSpan{0, -5, 0});
            break;
        case 2:
            apply(Rule::Smoke, LifeSpan{0, -4, 0});
            break;
        case 3:
            apply(Rule::Smoke, LifeSpan{0, -7, 0});
            break;
        case 4:
            apply(Rule::Smoke, LifeSpan{-1, 0, 0});
            break;
        default:
            break;
    }

    if (a.Drugs) {
        apply(Rule::Drugs, LifeSpan{-1, 0, 0});
    }
    // Only the first checked drug counts, in this order, whatever else is checked.
    if (a.Coke) {
        apply(Rule::Coke, LifeSpan{-2, 0, 0});
    } else if (a.MJ) {
        apply(Rule::MJ, LifeSpan{-1, 0, 0});
    } else if (a.Acid) {
        apply(Rule::Acid, LifeSpan{0, -6, 0});
    } else if (a.Weed) {
        apply(Rule::Weed, LifeSpan{0, -3, 0});
    } else if (a.Ecstasy) {
        apply(Rule::Ecstasy, LifeSpan{0, -4, 0});
    } else if (a.Heroin) {
        apply(Rule::Heroin, LifeSpan{-1, 0, 0});
    }

    if (a.Personality == 0) {
        apply(Rule::Personality, LifeSpan{4, 0, 0});
    } else if (a.Personality == 2) {
        apply(Rule::Personality, LifeSpan{-1, 0, 0});
    }

    // The slider always moves the span: at its starting value 0 it takes 6 months off.
    if (a.Sleep >= 10) {
        apply(Rule::SleepLong, LifeSpan{1, 0, 0});
    } else if (a.Sleep > 5) {
        apply(Rule::SleepMiddle, LifeSpan{0, 6, 0});
    } else {
        apply(Rule::SleepShort, LifeSpan{0, -6, 0});
    }

    if (a.Pet) {
        apply(Rule::Pet, LifeSpan{2, 6, 3});
    }
    if (a.Diabetes) {
        apply(Rule::Diabetes, LifeSpan{-2, 0, 0});
    }
    if (a.HeartDisease) {
        apply(Rule::HeartDisease, LifeSpan{-2, 0, 0});
    }
    if (a.Cancer) {
        apply(Rule::Cancer, LifeSpan{-2, 0, 0});
    }
}

// The span the rules give: the base plus every amount, component by component, in rule order.
inline LifeSpan AdjustedSpan(const Answers& a, double drinks) {
    LifeSpan s;
    ApplySpanRules(a, drinks, [&s](Rule, const LifeSpan& amount) {
        s.years += amount.years;
        s.months += amount.months;
        s.days += amount.days;
    });
    return s;
}

}  // namespace mm::rules
