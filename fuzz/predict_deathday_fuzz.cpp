// SPDX-License-Identifier: MIT
// PredictDeathday over answers the window could never hold: every box, list position, slider and
// today's date comes from the input. The calculation must give a sound prediction or an
// UnreadableAnswer that blames the right box; anything else is a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "check.h"
#include "engine/answers.h"
#include "engine/calendar.h"
#include "engine/counters.h"
#include "engine/numbers.h"
#include "engine/prediction.h"

namespace {

// Either an entry of the box's list, as a pick would give, or any typed text. Lists keep the
// fuzzer near real dates; typed texts reach the messages.
std::string BoxText(FuzzedDataProvider& in, const std::vector<std::string>& list) {
    if (in.ConsumeBool()) {
        return list[in.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
    }
    return in.ConsumeRandomLengthString(32);
}

// A list position or slider value: mostly near the range the control offers, one step past each
// end included, and now and then any int at all.
int Position(FuzzedDataProvider& in, int first, int last) {
    if (in.ConsumeBool()) {
        return in.ConsumeIntegral<int>();
    }
    return in.ConsumeIntegralInRange(first - 1, last + 1);
}

bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void CheckRejection(const mm::UnreadableAnswer& e, const mm::Answers& a) {
    const std::string message = e.answer();
    // Quotes are cut short, so a pasted page never floods the message box.
    MM_FUZZ_CHECK(message.size() <= 27);
    // A cut quote never splits a character of text that was whole to begin with.
    if (IsUtf8(a.BirthMonth) && IsUtf8(a.BirthDay) && IsUtf8(a.BirthYear) && IsUtf8(a.Drinks)) {
        MM_FUZZ_CHECK(IsUtf8(message));
    }

    const bool dateRead =
        mm::ParseDateText(a.BirthMonth + "/" + a.BirthDay + "/" + a.BirthYear).has_value();
    switch (e.field()) {
        case mm::AnswerField::BirthMonth:
        case mm::AnswerField::BirthDay:
            MM_FUZZ_CHECK(!dateRead);
            break;
        case mm::AnswerField::BirthYear:  // an unreadable year, or a deathday past the calendar
            break;
        case mm::AnswerField::Sex:
            MM_FUZZ_CHECK(dateRead && a.Sex != 0 && a.Sex != 1);
            break;
        case mm::AnswerField::Drinks:
            MM_FUZZ_CHECK(dateRead && mm::ReadLeadingNumber(a.Drinks) != 0);
            break;
    }
}

// Whole and small enough to be exact in a double, as the counters need.
bool IsExactWhole(double value) {
    return std::trunc(value) == value && std::fabs(value) < 9007199254740992.0;
}

void CheckPrediction(const mm::Prediction& p, const mm::Answers& a, mm::CalendarDate today) {
    MM_FUZZ_CHECK(p.DOB == a.BirthMonth + "/" + a.BirthDay + "/" + a.BirthYear);
    const auto birth = mm::ParseDateText(p.DOB);
    const auto death = mm::ParseDateText(p.DOD);
    MM_FUZZ_CHECK(birth && death);
    MM_FUZZ_CHECK(a.Sex == 0 || a.Sex == 1);
    MM_FUZZ_CHECK(mm::ShortDateText(*death) == p.DOD);

    MM_FUZZ_CHECK(std::isfinite(p.span.years) && std::isfinite(p.span.months) &&
                  std::isfinite(p.span.days));
    // The deathday is the birthday moved by years, then months, then days, each rounded.
    auto moved = mm::AddCalendarYears(*birth, static_cast<std::int64_t>(std::round(p.span.years)));
    MM_FUZZ_CHECK(moved);
    moved = mm::AddCalendarMonths(*moved, static_cast<std::int64_t>(std::round(p.span.months)));
    MM_FUZZ_CHECK(moved);
    moved = mm::AddCalendarDays(*moved, static_cast<std::int64_t>(std::round(p.span.days)));
    MM_FUZZ_CHECK(moved == death);

    MM_FUZZ_CHECK(p.DaysLived >= 0 && IsExactWhole(p.DaysLived) && IsExactWhole(p.DaysLeft));
    MM_FUZZ_CHECK(p.DaysLived == std::fabs(static_cast<double>(mm::DayDifference(today, *birth))));
    MM_FUZZ_CHECK(p.Outlived == (p.DaysLeft < 0));
    if (*birth <= today && *birth <= *death) {  // the usual case: days from today to the deathday
        MM_FUZZ_CHECK(p.DaysLeft == static_cast<double>(mm::DayDifference(today, *death)));
    }

    MM_FUZZ_CHECK(p.BeatsHad == mm::kBeatsPerDay * p.DaysLived && IsExactWhole(p.BeatsHad));
    MM_FUZZ_CHECK(p.BeatsLeft == mm::kBeatsPerDay * p.DaysLeft && IsExactWhole(p.BeatsLeft));
    MM_FUZZ_CHECK(p.BreathsHad == mm::kBreathsPerDay * p.DaysLived);
    MM_FUZZ_CHECK(p.BreathsLeft == mm::kBreathsPerDay * p.DaysLeft);
    MM_FUZZ_CHECK(p.SecLeft == mm::kSecondsPerDay * p.DaysLeft && IsExactWhole(p.SecLeft));

    MM_FUZZ_CHECK(p.DeathdayText == std::string(mm::WeekdayName(*death)) + " " + p.DOD);
    MM_FUZZ_CHECK(p.BirthdayText == std::string(mm::WeekdayName(*birth)) + " " + p.DOB);
    MM_FUZZ_CHECK(p.TodayText ==
                  std::string(mm::WeekdayName(today)) + " " + mm::ShortDateText(today));
    MM_FUZZ_CHECK(p.BarMax == static_cast<float>(p.span.years));
    MM_FUZZ_CHECK(p.BarValue == static_cast<float>(today.year - birth->year));

    // The counters start from the prediction and move by exactly one.
    mm::RunningCounters counters;
    counters.StartHeartAndBreath(p);
    counters.StartSeconds(p);
    const mm::CounterPair heart = counters.TickHeart();
    MM_FUZZ_CHECK(heart.had == p.BeatsHad + 1);
    MM_FUZZ_CHECK(heart.left == p.BeatsLeft - 1);
    const mm::CounterPair breath = counters.TickBreath();
    MM_FUZZ_CHECK(breath.had == p.BreathsHad + 1);
    MM_FUZZ_CHECK(breath.left == p.BreathsLeft - 1);
    MM_FUZZ_CHECK(counters.TickSeconds() == p.SecLeft - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);

    // Mostly inside the calendar, with a margin on every side for the dates that are not.
    const mm::CalendarDate today{in.ConsumeIntegralInRange(mm::kFirstYear - 1, mm::kLastYear + 1),
                                 in.ConsumeIntegralInRange(0, 13),
                                 in.ConsumeIntegralInRange(0, 32)};

    mm::Answers a;
    a.BirthMonth = BoxText(in, mm::MonthList());
    a.BirthDay = BoxText(in, mm::DayList());
    a.BirthYear = BoxText(in, mm::YearList());
    a.Sex = Position(in, 0, 1);
    a.Exercise = Position(in, -1, 5);
    a.Overweight = in.ConsumeBool();
    a.HeartAttack = in.ConsumeBool();
    a.Vege = in.ConsumeBool();
    a.Meat = in.ConsumeBool();
    a.Poultry = in.ConsumeBool();
    a.JunkFood = in.ConsumeBool();
    a.Vitamins = in.ConsumeBool();
    a.Coffee = in.ConsumeBool();
    a.Fish = in.ConsumeBool();
    a.Stress = Position(in, 0, 10);
    a.Smoke = Position(in, -1, 4);
    a.Drugs = in.ConsumeBool();
    a.Coke = in.ConsumeBool();
    a.MJ = in.ConsumeBool();
    a.Acid = in.ConsumeBool();
    a.Weed = in.ConsumeBool();
    a.Ecstasy = in.ConsumeBool();
    a.Heroin = in.ConsumeBool();
    a.Personality = Position(in, -1, 2);
    a.Sleep = Position(in, 0, 12);
    a.Pet = in.ConsumeBool();
    a.Diabetes = in.ConsumeBool();
    a.HeartDisease = in.ConsumeBool();
    a.Cancer = in.ConsumeBool();
    a.Drinks = in.ConsumeRemainingBytesAsString();

    mm::Prediction p;
    try {
        p = mm::PredictDeathday(a, today);
    } catch (const mm::UnreadableAnswer& e) {
        MM_FUZZ_CHECK(mm::IsValidDate(today));
        CheckRejection(e, a);
        return 0;
    } catch (const std::invalid_argument&) {
        MM_FUZZ_CHECK(!mm::IsValidDate(today));
        return 0;
    }
    MM_FUZZ_CHECK(mm::IsValidDate(today));
    CheckPrediction(p, a, today);
    return 0;
}
