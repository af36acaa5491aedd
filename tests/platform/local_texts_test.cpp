// SPDX-License-Identifier: MIT
// The engine's dates and numbers as each language shows them: English exactly as the engine
// writes them, every other language as its locale does.
#include <QTranslator>
#include <QtTest>
#include <limits>

#include "platform/language.h"
#include "platform/local_texts.h"

// Checks the texts made from dates and numbers by setting one text locale for the process, calling
// the platform functions, and comparing the strings they return. The first two tests are driven by
// tables, in which a `_data` method fills the rows and its namesake runs once per row. The later
// ones pin edge values in a single locale. The locale set by one test would carry into the next,
// so `cleanup` puts US English back in between.
class LocalTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and after every row of a table, even when a
    // check has failed. The birth date test counts on it, since its first comparison expects
    // English without setting a locale.
    void cleanup() { platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void writesEachLanguagesDatesAndNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dated");
        QTest::addColumn<QString>("date");
        // This column and `fourDigits` go through `localNumberText`, while `count` and `fraction`
        // go through `localCount`. English needs both: the first groups 1000 as "1,000", the
        // second leaves 12345 bare.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("count");     // 12345
        QTest::addColumn<QString>("fraction");  // 0.4
        QTest::addColumn<QString>("fourDigits");

        // Every English is the engine's own text, whatever the country.
        QTest::newRow("English (United States)") << "en_US"
                                                 << "Thursday 10/13/2072"
                                                 << "5/8/2001"
                                                 << "-1,446,335,997"
                                                 << "12345"
                                                 << "0.4"
                                                 << "1,000";
        // British custom would put the day first, so this row fails if the country starts to
        // affect English text.
        QTest::newRow("English (United Kingdom)") << "en_GB"
                                                  << "Thursday 10/13/2072"
                                                  << "5/8/2001"
                                                  << "-1,446,335,997"
                                                  << "12345"
                                                  << "0.4"
                                                  << "1,000";
        // Day and month are padded to two digits here, so 8 May gives "08.05.", where the Spanish
        // and Hebrew rows expect a bare 8 and 5.
        QTest::newRow("German") << "de_DE"
                                << "Donnerstag, 13. Oktober 2072"
                                << "08.05.2001"
                                << "-1.446.335.997"
                                << "12.345"
                                << "0,4"
                                << "1.000";
        QTest::newRow("French, with narrow no-break spaces") << "fr_FR"
                                                             << "jeudi 13 octobre 2072"
                                                             << "08/05/2001"
                                                             << "-1\u202F446\u202F335\u202F997"
                                                             << "12\u202F345"
                                                             << "0,4"
                                                             << "1\u202F000";
        // Spanish writes four digits without a separator, and every longer number with them all.
        QTest::newRow("Spanish") << "es_ES"
                                 << "jueves, 13 de octubre de 2072"
                                 << "8/5/2001"
                                 << "-1.446.335.997"
                                 << "12.345"
                                 << "0,4"
                                 << "1000";
        // Unlike Spanish, this locale groups four digits too, so 1000 becomes "1.000".
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "quinta-feira, 13 de outubro de 2072"
                                              << "08/05/2001"
                                              << "-1.446.335.997"
                                              << "12.345"
                                              << "0,4"
                                              << "1.000";
        // Separators match the English ones, but the count is grouped as "12,345", and an
        // invisible U+200E stands before the minus sign. An expected text without that mark would
        // look identical and still fail.
        QTest::newRow("Hebrew, the minus sign kept left to right")
            << "he_IL"
            << QStringLiteral(
                   "\u05D9\u05D5\u05DD \u05D7\u05DE\u05D9\u05E9\u05D9, 13 "
                   "\u05D1\u05D0\u05D5\u05E7\u05D8\u05D5\u05D1\u05E8 2072")
            << "8.5.2001"
            << "\u200E-1,446,335,997"
            << "12,345"
            << "0.4"
            << "1,000";
    }
    void writesEachLanguagesDatesAndNumbers() {
        // QFETCH finds a column by the variable's name, so these names must match those given to
        // `addColumn`.
        QFETCH(QString, locale);
        QFETCH(QString, dated);
        QFETCH(QString, date);
        QFETCH(QString, number);
        QFETCH(QString, count);
        QFETCH(QString, fraction);
        QFETCH(QString, fourDigits);
        platform::setTextLocale(QLocale(locale));
        // The braces hold year, month and day in that order: {2072, 10, 13} is 13 October 2072.
        QCOMPARE(platform::localDatedText({2072, 10, 13}), dated);
        QCOMPARE(platform::localDateText({2001, 5, 8}), date);
        QCOMPARE(platform::localNumberText(-1'446'335'997), number);
        QCOMPARE(platform::localCount(12345), count);
        QCOMPARE(platform::localCount(0.4), fraction);
        QCOMPARE(platform::localNumberText(1000), fourDigits);
    }

    // As the program's own translation names a month of a year: in some languages with a word
    // between the month and the year.
    void namesAMonthOfAYearAsItsLanguageDoes_data() {
        // `language` picks the translation file and `locale` the text locale. They are separate
        // because most files are named by language alone, while the Brazilian one carries its
        // country as well.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("february2001");
        QTest::newRow("English") << "en"
                                 << "en_US"
                                 << "February 2001";
        QTest::newRow("German") << "de"
                                << "de_DE"
                                << "Februar 2001";
        QTest::newRow("French") << "fr"
                                << "fr_FR"
                                << "f\u00E9vrier 2001";
        QTest::newRow("Spanish") << "es"
                                 << "es_ES"
                                 << "febrero de 2001";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR"
                                              << "fevereiro de 2001";
        QTest::newRow("Hebrew") << "he"
                                << "he_IL"
                                << QStringLiteral("\u05E4\u05D1\u05E8\u05D5\u05D0\u05E8 2001");
    }
    void namesAMonthOfAYearAsItsLanguageDoes() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, february2001);
        QTranslator translator;
        // The English row loads no translation, so its month name comes out without one.
        if (language != "en") {
            // A missing translation stops the row here, before untranslated text could be
            // compared.
            QVERIFY(translator.load(QStringLiteral(":/i18n/morrowmark_%1.qm").arg(language)));
            // Installing does not hand over ownership, so `translator` has to live until the
            // comparison is done.
            QCoreApplication::installTranslator(&translator);
        }
        platform::setTextLocale(QLocale(locale));
        QCOMPARE(platform::localMonthAndYear(2, 2001), february2001);
        // A failed comparison returns before this line; the translator's destructor then removes
        // it from the application. In the English row there is nothing to remove, and the call
        // does nothing.
        QCoreApplication::removeTranslator(&translator);
    }

    // The calendar's first and last years, and the counters' smallest and largest figures.
    void writesTheEnginesWholeRange() {
        platform::setTextLocale(QLocale(QStringLiteral("de_DE")));
        // Years below 1000 are padded to four digits, so year 100 reads "0100".
        QCOMPARE(platform::localDatedText({100, 1, 1}), "Freitag, 1. Januar 0100");
        QCOMPARE(platform::localDatedText({9999, 12, 31}), "Freitag, 31. Dezember 9999");
        QCOMPARE(platform::localDateText({1960, 1, 31}), "31.01.1960");
        QCOMPARE(platform::localDateText({100, 1, 1}), "01.01.0100");
        QCOMPARE(platform::localNumberText(0), "0");
        QCOMPARE(platform::localNumberText(-1), "-1");
        // The largest number that needs no separator.
        QCOMPARE(platform::localNumberText(999), "999");
        QCOMPARE(platform::localNumberText(86'400'000'000'000'000), "86.400.000.000.000.000");
        QCOMPARE(platform::localCount(-3), "-3");
        // Fractions are rounded to two decimals, 1.256 to "1,26", yet not padded: -0.4 below stays
        // "-0,4" and keeps its sign before the zero.
        QCOMPARE(platform::localCount(1.256), "1,26");
        QCOMPARE(platform::localCount(-0.4), "-0,4");
    }

    // The birth date keeps its boxes' leading zeros in English, as the engine's text does; a
    // translation writes it as any other date.
    void writesTheBirthDateAsItsBoxesShowIt() {
        // The second argument replaces the engine's own date after the weekday, which would
        // otherwise read 1/31/1960. In German the same argument leaves no trace.
        QCOMPARE(platform::localDatedText({1960, 1, 31}, "01/31/1960"), "Sunday 01/31/1960");
        platform::setTextLocale(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(platform::localDatedText({1960, 1, 31}, "01/31/1960"), "Sonntag, 31. Januar 1960");
    }

    // A number no counter reaches stays the engine's text in every language.
    void writesWhatNoLocaleGroupsAsTheEngineDoes() {
        // German makes the fallback visible, because its own separator is a point and the expected
        // text has commas.
        platform::setTextLocale(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(platform::localNumberText(std::numeric_limits<double>::infinity()), "inf");
        // 1e19 lies above the largest signed 64-bit integer, about 9.22e18, and a double holds it
        // exactly, so the zeros are not rounding luck.
        QCOMPARE(platform::localNumberText(1e19), "10,000,000,000,000,000,000");
    }

    // Spanish groups every number of five digits or more, a fraction's whole part included.
    void groupsSpanishFractionsAsWholeNumbers() {
        platform::setTextLocale(QLocale(QStringLiteral("es_ES")));
        // The first group has a single digit, and its separator must still appear. In the next
        // line the whole part has only four digits, so 1234.5 gets none.
        QCOMPARE(platform::localCount(1'446'335.5), "1.446.335,5");
        QCOMPARE(platform::localCount(1234.5), "1234,5");
        QCOMPARE(platform::localCount(12345.25), "12.345,25");
    }
};

// The generated `main` creates the application object before the tests run; installing a
// translator needs it.
QTEST_MAIN(LocalTextsTest)
#include "local_texts_test.moc"
