// SPDX-License-Identifier: MIT
#include "answers.h"

namespace mm {
namespace {

// "01" ... up to last, the way the birth boxes show months and days.
std::vector<std::string> TwoDigitNumbers(int last) {
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(last));
    for (int n = 1; n <= last; ++n) {
        // Two digits hold only up to 99: 7 gives "07", 31 gives "31". Braces matter, as
        // parentheses would mean a count and a character.
        list.push_back(
            std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)});
    }
    return list;
}

}  // namespace

// Built on the first call and kept until exit, so callers may hold the reference.
const std::vector<std::string>& MonthList() {
    static const std::vector<std::string> list = TwoDigitNumbers(12);
    return list;
}

const std::vector<std::string>& DayList() {
    static const std::vector<std::string> list = TwoDigitNumbers(31);
    return list;
}

const std::vector<std::string>& YearList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> years;
        // Newest first: position p holds 2001 - p, so "2000" is at 1 and "1920" at 81.
        for (int year = 2001; year >= 1920; --year) {
            years.push_back(std::to_string(year));
        }
        return years;
    }();
    return list;
}

}  // namespace mm
