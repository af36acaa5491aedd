// SPDX-License-Identifier: MIT
#include "document/answers_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

#include "engine/answer_names.h"
#include "engine/calculation.h"

namespace {

// Checks that a set of answers survives the trip to JSON text and back, and that other input is
// refused with a sentence naming its problem. The first four tests stay in memory with toJson and
// fromJson; the last three go through the disk with save and open. A refusal fills a Failure,
// whose unreadable flag tells a file that could not be read from one whose contents are wrong.
// This fixed date goes into both calculations of the round-trip test, so the day the test runs on
// has no part in the result.
constexpr mm::CalendarDate kToday{2001, 5, 8};

// Answers as the window's controls could hold them, from the lists where the window has them.
mm::Answers RandomAnswers(std::mt19937& random) {
    // Both ends are included, so pick(0, 11) reaches twelve list positions.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    mm::Answers a;
    a.BirthMonth = mm::MonthList()[static_cast<std::size_t>(pick(0, 11))];
    // Only the first 28 entries are drawn, so that a day never falls outside a short month. A
    // birth date that is not in the calendar is written as null and would not come back equal.
    a.BirthDay = mm::DayList()[static_cast<std::size_t>(pick(0, 27))];
    a.BirthYear = mm::YearList()[static_cast<std::size_t>(pick(0, 81))];
    a.Sex = pick(0, 1);
    // For the lists, -1 stands for no answer, so the draw covers unanswered questions as well. The
    // two levels below start at 0 and end at the limits that fromJson enforces, 10 and 12.
    a.Exercise = pick(-1, 5);
    a.Smoke = pick(-1, 4);
    a.Personality = pick(-1, 2);
    a.Stress = pick(0, 10);
    a.Sleep = pick(0, 12);
    // These are texts as typed, not numbers: the space in " 7" and the bare "x" must come back
    // unchanged. None is longer than two characters, the most that fromJson accepts; the last one
    // is two characters but four bytes in UTF-8, so a limit counted in bytes would refuse it.
    static const char* const kDrinks[] = {"", "3", ".5", "12", " 7", "-2", "x", "\u00e9\u00e9"};
    a.Drinks = kDrinks[pick(0, 7)];
    // Pointers to members let one loop draw each box on its own. A box left out of this list would
    // stay at its default in every set, and losing it on the way would go unnoticed.
    for (bool mm::Answers::*box :
         {&mm::Answers::Overweight,   &mm::Answers::HeartAttack, &mm::Answers::Vege,
          &mm::Answers::Meat,         &mm::Answers::Poultry,     &mm::Answers::JunkFood,
          &mm::Answers::Vitamins,     &mm::Answers::Coffee,      &mm::Answers::Fish,
          &mm::Answers::Drugs,        &mm::Answers::Coke,        &mm::Answers::MJ,
          &mm::Answers::Acid,         &mm::Answers::Weed,        &mm::Answers::Ecstasy,
          &mm::Answers::Heroin,       &mm::Answers::Pet,         &mm::Answers::Diabetes,
          &mm::Answers::HeartDisease, &mm::Answers::Cancer}) {
        a.*box = pick(0, 1) == 1;
    }
    return a;
}

// Uses EXPECT_TRUE because the fatal ASSERT macros cannot be used in a function that returns a
// value. After a refusal the caller gets default answers, so its own comparison usually fails too.
mm::Answers ReadBack(const mm::Answers& saved) {
    answers_file::Failure failure;
    const auto opened = answers_file::fromJson(answers_file::toJson(saved), &failure);
    EXPECT_TRUE(opened) << failure.problem.toStdString();
    return opened ? opened->answers : mm::Answers{};
}

// Wraps the text of an answers value in a valid header, so that a refusal can only come from the
// answers. The argument is pasted in as it is and must bring its own braces.
QByteArray File(const char* answers) {
    return QByteArray(R"({"format": "morrowmark-answers", "version": 1, "answers": )") + answers +
           "}";
}

TEST(AnswersFile, RandomAnswersOpenAsSavedWithTheSamePrediction) {
    // The fixed seed repeats the same sets on each run, though another standard library may draw
    // different ones, as the distribution's algorithm is not standardised.
    std::mt19937 random(20270103);
    for (int i = 0; i < 300; ++i) {
        const mm::Answers saved = RandomAnswers(random);
        const mm::Answers opened = ReadBack(saved);
        ASSERT_EQ(opened, saved) << "answer set " << i << ":\n"
                                 << answers_file::toJson(saved).toStdString();
        // Comparing predictions as well would show a difference in a field that the equality of
        // Answers does not look at.
        const mm::Calculation before(saved, kToday);
        const mm::Calculation after(opened, kToday);
        EXPECT_EQ(after.prediction().deathday, before.prediction().deathday);
        EXPECT_EQ(after.prediction().DaysLeft, before.prediction().DaysLeft);
    }
}

TEST(AnswersFile, EveryEntryOfEveryListIsWrittenByItsName) {
    for (const mm::names::NamedAnswer& named : mm::names::AllAnswers()) {
        // Only a Choice has a list of entries and a position to set.
        if (named.kind != mm::names::Kind::Choice) {
            continue;
        }
        for (std::size_t position = 0; position < named.choices.size(); ++position) {
            // Fresh answers for each entry, so nothing from the entry before can supply the
            // expected text.
            mm::Answers saved;
            saved.*named.position = static_cast<int>(position);
            const QByteArray text = answers_file::toJson(saved);
            // Pins the exact spelling, with one space after the colon. Names and entries are
            // compared unescaped, so an entry holding a quotation mark would not be found.
            const QByteArray pair =
                '"' + QByteArray::fromStdString(std::string(named.name)) + "\": \"" +
                QByteArray::fromStdString(std::string(named.choices[position])) + '"';
            EXPECT_TRUE(text.contains(pair)) << text.toStdString();
            EXPECT_EQ(ReadBack(saved).*named.position, static_cast<int>(position));
        }
    }
}

TEST(AnswersFile, NullAndAbsentAreUnansweredAndUnknownFieldsAreIgnored) {
    answers_file::Failure failure;
    const auto opened = answers_file::fromJson(
        R"({"format": "morrowmark-answers", "version": 1, "savedOn": "a Tuesday",
            "answers": {"sex": null, "birthDate": "1960-01-31", "pet": true, "colour": 7}})",
        &failure);
    ASSERT_TRUE(opened) << failure.problem.toStdString();
    EXPECT_EQ(opened->answers.Sex, -1);
    EXPECT_EQ(opened->answers.BirthMonth, "01");
    EXPECT_EQ(opened->answers.BirthDay, "31");
    EXPECT_EQ(opened->answers.BirthYear, "1960");
    EXPECT_TRUE(opened->answers.Pet);
    // An absent box reads as false, just like one saved unticked; only the unanswered set, checked
    // below, tells the two apart.
    EXPECT_FALSE(opened->answers.Fish);
    EXPECT_EQ(opened->answers.Exercise, -1);
    EXPECT_TRUE(opened->unanswered.contains(QStringLiteral("sex")));
    EXPECT_TRUE(opened->unanswered.contains(QStringLiteral("fish")));
    EXPECT_FALSE(opened->unanswered.contains(QStringLiteral("pet")));

    // A birth date the boxes do not hold as a date is not given.
    mm::Answers typed;
    typed.BirthMonth = "13";
    EXPECT_TRUE(answers_file::toJson(typed).contains(R"("birthDate": null)"));
}

