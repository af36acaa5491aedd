// SPDX-License-Identifier: MIT
#include "windows/main/question_words.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <span>

#include "engine/questions.h"
#include "platform/controls.h"
#include "platform/local_texts.h"

namespace words {
namespace {

class W {
    Q_DECLARE_TR_FUNCTIONS(ExplanationWords)
};

// A text marked for translation, with the comment that tells it apart from the same words
// elsewhere; what QT_TRANSLATE_NOOP3 gives.
struct Words {
    const char* source = nullptr;
    const char* comment = nullptr;
};

// The list's words live in the main window's context, beside the page's own captions; the
// sentence's in the explanation's.
constexpr char kListContext[] = "frmCalculator";
constexpr char kSentenceContext[] = "ExplanationWords";

QString translated(const char* context, Words words, int n = -1) {
    return QCoreApplication::translate(context, words.source, words.comment, n);
}

// One answer: as its list box shows it (none for the answers of boxes, options, sliders and the
// lists of the window's design) and as a sentence names it.
struct AnswerForms {
    Words sentence;
    Words list = {};
};

struct QuestionWords {
    mm::Question question;
    Words name;
    Words inSentence;
    // By the band of the engine's row: a list's positions, a box's unchecked and checked.
    std::span<const AnswerForms> answers;
    // A diet box's caption, put into its answers' %1.
    Words box = {};
    // The answers hold the count, and take its plural form: the hours of sleep.
    bool counted = false;
    // An answer that is a number, not a choice: stress, drinks.
    QString (*worded)(double answer) = nullptr;
    // A change written with the unit once, after both values: "0 → 10 hours a night".
    QString (*changed)(mm::Question question, double from, int to) = nullptr;
};

const QString kMinus = QStringLiteral("\u2212");

constexpr AnswerForms kSex[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "a man")}},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "a woman")}},
};
constexpr AnswerForms kExercise[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "never")},
     QT_TRANSLATE_NOOP3("frmCalculator", "Never", "how many times a week you exercise")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "once a week")},
     QT_TRANSLATE_NOOP3("frmCalculator", "1 Time", "how many times a week you exercise")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "twice a week")},
     QT_TRANSLATE_NOOP3("frmCalculator", "2 Times", "how many times a week you exercise")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "3 times a week")},
     QT_TRANSLATE_NOOP3("frmCalculator", "3 Times", "how many times a week you exercise")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "4 times a week")},
     QT_TRANSLATE_NOOP3("frmCalculator", "4 Times", "how many times a week you exercise")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "5 or more times a week")},
     QT_TRANSLATE_NOOP3("frmCalculator", "5 or more Times", "how many times a week you exercise")},
};
constexpr AnswerForms kWeight[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "average")}},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "overweight")}},
};
constexpr AnswerForms kYesNo[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "no")}},
    //: An answer to a yes-or-no question.
    {{QT_TRANSLATE_NOOP("ExplanationWords", "yes")}},
};
constexpr AnswerForms kDiet[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "%1 not checked")}},
    //: %1 is a diet check box's caption, such as "Fish".
    {{QT_TRANSLATE_NOOP("ExplanationWords", "%1 checked")}},
};
constexpr AnswerForms kSmoke[] = {
    //: Exposure to cigarette smoke.
    {{QT_TRANSLATE_NOOP("ExplanationWords", "none")},
     QT_TRANSLATE_NOOP3("frmCalculator", "None", "exposure to cigarette smoke")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "second-hand smoke")},
     QT_TRANSLATE_NOOP3("frmCalculator", "Second-hand smoke", "exposure to cigarette smoke")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "used to smoke")},
     QT_TRANSLATE_NOOP3("frmCalculator", "Used to smoke", "exposure to cigarette smoke")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "moderate smoker")},
     QT_TRANSLATE_NOOP3("frmCalculator", "Moderate smoker", "exposure to cigarette smoke")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "heavy smoker")},
     QT_TRANSLATE_NOOP3("frmCalculator", "Heavy smoker", "exposure to cigarette smoke")},
};
// The drug boxes' own captions are the page's.
constexpr AnswerForms kFirstDrug[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "cocaine")}},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "marijuana")}},
    //: The drug LSD.
    {{QT_TRANSLATE_NOOP("ExplanationWords", "acid")}},
    //: The drug cannabis, as a list of drugs beside "marijuana" names it.
    {{QT_TRANSLATE_NOOP("ExplanationWords", "weed")}},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "ecstasy")}},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "heroin")}},
};
// The list's own entries are the window's design.
constexpr AnswerForms kPersonality[] = {
    {{QT_TRANSLATE_NOOP("ExplanationWords", "optimistic")}},
    //: A personality that is neither optimistic nor pessimistic.
    {QT_TRANSLATE_NOOP3("ExplanationWords", "none", "personality")},
    {{QT_TRANSLATE_NOOP("ExplanationWords", "pessimistic")}},
};
// By the slider's three bands.
constexpr AnswerForms kSleep[] = {
    {{QT_TRANSLATE_N_NOOP("ExplanationWords", "%1 hour(s) a night (5 or fewer)")}},
    {{QT_TRANSLATE_N_NOOP("ExplanationWords", "%1 hour(s) a night (6 to 9)")}},
    {{QT_TRANSLATE_N_NOOP("ExplanationWords", "%1 hour(s) a night (10 or more)")}},
};
// Only a checked box moves the span, so only its answer is ever named.
constexpr AnswerForms kDiabetes[] = {{}, {{QT_TRANSLATE_NOOP("ExplanationWords", "diabetes")}}};
constexpr AnswerForms kHeartDisease[] = {
    {}, {{QT_TRANSLATE_NOOP("ExplanationWords", "heart disease")}}};
