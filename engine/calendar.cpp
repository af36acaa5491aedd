// SPDX-License-Identifier: MIT
#include "calendar.h"

#include <array>
#include <charconv>
#include <chrono>

namespace mm {
namespace {

namespace chr = std::chrono;

// Far beyond any count that can keep a date inside [kFirstYear, kLastYear], and small enough that
// the arithmetic below cannot overflow. Counts past these limits are rejected before use.
constexpr std::int64_t kYearSpan = kLastYear - kFirstYear + 1;  // 9900
constexpr std::int64_t kMaxYearCount = kYearSpan;
constexpr std::int64_t kMaxMonthCount = kYearSpan * 12;
constexpr std::int64_t kMaxDayCount = kYearSpan * 366;  // whole days, < 4e6

chr::year_month_day ToYmd(CalendarDate date) {
    return chr::year{date.year} / chr::month{static_cast<unsigned>(date.month)} /
           chr::day{static_cast<unsigned>(date.day)};
}

CalendarDate FromYmd(chr::year_month_day ymd) {
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Only for dates already known to be valid: an invalid year_month_day would roll over silently.
chr::sys_days ToDays(CalendarDate date) {
    return chr::sys_days{ToYmd(date)};
}

bool InRange(std::int64_t year) {
    return year >= kFirstYear && year <= kLastYear;
}

// The day kept if the target month has it, else the target month's last day.
CalendarDate Clamped(int year, unsigned month, unsigned day) {
    const chr::year_month_day ymd = chr::year{year} / chr::month{month} / chr::day{day};
    if (ymd.ok()) {
        return FromYmd(ymd);
    }
    return FromYmd(chr::year_month_day{
        chr::year_month_day_last{chr::year{year}, chr::month_day_last{chr::month{month}}}});
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes a run of digits from the front of text: any number of zeros, then at most maxSignificant
// more digits. The run as a whole must be at least minDigits long, so "0100" is a four-digit year
// and "00100" one with a zero more, while "100" is too short.
std::optional<int> TakeDigits(std::string_view& text, std::size_t minDigits,
                              std::size_t maxSignificant) {
    std::size_t n = 0;
    while (n < text.size() && text[n] == '0') {
        ++n;
    }
    int value = 0;
    for (std::size_t significant = 0;
         n < text.size() && significant < maxSignificant && IsDigit(text[n]); ++significant) {
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n < minDigits) {
        return std::nullopt;
    }
    text.remove_prefix(n);
    return value;
}

bool TakeSlash(std::string_view& text) {
    if (text.empty() || text.front() != '/') {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

void AppendInt(std::string& text, int value) {
    std::array<char, 16> buf;  // an int has at most 11 characters
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    text.append(buf.data(), result.ptr);
}

}  // namespace

bool IsValidDate(CalendarDate date) {
    if (!InRange(date.year) || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        return false;
    }
    return ToYmd(date).ok();
}

std::optional<CalendarDate> ParseDateText(std::string_view text) {
    text = Trimmed(text);
    const auto month = TakeDigits(text, 1, 2);
    if (!month || !TakeSlash(text)) {
        return std::nullopt;
    }
    const auto day = TakeDigits(text, 1, 2);
    if (!day || !TakeSlash(text)) {
        return std::nullopt;
    }
    const auto year = TakeDigits(text, 4, 4);
    if (!year || !text.empty()) {
        return std::nullopt;
    }
    const CalendarDate date{*year, *month, *day};
    if (!IsValidDate(date)) {
        return std::nullopt;
    }
    return date;
}

std::string ShortDateText(CalendarDate date) {
    std::string text;
    text.reserve(10);  // "12/31/9999"
    AppendInt(text, date.month);
    text.push_back('/');
    AppendInt(text, date.day);
    text.push_back('/');
    // Years below 1000 keep four digits, so that the text still reads back.
    for (int scale = 1000; scale > 1 && date.year >= 0 && date.year < scale; scale /= 10) {
        text.push_back('0');
    }
    AppendInt(text, date.year);
    return text;
}

std::optional<CalendarDate> AddCalendarYears(CalendarDate date, std::int64_t years) {
    if (!IsValidDate(date) || years > kMaxYearCount || years < -kMaxYearCount) {
        return std::nullopt;
    }
    const std::int64_t target = date.year + years;
    if (!InRange(target)) {
        return std::nullopt;
    }
    return Clamped(static_cast<int>(target), static_cast<unsigned>(date.month),
                   static_cast<unsigned>(date.day));
}

std::optional<CalendarDate> AddCalendarMonths(CalendarDate date, std::int64_t months) {
    if (!IsValidDate(date) || months > kMaxMonthCount || months < -kMaxMonthCount) {
        return std::nullopt;
    }
    // Months counted from January of year 0; never negative for a valid date, but the count may
    // be, so divide with flooring.
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    std::int64_t year = index / 12;
    std::int64_t month0 = index % 12;  // [-11, 11]
    if (month0 < 0) {
        month0 += 12;
        --year;
    }
    if (!InRange(year)) {
        return std::nullopt;
    }
    return Clamped(static_cast<int>(year), static_cast<unsigned>(month0 + 1),
                   static_cast<unsigned>(date.day));
}

std::optional<CalendarDate> AddCalendarDays(CalendarDate date, std::int64_t days) {
    if (!IsValidDate(date) || days > kMaxDayCount || days < -kMaxDayCount) {
        return std::nullopt;
    }
    const chr::year_month_day ymd{ToDays(date) + chr::days{days}};
    if (!InRange(static_cast<int>(ymd.year()))) {
        return std::nullopt;
    }
    return FromYmd(ymd);
}

std::int64_t DayDifference(CalendarDate a, CalendarDate b) {
    return (ToDays(b) - ToDays(a)).count();
}

std::string_view WeekdayName(CalendarDate date) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return kNames[chr::weekday{ToDays(date)}.c_encoding()];  // c_encoding: [0, 6], Sunday is 0
}

std::optional<std::string> DatedText(std::string_view dateText) {
    const auto date = ParseDateText(dateText);
    if (!date) {
        return std::nullopt;
    }
    const std::string_view name = WeekdayName(*date);
    std::string text;
    text.reserve(name.size() + 1 + dateText.size());
    text.append(name).append(" ").append(dateText);
    return text;
}

}  // namespace mm