struct BadInput {
    const char* what;
    QByteArray text;
    const char* problem;  // a part of the sentence that says what is wrong
};

TEST(AnswersFile, EveryBadInputIsRefusedWithItsProblem) {
    // The three cut texts are taken from real output: +3 stops inside a word, while +6 keeps
    // "false" and one character more. Both search words must occur in it, since indexOf gives -1
    // otherwise and the cut would move to the start of the text.
    const QByteArray good = answers_file::toJson(mm::Answers{});
    // Each row breaks one rule and leaves the rest valid. The oversized text, for instance, is a
    // good document followed by spaces, which JSON allows, so its size alone can refuse it; "0.3"
    // is one character too long, and 2001 had no 29 February.
    const BadInput cases[] = {
        {"not JSON", "Dear diary, ", "not JSON text"},
        {"cut short in a name", good.left(good.indexOf("beefOrPork") + 3), "cut short"},
        {"cut short in a value", good.left(good.indexOf("false") + 3), "cut short"},
        {"cut short after a value", good.left(good.indexOf("false") + 6), "cut short"},
        {"not UTF-8", File("{\"drinksPerWeek\": \"\xff\xfe\"}"), "UTF-8"},
        {"too large", File("{}") + QByteArray(answers_file::kMaxBytes, ' '), "64 KiB"},
        {"an array", "[1, 2]", "not a file of answers"},
        {"another format", R"({"format": "recipe", "version": 1, "answers": {}})",
         "not a file of answers"},
        {"no format", R"({"version": 1, "answers": {}})", "not a file of answers"},
        {"a later version", R"({"format": "morrowmark-answers", "version": 2, "answers": {}})",
         "version 2"},
        {"a version in words",
         R"({"format": "morrowmark-answers", "version": "one", "answers": {}})", "version"},
        {"no answers", R"({"format": "morrowmark-answers", "version": 1})", "no answers"},
        {"a box as a number", File(R"({"pet": 1})"), "\"pet\" is neither true nor false"},
        {"a list entry by position", File(R"({"exercise": 2})"), "\"exercise\" is not one of"},
        {"a list entry in words of a language", File(R"({"smoking": "Nichtraucher"})"),
         "\"smoking\" is not one of"},
        {"a level beyond the slider", File(R"({"stress": 11})"), "from 0 to 10"},
        {"a level with a fraction", File(R"({"sleepHours": 7.5})"), "from 0 to 12"},
        {"drinks as a number", File(R"({"drinksPerWeek": 3})"), "\"drinksPerWeek\" is not text"},
        {"drinks longer than their box", File(R"({"drinksPerWeek": "0.3"})"), "2 characters"},
        {"an impossible birth date", File(R"({"birthDate": "2001-02-29"})"),
         "not a date of the calendar"},
        {"a birth date as the boxes write it", File(R"({"birthDate": "01/31/1960"})"),
         "not a date of the calendar"},
        {"a birth date before the calendar", File(R"({"birthDate": "0099-12-31"})"),
         "not a date of the calendar"},
        {"a birth date as a number", File(R"({"birthDate": 1960})"), "not a date written"},
    };
    for (const BadInput& bad : cases) {
        answers_file::Failure failure;
        EXPECT_FALSE(answers_file::fromJson(bad.text, &failure)) << bad.what;
        EXPECT_TRUE(failure.problem.contains(QLatin1String(bad.problem)))
            << bad.what << ": " << failure.problem.toStdString();
        // The text was there to be read, so the fault lies in its contents.
        EXPECT_FALSE(failure.unreadable) << bad.what;
    }
}