constexpr AnswerForms kCancer[] = {{}, {{QT_TRANSLATE_NOOP("ExplanationWords", "cancer")}}};

QString hours(double value) {
    return platform::countForms(W::tr("%1 hour(s) a night", "", platform::formCount(value)), value)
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

QString stressLevel(double level) {
    //: A stress level on the scale from 0 to 10.
    return W::tr("%1 of 10").arg(platform::localCount(level));
}

//: A change of an answer, from %1 to %2. A right-to-left language points the arrow left.
QString arrow(const QString& from, const QString& to) {
    return W::tr("%1 \u2192 %2").arg(from, to);
}

QString stressChanged(mm::Question /*question*/, double from, int to) {
    return arrow(platform::localCount(from), stressLevel(to));
}

QString sleepChanged(mm::Question /*question*/, double from, int to) {
    return arrow(platform::localCount(from), hours(to));
}

QString drinksChanged(mm::Question /*question*/, double from, int to) {
    return arrow((from < 0 ? kMinus : QString()) + platform::localCount(std::fabs(from)),
                 beers(to));
}

QString dietChanged(mm::Question question, double from, int to);

constexpr Words kDietName = {QT_TRANSLATE_NOOP("ExplanationWords", "Diet")};
constexpr Words kDietInSentence =
    QT_TRANSLATE_NOOP3("ExplanationWords", "diet", "inside a sentence");
constexpr Words kFamilyName = {
    //: The illnesses that run in the user's family.
    QT_TRANSLATE_NOOP("ExplanationWords", "In the family")};
constexpr Words kFamilyInSentence =
    QT_TRANSLATE_NOOP3("ExplanationWords", "in the family", "inside a sentence");

constexpr QuestionWords Diet(mm::Question question, Words box) {
    return {question, kDietName, kDietInSentence, kDiet, box, false, nullptr, dietChanged};
}

constexpr std::array<QuestionWords, mm::kQuestions.size()> kQuestionWords = {{
    {mm::Question::Sex,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Starting span")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "starting span", "inside a sentence"),
     kSex},
    {mm::Question::Exercise,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Exercise")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "exercise", "inside a sentence"),
     kExercise},
    {mm::Question::Weight,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Weight")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "weight", "inside a sentence"),
     kWeight},
    {mm::Question::HeartAttack,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Heart attack before")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "heart attack before", "inside a sentence"),
     kYesNo},
    Diet(mm::Question::Vege, {QT_TRANSLATE_NOOP("frmCalculator", "Fruits and Vegetables")}),
    Diet(mm::Question::Meat, {QT_TRANSLATE_NOOP("frmCalculator", "Beef / Pork")}),
    Diet(mm::Question::Poultry, {QT_TRANSLATE_NOOP("frmCalculator", "Poultry")}),
    Diet(mm::Question::JunkFood, {QT_TRANSLATE_NOOP("frmCalculator", "Junk Food")}),
    Diet(mm::Question::Vitamins, {QT_TRANSLATE_NOOP("frmCalculator", "Daily Vitamins")}),
    Diet(mm::Question::Coffee, {QT_TRANSLATE_NOOP("frmCalculator", "Coffee")}),
    Diet(mm::Question::Fish, {QT_TRANSLATE_NOOP("frmCalculator", "Fish")}),
    {mm::Question::Stress,
     //: The noun: how much stress the user has.
     {QT_TRANSLATE_NOOP("ExplanationWords", "Stress")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "stress", "inside a sentence"),
     {},
     {},
     false,
     stressLevel,
     stressChanged},
    {mm::Question::Drinks,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Drinks")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "drinks", "inside a sentence"),
     {},
     {},
     false,
     beers,
     drinksChanged},
    {mm::Question::Smoke,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Smoking")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "smoking", "inside a sentence"),
     kSmoke},
    {mm::Question::Drugs,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Ever used drugs")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "ever used drugs", "inside a sentence"),
     kYesNo},
    {mm::Question::FirstDrug,
     {QT_TRANSLATE_NOOP("ExplanationWords", "First drug checked")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "first drug checked", "inside a sentence"),
     kFirstDrug},
    {mm::Question::Personality,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Personality")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "personality", "inside a sentence"),
     kPersonality},
    {mm::Question::Sleep,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Sleep")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "sleep", "inside a sentence"),
     kSleep,
     {},
     true,
     nullptr,
     sleepChanged},
    {mm::Question::Pet,
     {QT_TRANSLATE_NOOP("ExplanationWords", "Pet")},
     QT_TRANSLATE_NOOP3("ExplanationWords", "pet", "inside a sentence"),
     kYesNo},
    {mm::Question::Diabetes, kFamilyName, kFamilyInSentence, kDiabetes},
    {mm::Question::HeartDisease, kFamilyName, kFamilyInSentence, kHeartDisease},
    {mm::Question::Cancer, kFamilyName, kFamilyInSentence, kCancer},
}};

// Every question of the engine has its words, at the place its Question names.
static_assert([] {
    for (std::size_t i = 0; i < kQuestionWords.size(); ++i) {
        if (static_cast<std::size_t>(kQuestionWords[i].question) != i) {
            return false;
        }
    }
    return true;
}());

const QuestionWords& wordsOf(mm::Question question) {
    return kQuestionWords[static_cast<std::size_t>(question)];
}

QString dietChanged(mm::Question question, double /*from*/, int to) {
    const QString box = translated(kListContext, wordsOf(question).box);
    //: Advice to check or uncheck a diet box; %1 is its caption, such as "Fish".
    return to == 1 ? W::tr("check %1").arg(box) : W::tr("uncheck %1").arg(box);
}

}  // namespace

