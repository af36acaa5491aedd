// SPDX-License-Identifier: MIT
// "How Sure Is This Day?": its words and its picture against the engine's spread for the answers'
// sex and birth date, the plain sentence it gives where the tables cannot speak, the colours of
// its picture under each scheme, and its printed page.
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/death_spread.h"
#include "engine/prediction.h"
#include "main_window_test.h"
#include "pdf_tools.h"
#include "platform/controls.h"
#include "platform/local_texts.h"
#include "platform/printer.h"
#include "schemes.h"
#include "shown_windows.h"
#include "windows/main/frmHowSure.h"
#include "windows/main/spread_picture.h"

namespace {

// Windows' "High Contrast Black" and "High Contrast White".
QPalette highContrast(bool black) {
    QPalette p(black ? Qt::black : Qt::white, black ? Qt::black : Qt::white);
    p.setColor(QPalette::WindowText, black ? Qt::white : Qt::black);
    p.setColor(QPalette::Highlight, black ? QColor(26, 235, 255) : QColor(55, 0, 110));
    p.setColor(QPalette::Link, black ? QColor(255, 255, 0) : QColor(0, 0, 159));
    return p;
}

QString words(QWidget* window) {
    return window->findChild<QLabel*>("lblWords")->text();
}

SpreadPicture* picture(QWidget* window) {
    return window->findChild<SpreadPicture*>("picture");
}

}  // namespace

Q_DECLARE_METATYPE(mm::CalendarDate)

class HowSureTest : public MainWindowTest {
    Q_OBJECT

private:
    frmHowSure* opened() const {
        control<QAction>("mnuHowSure")->trigger();
        const auto windows = shownWindows<frmHowSure>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

private slots:
    void init() { QVERIFY(startMainWindow()); }
    void cleanup() {
        endWindows();
        QTRY_VERIFY(shownWindows<frmHowSure>().isEmpty());
    }

    // Every date, age and count in the words is the engine's for the sex and birth date answered,
    // each in its place; the picture draws that spread beside the results page's deathday, and a
    // screen reader hears the same words as its description.
    void itsFiguresAreTheEnginesForTheAnswers_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("people");
        QTest::newRow("a man born in 2000, the questionnaire untouched") << 0 << "2000"
                                                                         << "men";
        QTest::newRow("a woman born in 1930") << 1 << "1930"
                                              << "women";
    }
    void itsFiguresAreTheEnginesForTheAnswers() {
        QFETCH(int, sex);
        QFETCH(QString, year);
        QFETCH(QString, people);
        control<platform::ChoiceBox>("cboSex")->setCurrentIndex(sex);
        control<platform::ChoiceBox>("cboYear")->setEditText(year);
        calculate();
        frmHowSure* window = opened();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("How Sure Is This Day?"));

        const mm::CalendarDate birth{year.toInt(), 1, 1};
        const mm::DeathSpread spread = mm::SpreadOfDeaths(static_cast<mm::Sex>(sex), birth, kToday);
        QVERIFY(spread.ok());
        const mm::DeathMark& tenth = spread.marks[0];
        const mm::DeathMark& half = spread.marks[2];
        const mm::DeathMark& quarterLeft = spread.marks[3];
        const mm::DeathMark& ninetieth = spread.marks[4];
        const auto on = [](const mm::DeathMark& mark) {
            return QStringLiteral("%1 (age %2)")
                .arg(platform::localDateText(mark.date))
                .arg(mark.age);
        };
        const QString deathday = caption("lblDOD");
        const QString expected =
            QStringLiteral(
                "Of 100 %1 born on %2 who are alive today, half die before %3 and half after; one "
                "in four lives past %4. Eight in ten of them die between %5 and %6. By "
                "Morrowmark's day, %7, ")
                .arg(people, platform::localDatedText(birth, "01/01/" + year.toStdString()),
                     on(half), on(quarterLeft), on(tenth), on(ninetieth), deathday);
        QVERIFY2(words(window).startsWith(expected), qPrintable(words(window)));
        QVERIFY2(window->findChild<QLabel*>("lblSource")->text().contains(people + " born on your"),
                 qPrintable(window->findChild<QLabel*>("lblSource")->text()));

