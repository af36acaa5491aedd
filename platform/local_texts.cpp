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

std::optional<QDate> readDate(std::string_view text) {
    const auto date = mm::ParseDateText(text);
    if (!date) {
        return std::nullopt;
    }
    return QDate(date->year, date->month, date->day);
}

// The locale's digits, grouped by three, with its own minus sign. Qt 6.4 puts the Spanish rule
// of two digits before the first separator on every number ("1446.335.997"); the rule is meant
// for four-digit numbers only, which such a locale writes without a separator.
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

// "-1,446,335,997", as mm::GroupedWholeText writes it, and nothing else.
std::optional<qint64> readGrouped(std::string_view text) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 23) {
        return std::nullopt;
    }
    qint64 value = 0;
    // One to three digits, then groups of a "," and three digits.
    const std::size_t firstGroup = digits.size() % 4;
    if (firstGroup == 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        const bool separatorPlace = i >= firstGroup && (i - firstGroup) % 4 == 0;
        if (separatorPlace != (c == ',')) {
            return std::nullopt;
        }
        if (separatorPlace) {
            continue;
        }
        if (c < '0' || c > '9' || value > (std::numeric_limits<qint64>::max() - 9) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

QString localDatedText(std::string_view datedText) {
    if (!speaksEnglish()) {
        // The weekday goes: the locale writes its own, which is the same day's.
        const std::size_t blank = datedText.rfind(' ');
        const auto date =
            readDate(blank == std::string_view::npos ? datedText : datedText.substr(blank + 1));
        if (date) {
            return textLocale().toString(*date, QLocale::LongFormat);
        }
    }
    return toQString(datedText);
}

QString localDateText(std::string_view dateText) {
    if (!speaksEnglish()) {
        if (const auto date = readDate(dateText)) {
            const QLocale locale = textLocale();
            // The short form, but never with a year of two digits: the calendar spans 9900 years.
            QString format = locale.dateFormat(QLocale::ShortFormat);
            if (!format.contains(QLatin1String("yyyy"))) {
                format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
            }
            return locale.toString(*date, format);
        }
    }
    return toQString(dateText);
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

QString localNumberText(std::string_view groupedText) {
    if (!speaksEnglish()) {
        if (const auto value = readGrouped(groupedText)) {
            return grouped(*value, textLocale());
        }
    }
    return toQString(groupedText);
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
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e18) {
        return grouped(static_cast<qint64>(rounded), textLocale());
    }
    return textLocale().toString(rounded, 'f', QLocale::FloatingPointShortest);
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
