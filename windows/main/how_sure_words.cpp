// SPDX-License-Identifier: MIT
#include "windows/main/how_sure_words.h"

#include <QCoreApplication>

#include "platform/local_texts.h"

namespace words {
namespace {

class W {
    Q_DECLARE_TR_FUNCTIONS(HowSureWords)
};

// "12/28/2085 (age 85)" goes into the sentences as a date and an age.
QString dateOf(const mm::DeathMark& mark) {
    return platform::localDateText(mark.date);
}

QString ageOf(const mm::DeathMark& mark) {
    return platform::localCount(mark.age);
}

}  // namespace

bool spreadShown(const mm::DeathSpread& spread, const mm::Prediction& prediction) {
    return spread.DiedBy(prediction.deathday).has_value();
}

QString spreadText(const mm::DeathSpread& spread, const mm::Prediction& prediction) {
    const QString born = platform::localDatedText(prediction.birth, prediction.DOB);
    switch (spread.fault) {
        case mm::SpreadFault::NotYetBorn:
            //: %1 is the birth date with its weekday.
            return W::tr(
                       "The birth date, %1, is still to come, and the life tables speak only "
                       "of people already born.")
                .arg(born);
        case mm::SpreadFault::BeyondTables:
            //: %1 is the birth date with its weekday; %2 is the oldest age the tables reach.
            return W::tr(
                       "Someone born on %1 is older today than the life tables reach: they end "
                       "at age %2.")
                .arg(born, platform::localCount(mm::kOldestTableAge));
        case mm::SpreadFault::BeyondCalendar:
            //: %1 is the birth date with its weekday; %2 is the calendar's last year.
            return W::tr(
                       "For someone born on %1 the deaths would go on past %2, the last year "
                       "the calendar holds, so they cannot be shown.")
                .arg(born, QString::number(mm::kLastYear));
        case mm::SpreadFault::None:
            break;
    }
    const std::optional<int> died = spread.DiedBy(prediction.deathday);
    if (!died) {
        //: %1 is the program's deathday with its weekday.
        return W::tr(
                   "Morrowmark's day, %1, is already past, so there is nothing to set beside "
                   "it.")
            .arg(platform::localDatedText(prediction.deathday));
    }
    const mm::DeathMark& tenth = spread.marks[0];
    const mm::DeathMark& half = spread.marks[2];
    const mm::DeathMark& threeQuarters = spread.marks[3];
    const mm::DeathMark& ninetieth = spread.marks[4];
    //: %1 is the birth date with its weekday; %2 and %4 are dates, %3 and %5 the ages on them.
    //: Of 100 such people, 50 die before %2 and 25 live past %4.
    const QString half100 =
        spread.sex == mm::Sex::Female
            ? W::tr(
                  "Of 100 women born on %1 who are alive today, half die before %2 (age %3) "
                  "and half after; one in four lives past %4 (age %5).")
            //: The same sentence for men.
            : W::tr(
                  "Of 100 men born on %1 who are alive today, half die before %2 (age %3) "
                  "and half after; one in four lives past %4 (age %5).");
    //: %1 and %3 are dates, %2 and %4 the ages on them: 10 of the 100 have died by %1, 90 by %3.
    const QString eighty = W::tr("Eight in ten of them die between %1 (age %2) and %3 (age %4).");
    //: Part of "By Morrowmark's day, ..., 22 of them have died and 78 are alive."
    const QString dead = platform::countForms(W::tr("%1 of them have died", "", *died), *died)
                             .arg(platform::localCount(*died));
    const int alive = 100 - *died;
    //: Part of "By Morrowmark's day, ..., 22 of them have died and 78 are alive."
    const QString living = platform::countForms(W::tr("%1 are alive", "", alive), alive)
                               .arg(platform::localCount(alive));
    //: %1 is the program's deathday with its weekday; %2 says how many of the 100 have died by
    //: then, "22 of them have died"; %3 how many are alive, "78 are alive".
    const QString byTheDay = W::tr("By Morrowmark's day, %1, %2 and %3.")
                                 .arg(platform::localDatedText(prediction.deathday), dead, living);
    return half100.arg(born, dateOf(half), ageOf(half), dateOf(threeQuarters),
                       ageOf(threeQuarters)) +
           QLatin1Char(' ') +
           eighty.arg(dateOf(tenth), ageOf(tenth), dateOf(ninetieth), ageOf(ninetieth)) +
           QLatin1Char(' ') + byTheDay;
}

QString spreadSourceText(mm::Sex sex) {
    //: Under the picture: what its figures are, and what they are not.
    return sex == mm::Sex::Female
               ? W::tr(
                     "These figures are United States population statistics for women born on "
                     "your birth date, from the Social Security Administration's life tables. "
                     "They know nothing of your answers, which only Morrowmark's day takes in.")
               //: The same sentences for men.
               : W::tr(
                     "These figures are United States population statistics for men born on "
                     "your birth date, from the Social Security Administration's life tables. "
                     "They know nothing of your answers, which only Morrowmark's day takes in.");
}

}  // namespace words