QString questionName(mm::Question question) {
    return translated(kSentenceContext, wordsOf(question).name);
}

QString questionInSentence(mm::Question question) {
    return translated(kSentenceContext, wordsOf(question).inSentence);
}

QString answerText(mm::Question question, double answer) {
    const QuestionWords& row = wordsOf(question);
    if (row.worded) {
        return row.worded(answer);
    }
    const int band = mm::BandOf(mm::RowOf(question), answer);
    if (band < 0 || band >= static_cast<int>(row.answers.size()) ||
        !row.answers[static_cast<std::size_t>(band)].sentence.source) {
        //: An answer left empty.
        return W::tr("not answered");
    }
    const Words sentence = row.answers[static_cast<std::size_t>(band)].sentence;
    if (row.counted) {
        return platform::countForms(
                   translated(kSentenceContext, sentence, platform::formCount(answer)), answer)
            .arg(platform::localCount(answer));
    }
    QString text = translated(kSentenceContext, sentence);
    if (row.box.source) {
        text = text.arg(translated(kListContext, row.box));
    }
    return text;
}

QString changedAnswer(mm::Question question, double from, int to) {
    const QuestionWords& row = wordsOf(question);
    if (row.changed) {
        return row.changed(question, from, to);
    }
    return arrow(answerText(question, from), answerText(question, to));
}

void fillList(platform::ChoiceBox& box, mm::Question question) {
    for (const AnswerForms& answer : wordsOf(question).answers) {
        if (answer.list.source) {
            box.appendChoice(translated(kListContext, answer.list));
        }
    }
}

int listSize(mm::Question question) {
    int size = 0;
    for (const AnswerForms& answer : wordsOf(question).answers) {
        size += answer.list.source ? 1 : 0;
    }
    return size;
}

}  // namespace words
