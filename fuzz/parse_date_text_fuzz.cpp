// SPDX-License-Identifier: MIT
// ParseDateText against a longhand reading of "m/d/yyyy" (zeros before each part allowed), and the
// texts made from what it reads.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check.h"
#include "engine/calendar.h"

namespace {

// Aborts the fuzzer when the engine's date reader and the independent reader written out here
// disagree on whether a text is a date, or on which date. For a text both accept, it goes on to
// the round trip through the short text and the weekday, worked out by a separate formula. The
// longhand reader consumes one view from the front, so month, day and year must be read in that
// order.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of a run of at least minDigits digits ending at a "/" or the end, of which at most
// maxDigits follow the leading zeros.
std::optional<int> Field(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    const std::size_t slash = text.find('/');
    const std::string_view field = text.substr(0, slash);
    if (field.size() < minDigits) {
        return std::nullopt;
    }
    for (const char c : field) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // A field of zeros only gives npos, which min turns into the field's size: "00" reads as 0 and
    // is left to the range checks.
    const std::size_t zeros = std::min(field.find_first_not_of('0'), field.size());
    if (field.size() - zeros > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : field.substr(zeros)) {
        value = value * 10 + (c - '0');
    }
    text = slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1);
    return value;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::optional<mm::CalendarDate> LonghandDate(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // Counted first because the year's Field call would stop at a third "/" and leave the rest
    // unnoticed, as in "1/2/2000/5".
    if (std::count(text.begin(), text.end(), '/') != 2) {
        return std::nullopt;
    }
    const auto month = Field(text, 1, 2);
    const auto day = month ? Field(text, 1, 2) : std::nullopt;
    const auto year = day ? Field(text, 4, 4) : std::nullopt;
    if (!year) {
        return std::nullopt;
    }
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be in range before it indexes kDays.
    if (*year < 100 || *month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    const int length =
        kDays[static_cast<std::size_t>(*month - 1)] + (*month == 2 && IsLeap(*year) ? 1 : 0);
    if (*day > length) {
        return std::nullopt;
    }
    return mm::CalendarDate{*year, *month, *day};
}

// Sakamoto's weekday rule, 0 for Sunday: apart from the calendar's own day count.
int Weekday(mm::CalendarDate d) {
    constexpr std::array<int, 12> kOffsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day comes last: 1/31/1960 gives
    // 1959 + 489 - 19 + 4 + 0 + 31 = 2464, remainder 0, Sunday.
    const int y = d.month < 3 ? d.year - 1 : d.year;
    return (y + y / 4 - y / 100 + y / 400 + kOffsets[static_cast<std::size_t>(d.month - 1)] +
            d.day) %
           7;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = mm::ParseDateText(text);
    MM_FUZZ_CHECK(date == LonghandDate(text));

    const auto dated = mm::DatedText(text);
    MM_FUZZ_CHECK(dated.has_value() == date.has_value());
    if (!date) {
        return 0;
    }
    MM_FUZZ_CHECK(mm::IsValidDate(*date));
    // Compares dates, not texts, since the input may hold extra zeros or blanks.
    MM_FUZZ_CHECK(mm::ParseDateText(mm::ShortDateText(*date)) == date);

    constexpr std::array<std::string_view, 7> kNames = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::string_view name = kNames[static_cast<std::size_t>(Weekday(*date))];
    MM_FUZZ_CHECK(mm::WeekdayName(*date) == name);
    // The input must follow the weekday byte for byte, blanks and leading zeros included.
    MM_FUZZ_CHECK(*dated == std::string(name) + " " + std::string(text));
    return 0;
}
