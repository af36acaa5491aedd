// SPDX-License-Identifier: MIT
// "Life in Weeks" driven from the real main window: opened by its menu item and key, following
// each Calculate, its figures against the results page's, its picture measured on the screen and
// on paper.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>

#include "engine/numbers.h"
#include "main_window_test.h"
#include "pdf_tools.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "schemes.h"
#include "shown_windows.h"
#include "windows/main/frmCalculator.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmWhyThisDay.h"
#include "windows/main/life_weeks_picture.h"

namespace {

// What the untouched questionnaire gives on 5/8/2001: 493 days lived and 26,091 left, to the
// deathday 10/13/2072; the best change, an optimistic personality, adds 1,461 days.
const QString kUntouchedFigures =
    "70 weeks lived, 3,727 weeks left. Time left: 71 years, 5 months and 5 days, or 3,727 weeks "
    "and 2 days, or 26,091 days, or 626,184 hours.";

// Windows' "High Contrast Black" and "High Contrast White".
QPalette highContrast(bool black) {
    // The two-colour constructor takes the button colour and then the window colour and derives
    // the other roles from them; the four roles set below replace what it derived.
    QPalette p(black ? Qt::black : Qt::white, black ? Qt::black : Qt::white);
    p.setColor(QPalette::WindowText, black ? Qt::white : Qt::black);
    p.setColor(QPalette::Highlight, black ? QColor(26, 235, 255) : QColor(55, 0, 110));
    p.setColor(QPalette::Link, black ? QColor(255, 255, 0) : QColor(0, 0, 159));
    return p;
}

}  // namespace

