// SPDX-License-Identifier: MIT
// The main window and its companions in German, with no translation installed: every date and
// figure they show is written the German way, every tick, while the engine keeps its own texts.
#include <QAction>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include "main_window_test.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "shown_windows.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmPrint.h"
#include "windows/main/frmWhyThisDay.h"
#include "windows/main/life_weeks_picture.h"

namespace {

// The untouched questionnaire on 5/8/2001: born Saturday 1/1/2000, 493 days lived, 26,091 left
// to Thursday 10/13/2072.
const QString kDeathday = QStringLiteral("Donnerstag, 13. Oktober 2072");

QString caption(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// A few German words, as a translation would give them, the plural by its count.
class FewGermanWords final : public QTranslator {
public:
    // Qt asks here with the count n and leaves the placeholders to the caller, so the forms
    // returned must keep their %1 and %2.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int n) const override {
        // Context and source text are joined into one key, so that the same words under another
        // context are not translated by accident.
        const QByteArray key = QByteArray(context) + '|' + source;
        if (key == "ExplanationWords|%1, %2 day(s) later") {
            // The count picks only the noun's form: 1 gives "Tag", 1461 gives "Tage".
            return n == 1 ? QStringLiteral("%1, %2 Tag sp\u00E4ter")
                          : QStringLiteral("%1, %2 Tage sp\u00E4ter");
        }
        if (key == "ExplanationWords|%1 year(s)") {
            return n == 1 ? QStringLiteral("%1 Jahr") : QStringLiteral("%1 Jahre");
        }
        if (key == "ExplanationWords|%1, %2, %3") {
            return QStringLiteral("%1, %2 und %3");
        }
        // A null string tells Qt that there is no translation, and it goes on to the source text.
        // That is why months and days stay English in the test that uses this class.
        return {};
    }
    // A QTranslator with no file loaded calls itself empty, and installTranslator() then returns
    // false and announces no change of language.
    bool isEmpty() const override { return false; }
};

}  // namespace

