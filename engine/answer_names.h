// SPDX-License-Identifier: MIT
// The names a file of answers gives each answer and each entry of a list: fixed for good, in no
// language, so that a file saved in one language opens in any other, and a list that gains an
// entry still opens the files written before. Renaming one breaks every file saved so far.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "answers.h"
#include "calendar.h"

namespace mm::names {

// The answer of each list question, by its position in the list.
inline constexpr std::string_view kSex[] = {"male", "female"};
inline constexpr std::string_view kExercise[] = {"never",          "once-a-week",
                                                 "twice-a-week",   "3-times-a-week",
                                                 "4-times-a-week", "5-or-more-times-a-week"};
inline constexpr std::string_view kSmoke[] = {"none", "second-hand-smoke", "used-to-smoke",
                                              "moderate-smoker", "heavy-smoker"};
inline constexpr std::string_view kPersonality[] = {"optimistic", "none", "pessimistic"};

// How a file holds an answer.
enum class Kind {
    Date,    // the birth date, "1960-01-31"
    Choice,  // a list's entry, by one of its names
    Box,     // true or false
    Level,   // a whole number in [low, high]: the stress and sleep sliders
    Text,    // as typed: the drinks
};

// One answer of a file: its name, how it is held and where Answers keeps it. The birth date,
// held in three boxes, has none of the pointers.
struct NamedAnswer {
    std::string_view name;
    Kind kind;
    int Answers::*position = nullptr;  // Choice, Level
    std::span<const std::string_view> choices{};
    bool Answers::*box = nullptr;
    int low = 0;
    int high = 0;
    std::string Answers::*text = nullptr;
    // The most characters a Text answer has: what its box on the page holds.
    int longest = 0;
};

// Every answer a file holds, in the order the pages ask them.
std::span<const NamedAnswer> AllAnswers();

// "1960-01-31": four digits of year, two of month and of day, and nothing else. nullopt for any
// other text and for a date the calendar does not hold.
std::optional<CalendarDate> ReadIsoDate(std::string_view text);
std::string IsoDateText(CalendarDate date);

// The position of a list's entry by its name, or -1.
int ChoiceOf(std::span<const std::string_view> choices, std::string_view name);

}  // namespace mm::names