TEST(AnswersFile, TheSampleFileOpens) {
    answers_file::Failure failure;
    const auto opened = answers_file::open(QStringLiteral(MM_SAMPLE_FILE), &failure);
    ASSERT_TRUE(opened) << failure.problem.toStdString();
    EXPECT_EQ(opened->answers.Sex, 1);
    EXPECT_EQ(opened->answers.Smoke, 2);
    // Compares the whole set, so the sample must answer every other question; a question added to
    // the format has to be answered in the sample or listed here.
    EXPECT_EQ(opened->unanswered, QSet<QString>{QStringLiteral("cancerInFamily")});
}

TEST(AnswersFile, SavedFileIsTheOwnersAloneAndOpensAgain) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.morrowmark"));
    mm::Answers saved;
    saved.Drinks = "4";
    saved.Sex = 1;
    QString problem;
    ASSERT_TRUE(answers_file::save(path, saved, &problem)) << problem.toStdString();
#ifndef Q_OS_WIN
    // On Unix, Qt also reports the current user's rights in the User flags, so these are masked
    // out first. What remains must be exactly read and write for the owner, with nothing for group
    // or others.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
#endif
    answers_file::Failure failure;
    const auto opened = answers_file::open(path, &failure);
    ASSERT_TRUE(opened) << failure.problem.toStdString();
    EXPECT_EQ(opened->answers, saved);
}

TEST(AnswersFile, FilesThatCannotBeReadOrWrittenSayWhy) {
    QTemporaryDir folder;
    // The folder "removed" is never created, so there is nowhere to write the file, and the failed
    // save must leave nothing behind.
    const QString gone = folder.filePath(QStringLiteral("removed/mine.morrowmark"));
    QString problem;
    EXPECT_FALSE(answers_file::save(gone, mm::Answers{}, &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(
        answers_file::saveFailureText(gone, problem).contains(QDir::toNativeSeparators(gone)));

    // Two ways to be unreadable: a path that does not exist, and a folder where a file is
    // expected.
    for (const QString& path : {gone, folder.path()}) {
        answers_file::Failure failure;
        EXPECT_FALSE(answers_file::open(path, &failure));
        EXPECT_TRUE(failure.unreadable);
        EXPECT_FALSE(failure.problem.isEmpty());
        EXPECT_TRUE(
            answers_file::openFailureText(path, failure).contains(QDir::toNativeSeparators(path)));
    }

    // The suffix is added only to a name without one; ".json" is kept.
    EXPECT_EQ(answers_file::withSuffix(QStringLiteral("/a/mine")), "/a/mine.morrowmark");
    EXPECT_EQ(answers_file::withSuffix(QStringLiteral("/a/mine.json")), "/a/mine.json");
}

}  // namespace
