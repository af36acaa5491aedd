// SPDX-License-Identifier: MIT
#include "answers.h"

namespace mm {
namespace {

// "01" ... up to last, the way the birth boxes show months and days.
std::vector<std::string> TwoDigitNumbers(int last) {
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(last));
    for (int n = 1; n <= last; ++n) {
        // Braces make a string of two characters: 7 gives '0' and '7'. Parentheses would pick the
        // count-and-character constructor instead. One tens digit is written, so last may not
        // exceed 99.
        list.push_back(
            std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)});
    }
    return list;
}

}  // namespace

const std::vector<std::string>& MonthList() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::string> list = TwoDigitNumbers(12);
    return list;
}

const std::vector<std::string>& DayList() {
    // Offers 31 whatever the month; ReadDateParts turns down a day the month lacks.
    static const std::vector<std::string> list = TwoDigitNumbers(31);
    return list;
}

const std::vector<std::string>& YearList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> years;
        // Newest first: 2001 is position 0, 1920 position 81.
        for (int year = 2001; year >= 1920; --year) {
            years.push_back(std::to_string(year));
        }
        return years;
    }();
    return list;
}

const std::vector<std::string>& SexList() {
    static const std::vector<std::string> list = {"Male", "Female"};
    return list;
}

const std::vector<std::string>& ExerciseList() {
    static const std::vector<std::string> list = {"Never",   "1 Time",  "2 Times",
                                                  "3 Times", "4 Times", "5 or more Times"};
    return list;
}

const std::vector<std::string>& SmokeList() {
    // "None" is an answer at position 0, unlike -1 for no answer.
    static const std::vector<std::string> list = {"None", "Second-hand smoke", "Used to smoke",
                                                  "Moderate smoker", "Heavy smoker"};
    return list;
}

const std::vector<std::string>& PersonalityList() {
    // Here "None" is position 1, between the two extremes.
    static const std::vector<std::string> list = {"Optimistic", "None", "Pessimistic"};
    return list;
}

}  // namespace mm
