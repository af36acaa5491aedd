// SPDX-License-Identifier: MIT
#include "answer_names.h"

#include <array>
#include <cstdio>

#include "questions.h"

namespace mm::names {
namespace {

// A list that gains an entry in the catalogue gains its name here too.
static_assert(std::size(kSex) == RowOf(Question::Sex).bands.size());
// Only the counts are compared; the names must also stand in the same order as the list's entries,
// because an answer is kept as a position.
static_assert(std::size(kExercise) == RowOf(Question::Exercise).bands.size());
static_assert(std::size(kSmoke) == RowOf(Question::Smoke).bands.size());
static_assert(std::size(kPersonality) == RowOf(Question::Personality).bands.size());

// These helpers fill NamedAnswer by position, so they depend on the order of its fields. Each sets
// the one member pointer its kind needs; code that switches on the kind uses that pointer without
// testing it.
constexpr NamedAnswer Choice(std::string_view name, int Answers::*position,
                             std::span<const std::string_view> choices) {
    return {name, Kind::Choice, position, choices};
}
constexpr NamedAnswer Box(std::string_view name, bool Answers::*box) {
    return {name, Kind::Box, nullptr, {}, box};
}
constexpr NamedAnswer Level(std::string_view name, int Answers::*position, int low, int high) {
    return {name, Kind::Level, position, {}, nullptr, low, high};
}

// Saving and opening both walk this table, so an entry here is all the file format needs for a new
// answer. When a file holds several bad values, the one listed first here is reported.
constexpr std::array kAnswers{
    NamedAnswer{"birthDate", Kind::Date},
    Choice("sex", &Answers::Sex, kSex),
    Choice("exercise", &Answers::Exercise, kExercise),
    Box("overweight", &Answers::Overweight),
    Box("heartAttack", &Answers::HeartAttack),
    Box("vegetables", &Answers::Vege),
    Box("beefOrPork", &Answers::Meat),
    Box("poultry", &Answers::Poultry),
    Box("junkFood", &Answers::JunkFood),
    Box("vitamins", &Answers::Vitamins),
    Box("coffee", &Answers::Coffee),
    Box("fish", &Answers::Fish),
    Level("stress", &Answers::Stress, 0, 10),
    NamedAnswer{"drinksPerWeek", Kind::Text, nullptr, {}, nullptr, 0, 0, &Answers::Drinks, 2},
    Choice("smoking", &Answers::Smoke, kSmoke),
    Box("drugs", &Answers::Drugs),
    Box("cocaine", &Answers::Coke),
    Box("marijuana", &Answers::MJ),
    Box("acid", &Answers::Acid),
    Box("weed", &Answers::Weed),
    Box("ecstasy", &Answers::Ecstasy),
    Box("heroin", &Answers::Heroin),
    Choice("personality", &Answers::Personality, kPersonality),
    Level("sleepHours", &Answers::Sleep, 0, 12),
    Box("pet", &Answers::Pet),
    Box("diabetesInFamily", &Answers::Diabetes),
    Box("heartDiseaseInFamily", &Answers::HeartDisease),
    Box("cancerInFamily", &Answers::Cancer),
};

// True for an empty text as well; ReadIsoDate has fixed the lengths before it asks.
bool Digits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Expects digits only, and few enough for an int: "1960" grows through 1, 19 and 196 to 1960.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::span<const NamedAnswer> AllAnswers() {
    return kAnswers;
}

std::optional<CalendarDate> ReadIsoDate(std::string_view text) {
    // The length is tested first, which keeps the two index reads and the substr() calls below
    // within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::string_view year = text.substr(0, 4);
    const std::string_view month = text.substr(5, 2);
    const std::string_view day = text.substr(8, 2);
    // Keeps out signs and spaces, so "+960-01-31" fails although its length and dashes fit.
    if (!Digits(year) || !Digits(month) || !Digits(day)) {
        return std::nullopt;
    }
    const CalendarDate date{Number(year), Number(month), Number(day)};
    // "1960-13-01" has the right shape and gets this far, but there is no such month.
    if (!IsValidDate(date)) {
        return std::nullopt;
    }
    return date;
}

std::string IsoDateText(CalendarDate date) {
    // Ten characters and the closing zero fit with room to spare for a four-digit year.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The match is exact, capitals included: "female" gives 1 in kSex, "Female" gives -1.
int ChoiceOf(std::span<const std::string_view> choices, std::string_view name) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace mm::names
