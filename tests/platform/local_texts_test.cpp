// SPDX-License-Identifier: MIT
// The engine's dates and numbers as each language shows them: English exactly as the engine
// writes them, every other language as its locale does, and texts that are not figures untouched.
#include <QTranslator>
#include <QtTest>

#include "platform/language.h"
#include "platform/local_texts.h"

class LocalTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void writesEachLanguagesDatesAndNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dated");
        QTest::addColumn<QString>("date");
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
        QTest::newRow("English (United Kingdom)") << "en_GB"
                                                  << "Thursday 10/13/2072"
                                                  << "5/8/2001"
                                                  << "-1,446,335,997"
                                                  << "12345"
                                                  << "0.4"
                                                  << "1,000";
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
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "quinta-feira, 13 de outubro de 2072"
                                              << "08/05/2001"
                                              << "-1.446.335.997"
                                              << "12.345"
                                              << "0,4"
                                              << "1.000";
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
        QFETCH(QString, locale);
        QFETCH(QString, dated);
        QFETCH(QString, date);
        QFETCH(QString, number);
        QFETCH(QString, count);
        QFETCH(QString, fraction);
        QFETCH(QString, fourDigits);
        platform::setTextLocale(QLocale(locale));
        QCOMPARE(platform::localDatedText("Thursday 10/13/2072"), dated);
        QCOMPARE(platform::localDateText("5/8/2001"), date);
        QCOMPARE(platform::localNumberText("-1,446,335,997"), number);
        QCOMPARE(platform::localCount(12345), count);
        QCOMPARE(platform::localCount(0.4), fraction);
        QCOMPARE(platform::localNumberText("1,000"), fourDigits);
    }

    // As the program's own translation names a month of a year: in some languages with a word
    // between the month and the year.
    void namesAMonthOfAYearAsItsLanguageDoes_data() {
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
        if (language != "en") {
            QVERIFY(translator.load(QStringLiteral(":/i18n/morrowmark_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        platform::setTextLocale(QLocale(locale));
        QCOMPARE(platform::localMonthAndYear(2, 2001), february2001);
        QCoreApplication::removeTranslator(&translator);
    }

    // The calendar's first and last years, and the counters' smallest and largest figures.
    void readsTheEnginesWholeRange() {
        platform::setTextLocale(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(platform::localDatedText("Friday 1/1/0100"), "Freitag, 1. Januar 0100");
        QCOMPARE(platform::localDatedText("Friday 12/31/9999"), "Freitag, 31. Dezember 9999");
        QCOMPARE(platform::localDateText("01/31/1960"), "31.01.1960");
        QCOMPARE(platform::localDateText("1/1/0100"), "01.01.0100");
        QCOMPARE(platform::localNumberText("0"), "0");
        QCOMPARE(platform::localNumberText("-1"), "-1");
        QCOMPARE(platform::localNumberText("999"), "999");
        QCOMPARE(platform::localNumberText("86,400,000,000,000,000"), "86.400.000.000.000.000");
        QCOMPARE(platform::localCount(-3), "-3");
        QCOMPARE(platform::localCount(1.256), "1,26");
    }

    // Whatever the engine did not write as a figure stays for the window to word or show.
    void passesOnWhatIsNotTheEnginesFigure_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("the seconds counter's first text") << "Calculating Second Left";
        QTest::newRow("empty") << "";
        QTest::newRow("a comma out of place") << "12,34";
        QTest::newRow("a leading comma") << ",123";
        QTest::newRow("ungrouped thousands") << "1234";
        QTest::newRow("a fraction") << "1.5";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("too large for any counter") << "9,999,999,999,999,999,999";
        QTest::newRow("a day that does not exist") << "Friday 2/30/2001";
        QTest::newRow("a date with a two-digit year") << "5/8/01";
    }
    void passesOnWhatIsNotTheEnginesFigure() {
        QFETCH(QString, text);
        platform::setTextLocale(QLocale(QStringLiteral("de_DE")));
        const std::string engine = text.toStdString();
        QCOMPARE(platform::localNumberText(engine), text);
        QCOMPARE(platform::localDatedText(engine), text);
        QCOMPARE(platform::localDateText(engine), text);
    }
};

QTEST_MAIN(LocalTextsTest)
#include "local_texts_test.moc"
