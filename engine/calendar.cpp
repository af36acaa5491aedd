// SPDX-License-Identifier: MIT
#include "calendar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

#include "text_scan.h"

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

struct PartReading {
    DateFault fault = DateFault::None;
    int value = 0;
};

// A part of the date: any number of zeros, then at most maxSignificant more digits. The part as a
// whole must be at least minLength long, so "0100" is a four-digit year and "00100" one with a
// zero more, while "100" is too short.
PartReading ReadPart(std::string_view part, std::size_t minLength, std::size_t maxSignificant) {
    if (part.empty()) {
        return {DateFault::Empty};
    }
    if (part.size() < minLength) {
        return {DateFault::Malformed};
    }
    std::size_t n = 0;
    while (n < part.size() && part[n] == '0') {
        ++n;
    }
    if (part.size() - n > maxSignificant) {
        return {DateFault::Malformed};
    }
    int value = 0;
    for (; n < part.size(); ++n) {
        if (!scan::IsDigit(part[n])) {
            return {DateFault::Malformed};
        }
        value = value * 10 + (part[n] - '0');
    }
    return {DateFault::None, value};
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

DateReading ReadDateParts(std::string_view month, std::string_view day, std::string_view year) {
    DateReading reading;
    const auto fail = [&reading](DatePart part, DateFault fault) {
        reading.part = part;
        reading.fault = fault;
        return reading;
    };

    const PartReading m = ReadPart(scan::TrimmedFront(month), 1, 2);
    if (m.fault != DateFault::None) {
        return fail(DatePart::Month, m.fault);
    }
    if (m.value < 1 || m.value > 12) {
        return fail(DatePart::Month, DateFault::OutOfRange);
    }
    reading.date.month = m.value;

    const PartReading d = ReadPart(day, 1, 2);
    if (d.fault != DateFault::None) {
        return fail(DatePart::Day, d.fault);
    }
    if (d.value < 1 || d.value > 31) {
        return fail(DatePart::Day, DateFault::OutOfRange);
    }
    reading.date.day = d.value;

    const PartReading y = ReadPart(scan::TrimmedBack(year), 4, 4);
    if (y.fault != DateFault::None) {
        return fail(DatePart::Year, y.fault);
    }
    if (!InRange(y.value)) {
        return fail(DatePart::Year, DateFault::OutOfRange);
    }
    reading.date.year = y.value;

    if (!IsValidDate(reading.date)) {
        return fail(DatePart::Day, DateFault::NoSuchDay);
    }
    return reading;
}

std::optional<CalendarDate> ParseDateText(std::string_view text) {
    const std::size_t first = text.find('/');
    const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const DateReading reading = ReadDateParts(
        text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1));
    if (!reading.ok()) {
        return std::nullopt;
    }
    return reading.date;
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

Span WholeSpanBetween(CalendarDate from, CalendarDate to) {
    if (to < from) {
        const Span back = WholeSpanBetween(to, from);
        return {-back.years, -back.months, -back.days};
    }
    // Each count is first guessed from the dates' numbers, which is at most one too many.
    std::int64_t years = to.year - from.year;
    auto afterYears = AddCalendarYears(from, years);
    if (!afterYears || *afterYears > to) {
        afterYears = AddCalendarYears(from, --years);
    }
    std::int64_t months = std::min<std::int64_t>(
        11, (to.year - afterYears->year) * 12 + to.month - afterYears->month);
    auto afterMonths = AddCalendarMonths(*afterYears, months);
    if (!afterMonths || *afterMonths > to) {
        afterMonths = AddCalendarMonths(*afterYears, --months);
    }
    return {static_cast<double>(years), static_cast<double>(months),
            static_cast<double>(DayDifference(*afterMonths, to))};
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
