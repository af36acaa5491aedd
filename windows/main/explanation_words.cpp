// SPDX-License-Identifier: MIT
#include "windows/main/explanation_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "engine/calendar.h"
#include "engine/numbers.h"
#include "platform/local_texts.h"
#include "platform/texts.h"
#include "windows/main/question_words.h"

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
        names << answerText(mm::Question::FirstDrug, drug);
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
    return questionAndAnswer(questionName(change.question),
                             changedAnswer(change.question, change.from, change.to));
}

QString laterText(const mm::Change& change) {
    //: %1 is the deathday with its weekday, %2 the number of days it moves. The two figures must
    //: not stand side by side: right to left, "2076, 1,461" reads as one number. Put the days in
    //: brackets or after a dash, or the days first: "(%2 days later)".
    return platform::countForms(
               W::tr("%1, %2 day(s) later", "", platform::formCount(change.daysGained)),
               change.daysGained)
        .arg(platform::localDatedText(change.then.deathday),
             platform::localNumberText(change.daysGained));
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
