// SPDX-License-Identifier: MIT
// Drives the real main window the way a user would and checks what they would see.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/numbers.h"
#include "engine/prediction.h"
#include "engine/questions.h"
#include "main_window_test.h"
#include "pdf_tools.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/texts.h"
#include "shown_windows.h"
#include "windows/main/frmCalculator.h"

namespace {

// How the user runs Calculate, and how they leave a box after typing into it.
enum class Way { Button, F2, Tab };
// None leaves the typed box holding the focus, so Calculate meets text that neither Tab nor Enter
// has settled. TabKey moves the focus on, and Enter presses Return with the focus still in the
// box.
enum class Leave { None, TabKey, Enter };

}  // namespace

// QTest stores data columns in QVariant, which can hold these types only once they are declared as
// metatypes. The macro has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(mm::Question)

class CalculatorTest : public MainWindowTest {
    Q_OBJECT

private:
    // Holds the names of the timers that were running when init() stopped them, so that the
    // opening test can still tell which ones the window starts by itself.
    QStringList timersAtStart_;

    // Sends the keys to the main window rather than to a chosen control, so they act as menu
    // shortcuts: F1 for Previous, F2 for Next and Ctrl+P for Print.
    void press(QKeySequence key) const { QTest::keySequence(window_.data(), key); }
    // Returns the page indexes in ascending order, so a test can compare the whole lock state with
    // one literal list and notices a page unlocked too early as well as one left locked.
    QList<int> unlockedPages() const {
        QList<int> pages;
        for (int page = 0; page < tabs()->count(); ++page) {
            if (!tabs()->isPageLocked(page)) {
                pages << page;
            }
        }
        return pages;
    }
    // Counts Calculate runs by how often the fake clock was read. A run through F2 or the Deathday
    // tab adds one and a click on cmdNext4 adds two, so a further clock read in the window's code
    // would upset every count expected here.
    int calculations() const { return fakes_->clock->reads; }
    // Picks an entry by its zero-based position, so position 11 of the months is "12". A position
    // of -1 leaves the box without an entry.
    void choose(const char* box, int position) const {
        control<platform::ChoiceBox>(box)->choose(position);
    }
    // Empties the box with a Backspace over the selected text before typing, so an empty text
    // leaves it blank instead of keeping the old entry. The keys go straight to the line edit,
    // whichever control has the focus, and the box is not left afterwards.
    void type(const char* box, const QString& text) const {
        auto* combo = control<platform::ChoiceBox>(box);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(combo->lineEdit(), text);
    }

private slots:
    // Runs before every test function and every data row, so each starts from a fresh window. The
    // timers are stopped before the window is shown; a real tick would otherwise move the counters
    // whose exact values are compared below.
    void init() {
        buildMainWindow();
        timersAtStart_ = stopRealTimers();
        QVERIFY(showMainWindow());
    }
    void cleanup() { endWindows(); }

