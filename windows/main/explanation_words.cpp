// SPDX-License-Identifier: MIT
#include "windows/main/explanation_words.h"

#include <QStringList>
#include <cmath>
#include <string_view>

#include "engine/numbers.h"
#include "platform/texts.h"

namespace words {
namespace {

const QString kArrow = QStringLiteral(" \u2192 ");
const QString kMinus = QStringLiteral("\u2212");

// A count as a person writes it: whole numbers as they are, fractions to two places at most.
QString number(double value) {
    if (value == std::trunc(value)) {
        return platform::toQString(mm::NumberText(value));
    }
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    return text;
}

QString counted(double count, const char* one, const char* many) {
    const double size = std::fabs(count);
    if (size == 0.5) {
        return std::string_view(one) == "day" ? QStringLiteral("half a day")
                                              : QStringLiteral("half a ") + QLatin1String(one);
    }
    return number(size) + QLatin1Char(' ') + QLatin1String(size == 1 ? one : many);
}

// The components that are not zero, each a size without its sign.
QStringList parts(const mm::Span& span) {
    QStringList list;
    if (span.years != 0) {
        list << counted(span.years, "year", "years");
    }
    if (span.months != 0) {
        list << counted(span.months, "month", "months");
    }
    if (span.days != 0) {
        list << counted(span.days, "day", "days");
    }
    return list;
}

// "a, b and c".
QString joined(QStringList list) {
    if (list.size() < 2) {
        return list.value(0);
    }
    const QString last = list.takeLast();
    return list.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// "6 months less", "2 years and 1 month less"; components of both signs, each signed.
QString moved(const mm::Span& amount) {
    const bool up = amount.years >= 0 && amount.months >= 0 && amount.days >= 0;
    const bool down = amount.years <= 0 && amount.months <= 0 && amount.days <= 0;
    if (up || down) {
        const QString sizes = joined(parts(amount));
        return sizes.isEmpty() ? QStringLiteral("no change")
                               : sizes + (up ? QStringLiteral(" more") : QStringLiteral(" less"));
    }
    return sumText(amount);
}

const QStringList& exercise() {
    static const QStringList list{"never",          "once a week",    "twice a week",
                                  "3 times a week", "4 times a week", "5 or more times a week"};
    return list;
}
const QStringList& smoking() {
    static const QStringList list{"none", "second-hand smoke", "used to smoke", "moderate smoker",
                                  "heavy smoker"};
    return list;
}
const QStringList& personality() {
    static const QStringList list{"optimistic", "none", "pessimistic"};
    return list;
}
const QStringList& drugs() {
    static const QStringList list{"cocaine", "marijuana", "acid", "weed", "ecstasy", "heroin"};
    return list;
}

QString entry(const QStringList& list, double position) {
    return list.value(static_cast<int>(position), QStringLiteral("not answered"));
}

QString hours(double value) {
    return counted(value, "hour", "hours") + QStringLiteral(" a night");
}

QString beers(double value) {
    return (value < 0 ? kMinus : QString()) + counted(value, "beer", "beers") +
           QStringLiteral(" a week");
}

// The box a diet question stands for, named as the page names it.
QString dietBox(mm::Question question) {
    switch (question) {
        case mm::Question::Vege:
            return QStringLiteral("Fruits and Vegetables");
        case mm::Question::Meat:
            return QStringLiteral("Beef / Pork");
        case mm::Question::Poultry:
            return QStringLiteral("Poultry");
        case mm::Question::JunkFood:
            return QStringLiteral("Junk Food");
        case mm::Question::Vitamins:
            return QStringLiteral("Daily Vitamins");
        case mm::Question::Coffee:
            return QStringLiteral("Coffee");
        case mm::Question::Fish:
            return QStringLiteral("Fish");
        case mm::Question::Sex:
        case mm::Question::Exercise:
        case mm::Question::Weight:
        case mm::Question::HeartAttack:
        case mm::Question::Stress:
        case mm::Question::Drinks:
        case mm::Question::Smoke:
        case mm::Question::Drugs:
        case mm::Question::FirstDrug:
        case mm::Question::Personality:
        case mm::Question::Sleep:
        case mm::Question::Pet:
        case mm::Question::Diabetes:
        case mm::Question::HeartDisease:
        case mm::Question::Cancer:
            break;
    }
    return {};
}

// The question as a line names it, and the answer it had.
QString questionName(mm::Question question) {
    switch (question) {
        case mm::Question::Sex:
            return QStringLiteral("Starting span");
        case mm::Question::Exercise:
            return QStringLiteral("Exercise");
        case mm::Question::Weight:
            return QStringLiteral("Weight");
        case mm::Question::HeartAttack:
            return QStringLiteral("Heart attack before");
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            return QStringLiteral("Diet");
        case mm::Question::Stress:
            return QStringLiteral("Stress");
        case mm::Question::Drinks:
            return QStringLiteral("Drinks");
        case mm::Question::Smoke:
            return QStringLiteral("Smoking");
        case mm::Question::Drugs:
            return QStringLiteral("Ever used drugs");
        case mm::Question::FirstDrug:
            return QStringLiteral("First drug checked");
        case mm::Question::Personality:
            return QStringLiteral("Personality");
        case mm::Question::Sleep:
            return QStringLiteral("Sleep");
        case mm::Question::Pet:
            return QStringLiteral("Pet");
        case mm::Question::Diabetes:
        case mm::Question::HeartDisease:
        case mm::Question::Cancer:
            return QStringLiteral("In the family");
    }
    return {};
}

QString answerText(mm::Question question, double answer) {
    const bool yes = answer != 0;
    switch (question) {
        case mm::Question::Sex:
            return answer == 0 ? QStringLiteral("a man") : QStringLiteral("a woman");
        case mm::Question::Exercise:
            return entry(exercise(), answer);
        case mm::Question::Weight:
            return yes ? QStringLiteral("overweight") : QStringLiteral("average");
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            return dietBox(question) +
                   (yes ? QStringLiteral(" checked") : QStringLiteral(" not checked"));
        case mm::Question::Stress:
            return number(answer) + QStringLiteral(" of 10");
        case mm::Question::Drinks:
            return beers(answer);
        case mm::Question::Smoke:
            return entry(smoking(), answer);
        case mm::Question::FirstDrug:
            return entry(drugs(), answer);
        case mm::Question::Personality:
            return entry(personality(), answer);
        case mm::Question::Sleep:
            return hours(answer) + (answer >= 10 ? QStringLiteral(" (10 or more)")
                                    : answer > 5 ? QStringLiteral(" (6 to 9)")
                                                 : QStringLiteral(" (5 or fewer)"));
        case mm::Question::HeartAttack:
        case mm::Question::Drugs:
        case mm::Question::Pet:
            return yes ? QStringLiteral("yes") : QStringLiteral("no");
        case mm::Question::Diabetes:
            return QStringLiteral("diabetes");
        case mm::Question::HeartDisease:
            return QStringLiteral("heart disease");
        case mm::Question::Cancer:
            return QStringLiteral("cancer");
    }
    return {};
}

// "0 → 10 hours a night": the unit once, after both values, where both have one.
QString fromTo(const mm::Change& c) {
    switch (c.question) {
        case mm::Question::Stress:
            return number(c.from) + kArrow + number(c.to) + QStringLiteral(" of 10");
        case mm::Question::Sleep:
            return number(c.from) + kArrow + hours(c.to);
        case mm::Question::Drinks:
            return (c.from < 0 ? kMinus : QString()) + number(std::fabs(c.from)) + kArrow +
                   beers(c.to);
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            return (c.to == 1 ? QStringLiteral("check ") : QStringLiteral("uncheck ")) +
                   dietBox(c.question);
        case mm::Question::Sex:
        case mm::Question::Exercise:
        case mm::Question::Weight:
        case mm::Question::HeartAttack:
        case mm::Question::Smoke:
        case mm::Question::Drugs:
        case mm::Question::FirstDrug:
        case mm::Question::Personality:
        case mm::Question::Pet:
        case mm::Question::Diabetes:
        case mm::Question::HeartDisease:
        case mm::Question::Cancer:
            break;
    }
    return answerText(c.question, c.from) + kArrow + answerText(c.question, c.to);
}

}  // namespace

QString lineCaption(const mm::SpanLine& line) {
    if (line.question == mm::Question::Sex) {
        return QStringLiteral("Starting span for ") + answerText(line.question, line.answer);
    }
    return questionName(line.question) + QStringLiteral(": ") +
           answerText(line.question, line.answer);
}

QString amountText(const mm::SpanLine& line) {
    if (line.question == mm::Question::Sex) {
        return spanText(line.amount);
    }
    return moved(line.amount) + (line.roundsAway ? QStringLiteral(", rounded away") : QString());
}

QString ignoredDrugsCaption(const mm::Explanation& e) {
    QStringList names;
    for (const int drug : e.ignoredDrugs) {
        names << drugs().value(drug);
    }
    return QStringLiteral("Also checked: ") + joined(names);
}

QString ignoredDrugsNote() {
    return QStringLiteral("not counted: only the first checked drug counts");
}

QString roundingText(double rounding) {
    return moved({0, 0, rounding});
}

QString sumText(const mm::Span& span) {
    QString text;
    const auto add = [&text](double count, const char* one, const char* many) {
        if (count == 0) {
            return;
        }
        if (!text.isEmpty()) {
            text += count < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + ");
        } else if (count < 0) {
            text += kMinus;
        }
        text += counted(count, one, many);
    };
    add(span.years, "year", "years");
    add(span.months, "month", "months");
    add(span.days, "day", "days");
    return text.isEmpty() ? QStringLiteral("0 days") : text;
}

QString spanText(const mm::Span& span) {
    return counted(span.years, "year", "years") + QStringLiteral(", ") +
           counted(span.months, "month", "months") + QStringLiteral(", ") +
           counted(span.days, "day", "days");
}

QString changeText(const mm::Change& change) {
    return questionName(change.question) + QStringLiteral(": ") + fromTo(change);
}

QString laterText(const mm::Change& change) {
    const QString days = change.daysGained == 1
                             ? QStringLiteral("1 day later")
                             : platform::toQString(mm::GroupedWholeText(change.daysGained)) +
                                   QStringLiteral(" days later");
    return platform::toQString(change.then.DeathdayText) + QStringLiteral(", ") + days;
}

QString questionList(const std::vector<mm::Question>& questions) {
    QStringList names;
    for (const mm::Question question : questions) {
        const QString name = questionName(question).toLower();
        if (!names.contains(name)) {
            names << name;
        }
    }
    QString text = joined(names);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

}  // namespace words