// Every test here starts from a window that has already been calculated once under the German
// locale. The expected texts are written out in full rather than built with QLocale, so a change
// in how dates or figures are formatted shows up as a failure.
class GermanFiguresTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void init() {
        // The locale is set before the window is built, so nothing the window writes comes from
        // the time before the change.
        platform::setTextLocale(QLocale(QStringLiteral("de_DE")));
        QVERIFY(startMainWindow());
        // Besides filling the results page this stops the three real timers, which the exact
        // figures below depend on.
        calculate();
    }
    void cleanup() {
        endWindows();
        // The locale is not part of the window and would outlast it, so it is put back by hand.
        platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void theResultsPageWritesGermanDatesAndFiguresEveryTick() {
        QCOMPARE(caption("lblDOD"), kDeathday);
        QCOMPARE(caption("lblsmallDOD"), kDeathday);
        QCOMPARE(caption("lblsmallDOB"), QStringLiteral("Samstag, 1. Januar 2000"));
        QCOMPARE(caption("lblToday"), QStringLiteral("Dienstag, 8. Mai 2001"));
        // Until its first tick the seconds counter holds its caption, which is not a figure.
        QCOMPARE(caption("lblSeconds"), QStringLiteral("Calculating Second Left"));
        // 493 days lived at 108,000 beats a day make 53,244,000.
        QCOMPARE(caption("lblChange1b"), QStringLiteral("53.244.000"));
        // 26,091 days left at 25,000 breaths a day make 652,275,000.
        QCOMPARE(caption("lblair2"), QStringLiteral("652.275.000"));

        // Each handler is called once, so each counter moves by exactly one. The seconds start
        // from 26,091 x 86,400 = 2,254,262,400 and show one less; what is lived goes up by one and
        // what is left goes down by one.
        window_->timSecLeft_Timer();
        window_->timHeart_Timer(1);
        window_->timBreath_Timer();
        QCOMPARE(caption("lblSeconds"), QStringLiteral("2.254.262.399"));
        QCOMPARE(caption("lblChange1b"), QStringLiteral("53.244.001"));
        QCOMPARE(caption("lblChange2b"), QStringLiteral("2.817.827.999"));
        QCOMPARE(caption("lblair1"), QStringLiteral("12.325.001"));
        QCOMPARE(caption("lblair2"), QStringLiteral("652.274.999"));

        // What the window keeps, and the next calculation reads, is the engine's own text.
        QCOMPARE(state_->DOD, "10/13/2072");
        // The state holds plain digits with no group marks, while the label shows the same number
        // as 2.254.262.399.
        QCOMPARE(state_->counters.SecLeft, "2254262399");
        QCOMPARE(state_->counters.BeatsLeft, "2817827999");
    }

    void thePrintedCopyIsThePageAsShownDatedTheGermanWay() {
        // One tick puts a figure into lblSeconds, so that the copy is compared on a number and not
        // on the waiting caption.
        window_->timSecLeft_Timer();
        action("mnuPrint")->trigger();
        const auto printed = shownWindows<frmPrint>();
        // A failed comparison returns from the test, so printed[0] below is reached only when
        // there is a window.
        QCOMPARE(printed.size(), 1);
        for (const char* name : {"lblDOD", "lblsmallDOB", "lblToday", "lblsmallDOD", "lblSeconds",
                                 "lblChange1b", "lblChange2b", "lblair1", "lblair2"}) {
            // The left side reads the printed copy through the free function, the right side the
            // main window through the fixture's member.
            QCOMPARE(::caption(*printed[0], name), caption(name));
        }
        // With no translation installed the words stay English, and only the date follows the
        // locale: day, month and year with dots.
        QCOMPARE(::caption(*printed[0], "lblDate"), QStringLiteral("Printed On 08.05.2001"));
        QVERIFY(fakes_->printer->calls.contains(
            QStringLiteral("image of shown window dated \"Printed On 08.05.2001\"")));
    }

    void whyThisDayAndLifeInWeeksWriteTheSameWay() {
        action("mnuWhy")->trigger();
        const auto why = shownWindows<frmWhyThisDay>();
        QCOMPARE(why.size(), 1);
        QCOMPARE(::caption(*why[0], "lblDOD"), kDeathday);
        // The line is looked for by its text among all labels of the window, so the test does not
        // depend on their names or order.
        QStringList lines;
        for (const QLabel* line : why[0]->findChildren<QLabel*>()) {
            lines << line->text();
        }
        // Four years on from 13 October 2072 is 3 x 365 + 366 = 1,461 days, as 29 February 2076
        // lies between.
        QVERIFY2(lines.contains(QStringLiteral("Dienstag, 13. Oktober 2076, 1.461 days later")),
                 qPrintable(lines.join('\n')));

        action("mnuWeeks")->trigger();
        const auto weeks = shownWindows<frmLifeInWeeks>();
        QCOMPARE(weeks.size(), 1);
        const auto* picture = weeks[0]->findChild<LifeWeeksPicture*>("picture");
        QVERIFY(picture);
        QVERIFY2(picture->figuresInWords().startsWith(
                     QStringLiteral("70 weeks lived, 3.727 weeks left.")),
                 qPrintable(picture->figuresInWords()));
        // 26,091 days x 24 = 626,184 hours.
        QVERIFY(picture->figuresInWords().endsWith(QStringLiteral("or 626.184 hours.")));
    }

    // A translation words the lines in its own plural forms; the figures in them stay German.
    void whyThisDayTakesTheTranslationsFormsByCount() {
        // The translator goes in after init() has calculated and is there while the window is
        // opened by the menu item.
        FewGermanWords german;
        QCoreApplication::installTranslator(&german);
        action("mnuWhy")->trigger();
        // Taken out before the first check, because a failing check leaves the test at once and
        // would skip a removal placed further down.
        QCoreApplication::removeTranslator(&german);
        const auto why = shownWindows<frmWhyThisDay>();
        QCOMPARE(why.size(), 1);
        QStringList lines;
        for (const QLabel* line : why[0]->findChildren<QLabel*>()) {
            lines << line->text();
        }
        QVERIFY2(
            lines.contains(QStringLiteral("Dienstag, 13. Oktober 2076, 1.461 Tage sp\u00E4ter")),
            qPrintable(lines.join('\n')));
        // From 1 January 2000 to 13 October 2072 is 72 years, 9 months and 12 days. The year's
        // form and the joining "und" come from the translator, the other two parts fall back to
        // English.
        QVERIFY2(lines.contains(QStringLiteral("72 Jahre, 9 months und 12 days")),
                 qPrintable(lines.join('\n')));
    }

    // A message names a month the way the dates do.
    void aDayTheMonthLacksIsNamedWithTheGermanMonth() {
        // 30 February exists in no year, so Calculate has to refuse it.
        control<platform::ChoiceBox>("cboMonth")->setEditText(QStringLiteral("02"));
        control<platform::ChoiceBox>("cboDay")->setEditText(QStringLiteral("30"));
        control<platform::ChoiceBox>("cboYear")->setEditText(QStringLiteral("2001"));
        calculate();
        // The fake services date from init(), so a count of one also shows that the first, valid
        // calculation gave no message.
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QVERIFY2(fakes_->messages->shown[0].text.contains(QStringLiteral(
                     "does not exist in Februar 2001. Please choose a day that Februar 2001 has.")),
                 qPrintable(fakes_->messages->shown[0].text));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// slots to be found and run.
QTEST_MAIN(GermanFiguresTest)
#include "german_figures_test.moc"
