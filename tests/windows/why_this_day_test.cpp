// SPDX-License-Identifier: MIT
// "Why This Day?" driven from the real main window, read as a keyboard and screen-reader user
// meets it: the lines the Tab key reaches, each with the name a screen reader reads.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include <QSlider>

#include "main_window_test.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "shown_windows.h"
#include "windows/main/frmCalculator.h"
#include "windows/main/frmWhyThisDay.h"

namespace {

// The names of the lines the Tab key reaches, in its order, from the window's first stop.
QStringList linesByTab(QWidget& window) {
    QStringList names;
    QWidget* first = window.nextInFocusChain();
    for (QWidget* w = first; w && w != &window; w = w->nextInFocusChain()) {
        if (qobject_cast<QLabel*>(w) && w->isVisibleTo(&window) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            names << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        }
        if (w->nextInFocusChain() == first) {
            break;
        }
    }
    return names;
}

}  // namespace

class WhyThisDayTest : public MainWindowTest {
    Q_OBJECT

private:
    QAction* why() const { return control<QAction>("mnuWhy"); }
    frmWhyThisDay* shown() const {
        const auto windows = shownWindows<frmWhyThisDay>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    // Calculates, opens the window and reads its lines.
    QStringList linesAfterCalculate() {
        calculate();
        why()->trigger();
        return shown() ? linesByTab(*shown()) : QStringList();
    }

private slots:
    void init() { QVERIFY(startMainWindow()); }
    void cleanup() {
        endWindows();
        QTRY_VERIFY(shownWindows<frmWhyThisDay>().isEmpty());
    }

    void opensByMenuOrKeyOnceAndShowsTheWorkedPrediction_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("the menu item") << false;
        QTest::newRow("its key") << true;
    }
    void opensByMenuOrKeyOnceAndShowsTheWorkedPrediction() {
        QFETCH(bool, byKey);
        calculate();
        QVERIFY(why()->isEnabled());
        QCOMPARE(why()->isEnabled(), control<QAction>("mnuPrint")->isEnabled());
        for (int time = 0; time < 2; ++time) {
            if (byKey) {
                window_->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window_));
                QTest::keyClick(window_, Qt::Key_F3);
            } else {
                why()->trigger();
            }
        }
        QCOMPARE(shownWindows<frmWhyThisDay>().size(), 1);
        frmWhyThisDay* window = shown();
        QCOMPARE(window->windowTitle(), QStringLiteral("Why This Day?"));
        // The span as the rules add it, and as a person reads it: from the birth date to the
        // deathday, with no negative part. Each change from the present answer to the new one.
        QCOMPARE(
            linesByTab(*window),
            (QStringList{
                "Your estimated day of death: Thursday 10/13/2072",
                "Starting span for a man: 73 years, 3 months, 12 days",
                "Sleep: 0 hours a night (5 or fewer): 6 months less",
                "Added up: 73 years \u2212 3 months + 12 days",
                "Your life span: 72 years, 9 months, 12 days",
                "Personality: not answered \u2192 optimistic: Tuesday 10/13/2076, 1,461 days later",
                "Exercise: not answered \u2192 5 or more times a week: Sunday 10/13/2075, 1,095 "
                "days later",
                "Pet: no \u2192 yes: Tuesday 4/16/2075, 915 days later",
                "Sleep: 0 \u2192 10 hours a night: Friday 4/13/2074, 547 days later",
                "Diet: check Fish: Monday 3/13/2073, 151 days later",
                "Diet: check Fruits and Vegetables: Monday 2/13/2073, 123 days later",
                "Diet: check Poultry: Monday 2/13/2073, 123 days later",
                "Diet: check Daily Vitamins: Friday 1/13/2073, 92 days later",
                "Never offered, as no one can change them from now on: the sex, the birth "
                "date, a past heart attack, illnesses in the family, having ever used drugs, "
                "having smoked.",
            }));
        // The deathday reads exactly as the results page writes it.
        QCOMPARE(window->findChild<QLabel*>("lblDOD")->text(), control<QLabel>("lblDOD")->text());
        QCOMPARE(window->findChild<QLabel*>("lblNotAdvice")->text(),
                 QStringLiteral("These are Morrowmark's own rules, not medical advice."));
        // Modeless: the main window goes on answering.
        QVERIFY(!window->isModal());
        QVERIFY(window_->isEnabled());
    }

    void followsEachNewCalculationWhileOpen() {
        calculate();
        why()->trigger();
        frmWhyThisDay* window = shown();
        QVERIFY(window);

        control<QRadioButton>("optPet")->setChecked(true);
        control<QRadioButton>("optDrugs")->setChecked(true);
        control<QCheckBox>("chkMJ")->setChecked(true);
        control<QCheckBox>("chkHeroin")->setChecked(true);
        control<platform::ChoiceBox>("cboSmoke")->choose(4);
        calculate();
        const QStringList lines = linesByTab(*window);
        const auto has = [&lines](const QString& line) {
            if (!lines.contains(line)) {
                qWarning("lines:\n%s", qPrintable(lines.join('\n')));
                return false;
            }
            return true;
        };
        QCOMPARE(lines.value(0),
                 control<QLabel>("lblDOD")->text().prepend("Your estimated day of death: "));
        QVERIFY(has("Ever used drugs: yes: 1 year less"));
        QVERIFY(has("First drug checked: marijuana: 1 year less"));
        QVERIFY(has("Also checked: heroin: not counted: only the first checked drug counts"));
        QVERIFY(has("Pet: yes: 2 years, 6 months and 3 days more"));
        QVERIFY(has("Smoking: heavy smoker: 1 year less"));
        // The smoker is offered to stop, which makes them someone who used to smoke; having used
        // drugs cannot be undone.
        QVERIFY(
            has("Smoking: heavy smoker \u2192 used to smoke: Friday 12/16/2072, 244 days "
                "later"));
        QVERIFY(lines.filter(QRegularExpression("^(Pet|Ever used drugs|First drug).*later$"))
                    .isEmpty());
        QCOMPARE(shownWindows<frmWhyThisDay>().size(), 1);
    }

    // The days the drinks take off are rounded to whole ones with the rest of the span: the
    // window says so, and the amounts add up to the day it shows.
    void fractionalDrinksReadWithTheRoundedDay_data() {
        QTest::addColumn<QString>("drinks");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("rounded away")
            << ".2"
            << QStringList{
                   "Drinks: 0.2 beers a week: 0.4 days less, rounded away",
                   "Rounded to whole days: 0.4 days more",
                   "Added up: 73 years \u2212 3 months + 12 days",
               };
        QTest::newRow("rounded up to two days")
            << ".8"
            << QStringList{
                   "Drinks: 0.8 beers a week: 1.6 days less",
                   "Rounded to whole days: 0.4 days less",
                   "Added up: 73 years \u2212 3 months + 10 days",
                   "Drinks: 0.8 \u2192 0 beers a week: Thursday 10/13/2072, 2 days later",
               };
    }
    void fractionalDrinksReadWithTheRoundedDay() {
        QFETCH(QString, drinks);
        QFETCH(QStringList, expected);
        control<QRadioButton>("optDrink")->setChecked(true);
        control<QLineEdit>("txtDrinks")->setText(drinks);
        const QStringList lines = linesAfterCalculate();
        for (const QString& line : expected) {
            QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
        }
        if (drinks == ".2") {
            QVERIFY(lines.filter(QRegularExpression("^Drinks: .*later$")).isEmpty());
        }
    }

    void aLeapDayBirthReadsAsWholeYearsMonthsAndDays() {
        control<platform::ChoiceBox>("cboMonth")->setEditText(QStringLiteral("02"));
        control<platform::ChoiceBox>("cboDay")->setEditText(QStringLiteral("29"));
        control<platform::ChoiceBox>("cboYear")->setEditText(QStringLiteral("1960"));
        const QStringList lines = linesAfterCalculate();
        // 29 February 1960 + 73 years is 28 February 2033, - 3 months 28 November 2032, + 12 days
        // 10 December 2032: 72 years, 9 months and 11 days after the birth date.
        QVERIFY2(lines.contains("Your life span: 72 years, 9 months, 11 days"),
                 qPrintable(lines.join('\n')));
    }

    // With every answer at its best the window says so, in a line the Tab key reaches.
    void everyAnswerAtItsBestIsSaidInALineOfItsOwn() {
        control<platform::ChoiceBox>("cboExercise")->choose(5);
        control<platform::ChoiceBox>("cboPersonality")->choose(0);
        for (const char* box : {"chkVege", "chkPoultry", "chkVitamins", "chkFish"}) {
            control<QCheckBox>(box)->setChecked(true);
        }
        control<QRadioButton>("optPet")->setChecked(true);
        control<QSlider>("sldSleep")->setValue(10);
        const QStringList lines = linesAfterCalculate();
        QCOMPARE(lines.value(lines.size() - 2),
                 QStringLiteral("Every answer you can change is already at its best."));
        QVERIFY(lines.filter(QRegularExpression("later$")).isEmpty());
    }

    // In the program's own Hebrew, read right to left: "and" takes a maqaf before a figure and
    // none before a word, and no deathday's year stands beside the days a change moves it by,
    // where "2076, 1,461" would read as one number.
    void hebrewJoinsFiguresAndWordsEachItsWayAndKeepsTheDaysApart() {
        endWindows();
        QTranslator hebrew;
        QVERIFY(hebrew.load(QStringLiteral(":/i18n/morrowmark_he.qm")));
        QCoreApplication::installTranslator(&hebrew);
        platform::setTextLocale(QLocale(QStringLiteral("he_IL")));
        const auto english = qScopeGuard([&hebrew] {
            QCoreApplication::removeTranslator(&hebrew);
            platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        });
        QVERIFY(startMainWindow());
        control<QRadioButton>("optPet")->setChecked(true);
        control<QRadioButton>("optDrugs")->setChecked(true);
        for (const char* box : {"chkCoke", "chkAcid", "chkHeroin"}) {
            control<QCheckBox>(box)->setChecked(true);
        }
        const QStringList lines = linesAfterCalculate();
        const QString all = lines.join('\n');
        // "Pet: yes: 2 years, 6 months and 3 days more"; "Also checked: acid and heroin".
        QVERIFY2(
            lines.contains(QStringLiteral(
                "\u05D7\u05D9\u05D9\u05EA \u05DE\u05D7\u05DE\u05D3: "
                "\u05DB\u05DF: \u05E2\u05D5\u05D3 2 \u05E9\u05E0\u05D9\u05DD, 6 "
                "\u05D7\u05D5\u05D3\u05E9\u05D9\u05DD \u05D5\u05BE3 \u05D9\u05DE\u05D9\u05DD")),
            qPrintable(all));
        QVERIFY2(
            lines
                    .filter(QStringLiteral(
                        "\u05D0\u05E1\u05D9\u05D3 \u05D5\u05D4\u05E8\u05D5\u05D0\u05D9\u05DF:"))
                    .size() == 1,
            qPrintable(all));
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("\\d, \\d"))).isEmpty(),
                 qPrintable(all));
    }

    // Born so late that a better personality would put the deathday past the calendar's end: the
    // change is left out, and a line says so rather than offering a weaker one silently.
    void aChangePastTheCalendarIsLeftOutWithALineSayingSo() {
        control<platform::ChoiceBox>("cboYear")->setEditText(QStringLiteral("9925"));
        fakes_->clock->day = {9926, 1, 1};  // not outlived, which would end the program
        const QStringList lines = linesAfterCalculate();
        QVERIFY2(lines.filter(QRegularExpression("^Left out: a better answer to .*personality.* "
                                                 "after 12/31/9999, the calendar's last day\\.$"))
                         .size() == 1,
                 qPrintable(lines.join('\n')));
        QVERIFY(lines.filter(QRegularExpression("^Personality: .*later$")).isEmpty());
    }

    // Each Calculate makes the tables afresh: the window holds the same widgets after a thousand.
    void aThousandCalculationsLeaveTheWindowAsAfterOne() {
        calculate();
        why()->trigger();
        frmWhyThisDay* window = shown();
        QVERIFY(window);
        const QStringList lines = linesByTab(*window);
        const qsizetype objects = window->findChildren<QObject*>().size();
        const QSize size = window->size();
        for (int i = 0; i < 1000; ++i) {
            window_->Calculate();
        }
        QCOMPARE(window->findChildren<QObject*>().size(), objects);
        QCOMPARE(linesByTab(*window), lines);
        QCOMPARE(window->size(), size);
    }
};

QTEST_MAIN(WhyThisDayTest)
#include "why_this_day_test.moc"