    void opensOnTheBirthdayPageWithTheLaterPagesLocked() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Morrowmark"));
        QCOMPARE(window_->centralWidget()->size(), QSize(464, 334));
        QCOMPARE(tabs()->shownPage(), 0);
        QCOMPARE(unlockedPages(), QList<int>{0});
        const QStringList captions{"Birthday", "Health", "Stress / Drugs", "Personality",
                                   "Deathday"};
        for (int page = 0; page < 5; ++page) {
            QCOMPARE(tabs()->tabText(page), captions[page]);
        }
        QCOMPARE(control<platform::ChoiceBox>("cboMonth")->currentText(), QStringLiteral("01"));
        QCOMPARE(control<platform::ChoiceBox>("cboDay")->currentText(), QStringLiteral("01"));
        QCOMPARE(control<platform::ChoiceBox>("cboYear")->currentText(), QStringLiteral("2000"));
        QCOMPARE(control<platform::ChoiceBox>("cboSex")->currentText(), QStringLiteral("Male"));
        // The number of years is fixed here because a typed year outside the list, such as 2005,
        // must count as no entry in other tests.
        QCOMPARE(control<platform::ChoiceBox>("cboYear")->count(), 82);
        for (const char* box : {"cboExercise", "cboSmoke", "cboPersonality"}) {
            // These three boxes start with no entry at all, unlike the sex box, which starts on
            // Male. An empty text here corresponds to the position -1 that the answers carry.
            QCOMPARE(control<platform::ChoiceBox>(box)->currentText(), QString());
        }
        for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        for (QCheckBox* box : window_->findChildren<QCheckBox*>()) {
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        }
        // isHidden() asks whether the control itself was hidden. isVisible() would not do: it is
        // false for every control on a page that is not shown, so the check would pass even for
        // follow-ups that nobody had hidden.
        for (const char* hidden : {"Label4", "txtDrinks", "Label16", "chkCoke", "chkHeroin"}) {
            QVERIFY2(control(hidden)->isHidden(), hidden);
        }
        QVERIFY(!action("mnuPrint")->isEnabled());
        QVERIFY(!action("mnuPrevious")->isEnabled());
        QVERIFY(action("mnuNext")->isEnabled());
        // The heart and breath counters run from the start; the seconds wait for a calculation.
        QCOMPARE(timersAtStart_, (QStringList{"timHeart_1", "timBreath"}));
        QCOMPARE(caption("lblDescription"),
                 QStringLiteral("Morrowmark predicts the day that you will die by asking you "
                                "questions about your life. Enter your birthday below and press "
                                "next. You will be asked more questions to better our prediction "
                                "in your personal Deathday."));
        // Reads the answers without any calculation having run, so gathering them does not depend
        // on the later pages having been opened.
        QCOMPARE(window_->gatherAnswers().BirthYear, std::string("2000"));
    }

    // Walking to page 3 without touching a box must not turn "not answered" into an answer. The
    // list questions give -1 for no entry, while Sex gives 0 because its box starts on the first
    // entry, Male.
    void untouchedAnswersReadAsTheStartingAnswers() {
        reachPage3();
        const mm::Answers read = window_->gatherAnswers();
        QCOMPARE(read.BirthMonth, std::string("01"));
        QCOMPARE(read.BirthDay, std::string("01"));
        QCOMPARE(read.BirthYear, std::string("2000"));
        QCOMPARE(read.Sex, 0);
        QCOMPARE(read.Exercise, -1);
        QCOMPARE(read.Smoke, -1);
        QCOMPARE(read.Personality, -1);
        QCOMPARE(read.Drinks, std::string());
    }

    // Each button shows the next page and adds that page to the unlocked ones without locking an
    // earlier one. The whole lock list and all three menu items are compared after every step.
    void theButtonsWalkThePagesAndUnlockThem() {
        struct Step {
            const char* button;
            int page;
            QList<int> unlocked;
            bool previous, next, print;
        };
        // The three flags are the expected states of mnuPrevious, mnuNext and mnuPrint. On the
        // last page the latter two swap: there is no page to go on to, and there is now a result
        // to print.
        const Step steps[] = {
            {"cmdNext", 1, {0, 1}, true, true, false},
            {"cmdNext2", 2, {0, 1, 2}, true, true, false},
            {"cmdNext3", 3, {0, 1, 2, 3}, true, true, false},
            {"cmdNext4", 4, {0, 1, 2, 3, 4}, true, false, true},
        };
        for (const Step& step : steps) {
            click(step.button);
            QCOMPARE(tabs()->shownPage(), step.page);
            QCOMPARE(unlockedPages(), step.unlocked);
            QCOMPARE(action("mnuPrevious")->isEnabled(), step.previous);
            QCOMPARE(action("mnuNext")->isEnabled(), step.next);
            QCOMPARE(action("mnuPrint")->isEnabled(), step.print);
        }
    }

    void previousButtonsAndF1MoveBackWithoutLocking() {
        click("cmdNext");
        click("Command1");
        QCOMPARE(tabs()->shownPage(), 0);
        // Command1 shows the first page but leaves the Previous item enabled. It is the F1 pressed
        // there that finds no earlier page, stays where it is and disables the item.
        QVERIFY(action("mnuPrevious")->isEnabled());
        press(Qt::Key_F1);
        QCOMPARE(tabs()->shownPage(), 0);
        QVERIFY(!action("mnuPrevious")->isEnabled());
        // Page 1 stays unlocked after going back, so its tab can still be chosen.
        QCOMPARE(unlockedPages(), (QList<int>{0, 1}));
    }

    void f2WalksEveryPageAndTheFourthPressCalculates() {
        press(Qt::Key_F1);  // disabled: nothing happens
        QCOMPARE(tabs()->shownPage(), 0);
        for (int page = 1; page <= 3; ++page) {
            press(Qt::Key_F2);
            QCOMPARE(tabs()->shownPage(), page);
            QVERIFY(!tabs()->isPageLocked(page));
            QVERIFY(action("mnuPrevious")->isEnabled());
        }
        // Walking the first three pages must not calculate; only the step onto page 4 does.
        QCOMPARE(calculations(), 0);
        press(Qt::Key_F2);
        QCOMPARE(tabs()->shownPage(), 4);
        QCOMPARE(calculations(), 1);
        QVERIFY(!action("mnuNext")->isEnabled());
        QVERIFY(action("mnuPrevious")->isEnabled());
        QCOMPARE(caption("lblDOD"), QStringLiteral("Thursday 10/13/2072"));

        // Stepping back from the results enables Next again, and the following F2 calculates anew
        // instead of just showing the old result. The count therefore goes from 1 to 2.
        press(Qt::Key_F1);
        QCOMPARE(tabs()->shownPage(), 3);
        QVERIFY(action("mnuNext")->isEnabled());
        press(Qt::Key_F2);
        QCOMPARE(tabs()->shownPage(), 4);
        QCOMPARE(calculations(), 2);
        QVERIFY(!action("mnuNext")->isEnabled());
    }

    // A click on cmdNext4 leads to two calculations, while choosing an unlocked Deathday tab leads
    // to one. Other tests rely on this difference when they expect a single message in spite of
    // the two runs.
    void calculateFromTheButtonRunsTwiceAndFromTheTabOnce() {
        reachPage3();
        click("cmdNext4");
        QCOMPARE(calculations(), 2);
        QCOMPARE(caption("lblDOD"), QStringLiteral("Thursday 10/13/2072"));

        // Showing an earlier page from code does not calculate. It only puts the window where a
        // click on the Deathday tab is a real change of page.
        tabs()->setShownPage(0);
        QCOMPARE(calculations(), 2);
        // Clicks the middle of the fifth tab on the tab bar itself, so the page changes through
        // the same path as for a user and not through setShownPage().
        QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {},
                          tabs()->tabBar()->tabRect(4).center());
        QCOMPARE(tabs()->shownPage(), 4);
        QCOMPARE(calculations(), 3);
    }

    void accessKeysPressTheShownPagesButtons() {
        // A button pressed by its access key clicks a moment later, after showing itself pressed.
        const auto accessKey = [this](Qt::Key key, int page) {
            press(QKeySequence(Qt::ALT | key));
            // Waits until the page changes, since a plain compare would look before the delayed
            // click arrives. When the wait fails, the macro returns from the lambda alone; the
            // test is marked as failed but the remaining keys are still pressed.
            QTRY_COMPARE(tabs()->shownPage(), page);
        };
        accessKey(Qt::Key_N, 1);
        accessKey(Qt::Key_N, 2);
        accessKey(Qt::Key_N, 3);
        accessKey(Qt::Key_P, 2);
        accessKey(Qt::Key_N, 3);
        // "&Calculate" and the "&Controls" menu share their letter: the button on the page wins.
        accessKey(Qt::Key_C, 4);
        // Two runs, as with a mouse click on the button: Alt+C takes the button's path and not
        // that of the F2 shortcut, which calculates once.
        QCOMPARE(calculations(), 2);
    }

    // Only the first page's picture is read with the window, the rest when first shown. Start-up
    // reads the results page's earlier (preparation_test).
    void pagePicturesAreReadWhenTheirPageIsFirstShown() {
        // A label without a picture has a null pixmap, which tells "not read yet" from "read"
        // without looking at the picture.
        const auto shown = [this](const char* picture) {
            return !control<QLabel>(picture)->pixmap().isNull();
        };
        QVERIFY(shown("Image1"));
        const QList<std::pair<const char*, const char*>> pages{{"cmdNext", "Image3"},
                                                               {"cmdNext2", "Image2"},
                                                               {"cmdNext3", "Image4"},
                                                               {"cmdNext4", "Image5"}};
        for (const auto& [next, picture] : pages) {
            // The check before the click matters as much as the one after it: without it, a window
            // that read every picture at the start would pass.
            QVERIFY2(!shown(picture), picture);
            click(next);
            QVERIFY2(shown(picture), picture);
        }
    }

    // Clicking the tab of a page that Next has not unlocked yet neither shows it nor calculates.
    void aLockedTabCannotBeChosen() {
        QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {},
                          tabs()->tabBar()->tabRect(4).center());
        QCOMPARE(tabs()->shownPage(), 0);
        QCOMPARE(calculations(), 0);
    }

    // Works one prediction through for a birthday of 01/01/2000 and a today of 5/8/2001. The span
    // is 73 years, -3 months and 12 days: January 2073 less three months is October 2072, and
    // twelve days after the 1st is 10/13/2072.
    void theResultsPageShowsTheWorkedPrediction() {
        reachPage3();
        click("cmdNext4");
        QCOMPARE(caption("lblDOD"), QStringLiteral("Thursday 10/13/2072"));
        QCOMPARE(caption("lblsmallDOD"), caption("lblDOD"));
        QCOMPARE(caption("lblsmallDOB"), QStringLiteral("Saturday 01/01/2000"));
        QCOMPARE(caption("lblToday"), QStringLiteral("Tuesday 5/8/2001"));
        auto* bar = control<platform::FloatProgressBar>("LifeBar");
        // The bar's scale is the span in years, 73, and its value is the difference of the
        // calendar years, 2001 - 2000 = 1, whatever the month and day.
        QCOMPARE(bar->maximumValue(), 73.0F);
        QCOMPARE(bar->currentValue(), 1.0F);
        QCOMPARE(state_->DOB, std::string("01/01/2000"));
        QCOMPARE(state_->DOD, std::string("10/13/2072"));
        // All 366 days of 2000 plus 127 days up to 8 May 2001 make 493.
        QCOMPARE(state_->DaysLived, std::string("493"));
        // The months of the span are kept with their sign and are not folded into the years, so -3
        // is a regular value here.
        QCOMPARE(state_->LifeMonths, std::string("-3"));
        QVERIFY(control<QTimer>("timSecLeft")->isActive());
        QVERIFY(!control(("lblDOD"))->isHidden());
        // The date must end inside the tabs' width; a longer weekday or a larger font would
        // otherwise be cut off at the edge.
        QVERIFY(control<QLabel>("lblDOD")->geometry().right() < tabs()->width());
    }

    void theCountersTickFromThePrediction() {
        // Before any calculation the heart and breath counters already count from nothing.
        window_->timHeart_Timer(1);
        QCOMPARE(caption("lblChange1b"), QStringLiteral("1"));
        QCOMPARE(caption("lblChange2b"), QStringLiteral("-1"));

        reachPage3();
        click("cmdNext4");
        // Calculate starts timers again, timSecLeft among them. They are stopped here so that only
        // the ticks called by hand below count.
        stopRealTimers();
        QCOMPARE(caption("lblSeconds"), QStringLiteral("Calculating Second Left"));

        // 493 days lived and 26,091 left; 86,400 seconds, 108,000 beats and 25,000 breaths a day.
        window_->timSecLeft_Timer();
        // One tick off 26,091 x 86,400 = 2,254,262,400. The figure is larger than a signed 32-bit
        // integer can hold, so it also shows that the countdown does not overflow.
        QCOMPARE(caption("lblSeconds"), QStringLiteral("2,254,262,399"));
        window_->timHeart_Timer(1);
        window_->timHeart_Timer(1);
        // 493 x 108,000 = 53,244,000 beats had, plus two ticks. The beats left fall by the same
        // two from 26,091 x 108,000 = 2,817,828,000.
        QCOMPARE(caption("lblChange1b"), QStringLiteral("53,244,002"));
        QCOMPARE(caption("lblChange2b"), QStringLiteral("2,817,827,998"));
        window_->timBreath_Timer();
        // 493 x 25,000 = 12,325,000 breaths had, plus one tick, and 26,091 x 25,000 = 652,275,000
        // left, less one.
        QCOMPARE(caption("lblair1"), QStringLiteral("12,325,001"));
        QCOMPARE(caption("lblair2"), QStringLiteral("652,274,999"));
    }

    // The heart and breath figures belong to the new prediction from the moment Calculate returns,
    // not from their timers' next ticks, and so does a copy printed at once.
    void calculateShowsTheRestartedCountersAtOnce() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        // Puts a printer that writes a PDF file in place of the current one. It has to be set
        // before Ctrl+P is pressed, and the folder has to live until the file has been read.
        platform::services().printer = platform::makePdfPrinter(pdf);
        const auto heartAndBreath = [this] {
            return QStringList{caption("lblChange1b"), caption("lblChange2b"), caption("lblair1"),
                               caption("lblair2")};
        };
        // Moves the counters away from zero first, so the figures after Calculate can only be
        // right if the calculation replaces them instead of adding to them.
        for (int tick = 0; tick < 10; ++tick) {
            window_->timHeart_Timer(1);
            window_->timBreath_Timer();
        }
        QCOMPARE(caption("lblair2"), QStringLiteral("-10"));

        reachPage3();
        click("cmdNext4");
        stopRealTimers();
        // 493 days lived and 26,091 left.
        QCOMPARE(heartAndBreath(),
                 (QStringList{"53,244,000", "2,817,828,000", "12,325,000", "652,275,000"}));
        QCOMPARE(caption("lblSeconds"), QStringLiteral("Calculating Second Left"));

        // One more tick between the two predictions: the second set of figures must not carry it
        // along either.
        window_->timBreath_Timer();
        tabs()->setShownPage(0);
        type("cboYear", QStringLiteral("1990"));
        QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {},
                          tabs()->tabBar()->tabRect(4).center());
        stopRealTimers();
        // 4,145 days lived and 22,438 left.
        const QStringList second{"447,660,000", "2,423,304,000", "103,625,000", "560,950,000"};
        // 4,145 x 108,000 = 447,660,000 beats and 4,145 x 25,000 = 103,625,000 breaths had; the
        // 22,438 days left give the other two figures in the same way. No timer has been called
        // since Calculate, so these come from the calculation itself.
        QCOMPARE(heartAndBreath(), second);

        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(fakes_->messages->shown.size(), size_t{0});
        // Closes whatever other windows are open after printing, so that none remains for the next
        // test, even when the test is skipped below.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window_ && w->isVisible()) {
                w->close();
            }
        }
        // Stands after the checks of the window, so those still run on a machine that has no tools
        // for reading a PDF.
        SKIP_WITHOUT_PDF_TOOLS();
        const QString words = pdfText(pdf);
        for (const QString& figure : second) {
            QVERIFY2(words.contains(figure), qPrintable(figure));
        }
    }

    // Page 4 holds only figures; the focus stays on the tabs, as on a page with no control that
    // takes it. A figure shows a frame only when the user moves to it with the keyboard, and the
    // frame lies around the figure, never over its letters.
    void calculateLeavesTheFocusOnTheTabsAndFramesOnlyAFigureReachedByKey_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Calculate button") << "button";
        QTest::newRow("Alt+C") << "Alt+C";
        QTest::newRow("F2") << "F2";
        QTest::newRow("Deathday tab") << "tab";
    }
    void calculateLeavesTheFocusOnTheTabsAndFramesOnlyAFigureReachedByKey() {
        QFETCH(QString, way);
        window_->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks below mean nothing before this wait has succeeded.
        QVERIFY(QTest::qWaitForWindowActive(window_));
        reachPage3();
        if (way == "tab") {
            // The tab chooses page 4 once an earlier Calculate has unlocked it.
            click("cmdNext4");
            press(Qt::Key_F1);
            QCOMPARE(tabs()->shownPage(), 3);
        }
        // Gives the button the focus for every way. Calculate then has to move it away from a page
        // that is about to be hidden, which is the case where it could land on a figure.
        control("cmdNext4")->setFocus(Qt::TabFocusReason);
        if (way == "button") {
            click("cmdNext4");
        } else if (way == "Alt+C") {
            press(QKeySequence(Qt::ALT | Qt::Key_C));
        } else if (way == "F2") {
            press(Qt::Key_F2);
        } else {
            QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {},
                              tabs()->tabBar()->tabRect(4).center());
        }
        QTRY_COMPARE(tabs()->shownPage(), 4);
        QCOMPARE(caption("lblDOD"), QStringLiteral("Thursday 10/13/2072"));
        // A running counter would change the figures between the pictures taken below, and the
        // comparisons would then see new digits instead of a frame.
        stopRealTimers();
        QCOMPARE(QApplication::focusWidget(), tabs()->tabBar());

        QWidget* page = tabs()->widget(4);
        // Taken while the tab bar holds the focus, this is the picture without any frame that the
        // two later ones are compared with.
        const QImage unfocused = page->grab().toImage();
        // One Tab from the tab bar must reach a label on page 4. The key goes to the control that
        // has the focus, as it would from the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* figure = qobject_cast<QLabel*>(QApplication::focusWidget());
        QVERIFY(figure);
        QVERIFY(page->isAncestorOf(figure));
        QCoreApplication::processEvents();
        const QImage framed = page->grab().toImage();
        const qreal ratio = framed.devicePixelRatio();
        // Pictures are measured in device pixels and widgets in logical ones, so position and size
        // are both scaled. At a ratio of 2 a 30 x 8 label at (10, 20) is cut out at (20, 40) as 60
        // x 16.
        const auto area = [ratio](const QImage& image, const QRect& rect) {
            return image.copy(
                QRectF(QRectF(rect).topLeft() * ratio, QSizeF(rect.size()) * ratio).toRect());
        };
        // Converts the label's own origin to the page's coordinates, since the picture shows the
        // page and the label may sit inside a frame on it.
        const QRect letters(figure->mapTo(page, QPoint()), figure->size());
        QCOMPARE(area(framed, letters), area(unfocused, letters));
        // Two pixels more on each side. The label's own rectangle must be unchanged while this
        // larger one differs, so the frame can only lie in the border between them.
        const QRect around = letters.adjusted(-2, -2, 2, 2);
        QVERIFY(area(framed, around) != area(unfocused, around));

        // Once the focus is gone the whole page must look as before, which also rules out traces
        // of the frame elsewhere.
        figure->clearFocus();
        QCoreApplication::processEvents();
        QCOMPARE(page->grab().toImage(), unfocused);
    }

    void outlivingShowsOneMessageAndEndsBeforeTheOuterRun() {
        // The day has to be set before Calculate reads the clock. The predicted 10/13/2072 is then
        // more than seven years in the past.
        fakes_->clock->day = {2080, 1, 1};
        reachPage3();
        click("cmdNext4");
        // The button leads to two calculations, so a single message and a single end of the
        // program show that the remaining run stops once the first has found the date outlived.
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QCOMPARE(fakes_->messages->shown[0].text,
                 QStringLiteral("Congratulations! You have lived longer than the average person!"));
        QCOMPARE(fakes_->messages->shown[0].title, QStringLiteral("WOW"));
        QCOMPARE(fakes_->programEnd->calls, 1);
        QCOMPARE(tabs()->shownPage(), 4);
        // The result label still has its starting text, the same one a rebuilt window shows: the
        // page is shown, but no prediction is written on it and Print stays disabled.
        QCOMPARE(caption("lblDOD"), QStringLiteral("Your Deathday Here"));
        QVERIFY(!action("mnuPrint")->isEnabled());
    }

    // The boundary case: today equals the predicted day, so no days are left and yet the program
    // must not end. Only a deathday before today counts as outlived.
    void aDeathdayOfTodayIsNotOutlived() {
        fakes_->clock->day = {2072, 10, 13};
        press(Qt::Key_F2);
        press(Qt::Key_F2);
        press(Qt::Key_F2);
        press(Qt::Key_F2);
        stopRealTimers();
        QCOMPARE(fakes_->programEnd->calls, 0);
        QCOMPARE(state_->DaysLeft, std::string("0"));
        window_->timSecLeft_Timer();
        window_->timSecLeft_Timer();
        // The countdown does not stop at zero. With 0 days left it starts from 0 seconds, and two
        // ticks take it to -2.
        QCOMPARE(caption("lblSeconds"), QStringLiteral("-2"));
    }

    // Whatever was shown before and however the box was left, a typed text that spells an entry
    // is that entry and any other typed text is no entry, for every way of calculating.
    void typedTextReadsAsTheEntryItSpells_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<int>("position");
        QTest::addColumn<Way>("way");
        struct Case {
            const char* name;
            const char* box;
            int before;
            const char* typed;
            Leave leave;
            int position;
        };
        // "before" is the position chosen first, with -1 for no entry, and "position" is the one
        // expected after typing. Blanks around an entry and its letter case are ignored, but the
        // rest must match in full: "Nev" and "None at all" are no entries, nor is "9" where the
        // list has two-digit days.
        const Case cases[] = {
            {"the entry already shown, typed again", "cboSex", 0, "Male", Leave::None, 0},
            {"another entry in lower case", "cboSex", 0, "female", Leave::TabKey, 1},
            {"another entry, Enter", "cboSex", 0, "Female", Leave::Enter, 1},
            {"a sex that is no entry", "cboSex", 1, "Man", Leave::TabKey, -1},
            {"the first exercise entry over another", "cboExercise", 2, "Never", Leave::TabKey, 0},
            {"blanks around an entry in lower case", "cboExercise", -1, "  never ", Leave::None, 0},
            {"the shown exercise entry, Enter", "cboExercise", 0, "Never", Leave::Enter, 0},
            {"the start of an entry", "cboExercise", 1, "Nev", Leave::TabKey, -1},
            {"a smoking entry in capitals", "cboSmoke", -1, "HEAVY SMOKER", Leave::Enter, 4},
            {"more than an entry", "cboSmoke", 0, "None at all", Leave::None, -1},
            {"the personality None in lower case", "cboPersonality", 0, "none", Leave::TabKey, 1},
            {"a personality with a blank after it", "cboPersonality", -1, "Pessimistic ",
             Leave::Enter, 2},
            {"a month with blanks around it", "cboMonth", 4, " 07 ", Leave::TabKey, 6},
            {"a day that is no entry", "cboDay", -1, "9", Leave::None, -1},
            {"a year that is not in the list", "cboYear", 15, "2005", Leave::Enter, -1},
        };
        const std::pair<Way, const char*> ways[] = {
            {Way::Button, "Calculate button"}, {Way::F2, "F2"}, {Way::Tab, "Deathday tab"}};
        // Crosses every case with every way, 15 x 3 = 45 rows. The way is part of the row name, so
        // that a failing row says which path it took. The values must follow the order of the
        // columns above.
        for (const auto& [way, wayName] : ways) {
            for (const Case& c : cases) {
                QTest::addRow("%s, %s", c.name, wayName)
                    << QString::fromLatin1(c.box) << c.before << QString::fromLatin1(c.typed)
                    << c.leave << c.position << way;
            }
        }
    }
    void typedTextReadsAsTheEntryItSpells() {
        QFETCH(QString, box);
        QFETCH(int, before);
        QFETCH(QString, typed);
        QFETCH(Leave, leave);
        QFETCH(int, position);
        QFETCH(Way, way);
        auto* combo = control<platform::ChoiceBox>(qPrintable(box));
        // A box lies either directly on its page or one frame deeper. indexOf() gives -1 for a
        // widget that is no page, so the grandparent is tried when the parent fails.
        const int page = tabs()->indexOf(combo->parentWidget()) >= 0
                             ? tabs()->indexOf(combo->parentWidget())
                             : tabs()->indexOf(combo->parentWidget()->parentWidget());
        QVERIFY(page >= 0);
        const char* nextButtons[] = {"cmdNext", "cmdNext2", "cmdNext3", "cmdNext4"};
        // Goes from one page to another the way the row asks for. Step 3 to 4 is the one that
        // calculates, so a walk that ends at 4 includes a calculation and a shorter one does not.
        const auto walk = [&](int from, int to) {
            for (int p = from; p < to; ++p) {
                if (way == Way::F2) {
                    press(Qt::Key_F2);
                } else {
                    click(nextButtons[p]);
                }
            }
        };
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        // A locked tab cannot be chosen, so this way first walks to the end and calculates once.
        // It then returns to the box's page through its tab.
        if (way == Way::Tab) {
            walk(0, 4);
            QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {},
                              tabs()->tabBar()->tabRect(page).center());
        } else {
            walk(0, page);
        }
        QCOMPARE(tabs()->shownPage(), page);

        // The earlier entry is chosen before typing, because a box that held on to its old
        // position is what these rows look for: "Man" typed over Female must give -1 and not 1.
        combo->choose(before);
        combo->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), combo);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::keyClicks(combo, typed);
        if (leave == Leave::TabKey) {
            QTest::keyClick(combo, Qt::Key_Tab);
            QVERIFY(!combo->hasFocus());
        } else if (leave == Leave::Enter) {
            QTest::keyClick(combo, Qt::Key_Return);
        }

        // Both counts are taken just before the last step, since the Deathday tab way has already
        // calculated once and only what follows is of interest.
        const size_t messagesBefore = fakes_->messages->shown.size();
        const int calculationsBefore = calculations();
        if (way == Way::Tab) {
            QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {},
                              tabs()->tabBar()->tabRect(4).center());
        } else {
            walk(page, 4);
        }
        QVERIFY(calculations() > calculationsBefore);
        // The box was left, so it shows the spelling of the entry that counted.
        QCOMPARE(combo->currentText(), position >= 0 ? combo->itemText(position) : typed);
        QCOMPARE(combo->position(), position);

        // What Calculate made of it is what the engine makes of the expected answer.
        mm::Answers expected;
        const std::string text = position >= 0 ? platform::toStdString(combo->itemText(position))
                                               : platform::toStdString(typed);
        // The three birthday boxes are read by their text and the others by position. A year of
        // 2005 therefore still counts as 2005 although it is not in the list, whereas an unknown
        // sex is just -1.
        if (box == "cboMonth") {
            expected.BirthMonth = text;
        } else if (box == "cboDay") {
            expected.BirthDay = text;
        } else if (box == "cboYear") {
            expected.BirthYear = text;
        } else if (box == "cboSex") {
            expected.Sex = position;
        } else if (box == "cboExercise") {
            expected.Exercise = position;
        } else if (box == "cboSmoke") {
            expected.Smoke = position;
        } else {
            expected.Personality = position;
        }
        const mm::Answers read = window_->gatherAnswers();
        QCOMPARE(read.BirthMonth, expected.BirthMonth);
        QCOMPARE(read.BirthDay, expected.BirthDay);
        QCOMPARE(read.BirthYear, expected.BirthYear);
        QCOMPARE(read.Sex, expected.Sex);
        QCOMPARE(read.Exercise, expected.Exercise);
        QCOMPARE(read.Smoke, expected.Smoke);
        QCOMPARE(read.Personality, expected.Personality);
        try {
            const mm::Prediction p = mm::PredictDeathday(expected, kToday);
            // The engine accepted the answers, so the window must not have complained. If it has,
            // its message becomes the failure text, which says more than two differing counts
            // would.
            if (fakes_->messages->shown.size() != messagesBefore) {
                QFAIL(qPrintable(fakes_->messages->shown.back().text));
            }
            QCOMPARE(state_->DOD, p.DOD);
            QCOMPARE(state_->LifeYears, mm::NumberText(p.span.years));
            QCOMPARE(state_->LifeMonths, mm::NumberText(p.span.months));
        } catch (const mm::UnreadableAnswer&) {
            // The engine refused the answers, so exactly one message is expected, even for the
            // button with its two runs.
            QCOMPARE(fakes_->messages->shown.size(), messagesBefore + 1);
            QVERIFY(!fakes_->messages->shown.back().text.isEmpty());
        }
    }

    // The date above the bar is re-centred on every run; it must not creep towards "Born".
    void todayStaysCentredOverTheTimeline() {
        reachPage3();
        // Dates with different weekdays and numbers of digits, so the text, and with it the
        // label's width, changes from run to run.
        const mm::CalendarDate days[] = {{2001, 5, 8},   {2001, 5, 9},  {2001, 12, 19},
                                         {2010, 11, 22}, {2003, 7, 14}, {2001, 10, 3}};
        // The design's middle of the label, doubled so that odd widths stay exact.
        constexpr int kDoubledCentre = 2 * 214 + 126;
        // Goes through the six dates ten times. An error of one pixel per run would be hard to see
        // once but adds up over sixty.
        for (std::size_t run = 0; run < 60; ++run) {
            fakes_->clock->day = days[run % std::size(days)];
            if (run == 0) {
                click("cmdNext4");
            } else {
                press(Qt::Key_F1);
                press(Qt::Key_F2);
            }
            const QRect today = control<QLabel>("lblToday")->geometry();
            // The doubled centre is 554 and may be off by one. A label 100 wide must start at 227,
            // giving 554; one 101 wide may start at 226 or 227, giving 553 or 555.
            QVERIFY2(std::abs(2 * today.left() + today.width() - kDoubledCentre) <= 1,
                     qPrintable(QStringLiteral("run %1: %2 wide at %3")
                                    .arg(run)
                                    .arg(today.width())
                                    .arg(today.left())));
        }
    }

    // A typed answer is quoted in the message; markup in it must be shown, not obeyed.
    void aMessageShowsMarkupAsTyped() {
        // Replaces the fake with the real Qt message box, since only a real one shows which text
        // format its label uses.
        platform::services().messageBox = platform::makeQtMessageBox();
        type("cboMonth", QStringLiteral("<b>1</b><img src=x>"));
        QString shownText;
        // Starts from the value that must not be found, so the last check cannot pass unless the
        // format was really read from the box.
        Qt::TextFormat format = Qt::RichText;
        bool seen = false;
        // The message box blocks inside the click until it is closed, so the look at it has to be
        // queued beforehand and run from the box's own event loop. accept() then lets the click
        // return, and the locals captured by reference are still alive.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            seen = true;
            shownText = box->text();
            format = box->textFormat();
            // The label inside the box is what draws the text, so its format counts for more than
            // the one the box reports.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                format = label->textFormat();
            }
            box->accept();
        });
        reachPage3();
        click("cmdNext4");
        QVERIFY(seen);
        QVERIFY(shownText.contains(QStringLiteral("\"<b>1</b><img src=x>\"")));
        QCOMPARE(format, Qt::PlainText);
    }

    void theBarStaysWithinItsRange_data() {
        // 2001 - 1927 = 74 would pass the top of a 73-year bar, and 2001 - 2005 = -4 would fall
        // below its bottom; the value must stop at 73 and at 0.
        QTest::addColumn<QString>("year");
        QTest::addColumn<float>("value");
        QTest::newRow("older in calendar years than the span") << "1927" << 73.0F;
        QTest::newRow("born after this year") << "2005" << 0.0F;
    }
    void theBarStaysWithinItsRange() {
        QFETCH(QString, year);
        QFETCH(float, value);
        // Positions 11 and 30 are 31 December. So late in the year the calendar-year difference
        // runs one ahead of the age: someone born on 12/31/1927 is 73 on 5/8/2001, not 74.
        choose("cboMonth", 11);
        choose("cboDay", 30);
        type("cboYear", year);
        click("cmdNext");
        control<QCheckBox>("chkVege")->setChecked(true);
        control<QCheckBox>("chkPoultry")->setChecked(true);
        control<QCheckBox>("chkFish")->setChecked(true);
        click("cmdNext2");
        click("cmdNext3");
        click("cmdNext4");
        // No message means the person has not outlived the prediction, so the bar's value belongs
        // to a regular result.
        QCOMPARE(fakes_->messages->shown.size(), size_t{0});
        QCOMPARE(control<platform::FloatProgressBar>("LifeBar")->currentValue(), value);
    }

    void oddDrinksAnswersGiveASoundResult_data() {
        QTest::addColumn<QString>("drinks");
        QTest::addColumn<QString>("lifeDays");
        QTest::addColumn<QString>("deathday");
        // clang-format off
        QTest::newRow("letters count as none")         << "ab" << "12"   << "Thursday 10/13/2072";
        QTest::newRow("a negative number adds days")   << "-9" << "30"   << "Monday 10/31/2072";
        QTest::newRow("a fraction keeps its fraction") << ".3" << "11.4" << "Wednesday 10/12/2072";
        // clang-format on
    }
    void oddDrinksAnswersGiveASoundResult() {
        QFETCH(QString, drinks);
        QFETCH(QString, lifeDays);
        QFETCH(QString, deathday);
        click("cmdNext");
        click("cmdNext2");
        // The drinks box is hidden until this option is chosen, so the click has to come before
        // the typing.
        control<QRadioButton>("optDrink")->click();
        QTest::keyClicks(control("txtDrinks"), drinks);
        click("cmdNext3");
        click("cmdNext4");
        QCOMPARE(fakes_->messages->shown.size(), size_t{0});
        QCOMPARE(platform::toQString(state_->LifeDays), lifeDays);
        QCOMPARE(caption("lblDOD"), deathday);
    }

    void followUpsAreEmptiedWhenTheAnswerIsNo() {
        click("cmdNext");
        click("cmdNext2");
        control<QRadioButton>("optDrink")->click();
        QVERIFY(control("txtDrinks")->isVisible());
        QVERIFY(control("Label4")->isVisible());
        QTest::keyClicks(control("txtDrinks"), "712");
        // The box takes two characters, so the third digit is dropped.
        QCOMPARE(control<QLineEdit>("txtDrinks")->text(), QStringLiteral("71"));
        control<QRadioButton>("optNoDrink")->click();
        QVERIFY(control("txtDrinks")->isHidden());
        // Hiding the box must also empty it; a number left behind unseen would still be read as an
        // answer. Choosing the first option again shows an empty box and does not bring the old
        // number back.
        QCOMPARE(control<QLineEdit>("txtDrinks")->text(), QString());
        control<QRadioButton>("optDrink")->click();
        QCOMPARE(control<QLineEdit>("txtDrinks")->text(), QString());

        control<QRadioButton>("optDrugs")->click();
        QVERIFY(control("Label16")->isVisible());
        control<QCheckBox>("chkAcid")->setChecked(true);
        control<QRadioButton>("optNoDrugs")->click();
        // Looks at all the check boxes in the frame, not just the ticked one, so a drug added to
        // the frame later is covered as well.
        for (QCheckBox* drug : control("Frame4")->findChildren<QCheckBox*>()) {
            QVERIFY(drug->isHidden());
            QVERIFY(!drug->isChecked());
        }
        control<QRadioButton>("optDrugs")->click();
        QVERIFY(control("chkAcid")->isVisible());
        QVERIFY(!control<QCheckBox>("chkAcid")->isChecked());
    }

    void startOverRebuildsTheWindowAndKeepsTheCounters() {
        reachPage3();
        click("cmdNext4");
        window_->timHeart_Timer(1);
        // 53,244,000 beats from the calculation plus the one tick above.
        QCOMPARE(state_->counters.BeatsHad, std::string("53244001"));
        // A QPointer turns null when its widget is destroyed, so it can show both that the window
        // is a different one and that the old one is really gone.
        const QPointer<frmCalculator> replaced = window_.data();
        action("mnuClear")->trigger();
        QVERIFY(rebuiltMainWindow() && window_ != replaced);
        // The new window starts timers of its own, which must be stopped before the counters are
        // compared.
        stopRealTimers();
        // The old window may still exist right after the action and is destroyed a little later
        // from the event loop, so this waits for it.
        QTRY_VERIFY(replaced.isNull());
        QCOMPARE(tabs()->shownPage(), 0);
        QCOMPARE(unlockedPages(), QList<int>{0});
        QVERIFY(!action("mnuPrint")->isEnabled());
        QVERIFY(!action("mnuPrevious")->isEnabled());
        QVERIFY(action("mnuNext")->isEnabled());
        QCOMPARE(control<platform::ChoiceBox>("cboMonth")->count(), 12);
        QCOMPARE(control<platform::ChoiceBox>("cboSex")->currentText(), QStringLiteral("Male"));
        QCOMPARE(caption("lblDOD"), QStringLiteral("Your Deathday Here"));
        // The count lives in the state outside the window and survives the rebuild. The next tick
        // goes on from 53,244,001 rather than from nothing.
        QCOMPARE(state_->counters.BeatsHad, std::string("53244001"));
        window_->timHeart_Timer(1);
        QCOMPARE(state_->counters.BeatsHad, std::string("53244002"));
    }

    void aboutAndHelpOpenBesideTheWindowOnceEach() {
        // Each item is triggered twice, and the second time must not open a second window.
        for (const char* item : {"mnuAbout", "mnuHelp2"}) {
            action(item)->trigger();
            action(item)->trigger();
        }
        // Finds windows by class name, so the test needs no header of theirs. Only visible ones
        // count, as a closed window may still exist.
        const auto visible = [](const char* cls) {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                n += w->isVisible() && w->inherits(cls) ? 1 : 0;
            }
            return n;
        };
        QCOMPARE(visible("frmAbout"), 1);
        QCOMPARE(visible("Dialog"), 1);
        QVERIFY(window_->isEnabled());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window_) {
                w->close();
            }
        }
    }

    void exitEndsTheProgramAtOnce() {
        action("mnuExit")->trigger();
        QCOMPARE(fakes_->programEnd->calls, 1);
    }

    // Ctrl+P belongs to a menu item that stays disabled until there is a result, so the key does
    // nothing and does not even bring up a message.
    void printDoesNothingBeforeACalculation() {
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(fakes_->messages->shown.size(), size_t{0});
        QVERIFY(!action("mnuPrint")->isEnabled());
    }

    void printCopiesWhatTheResultsPageShows() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        platform::services().printer = platform::makePdfPrinter(pdf);
        reachPage3();
        click("cmdNext4");
        stopRealTimers();
        // One tick makes the beats differ from the freshly calculated figure, so the printed copy
        // must take what the page shows now.
        window_->timHeart_Timer(1);
        press(QKeySequence(Qt::CTRL | Qt::Key_P));

        QCOMPARE(fakes_->messages->shown.size(), size_t{0});
        // Taken from the labels where possible, so that page and paper are compared with each
        // other. The seconds still read as text because timSecLeft has not ticked since Calculate.
        const QStringList shownTexts{
            caption("lblDOD"), caption("lblsmallDOB"), caption("lblChange1b"),
            QStringLiteral("Calculating Second Left"), QStringLiteral("Printed On 5/8/2001")};
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window_ && w->isVisible()) {
                w->close();
            }
        }

        SKIP_WITHOUT_PDF_TOOLS();
        const QString words = pdfText(pdf);
        for (const QString& shown : shownTexts) {
            QVERIFY2(words.contains(shown), qPrintable(shown));
        }
    }

    void anUnreadableAnswerChangesNothingAndShowsItsBox_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("box");
        // clang-format off
        //                                              month   day    year    sex     box
        QTest::newRow("a month of 13")                << "13" << "01" << "2000" << ""    << "cboMonth";
        QTest::newRow("31 February in a leap year")   << "02" << "31" << "2000" << ""    << "cboDay";
        QTest::newRow("31 February in a common year") << "02" << "31" << "1999" << ""    << "cboDay";
        QTest::newRow("29 February in a common year") << "02" << "29" << "1999" << ""    << "cboDay";
        QTest::newRow("a letter in the year")         << "01" << "01" << "19a0" << ""    << "cboYear";
        QTest::newRow("a two-digit year")             << "01" << "01" << "60"   << ""    << "cboYear";
        QTest::newRow("an empty year")                << "01" << "01" << ""     << ""    << "cboYear";
        QTest::newRow("a typed sex")                  << "01" << "01" << "2000" << "Man" << "cboSex";
        // clang-format on
    }
    void anUnreadableAnswerChangesNothingAndShowsItsBox() {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, sex);
        QFETCH(QString, box);
        type("cboMonth", month);
        type("cboDay", day);
        type("cboYear", year);
        if (!sex.isEmpty()) {
            type("cboSex", sex);
        }
        reachPage3();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        click("cmdNext4");
        // One message, although the button can calculate twice: a refused answer must end the
        // matter at the first run.
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QVERIFY(!fakes_->messages->shown[0].text.isEmpty());
        // The window goes back to the page of the faulty box and gives it the focus. Page 4 stays
        // locked and the state stays empty, so nothing of the failed run can be mistaken for a
        // result.
        QCOMPARE(tabs()->shownPage(), 0);
        QVERIFY(tabs()->isPageLocked(4));
        QVERIFY(action("mnuNext")->isEnabled());
        QVERIFY(!action("mnuPrint")->isEnabled());
        QCOMPARE(state_->DOD, std::string());
        QCOMPARE(QApplication::focusWidget(), control(qPrintable(box)));

        // The same through F2 and through the tab: still one message each.
        tabs()->setShownPage(3);
        press(Qt::Key_F2);
        QCOMPARE(fakes_->messages->shown.size(), size_t{2});
        QVERIFY(tabs()->isPageLocked(4));
    }

    // The window words every answer the engine cannot read from what the engine says is wrong.
    // The drinks box holds two digits, too few for a number of drinks the engine refuses.
    void wordsEachUnreadableAnswer_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("message");
        // The arguments stand in the order of the columns, and QTest stores a plain C string as a
        // QString, as the columns expect.
        const auto row = [](const char* name, const char* month, const char* day, const char* year,
                            int sex, const char* message) {
            QTest::newRow(name) << month << day << year << sex << message;
        };
        row("no month", "", "01", "2000", 0,
            "The month of birth is empty. Please choose a month from the list.");
        row("a month too large", "13", "01", "2000", 0,
            "The month of birth \"13\" is not a month. Please choose a month from the list, 01 "
            "to 12.");
        row("no day", "01", "", "2000", 0,
            "The day of birth is empty. Please choose a day from the list.");
        row("a day February lacks", "02", "30", "2001", 0,
            "The day of birth \"30\" does not exist in February 2001. Please choose a day that "
            "February 2001 has.");
        row("a day of letters", "01", "x", "2000", 0,
            "The day of birth \"x\" is not a day. Please choose a day from the list, 01 to 31.");
        row("no year", "01", "01", "", 0,
            "The year of birth is empty. Please choose a year from the list or type four digits.");
        // Four digits alone are not enough: the year must also be 100 or later, and the message
        // names that limit instead of calling the text no year.
        row("before the calendar", "01", "01", "0099", 0,
            "The year of birth \"0099\" is too long ago for the calendar, which starts at the "
            "year 100. Please choose a year from the list.");
        row("a year with a letter", "01", "01", "19a0", 0,
            "The year of birth \"19a0\" is not a year. Please choose a year from the list or "
            "type four digits.");
        // The birthday itself is a valid date, but 73 years less three months later is the year
        // 10062, so the prediction fails on its result and the year of birth is blamed for it.
        row("a deathday past 9999", "01", "01", "9990", 0,
            "With the year of birth \"9990\", the deathday falls outside the years 100 to 9999 "
            "that the calendar holds. Please choose a year from the list.");
        row("no sex", "01", "01", "2000", -1,
            "No sex is chosen. Please choose Male or Female from the list.");
        // A long text is quoted up to its 24th character, here "19a0 and a great many mo",
        // followed by three dots, so that pasted text cannot blow up the message.
        row("a long year cut short", "01", "01", "19a0 and a great many more letters", 0,
            "The year of birth \"19a0 and a great many mo...\" is not a year. Please choose a "
            "year from the list or type four digits.");
    }
    void wordsEachUnreadableAnswer() {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(int, sex);
        QFETCH(QString, message);
        // Sets the texts directly instead of typing them, because only the wording is tested here.
        // The sex is set by position, where -1 clears the box.
        control<platform::ChoiceBox>("cboMonth")->setEditText(month);
        control<platform::ChoiceBox>("cboDay")->setEditText(day);
        control<platform::ChoiceBox>("cboYear")->setEditText(year);
        choose("cboSex", sex);
        calculate();
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QCOMPARE(fakes_->messages->shown[0].text, message);
    }

    // Each list box offers exactly the answers the engine's row for its question moves: an entry
    // more or less would shift every position after it.
    void eachListOffersTheAnswersItsQuestionHas_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<mm::Question>("question");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("sex") << "cboSex" << mm::Question::Sex << "Male"
                             << "Female";
        QTest::newRow("exercise") << "cboExercise" << mm::Question::Exercise << "Never"
                                  << "5 or more Times";
        QTest::newRow("smoking") << "cboSmoke" << mm::Question::Smoke << "None"
                                 << "Heavy smoker";
        QTest::newRow("personality")
            << "cboPersonality" << mm::Question::Personality << "Optimistic"
            << "Pessimistic";
    }
    void eachListOffersTheAnswersItsQuestionHas() {
        QFETCH(QString, box);
        QFETCH(mm::Question, question);
        QFETCH(QString, first);
        QFETCH(QString, last);
        auto* list = control<platform::ChoiceBox>(qPrintable(box));
        // The position of an entry is used as the index of the engine's band, so the two counts
        // must be equal. With the first and last entry also fixed, an entry added, dropped or
        // moved at either end is noticed.
        QCOMPARE(static_cast<std::size_t>(list->count()), mm::RowOf(question).bands.size());
        QCOMPARE(list->itemText(0), first);
        QCOMPARE(list->itemText(list->count() - 1), last);
    }
};

// Supplies a main() that creates the QApplication and runs the private slots in the order they are
// declared. The include after it brings in the generated meta-object code, which is needed because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