// Each test starts from a fresh main window on 5/8/2001 and reaches the window under test through
// the mnuWeeks action. QtTest runs each private slot as a test, except init() and cleanup(), which
// it calls around every test and every data row, and the slots ending in _data, which supply the
// rows.
class LifeInWeeksTest : public MainWindowTest {
    Q_OBJECT

private:
    QAction* weeks() const { return control<QAction>("mnuWeeks"); }
    // Gives null both when no such window is shown and when there is more than one, so a caller
    // that checks the pointer also checks that the window is the only one.
    frmLifeInWeeks* shown() const {
        const auto windows = shownWindows<frmLifeInWeeks>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    static LifeWeeksPicture* picture(QWidget* window) {
        return window->findChild<LifeWeeksPicture*>("picture");
    }
    // Reads the description through the accessibility interface, as a screen reader gets it. It
    // holds the sentence about the best change too, which figuresInWords() leaves out.
    static QString figures(QWidget* window) {
        return QAccessible::queryAccessibleInterface(picture(window))
            ->text(QAccessible::Description);
    }

private slots:
    void init() { QVERIFY(startMainWindow()); }
    // Companion windows delete themselves on close, which may need the event loop. QTRY_VERIFY
    // keeps it running until none is left, so that a window of one test cannot spoil the next
    // one's count.
    void cleanup() {
        endWindows();
        QTRY_VERIFY(shownWindows<frmLifeInWeeks>().isEmpty());
    }

    // The three key rows differ only in which widget has the focus when F5 is pressed, as a list
    // or text box could take the key before the window's shortcut sees it.
    void opensOnceWithTheResultsPagesFigures_data() {
        QTest::addColumn<QString>("by");
        QTest::newRow("the menu item") << "menu";
        QTest::newRow("its key on the tabs") << "key";
        QTest::newRow("its key in the year's list box") << "list";
        QTest::newRow("its key in the beers box") << "text";
    }
    // Every row expects the same figures, so choosing optDrink in the "text" row must not move the
    // deathday.
    void opensOnceWithTheResultsPagesFigures() {
        QFETCH(QString, by);
        if (by == "text") {
            control<QRadioButton>("optDrink")->setChecked(true);
        }
        calculate();
        QVERIFY(weeks()->isEnabled());
        // The item must be enabled exactly when Print is.
        QCOMPARE(weeks()->isEnabled(), control<QAction>("mnuPrint")->isEnabled());
        // Asks twice: the second request must find the window already open and not add another.
        for (int time = 0; time < 2; ++time) {
            if (by == "menu") {
                weeks()->trigger();
                continue;
            }
            // The first pass may leave the new window active, and a shortcut works only in the
            // active window, so the main one is brought back before each key press.
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_));
            QWidget* focused = control("SSTab1");
            if (by == "list") {
                // The page that holds the widget has to be shown first, because a widget on a
                // hidden page cannot take the focus.
                control<platform::SSTab>("SSTab1")->setShownPage(0);
                focused = control<QComboBox>("cboYear");
            } else if (by == "text") {
                control<platform::SSTab>("SSTab1")->setShownPage(2);
                focused = control("txtDrinks");
            }
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_F5);
        }
        QCOMPARE(shownWindows<frmLifeInWeeks>().size(), 1);
        frmLifeInWeeks* window = shown();
        QCOMPARE(window->windowTitle(), QStringLiteral("Life in Weeks"));
        QVERIFY(!window->isModal());

        // The figures come from the results page's days, in whole weeks rounded down.
        QCOMPARE(state_->DaysLived, std::string("493"));
        QCOMPARE(state_->DaysLeft, std::string("26091"));
        // In weeks, 493 days are 70 × 7 + 3 and 26,091 days are 3,727 × 7 + 2, hence 70 lived and
        // 3,727 left with 2 days over. The hours are 26,091 × 24 = 626,184.
        QCOMPARE(figures(window),
                 kUntouchedFigures +
                     " Extra weeks with the best change (Personality: not answered → "
                     "optimistic): 1,461 days later");
        QCOMPARE(picture(window)->figuresInWords(), kUntouchedFigures);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(picture(window));
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Your life in weeks"));
        QCOMPARE(read->role(), QAccessible::Graphic);

        // The extra weeks are those of "Why This Day?"'s first change, in the same words.
        control<QAction>("mnuWhy")->trigger();
        const auto whys = shownWindows<frmWhyThisDay>();
        QCOMPARE(whys.size(), 1);
        QLabel* firstChange = nullptr;
        // Matches the whole text, arrow included, so any difference in wording between the two
        // windows leaves firstChange null and fails the check below.
        for (QLabel* label : whys.front()->findChildren<QLabel*>()) {
            if (label->text() == "Personality: not answered → optimistic") {
                firstChange = label;
            }
        }
        QVERIFY(firstChange);
    }

    // Keeps the pointer from the first calculation and reads the new figures through it, so the
    // open window itself has to be updated, not replaced.
    void followsEachNewCalculationWhileOpen() {
        calculate();
        weeks()->trigger();
        frmLifeInWeeks* window = shown();
        QVERIFY(window);
        // Together these two answers move the deathday on by 2,376 days, from 26,091 left to
        // 28,467. The 70 weeks lived stay as they were, because today is fixed.
        control<QRadioButton>("optPet")->setChecked(true);
        control<QComboBox>("cboPersonality")->setCurrentIndex(0);
        calculate();
        QCOMPARE(shownWindows<frmLifeInWeeks>().size(), 1);
        const QString now = figures(window);
        // 79 years, 3 months and 15 days from 1/1/2000 is 4/16/2079: 28,467 days from today.
        QVERIFY2(now.startsWith("70 weeks lived, 4,066 weeks left. Time left: 77 years, 11 months "
                                "and 8 days, or 4,066 weeks and 5 days, or 28,467 days, or "
                                "683,208 hours."),
                 qPrintable(now));
        // Pet and personality are at their best now: the next best change is named.
        QVERIFY2(
            now.endsWith("Extra weeks with the best change (Exercise: not answered → 5 or more "
                         "times a week): 1,096 days later"),
            qPrintable(now));
    }

    // Tab reaches the picture and the buttons, Ctrl+P and the Print button print, Escape closes.
    void usableWithTheKeyboardAlone() {
        calculate();
        weeks()->trigger();
        frmLifeInWeeks* window = shown();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QList<QWidget*> stops;
        // Without a focused widget the loop below would hand a null pointer to keyClick().
        QVERIFY(window->focusWidget());
        // Notes the focus before each Tab, so the third Tab leads past the last stop, and the
        // focus must then be back on the picture.
        for (int i = 0; i < 3; ++i) {
            stops << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(stops, (QList<QWidget*>{picture(window), window->findChild<QWidget*>("cmdPrint"),
                                         window->findChild<QWidget*>("cmdClose")}));
        QCOMPARE(QApplication::focusWidget(), picture(window));

        QTest::keyClick(picture(window), Qt::Key_P, Qt::ControlModifier);
        QTest::mouseClick(window->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        const QString page = "image of hidden window dated \"<no lblDate>\"";
        // One print leaves four calls with the recording printer: the page, its quality, the end
        // and the follow-up. The eight entries are two equal runs, the first from Ctrl+P and the
        // second from the button.
        QCOMPARE(fakes_->printer->calls, (QStringList{page, "quality -3", "end", "follow", page,
                                                      "quality -3", "end", "follow"}));
        QVERIFY(fakes_->messages->shown.empty());

        QTest::keyClick(picture(window), Qt::Key_Escape);
        QTRY_VERIFY(shownWindows<frmLifeInWeeks>().isEmpty());
    }

    // Squeezed or stretched, the picture keeps its proportions, and its boxes, on whole pixels
    // where there is room for them, never meet.
    void scalesWithoutBoxesMeeting_data() {
        // The first two sizes are limited by height and by width in turn, so the proportions can
        // hold only if room is left empty along the other side.
        QTest::addColumn<QSize>("size");
        QTest::newRow("squeezed flat") << QSize(300, 40);
        QTest::newRow("squeezed narrow") << QSize(30, 400);
        QTest::newRow("tiny") << QSize(12, 12);
        QTest::newRow("three pixels a box") << QSize(170, 300);
        QTest::newRow("just wider than three pixels a box") << QSize(180, 300);
        QTest::newRow("large") << QSize(1200, 1600);
    }
    void scalesWithoutBoxesMeeting() {
        QFETCH(QSize, size);
        calculate();
        weeks()->trigger();
        LifeWeeksPicture* shownPicture = picture(shown());
        // A picture without a parent has no layout to set its size, so it takes the row's size;
        // the one in the window only supplies the data.
        LifeWeeksPicture lone;
        lone.setLifeWeeks(*shownPicture->lifeWeeks());
        lone.resize(size);
        const QRectF whole = lone.pictureRect();
        const QSizeF design = lone.designSize();
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(whole));
        // QCOMPARE compares floating-point values with a small relative tolerance, so rounding in
        // the two divisions does no harm.
        QCOMPARE(whole.width() / whole.height(), design.width() / design.height());
        for (int year = 0; year < 3; ++year) {
            for (int week = 0; week < mm::kWeeksPerRow; ++week) {
                const QRectF box = lone.boxRect({year, week});
                // An empty rectangle intersects nothing, so a box shrunk to no width would pass
                // the checks on its neighbours unnoticed.
                QVERIFY(box.width() > 0);
                // On whole pixels a box may move by half a pixel.
                QVERIFY(whole.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box));
                // The neighbours to the right and below are enough, since those to the left and
                // above were compared from their own side. In the last column the right-hand
                // neighbour has week kWeeksPerRow, one past the row, so boxRect() must give a
                // place for that too.
                for (mm::WeekBox next :
                     {mm::WeekBox{year, week + 1}, mm::WeekBox{year + 1, week}}) {
                    QVERIFY2(!box.intersects(lone.boxRect(next)),
                             qPrintable(QStringLiteral("%1/%2").arg(year).arg(week)));
                }
            }
        }
    }

    // Filled against empty boxes, measured on the screen's pixels: at least 3:1 under each scheme.
    void filledAndEmptyBoxesStandApart_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QPalette(QColor(239, 239, 239));
        QTest::newRow("dark") << darkScheme();
        QTest::newRow("high contrast black") << highContrast(true);
        QTest::newRow("high contrast white") << highContrast(false);
    }
    void filledAndEmptyBoxesStandApart() {
        QFETCH(QPalette, palette);
        calculate();
        weeks()->trigger();
        frmLifeInWeeks* window = shown();
        // The picture, as a child, inherits the palette from its window, so this has to come
        // before the grab.
        window->setPalette(palette);
        // Large boxes keep the sampled centres well away from their edges.
        window->resize(900, 1400);
        LifeWeeksPicture* shownPicture = picture(window);
        const mm::LifeWeeks& w = *shownPicture->lifeWeeks();
        const QImage pixels = shownPicture->grab().toImage();
        const auto centre = [&](mm::WeekBox box) {
            // boxRect() is in the widget's coordinates and the grabbed image in device pixels: at
            // a ratio of 2, a centre at (10.5, 20.5) is read from pixel (21, 41).
            const QPointF at = shownPicture->boxRect(box).center() * pixels.devicePixelRatio();
            return pixels.pixel(at.toPoint());
        };
        // With 70 weeks lived, the first box is surely a filled one. The other three samples come
        // from the picture's own data, where thisWeek is optional and is set for these answers.
        const QRgb lived = centre({0, 0});
        const QRgb left = centre(w.lastWeek);
        const QRgb thisWeek = centre(*w.thisWeek);
        const QRgb extra = centre(w.bestLastWeek);
        QVERIFY2(contrast(lived, left) >= 3, qPrintable(QString::number(contrast(lived, left))));
        // The current week lies between the lived and the remaining ones, and standing out from
        // either of them is enough.
        QVERIFY2(contrast(thisWeek, left) >= 3 || contrast(thisWeek, lived) >= 3,
                 qPrintable(QString::number(contrast(thisWeek, left))));
        QVERIFY2(contrast(extra, left) >= 3, qPrintable(QString::number(contrast(extra, left))));
    }

    // The printed page is one vector page: its words are text and its boxes drawn shapes, no
    // picture among them, dark on white under a dark scheme too.
    void printsOneVectorPage() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("weeks.pdf");
        // From here on printing writes a real PDF file instead of leaving calls with the recording
        // printer; the messages are still recorded by the fake.
        platform::services().printer = platform::makePdfPrinter(pdf);
        calculate();
        weeks()->trigger();
        frmLifeInWeeks* window = shown();
        // Set before printing, so that the white paper checked at the end shows that the page does
        // not take its colours from the window.
        window->setPalette(darkScheme());
        window->findChild<QPushButton*>("cmdPrint")->click();
        QVERIFY(fakes_->messages->shown.empty());
        QVERIFY(QFile::exists(pdf));
        // The checks above need no outside program and run everywhere; those below are skipped
        // where the PDF tools are not installed.
        SKIP_WITHOUT_PDF_TOOLS();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Your life in weeks: born Saturday 01/01/2000, deathday Thursday "
                               "10/13/2072"),
                 qPrintable(text));
        QVERIFY2(text.contains("70 weeks lived, 3,727 weeks left."), qPrintable(text));
        QVERIFY2(text.contains("Extra weeks with the best change (Personality: not answered"),
                 qPrintable(text));

        // One QProcess runs all four tools in turn and can start the next only when the last has
        // finished, so each wait guards the following start as well as the output. It also fails
        // when a tool cannot be started.
        QProcess tool;
        tool.start("pdfimages", {"-list", pdf});
        QVERIFY(tool.waitForFinished(30000));
        const QStringList images =
            QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2);  // the listing's two heading lines, and no image
        tool.start("pdfinfo", {pdf});
        QVERIFY(tool.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(tool.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
        // Every box is a shape of its own in the page drawn back as vectors.
        tool.start("pdftocairo", {"-svg", pdf, dir.filePath("page.svg")});
        QVERIFY(tool.waitForFinished(30000));
        QFile svg(dir.filePath("page.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const qsizetype shapes = QString::fromUtf8(svg.readAll()).count("<path");
        // The best change moves the deathday 10/13/2072 on by 1,461 days to 10/13/2076, in the
        // 77th year from 1/1/2000, hence 77 rows. It is a minimum, because the count takes in
        // every path in the file.
        QVERIFY2(shapes >= 77 * mm::kWeeksPerRow, qPrintable(QString::number(shapes)));

        // Dark on white: the page's paper is white where the dark scheme's window is dark.
        tool.start("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, dir.filePath("page")});
        QVERIFY(tool.waitForFinished(30000));
        const QImage page(dir.filePath("page.png"));
        // At 50 dots an inch, five pixels down is a tenth of an inch below the paper's top edge,
        // above the printed words.
        QCOMPARE(page.pixel(page.width() / 2, 5), qRgb(255, 255, 255));
    }

    // The recording printer is told to fail at its readiness check, so the click must end in one
    // message that names the page and the reason and offers a PDF file instead.
    void aPrinterFailureGivesTheUsualMessage() {
        fakes_->printer->failAt = fakes::RecordingPrinter::FailAt::ready;
        calculate();
        weeks()->trigger();
        shown()->findChild<QPushButton*>("cmdPrint")->click();
        // Stops the test when nothing was shown, before front() is called on an empty list.
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QCOMPARE(fakes_->messages->shown.front().text,
                 QStringLiteral("Your Life in Weeks cannot be printed.\n\nNo printer is set up on "
                                "this computer.\n\nWould you like to save the page as a PDF file "
                                "instead?"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after it, for the test to link.
QTEST_MAIN(LifeInWeeksTest)
#include "life_in_weeks_test.moc"