        SpreadPicture* drawn = picture(window);
        QVERIFY(drawn->isVisible());
        QVERIFY(drawn->spread());
        QCOMPARE(drawn->spread()->curve, spread.curve);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(drawn);
        QCOMPARE(read->role(), QAccessible::Graphic);
        QVERIFY(!read->text(QAccessible::Name).isEmpty());
        QCOMPARE(read->text(QAccessible::Description), words(window));
        QVERIFY(window->findChild<QPushButton*>("cmdPrint")->isEnabled());
    }

    // How many have died by the deathday, and how many are alive, are the engine's and add up to
    // 100.
    void theCountByTheDeathdayIsTheEngines() {
        calculate();
        frmHowSure* window = opened();
        QVERIFY(window);
        const mm::DeathSpread spread = mm::SpreadOfDeaths(mm::Sex::Male, {2000, 1, 1}, kToday);
        const int died = *spread.DiedBy({2072, 10, 13});
        QVERIFY(died > 0 && died < 100);
        QVERIFY2(words(window).endsWith(QStringLiteral("By Morrowmark's day, Thursday 10/13/2072, "
                                                       "%1 of them have died and %2 are alive.")
                                            .arg(died)
                                            .arg(100 - died)),
                 qPrintable(words(window)));
    }

    // Where the tables cannot speak of the person, or the day is gone, one plain sentence and no
    // picture, nothing to print.
    void withoutFiguresOnePlainSentenceAndNoPicture_data() {
        QTest::addColumn<mm::CalendarDate>("birth");
        QTest::addColumn<mm::CalendarDate>("deathday");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("the deathday already past")
            << mm::CalendarDate{1950, 1, 1} << mm::CalendarDate{2000, 1, 1}
            << "Morrowmark's day, Saturday 1/1/2000, is already past, so there is nothing to set "
               "beside it.";
        QTest::newRow("a birth date still to come")
            << mm::CalendarDate{2030, 6, 1} << mm::CalendarDate{2100, 1, 1}
            << "The birth date, Saturday 06/01/2030, is still to come, and the life tables speak "
               "only of people already born.";
        QTest::newRow("older than the tables reach")
            << mm::CalendarDate{1850, 1, 1} << mm::CalendarDate{2002, 1, 1}
            << "Someone born on Tuesday 01/01/1850 is older today than the life tables reach: "
               "they end at age 119.";
    }
    void withoutFiguresOnePlainSentenceAndNoPicture() {
        QFETCH(mm::CalendarDate, birth);
        QFETCH(mm::CalendarDate, deathday);
        QFETCH(QString, sentence);
        mm::Prediction prediction;
        prediction.birth = birth;
        prediction.DOB = QStringLiteral("%1/%2/%3")
                             .arg(birth.month, 2, 10, QLatin1Char('0'))
                             .arg(birth.day, 2, 10, QLatin1Char('0'))
                             .arg(birth.year)
                             .toStdString();
        prediction.deathday = deathday;
        frmHowSure window;
        window.setSpread(mm::SpreadOfDeaths(mm::Sex::Female, birth, kToday), prediction);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(words(&window), sentence);
        QVERIFY(!picture(&window)->isVisible());
        QVERIFY(!window.findChild<QLabel*>("lblSource")->isVisible());
        QVERIFY(!window.findChild<QPushButton*>("cmdPrint")->isEnabled());
    }

    // The words read over both shadings as over the background, the deathday's line stands out
    // from all three, and the shadings from each other and from the background.
    void itsColoursStandApartUnderEachScheme_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QPalette(QColor(239, 239, 239));
        QTest::newRow("dark") << darkScheme();
        QTest::newRow("high contrast black") << highContrast(true);
        QTest::newRow("high contrast white") << highContrast(false);
    }
    void itsColoursStandApartUnderEachScheme() {
        QFETCH(QPalette, palette);
        const SpreadPicture::Inks inks = SpreadPicture::inksOf(palette);
        for (const QColor& under : {inks.background, inks.outerBand, inks.innerBand}) {
            QVERIFY2(contrast(inks.text.rgb(), under.rgb()) >= 4.5,
                     qPrintable(QString::number(contrast(inks.text.rgb(), under.rgb()))));
            QVERIFY2(contrast(inks.deathday.rgb(), under.rgb()) >= 3,
                     qPrintable(QString::number(contrast(inks.deathday.rgb(), under.rgb()))));
        }
        QVERIFY(contrast(inks.innerBand.rgb(), inks.outerBand.rgb()) >= 1.2);
        QVERIFY(contrast(inks.outerBand.rgb(), inks.background.rgb()) >= 1.1);
    }

    // The printed page is one vector page with the title and the words as text, no picture in it.
    void printsOneVectorPageWithItsWords() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("how-sure.pdf");
        platform::services().printer = platform::makePdfPrinter(pdf);
        calculate();
        frmHowSure* window = opened();
        QVERIFY(window);
        window->setPalette(darkScheme());
        window->findChild<QPushButton*>("cmdPrint")->click();
        QVERIFY(fakes_->messages->shown.empty());
        QVERIFY(QFile::exists(pdf));
        SKIP_WITHOUT_PDF_TOOLS();
        const QString text = pdfText(pdf).simplified();
        for (const QString& said :
             {QStringLiteral("How Sure Is This Day?"),
              QStringLiteral("Of 100 men born on Saturday 01/01/2000 who are alive today"),
              QStringLiteral("Morrowmark's day: 10/13/2072"),
              QStringLiteral("United States population statistics for men")}) {
            QVERIFY2(text.contains(said), qPrintable(text));
        }
        QProcess tool;
        tool.start("pdfimages", {"-list", pdf});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(
            QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(),
            2);  // the listing's two heading lines, and no image
        tool.start("pdfinfo", {pdf});
        QVERIFY(tool.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(tool.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
        // The shadings, the grid, the axes, the curve and the two lines are shapes of their own.
        tool.start("pdftocairo", {"-svg", pdf, dir.filePath("page.svg")});
        QVERIFY(tool.waitForFinished(30000));
        QFile svg(dir.filePath("page.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // Past the glyphs' definitions, which are paths too.
        const QString drawn = QString::fromUtf8(svg.readAll()).section("</defs>", -1);
        const qsizetype shapes = drawn.count("<path");
        QVERIFY2(shapes >= 12, qPrintable(QString::number(shapes)));
    }
};

QTEST_MAIN(HowSureTest)
#include "how_sure_test.moc"
