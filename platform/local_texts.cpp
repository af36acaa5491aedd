// SPDX-License-Identifier: MIT
#include "platform/local_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/calendar.h"
#include "engine/numbers.h"
#include "platform/language.h"
#include "platform/texts.h"

namespace platform {
namespace {

QDate toQDate(mm::CalendarDate date) {
    return QDate(date.year, date.month, date.day);
}

// The locale's digits, grouped by three, with its own minus sign. Qt 6.4 puts the Spanish rule
// of two digits before the first separator on every number ("1446.335.997"); the rule is meant
// for four-digit numbers only, which such a locale writes without a separator. Pinned by
// qt_behaviour_test's spanishGroupingDropsTheFirstSeparatorWhenTheFirstGroupHasOneDigit.
QString grouped(qint64 value, const QLocale& locale) {
    const QString digits =
        QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value));
    const bool groupsFour = locale.toString(1000).size() > 4;
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && (digits.size() > 4 || groupsFour)) {
            text += locale.groupSeparator();
        }
        text += locale.toString(digits[i].digitValue());
    }
    return value < 0 ? locale.negativeSign() + text : text;
}

}  // namespace

QString localDatedText(mm::CalendarDate date) {
    if (speaksEnglish()) {
        return toQString(mm::WeekdayName(date)) + QLatin1Char(' ') +
               toQString(mm::ShortDateText(date));
    }
    return textLocale().toString(toQDate(date), QLocale::LongFormat);
}

QString localDatedText(mm::CalendarDate date, std::string_view asTheBoxesShowIt) {
    if (speaksEnglish()) {
        return toQString(mm::WeekdayName(date)) + QLatin1Char(' ') + toQString(asTheBoxesShowIt);
    }
    return localDatedText(date);
}

QString localDateText(mm::CalendarDate date) {
    if (speaksEnglish()) {
        return toQString(mm::ShortDateText(date));
    }
    const QLocale locale = textLocale();
    // The short form, but never with a year of two digits: the calendar spans 9900 years.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return locale.toString(toQDate(date), format);
}

QString localMonthAndYear(int month, int year) {
    if (speaksEnglish()) {
        return QLocale(QLocale::English).monthName(month) + QLatin1Char(' ') +
               QString::number(year);
    }
    // No locale names a month of a year on its own, and the languages differ: "febrero de 2001",
    // "Februar 2001". The translator gives the form.
    //: How a sentence names a month of a year, in the letters of QLocale's date formats: MMMM the
    //: month's name, yyyy the year, words in single quotes: "MMMM 'de' yyyy" for "febrero de 2001".
    return textLocale().toString(QDate(year, month, 1),
                                 QCoreApplication::translate("LocalTexts", "MMMM yyyy"));
}

QString localNumberText(double value) {
    const double rounded = std::round(value);
    // Beyond what a qint64 holds, and for infinities and NaN, which no shown count is, the
    // engine's text.
    if (speaksEnglish() || !(std::fabs(rounded) < 9e18)) {
        return toQString(mm::GroupedWholeText(value));
    }
    return grouped(static_cast<qint64>(rounded), textLocale());
}

QString localCount(double value) {
    if (speaksEnglish()) {
        if (value == std::trunc(value)) {
            return toQString(mm::NumberText(value));
        }
        QString text = QString::number(value, 'f', 2);
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        return text;
    }
    const double rounded = std::round(value * 100) / 100;
    const QLocale locale = textLocale();
    if (!(std::fabs(rounded) < 1e15)) {
        return locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
    }
    if (rounded == std::trunc(rounded)) {
        return grouped(static_cast<qint64>(rounded), locale);
    }
    // The whole part grouped as whole numbers are, so that Qt's Spanish grouping cannot reach it
    // through the fraction either; then the locale's decimal mark and the digits, two at most.
    QString fraction = QString::number(std::fabs(rounded), 'f', 2);
    while (fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    fraction = fraction.mid(fraction.indexOf(QLatin1Char('.')) + 1);
    QString text = grouped(static_cast<qint64>(std::trunc(std::fabs(rounded))), locale) +
                   locale.decimalPoint();
    for (const QChar digit : fraction) {
        text += locale.toString(digit.digitValue());
    }
    return rounded < 0 ? locale.negativeSign() + text : text;
}

QString countForms(QString translated, double count) {
    return translated.replace(QLatin1String("(s)"),
                              std::fabs(count) == 1 ? QString() : QStringLiteral("s"));
}

int formCount(double count) {
    const double size = std::fabs(count);
    return size < std::numeric_limits<int>::max() ? static_cast<int>(size)
                                                  : std::numeric_limits<int>::max();
}

}  // namespace platform
