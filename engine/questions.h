// SPDX-License-Identifier: MIT
// The questions that move the life span, one row each: where the answer is read, what each
// answer moves, and what a person may change it to. The calculation adds the amounts up, the
// explanation lists them and offers the changes, and the tests walk the same rows, so a new
// question or a new answer to a list is one row here (and its words in the windows).
//
// Rows stand in the order the calculation adds them, which is the order of Question.
#pragma once

#include <array>
#include <limits>
#include <span>

#include "answers.h"
#include "calendar.h"
#include "numbers.h"

namespace mm {

// Answers in [first, last] move the span by amount. A list gives each position a band of its
// own; the sleep slider has three bands.
struct AnswerBand {
    int first;
    int last;
    Span amount;
};

struct QuestionRow {
    Question question;
    // The answer that counted, as SpanLine::answer holds it: a list position (-1 when none is
    // chosen), 1 or 0 for a box or a "Yes", a slider's value, the beers a week, the first checked
    // drug's position in kDrugBoxes (-1 when none is checked).
    double (*answer)(const Answers&);
    // What the answer moves: by band, or, where bands is empty, perUnit for each unit of the
    // answer (each level of stress, each beer a week). An answer in no band moves nothing.
    std::span<const AnswerBand> bands;
    Span perUnit{};
    // The answers a change may go to, [first, last], and how the window makes that change:
    // "No" to drinking also empties the beers box. Null when no change is ever offered, because
    // a person cannot change it from now on: the sex, a past heart attack, having ever used
    // drugs, the illnesses in the family.
    int first = 0;
    int last = 0;
    void (*change)(Answers&, int to) = nullptr;
    // Which present answers may become which; every other one in [first, last] when null.
    bool (*mayBecome)(int from, int to) = nullptr;
};

namespace questions {

inline constexpr int kAny = std::numeric_limits<int>::max();

// A list whose positions 0, 1, ... move these amounts.
template <std::size_t N>
constexpr std::array<AnswerBand, N> Positions(const std::array<Span, N>& amounts) {
    std::array<AnswerBand, N> bands{};
    for (std::size_t i = 0; i < N; ++i) {
        bands[i] = {static_cast<int>(i), static_cast<int>(i), amounts[i]};
    }
    return bands;
}

// A box, an option or a "Yes": checked moves the amount.
constexpr std::array<AnswerBand, 2> Checked(Span amount) {
    return {AnswerBand{0, 0, {}}, AnswerBand{1, 1, amount}};
}

inline constexpr auto kSex = Positions<2>({Span{73, 3, 12}, Span{79, 6, 22}});
inline constexpr auto kExercise = Positions<6>(
    {Span{-2, 0, 0}, Span{-1, 0, 0}, Span{}, Span{1, 0, 0}, Span{2, 0, 0}, Span{3, 0, 0}});
inline constexpr auto kWeight = Checked({0, -6, 0});
inline constexpr auto kHeartAttack = Checked({-2, -1, 0});
inline constexpr auto kVege = Checked({0, 4, 0});
inline constexpr auto kMeat = Checked({0, -2, 0});
inline constexpr auto kPoultry = Checked({0, 4, 0});
inline constexpr auto kJunkFood = Checked({0, -7, 0});
inline constexpr auto kVitamins = Checked({0, 3, 0});
inline constexpr auto kCoffee = Checked({0, -2, 0});
inline constexpr auto kFish = Checked({0, 5, 0});
// "None", "Second-hand smoke", "Used to smoke", "Moderate smoker", "Heavy smoker".
inline constexpr auto kSmoke =
    Positions<5>({Span{}, Span{0, -5, 0}, Span{0, -4, 0}, Span{0, -7, 0}, Span{-1, 0, 0}});
inline constexpr auto kDrugs = Checked({-1, 0, 0});
// Cocaine, Marijuana, Acid, Weed, Ecstasy, Heroin: what the first checked one takes off.
inline constexpr auto kFirstDrug = Positions<6>({Span{-2, 0, 0}, Span{-1, 0, 0}, Span{0, -6, 0},
                                                 Span{0, -3, 0}, Span{0, -4, 0}, Span{-1, 0, 0}});
// "Optimistic", "None", "Pessimistic".
inline constexpr auto kPersonality = Positions<3>({Span{4, 0, 0}, Span{}, Span{-1, 0, 0}});
// The slider always moves the span: at its starting value 0 it takes 6 months off.
inline constexpr std::array<AnswerBand, 3> kSleep = {
    AnswerBand{-kAny, 5, {0, -6, 0}}, AnswerBand{6, 9, {0, 6, 0}}, AnswerBand{10, kAny, {1, 0, 0}}};
inline constexpr auto kPet = Checked({2, 6, 3});
inline constexpr auto kDiabetes = Checked({-2, 0, 0});
inline constexpr auto kHeartDisease = Checked({-2, 0, 0});
inline constexpr auto kCancer = Checked({-2, 0, 0});

// Positions in the smoking list: 0 "None", 1 "Second-hand smoke", 2 "Used to smoke", 3 and 4 the
// smokers. A smoker who stops has smoked: only "Used to smoke" is open to them. Second-hand
// smoke can be left; having smoked cannot be undone.
constexpr bool SmokeMayBecome(int from, int to) {
    return from >= 3 ? to == 2 : from == 1 && to == 0;
}

// The position in kDrugBoxes of the first checked drug, or -1 when none is checked.
constexpr int FirstDrug(const Answers& a) {
    for (int drug = 0; drug < static_cast<int>(std::size(kDrugBoxes)); ++drug) {
        if (a.*kDrugBoxes[drug]) {
            return drug;
        }
    }
    return -1;
}

template <bool Answers::*box>
constexpr QuestionRow BoxRow(Question question, std::span<const AnswerBand> bands,
                             bool offered = true) {
    return {question,
            [](const Answers& a) { return a.*box ? 1.0 : 0.0; },
            bands,
            {},
            0,
            1,
            offered ? +[](Answers& a, int to) { a.*box = to != 0; } : nullptr};
}

template <int Answers::*field>
constexpr QuestionRow ListRow(Question question, std::span<const AnswerBand> bands,
                              bool offered = true) {
    return {question,
            [](const Answers& a) { return static_cast<double>(a.*field); },
            bands,
            {},
            0,
            static_cast<int>(bands.size()) - 1,
            offered ? +[](Answers& a, int to) { a.*field = to; } : nullptr};
}

}  // namespace questions

inline constexpr std::array<QuestionRow, 22> kQuestions = [] {
    using namespace questions;
    QuestionRow smoke = ListRow<&Answers::Smoke>(Question::Smoke, kSmoke);
    smoke.mayBecome = SmokeMayBecome;
    QuestionRow stress = ListRow<&Answers::Stress>(Question::Stress, {});
    stress.perUnit = {0, -1, 0};
    stress.last = 10;
    QuestionRow sleep = ListRow<&Answers::Sleep>(Question::Sleep, kSleep);
    sleep.last = 12;
    return std::array<QuestionRow, 22>{{
        ListRow<&Answers::Sex>(Question::Sex, kSex, false),
        ListRow<&Answers::Exercise>(Question::Exercise, kExercise),
        BoxRow<&Answers::Overweight>(Question::Weight, kWeight),
        BoxRow<&Answers::HeartAttack>(Question::HeartAttack, kHeartAttack, false),
        BoxRow<&Answers::Vege>(Question::Vege, kVege),
        BoxRow<&Answers::Meat>(Question::Meat, kMeat),
        BoxRow<&Answers::Poultry>(Question::Poultry, kPoultry),
        BoxRow<&Answers::JunkFood>(Question::JunkFood, kJunkFood),
        BoxRow<&Answers::Vitamins>(Question::Vitamins, kVitamins),
        BoxRow<&Answers::Coffee>(Question::Coffee, kCoffee),
        BoxRow<&Answers::Fish>(Question::Fish, kFish),
        stress,
        // The beers a week, each taking 2 days off; the one change is "No", which empties the box.
        QuestionRow{Question::Drinks,
                    [](const Answers& a) { return ReadLeadingNumber(a.Drinks); },
                    {},
                    Span{0, 0, -2},
                    0,
                    0,
                    [](Answers& a, int) { a.Drinks.clear(); }},
        smoke,
        BoxRow<&Answers::Drugs>(Question::Drugs, kDrugs, false),
        // Only the first checked drug counts, whatever else is checked; the boxes are never
        // offered as a change, having ever used drugs being past.
        QuestionRow{Question::FirstDrug,
                    [](const Answers& a) { return static_cast<double>(FirstDrug(a)); }, kFirstDrug},
        ListRow<&Answers::Personality>(Question::Personality, kPersonality),
        sleep,
        BoxRow<&Answers::Pet>(Question::Pet, kPet),
        BoxRow<&Answers::Diabetes>(Question::Diabetes, kDiabetes, false),
        BoxRow<&Answers::HeartDisease>(Question::HeartDisease, kHeartDisease, false),
        BoxRow<&Answers::Cancer>(Question::Cancer, kCancer, false),
    }};
}();

// Every question has its row, at the place its Question names.
static_assert([] {
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        if (static_cast<std::size_t>(kQuestions[i].question) != i) {
            return false;
        }
    }
    return static_cast<std::size_t>(Question::Cancer) + 1 == kQuestions.size();
}());

inline constexpr const QuestionRow& RowOf(Question question) {
    return kQuestions[static_cast<std::size_t>(question)];
}

// The band an answer falls in, or -1 when it moves nothing by band.
constexpr int BandOf(const QuestionRow& row, double answer) {
    for (std::size_t i = 0; i < row.bands.size(); ++i) {
        if (answer >= row.bands[i].first && answer <= row.bands[i].last) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// What an answer moves the span by. A component that does not move stays 0 whatever the count,
// so that a count no calendar can hold never turns it into NaN.
constexpr Span AmountOf(const QuestionRow& row, double answer) {
    if (row.bands.empty()) {
        const auto times = [answer](double unit) { return unit == 0 ? 0.0 : unit * answer; };
        return {times(row.perUnit.years), times(row.perUnit.months), times(row.perUnit.days)};
    }
    const int band = BandOf(row, answer);
    return band < 0 ? Span{} : row.bands[static_cast<std::size_t>(band)].amount;
}

}  // namespace mm
