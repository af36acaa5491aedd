// SPDX-License-Identifier: MIT
#include "windows/main/explanation_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "engine/calendar.h"
#include "engine/numbers.h"
#include "platform/local_texts.h"
#include "platform/texts.h"

namespace words {
namespace {

class W {
    Q_DECLARE_TR_FUNCTIONS(ExplanationWords)
};

const QString kMinus = QStringLiteral("\u2212");

enum class Unit { Year, Month, Day, Beer };

// A size without its sign: "2 years", "0.4 days", "half a day".
QString counted(double count, Unit unit) {
    const double size = std::fabs(count);
    const int n = platform::formCount(size);
    const QString shown = platform::localCount(size);
    if (size == 0.5) {
        switch (unit) {
            case Unit::Year:
                return W::tr("half a year");
            case Unit::Month:
                return W::tr("half a month");
            case Unit::Day:
                return W::tr("half a day");
            case Unit::Beer:
                return W::tr("half a beer");
        }
    }
    // A fraction has a text of its own: languages differ in the form a fraction takes.
    if (size != std::trunc(size)) {
        switch (unit) {
            case Unit::Year:
                //: A fraction of years, such as "0.4 years".
                return W::tr("%1 years").arg(shown);
            case Unit::Month:
                //: A fraction of months, such as "0.4 months".
                return W::tr("%1 months").arg(shown);
            case Unit::Day:
                //: A fraction of days, such as "0.4 days".
                return W::tr("%1 days").arg(shown);
            case Unit::Beer:
                //: A fraction of beers, such as "0.8 beers".
                return W::tr("%1 beers").arg(shown);
        }
    }
    switch (unit) {
        case Unit::Year:
            return platform::countForms(W::tr("%1 year(s)", "", n), size).arg(shown);
        case Unit::Month:
            return platform::countForms(W::tr("%1 month(s)", "", n), size).arg(shown);
        case Unit::Day:
            return platform::countForms(W::tr("%1 day(s)", "", n), size).arg(shown);
        case Unit::Beer:
            return platform::countForms(W::tr("%1 beer(s)", "", n), size).arg(shown);
    }
    return {};
}

// The components that are not zero, each a size without its sign.
QStringList parts(const mm::Span& span) {
    QStringList list;
    if (span.years != 0) {
        list << counted(span.years, Unit::Year);
    }
    if (span.months != 0) {
        list << counted(span.months, Unit::Month);
    }
    if (span.days != 0) {
        list << counted(span.days, Unit::Day);
    }
    return list;
}

// "a, b and c".
QString joined(QStringList list) {
    if (list.size() < 2) {
        return list.value(0);
    }
    const QString last = list.takeLast();
    QString head = list.takeFirst();
    for (const QString& next : list) {
        //: Joins the items of a list but the last: "2 years, 6 months".
        head = W::tr("%1, %2").arg(head, next);
    }
    // Some languages join a figure otherwise than a word: Hebrew writes "ו־3 ימים" but "וגראס".
    if (last.front().isDigit()) {
        //: Joins the last item of a list when it begins with a figure: "2 years, 6 months and 3
        //: days". Hebrew puts a maqaf between the conjunction and the figure.
        return W::tr("%1 and %2", "before a figure").arg(head, last);
    }
    //: Joins the last item of a list when it begins with a letter: "acid and heroin", "2 years and
    //: half a month".
    return W::tr("%1 and %2").arg(head, last);
}

// "6 months less", "2 years and 1 month less"; components of both signs, each signed.
QString moved(const mm::Span& amount) {
    const bool up = amount.years >= 0 && amount.months >= 0 && amount.days >= 0;
    const bool down = amount.years <= 0 && amount.months <= 0 && amount.days <= 0;
    if (up || down) {
        const QString sizes = joined(parts(amount));
        if (sizes.isEmpty()) {
            //: What an answer does to the life span.
            return W::tr("no change");
        }
        //: %1 is an amount of time, such as "2 years, 6 months and 3 days".
        return up ? W::tr("%1 more").arg(sizes) : W::tr("%1 less").arg(sizes);
    }
    return sumText(amount);
}

// The answers' words as a sentence uses them, in the order of the engine's lists.
const char* const kExercise[] = {
    QT_TRANSLATE_NOOP("ExplanationWords", "never"),
    QT_TRANSLATE_NOOP("ExplanationWords", "once a week"),
    QT_TRANSLATE_NOOP("ExplanationWords", "twice a week"),
    QT_TRANSLATE_NOOP("ExplanationWords", "3 times a week"),
    QT_TRANSLATE_NOOP("ExplanationWords", "4 times a week"),
    QT_TRANSLATE_NOOP("ExplanationWords", "5 or more times a week"),
};
const char* const kSmoking[] = {
    //: Exposure to cigarette smoke.
    QT_TRANSLATE_NOOP("ExplanationWords", "none"),
    QT_TRANSLATE_NOOP("ExplanationWords", "second-hand smoke"),
    QT_TRANSLATE_NOOP("ExplanationWords", "used to smoke"),
    QT_TRANSLATE_NOOP("ExplanationWords", "moderate smoker"),
    QT_TRANSLATE_NOOP("ExplanationWords", "heavy smoker"),
};
const char* const kDrugs[] = {
    QT_TRANSLATE_NOOP("ExplanationWords", "cocaine"),
    QT_TRANSLATE_NOOP("ExplanationWords", "marijuana"),
    //: The drug LSD.
    QT_TRANSLATE_NOOP("ExplanationWords", "acid"),
    //: The drug cannabis, as a list of drugs beside "marijuana" names it.
    QT_TRANSLATE_NOOP("ExplanationWords", "weed"),
    QT_TRANSLATE_NOOP("ExplanationWords", "ecstasy"),
    QT_TRANSLATE_NOOP("ExplanationWords", "heroin"),
};

template <std::size_t N>
QString entry(const char* const (&list)[N], double position, const char* disambiguation = nullptr) {
    const auto at = static_cast<std::size_t>(position);
    if (position < 0 || at >= N) {
        //: An answer left empty.
        return W::tr("not answered");
    }
    return QCoreApplication::translate("ExplanationWords", list[at], disambiguation);
}

QString personality(double position) {
    if (position == 0) {
        return W::tr("optimistic");
    }
    if (position == 1) {
        //: A personality that is neither optimistic nor pessimistic.
        return W::tr("none", "personality");
    }
    if (position == 2) {
        return W::tr("pessimistic");
    }
    return W::tr("not answered");
}

int wholeHours(double value) {
    return platform::formCount(value);
}

QString hours(double value) {
    return platform::countForms(W::tr("%1 hour(s) a night", "", wholeHours(value)), value)
        .arg(platform::localCount(value));
}

QString beers(double value) {
    const QString sign = value < 0 ? kMinus : QString();
    const double size = std::fabs(value);
    if (size == 0.5) {
        return sign + W::tr("half a beer a week");
    }
    if (size != std::trunc(size)) {
        //: A fraction of beers, such as "0.8 beers a week".
        return W::tr("%1 beers a week").arg(sign + platform::localCount(size));
    }
    return platform::countForms(W::tr("%1 beer(s) a week", "", platform::formCount(size)), size)
        .arg(sign + platform::localCount(size));
}

// The box a diet question stands for, named as the page names it.
QString dietBox(mm::Question question) {
    switch (question) {
        case mm::Question::Vege:
            return QCoreApplication::translate("frmCalculator", "Fruits and Vegetables");
        case mm::Question::Meat:
            return QCoreApplication::translate("frmCalculator", "Beef / Pork");
        case mm::Question::Poultry:
            return QCoreApplication::translate("frmCalculator", "Poultry");
        case mm::Question::JunkFood:
            return QCoreApplication::translate("frmCalculator", "Junk Food");
        case mm::Question::Vitamins:
            return QCoreApplication::translate("frmCalculator", "Daily Vitamins");
        case mm::Question::Coffee:
            return QCoreApplication::translate("frmCalculator", "Coffee");
        case mm::Question::Fish:
            return QCoreApplication::translate("frmCalculator", "Fish");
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
            return W::tr("Starting span");
        case mm::Question::Exercise:
            return W::tr("Exercise");
        case mm::Question::Weight:
            return W::tr("Weight");
        case mm::Question::HeartAttack:
            return W::tr("Heart attack before");
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            return W::tr("Diet");
        case mm::Question::Stress:
            //: The noun: how much stress the user has.
            return W::tr("Stress");
        case mm::Question::Drinks:
            return W::tr("Drinks");
        case mm::Question::Smoke:
            return W::tr("Smoking");
        case mm::Question::Drugs:
            return W::tr("Ever used drugs");
        case mm::Question::FirstDrug:
            return W::tr("First drug checked");
        case mm::Question::Personality:
            return W::tr("Personality");
        case mm::Question::Sleep:
            return W::tr("Sleep");
        case mm::Question::Pet:
            return W::tr("Pet");
        case mm::Question::Diabetes:
        case mm::Question::HeartDisease:
        case mm::Question::Cancer:
            //: The illnesses that run in the user's family.
            return W::tr("In the family");
    }
    return {};
}

// The question as a sentence names it, in the middle of a sentence: "a better answer to pet".
QString questionInSentence(mm::Question question) {
    switch (question) {
        case mm::Question::Sex:
            return W::tr("starting span", "inside a sentence");
        case mm::Question::Exercise:
            return W::tr("exercise", "inside a sentence");
        case mm::Question::Weight:
            return W::tr("weight", "inside a sentence");
        case mm::Question::HeartAttack:
            return W::tr("heart attack before", "inside a sentence");
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            return W::tr("diet", "inside a sentence");
        case mm::Question::Stress:
            return W::tr("stress", "inside a sentence");
        case mm::Question::Drinks:
            return W::tr("drinks", "inside a sentence");
        case mm::Question::Smoke:
            return W::tr("smoking", "inside a sentence");
        case mm::Question::Drugs:
            return W::tr("ever used drugs", "inside a sentence");
        case mm::Question::FirstDrug:
            return W::tr("first drug checked", "inside a sentence");
        case mm::Question::Personality:
            return W::tr("personality", "inside a sentence");
        case mm::Question::Sleep:
            return W::tr("sleep", "inside a sentence");
        case mm::Question::Pet:
            return W::tr("pet", "inside a sentence");
        case mm::Question::Diabetes:
        case mm::Question::HeartDisease:
        case mm::Question::Cancer:
            return W::tr("in the family", "inside a sentence");
    }
    return {};
}

QString answerText(mm::Question question, double answer) {
    const bool yes = answer != 0;
    switch (question) {
        case mm::Question::Sex:
            return answer == 0 ? W::tr("a man") : W::tr("a woman");
        case mm::Question::Exercise:
            return entry(kExercise, answer);
        case mm::Question::Weight:
            return yes ? W::tr("overweight") : W::tr("average");
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            //: %1 is a diet check box's caption, such as "Fish".
            return yes ? W::tr("%1 checked").arg(dietBox(question))
                       : W::tr("%1 not checked").arg(dietBox(question));
        case mm::Question::Stress:
            //: A stress level on the scale from 0 to 10.
            return W::tr("%1 of 10").arg(platform::localCount(answer));
        case mm::Question::Drinks:
            return beers(answer);
        case mm::Question::Smoke:
            return entry(kSmoking, answer);
        case mm::Question::FirstDrug:
            return entry(kDrugs, answer);
        case mm::Question::Personality:
            return personality(answer);
        case mm::Question::Sleep: {
            const int n = wholeHours(answer);
            const QString shown = platform::localCount(answer);
            if (answer >= 10) {
                return platform::countForms(W::tr("%1 hour(s) a night (10 or more)", "", n), answer)
                    .arg(shown);
            }
            if (answer > 5) {
                return platform::countForms(W::tr("%1 hour(s) a night (6 to 9)", "", n), answer)
                    .arg(shown);
            }
            return platform::countForms(W::tr("%1 hour(s) a night (5 or fewer)", "", n), answer)
                .arg(shown);
        }
        case mm::Question::HeartAttack:
        case mm::Question::Drugs:
        case mm::Question::Pet:
            //: An answer to a yes-or-no question.
            return yes ? W::tr("yes") : W::tr("no");
        case mm::Question::Diabetes:
            return W::tr("diabetes");
        case mm::Question::HeartDisease:
            return W::tr("heart disease");
        case mm::Question::Cancer:
            return W::tr("cancer");
    }
    return {};
}

//: A change of an answer, from %1 to %2. A right-to-left language points the arrow left.
QString arrow(const QString& from, const QString& to) {
    return W::tr("%1 \u2192 %2").arg(from, to);
}

// "0 → 10 hours a night": the unit once, after both values, where both have one.
QString fromTo(const mm::Change& c) {
    switch (c.question) {
        case mm::Question::Stress:
            return arrow(platform::localCount(c.from), answerText(c.question, c.to));
        case mm::Question::Sleep:
            return arrow(platform::localCount(c.from), hours(c.to));
        case mm::Question::Drinks:
            return arrow(
                (c.from < 0 ? kMinus : QString()) + platform::localCount(std::fabs(c.from)),
                beers(c.to));
        case mm::Question::Vege:
        case mm::Question::Meat:
        case mm::Question::Poultry:
        case mm::Question::JunkFood:
        case mm::Question::Vitamins:
        case mm::Question::Coffee:
        case mm::Question::Fish:
            //: Advice to check or uncheck a diet box; %1 is its caption, such as "Fish".
            return c.to == 1 ? W::tr("check %1").arg(dietBox(c.question))
                             : W::tr("uncheck %1").arg(dietBox(c.question));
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
    return arrow(answerText(c.question, c.from), answerText(c.question, c.to));
}

//: A question and its answer: "Sleep: 8 hours a night".
QString questionAndAnswer(const QString& question, const QString& answer) {
    return W::tr("%1: %2").arg(question, answer);
}

}  // namespace

QString lineCaption(const mm::SpanLine& line) {
    if (line.question == mm::Question::Sex) {
        return line.answer == 0 ? W::tr("Starting span for a man")
                                : W::tr("Starting span for a woman");
    }
    return questionAndAnswer(questionName(line.question), answerText(line.question, line.answer));
}

QString amountText(const mm::SpanLine& line) {
    if (line.question == mm::Question::Sex) {
        return spanText(line.amount);
    }
    //: %1 is an amount such as "0.4 days less", which rounding to whole days takes away again.
    return line.roundsAway ? W::tr("%1, rounded away").arg(moved(line.amount)) : moved(line.amount);
}

QString ignoredDrugsCaption(const mm::Explanation& e) {
    QStringList names;
    for (const int drug : e.ignoredDrugs) {
        names << entry(kDrugs, drug);
    }
    //: %1 lists drugs, such as "acid and heroin".
    return W::tr("Also checked: %1").arg(joined(names));
}

QString ignoredDrugsNote() {
    return W::tr("not counted: only the first checked drug counts");
}

QString roundingText(double rounding) {
    return moved({0, 0, rounding});
}

QString sumText(const mm::Span& span) {
    QString text;
    const auto add = [&text](double count, Unit unit) {
        if (count == 0) {
            return;
        }
        if (!text.isEmpty()) {
            text += count < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + ");
        } else if (count < 0) {
            text += kMinus;
        }
        text += counted(count, unit);
    };
    add(span.years, Unit::Year);
    add(span.months, Unit::Month);
    add(span.days, Unit::Day);
    return text.isEmpty() ? counted(0, Unit::Day) : text;
}

QString spanText(const mm::Span& span) {
    //: A life span: years, months and days, such as "72 years, 9 months, 12 days".
    return W::tr("%1, %2, %3")
        .arg(counted(span.years, Unit::Year), counted(span.months, Unit::Month),
             counted(span.days, Unit::Day));
}

QString changeText(const mm::Change& change) {
    return questionAndAnswer(questionName(change.question), fromTo(change));
}

QString laterText(const mm::Change& change) {
    //: %1 is the deathday with its weekday, %2 the number of days it moves. The two figures must
    //: not stand side by side: right to left, "2076, 1,461" reads as one number. Put the days in
    //: brackets or after a dash, or the days first: "(%2 days later)".
    return platform::countForms(
               W::tr("%1, %2 day(s) later", "", platform::formCount(change.daysGained)),
               change.daysGained)
        .arg(platform::localDatedText(change.then.DeathdayText),
             platform::localNumberText(mm::GroupedWholeText(change.daysGained)));
}

QString questionList(const std::vector<mm::Question>& questions) {
    QStringList names;
    for (const mm::Question question : questions) {
        const QString name = questionInSentence(question);
        if (!names.contains(name)) {
            names << name;
        }
    }
    return joined(names);
}

}  // namespace words
