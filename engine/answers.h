// SPDX-License-Identifier: MIT
// The questionnaire's answers, as the main window's controls hold them, and the fixed lists of the
// birth date's boxes. The calculation works on list positions, so the order of every list is part
// of the rules; what each position moves is in questions.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mm {

// Defaults are the answers of a freshly opened window.
struct Answers {
    // The birth date boxes accept typed text, so they are kept as the texts they show.
    std::string BirthMonth = "01";
    std::string BirthDay = "01";
    std::string BirthYear = "2000";
    int Sex = 0;  // 0 "Male", 1 "Female"; -1 when nothing is chosen or the text was typed

    int Exercise = -1;  // 0 "Never" ... 5 "5 or more Times", or -1
    bool Overweight = false;
    bool HeartAttack = false;
    bool Vege = false;
    bool Meat = false;
    bool Poultry = false;
    bool JunkFood = false;
    bool Vitamins = false;
    bool Coffee = false;
    bool Fish = false;

    int Stress = 0;      // [0, 10]
    std::string Drinks;  // beers a week, as typed
    int Smoke = -1;      // 0 "None" ... 4 "Heavy smoker", or -1
    bool Drugs = false;
    bool Coke = false;
    bool MJ = false;
    bool Acid = false;
    bool Weed = false;
    bool Ecstasy = false;
    bool Heroin = false;

    int Personality = -1;  // 0 "Optimistic", 1 "None", 2 "Pessimistic", or -1
    int Sleep = 0;         // hours, [0, 12]
    bool Pet = false;
    bool Diabetes = false;
    bool HeartDisease = false;
    bool Cancer = false;

    friend bool operator==(const Answers&, const Answers&) = default;
};

// The questions whose answers move the life span, in the order the calculation adds them. Sex
// stands for the starting span; FirstDrug for the first checked drug box, the one that counts.
enum class Question {
    Sex,
    Exercise,
    Weight,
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
    FirstDrug,
    Personality,
    Sleep,
    Pet,
    Diabetes,
    HeartDisease,
    Cancer,
};

// The drug boxes in the order the first checked one is found: Cocaine, Marijuana, Acid, Weed,
// Ecstasy, Heroin. A drug is named by its position here.
inline constexpr bool Answers::*kDrugBoxes[] = {&Answers::Coke,    &Answers::MJ,
                                                &Answers::Acid,    &Answers::Weed,
                                                &Answers::Ecstasy, &Answers::Heroin};

// The answers that can be unreadable, so that a message can name the box that holds one.
enum class AnswerField { BirthMonth, BirthDay, BirthYear, Sex, Drinks };

const std::vector<std::string>& MonthList();  // "01" ... "12"
const std::vector<std::string>& DayList();    // "01" ... "31"
const std::vector<std::string>& YearList();   // "2001" down to "1920"

}  // namespace mm
