// SPDX-License-Identifier: MIT
#include "prediction.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "numbers.h"
#include "span_rules.h"

namespace mm {
namespace {

// The box's text cut short so that a pasted page does not flood the message. The cut never
// splits a UTF-8 sequence.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kMaxShown = 24;
    if (text.size() <= kMaxShown) {
        return std::string(text);
    }
    std::size_t cut = kMaxShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)).append("...");
}

[[noreturn]] void Unreadable(AnswerField field, Unreadability reason, std::string_view text,
                             CalendarDate missingDay = {}) {
    throw UnreadableAnswer(field, reason, Shortened(text), missingDay);
}

// What the calendar found wrong with the three birth boxes, as the answer a message names.
[[noreturn]] void RejectBirthDate(const Answers& a, const DateReading& reading) {
    const bool empty = reading.fault == DateFault::Empty;
    switch (reading.part) {
        case DatePart::Month:
            Unreadable(AnswerField::BirthMonth,
                       empty ? Unreadability::Empty : Unreadability::NotReadable, a.BirthMonth);
        case DatePart::Day:
            if (reading.fault == DateFault::NoSuchDay) {
                Unreadable(AnswerField::BirthDay, Unreadability::NoSuchDay, a.BirthDay,
                           reading.date);
            }
            Unreadable(AnswerField::BirthDay,
                       empty ? Unreadability::Empty : Unreadability::NotReadable, a.BirthDay);
        case DatePart::Year:
            // Four digits cannot pass the calendar's last year, so out of range is too early.
            Unreadable(AnswerField::BirthYear,
                       empty                                    ? Unreadability::Empty
                       : reading.fault == DateFault::OutOfRange ? Unreadability::TooEarly
                                                                : Unreadability::NotReadable,
                       a.BirthYear);
    }
    throw std::logic_error("unknown date part");
}

[[noreturn]] void RejectOutOfCalendar(const Answers& a) {
    Unreadable(AnswerField::BirthYear, Unreadability::OutsideCalendar, a.BirthYear);
}

[[noreturn]] void RejectDrinks(const Answers& a) {
    Unreadable(AnswerField::Drinks, Unreadability::TooManyDrinks, a.Drinks);
}

// A count of whole calendar units, rounded to the nearest (halves away from zero). nullopt for a
// count no calendar addition could accept, before it is converted, so that 1e18 or infinity
// never reaches an integer.
std::optional<std::int64_t> WholeCount(double count) {
    constexpr double kLimit = 1e15;
    const double rounded = std::round(count);
    if (!(std::fabs(rounded) <= kLimit)) {  // also false for NaN
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

// One calendar step on the date that the stored text holds, stored back as text.
template <typename Add>
bool StepThroughText(std::string& dod, double count, Add add) {
    const auto from = ParseDateText(dod);
    const auto n = WholeCount(count);
    if (!from || !n) {
        return false;
    }
    const auto to = add(*from, *n);
    if (!to) {
        return false;
    }
    dod = ShortDateText(*to);
    return true;
}

}  // namespace

Prediction PredictDeathday(const Answers& answers, CalendarDate today) {
    if (!IsValidDate(today)) {
        throw std::invalid_argument("today is not a valid date");
    }

    Prediction p;
    p.DOB.reserve(answers.BirthMonth.size() + answers.BirthDay.size() + answers.BirthYear.size() +
                  2);
    p.DOB.append(answers.BirthMonth)
        .append("/")
        .append(answers.BirthDay)
        .append("/")
        .append(answers.BirthYear);

    const DateReading birthReading =
        ReadDateParts(answers.BirthMonth, answers.BirthDay, answers.BirthYear);
    if (!birthReading.ok()) {
        RejectBirthDate(answers, birthReading);
    }
    const CalendarDate birth = birthReading.date;
    if (answers.Sex != 0 && answers.Sex != 1) {
        Unreadable(AnswerField::Sex, Unreadability::NoSex, {});
    }

    p.span = rules::AdjustedSpan(answers);

    p.DaysLived = static_cast<double>(std::abs(DayDifference(today, birth)));

    // Years, then months, then days, each from the date the text before holds: the month-end
    // clamping makes the order matter.
    p.DOD = ShortDateText(birth);
    if (!StepThroughText(p.DOD, p.span.years, AddCalendarYears) ||
        !StepThroughText(p.DOD, p.span.months, AddCalendarMonths)) {
        RejectOutOfCalendar(answers);
    }
    const std::string beforeDays = p.DOD;
    if (!StepThroughText(p.DOD, p.span.days, AddCalendarDays)) {
        // Blame the drinks only when the span would fit without them.
        std::string withoutDrinks = beforeDays;
        Answers noDrinks = answers;
        noDrinks.Drinks.clear();
        if (ReadLeadingNumber(answers.Drinks) != 0 &&
            StepThroughText(withoutDrinks, rules::AdjustedSpan(noDrinks).days, AddCalendarDays)) {
            RejectDrinks(answers);
        }
        RejectOutOfCalendar(answers);
    }
    const CalendarDate death = *ParseDateText(p.DOD);
    p.birth = birth;
    p.deathday = death;

    p.DaysLeft = static_cast<double>(std::abs(DayDifference(death, birth))) - p.DaysLived;

    p.BeatsHad = kBeatsPerDay * p.DaysLived;
    p.BeatsLeft = kBeatsPerDay * p.DaysLeft;
    p.BreathsHad = kBreathsPerDay * p.DaysLived;
    p.BreathsLeft = kBreathsPerDay * p.DaysLeft;
    p.SecLeft = kSecondsPerDay * p.DaysLeft;

    p.Outlived = p.DaysLeft < 0;

    p.DeathdayText = *DatedText(p.DOD);
    p.BirthdayText = *DatedText(p.DOB);
    p.TodayText = *DatedText(ShortDateText(today));

    p.BarMax = static_cast<float>(p.span.years);
    p.BarValue = static_cast<float>(today.year - birth.year);
    return p;
}

}  // namespace mm
