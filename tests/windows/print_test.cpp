// SPDX-License-Identifier: MIT
// The Print command over the real print window, printed through a PDF file or a fake printer.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <utility>

#include "fakes.h"
#include "pdf_tools.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "printed_results.h"
#include "shown_windows.h"
#include "windows/main/frmPrint.h"
#include "windows/main/print_results.h"

namespace {

// A set of results to print before or after bornIn2000(). Its deathday, beats and seconds are the
// values the tests look for to tell which of two prints a window or a PDF file holds.
PrintedResults bornIn1960() {
    PrintedResults r;
    r.deathday = "Monday 2/14/2033";
    r.smallBirthday = "Sunday 01/31/1960";
    r.today = "Tuesday 5/8/2001";
    r.smallDeathday = "Monday 2/14/2033";
    r.barValue = 41.25f;
    r.seconds = "1,002,528,001";
    r.beatsHad = "1,724,413,200";
    r.beatsLeft = "1,169,721,611";
    r.breathsHad = "359,253,200";
    r.breathsLeft = "243,691,998";
    return r;
}

// The texts to look for in the PDF. barValue is left out because it is shown as the length of a
// bar, and smallDeathday because in bornIn1960() it only repeats deathday.
QStringList textsOf(const PrintedResults& r) {
    return {r.deathday, r.smallBirthday, r.today,      r.seconds,
            r.beatsHad, r.beatsLeft,     r.breathsHad, r.breathsLeft};
}

// A missing label gives a text such as "<no lblDOD>", so the comparison fails with the label's
// name in its message instead of following a null pointer.
QString caption(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

}  // namespace

// Lets the enum be a column of a data table. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(fakes::RecordingPrinter::FailAt)

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each row of a data table, so fakes and
    // printer are new every time. The default printer writes to pdfFile_; a test that wants a
    // failing one replaces it in platform::services() before it prints.
    void init() {
        QVERIFY(dir_.isValid());
        services_ = std::make_unique<fakes::FakeServices>();
        pdfFile_ = dir_.filePath("page.pdf");
        platform::services().printer = platform::makePdfPrinter(pdfFile_);
    }

    // Runs after failed and skipped tests too. The windows go first and the fakes after them, so
    // no window outlives the services it was opened with. Removing the PDF file keeps a later test
    // from reading an earlier page.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->close();
        }
        // Waits with the event loop running, since a window that deletes itself on closing is only
        // gone once its deferred delete has been handled.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
        services_.reset();
        QFile::remove(pdfFile_);
    }

    void printsTheShownResultsAsText() {
        PrintResults(nullptr, bornIn2000());

        QVERIFY(services_->messages->shown.empty());
        const auto open = shownWindows<frmPrint>();
        QCOMPARE(open.size(), 1);
        // One year lived fills a hundredth of the printed bar, whatever the page's bar maximum.
        const auto* bar = open[0]->findChild<platform::FloatProgressBar*>("LifeBar");
        QVERIFY(bar);
        QCOMPARE(bar->maximumValue(), 100.0f);
        QCOMPARE(bar->currentValue(), 1.0f);

        SKIP_WITHOUT_PDF_TOOLS();
        const QString text = pdfText(pdfFile_);
        // The date line is no part of the results; it is made from the clock when the page is
        // printed, so it is added to the list by hand.
        const QStringList printed = textsOf(bornIn2000()) << "Printed On 5/8/2001";
        for (const QString& expected : printed) {
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing from:\n" + text));
        }
    }

    void printedOnIsTheDayOfPrinting() {
        // Only the clock moves, the results stay the same, so the expected date can come from
        // nowhere else.
        services_->clock->day = {2030, 12, 31};
        PrintResults(nullptr, bornIn2000());
        SKIP_WITHOUT_PDF_TOOLS();
        QVERIFY(pdfText(pdfFile_).contains("Printed On 12/31/2030"));
    }

    void printingAgainReusesTheOpenWindow() {
        PrintResults(nullptr, bornIn2000());
        // value(0) gives null when no window is shown, where first() would fail on an empty list;
        // the QVERIFY below then reports it.
        const QPointer<frmPrint> first = shownWindows<frmPrint>().value(0);
        QVERIFY(first);

        PrintResults(nullptr, bornIn1960());

        // Comparing the whole list proves two things at once: the window is the same one, and no
        // second one was opened beside it.
        QCOMPARE(shownWindows<frmPrint>(), QList<frmPrint*>{first.data()});
        QCOMPARE(caption(*first, "lblDOD"), "Monday 2/14/2033");
        QCOMPARE(caption(*first, "lblChange1b"), "1,724,413,200");
        SKIP_WITHOUT_PDF_TOOLS();
        const QString text = pdfText(pdfFile_);
        // These seconds belong to the second set, so a file left over from the first print would
        // not pass.
        QVERIFY(text.contains("1,002,528,001"));
        QVERIFY(!text.contains("Calculating Second Left"));
    }

    // The reused window takes captions of other widths each time. A centred one goes back to the
    // same place for the same caption, however many prints of other widths came between.
    void reprintingKeepsCentredCaptionsInPlace() {
        PrintedResults results = bornIn1960();
        PrintResults(nullptr, results);
        auto* window = shownWindows<frmPrint>().value(0);
        QVERIFY(window);
        const auto* today = window->findChild<QLabel*>("lblToday");
        const QRect first = today->geometry();

        // One letter shorter each time: some of the steps are an odd number of pixels.
        const QString full = results.today;
        // "Tuesday 5/8/2001" has 16 letters, so the window is reprinted with 15 letters down to 1.
        // If each print centred the label from where the last one left it, the half pixels lost on
        // odd steps could add up to a visible shift.
        for (qsizetype letters = full.size() - 1; letters > 0; --letters) {
            results.today = full.left(letters);
            PrintResults(nullptr, results);
        }
        results.today = full;
        PrintResults(nullptr, results);

        // Comes before the geometry check because window and today are plain pointers, which would
        // dangle if the window had been replaced.
        QCOMPARE(shownWindows<frmPrint>(), QList<frmPrint*>{window});
        QCOMPARE(today->geometry(), first);
    }

    void printingAfterClosingBuildsTheWindowAfresh() {
        PrintResults(nullptr, bornIn1960());
        QPointer<frmPrint> first = shownWindows<frmPrint>().value(0);
        QVERIFY(first);
        first->close();
        // The QPointer turns null when the window is really deleted, not just hidden. Without this
        // wait the next print could still meet the old window.
        QTRY_VERIFY(!first);

        PrintResults(nullptr, bornIn2000());

        const auto open = shownWindows<frmPrint>();
        QCOMPARE(open.size(), 1);
        QCOMPARE(caption(*open[0], "lblDOD"), "Thursday 10/13/2072");
        SKIP_WITHOUT_PDF_TOOLS();
        QVERIFY(pdfText(pdfFile_).contains("Thursday 10/13/2072"));
    }

    // Labels that fit their caption keep the edge their text is aligned to, and with the longest
    // captions a page gets, no caption runs off the window, is cut short or runs into another.
    // Only the date line lies over the picture, as it should.
    void filledWindowKeepsEveryCaptionClear() {
        PrintResults(nullptr, bornIn1960());
        auto* window = shownWindows<frmPrint>().value(0);
        QVERIFY(window);
        const QRect inside = window->rect();
        const auto labels = window->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            const QString name = label->objectName();
            QVERIFY2(inside.contains(label->geometry()), qPrintable(name));
            if (!label->text().isEmpty()) {
                // A size hint wider than the label means that the end of the caption is cut off.
                QVERIFY2(label->sizeHint().width() <= label->width(),
                         qPrintable(name + " cuts short " + label->text()));
            }
            for (const QLabel* other : labels) {
                if (other != label && name != "lblDate" && other->objectName() != "lblDate") {
                    // The design lets neighbouring rows share a pixel.
                    const QRect core = label->geometry().adjusted(1, 1, -1, -1);
                    // A label covering pixels 0 to 19 has a core of 1 to 18: a neighbour starting
                    // at 19 passes, one starting at 18 fails.
                    QVERIFY2(!core.intersects(other->geometry()),
                             qPrintable(name + " runs into " + other->objectName()));
                }
            }
        }
        auto* smallDeathday = window->findChild<QLabel*>("lblsmallDOD");
        // The sum is 7335, divided by 15 it is 489, and one is taken off because QRect::right() is
        // the last pixel inside the rectangle: 488.
        QCOMPARE(smallDeathday->geometry().right(), (6765 + 570) / 15 - 1);
        auto* date = window->findChild<QLabel*>("lblDate");
        // The expected centre is (480 + 945) / 15 = 95. One pixel either way is allowed, as
        // QRect::center() rounds to a whole pixel.
        QVERIFY(qAbs(date->geometry().center().x() - (480 + 1890 / 2) / 15) <= 1);
    }

    // A failure before or after the page went out reads the same way as one found before
    // printing: heading, reason, and the PDF file offered instead, which is then saved.
    void printsInOrderAndReportsPrinterErrors_data() {
        QTest::addColumn<fakes::RecordingPrinter::FailAt>("failAt");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("reason");
        using FailAt = fakes::RecordingPrinter::FailAt;
        const QString page = "image of shown window dated \"Printed On 5/8/2001\"";
        const QString outOfPaper = "The printer \"Office\" is out of paper.";
        // clang-format off
        QTest::newRow("page printed")
            << FailAt::nothing << QStringList{page, "quality -3", "end", "follow"} << "";
        // The calls stop at the first one that fails, so in each failing row the last entry is the
        // call that was refused.
        QTest::newRow("page refused")
            << FailAt::image   << QStringList{page}                                << outOfPaper;
        QTest::newRow("job refused at the end")
            << FailAt::end     << QStringList{page, "quality -3", "end"}           << outOfPaper;
        // All four calls are made here, just as in the row that succeeds; only the message and the
        // saved file tell the two apart.
        QTest::newRow("job given up after it was handed over")
            << FailAt::follow  << QStringList{page, "quality -3", "end", "follow"}
            << "The printer \"Office\" aborted the job: out of paper.";
        // clang-format on
    }

    void printsInOrderAndReportsPrinterErrors() {
        QFETCH(fakes::RecordingPrinter::FailAt, failAt);
        QFETCH(QStringList, calls);
        QFETCH(QString, reason);
        auto printer = std::make_unique<fakes::RecordingPrinter>();
        printer->failAt = failAt;
        // Taken before the move: platform::services() owns the printer from then on, and this
        // pointer is good for as long as it stays there.
        auto* recording = printer.get();
        platform::services().printer = std::move(printer);
        // Says yes to the PDF offer in every row. In the row without a failure nothing is asked,
        // so the folder must stay empty.
        services_->messages->confirmAnswer = true;
        QTemporaryDir folder;
        services_->files->chosen = folder.filePath("page.pdf");

        PrintResults(nullptr, bornIn2000());

        QCOMPARE(recording->calls, calls);
        const auto& shown = services_->messages->shown;
        QCOMPARE(shown.size(), reason.isEmpty() ? 0u : 1u);
        const QStringList written = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(written, reason.isEmpty() ? QStringList() : QStringList{"page.pdf"});
        if (!reason.isEmpty()) {
            // The whole message is compared, so a change in its wording or blank lines has to be
            // made here too.
            QCOMPARE(shown[0].text, "Your Deathday could not be printed.\n\n" + reason +
                                        "\n\nWould you like to save the page as a PDF file "
                                        "instead?");
        }
        // The window stays open whether or not the printer failed.
        QCOMPARE(shownWindows<frmPrint>().size(), 1);
    }

    // lastMessage is a piece of the last message shown, and the test also works out from it how
    // many messages to expect.
    void withoutPrinterOffersAPdfFile_data() {
        QTest::addColumn<bool>("wantsPdf");
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("lastMessage");
        const QString none = "No printer is set up";
        const QString notSaved = "could not be saved as a PDF file.\n\nThe file";
        // clang-format off
        QTest::newRow("declined")
            << false << "page.pdf"         << ""         << none;
        QTest::newRow("accepted, file chosen")
            << true  << "page.pdf"         << "page.pdf" << none;
        // ".pdf" is added only to a name without a suffix: "page" becomes "page.pdf", while
        // "page.v2" in the next row is kept as it is.
        QTest::newRow("accepted, name without suffix")
            << true  << "page"             << "page.pdf" << none;
        QTest::newRow("accepted, name with another suffix")
            << true  << "page.v2"          << "page.v2"  << none;
        QTest::newRow("accepted, no file chosen")
            << true  << ""                 << ""         << none;
        // Saving fails because the folder does not exist, which brings a second message after the
        // offer.
        QTest::newRow("accepted, folder missing")
            << true  << "missing/page.pdf" << ""         << notSaved;
        // clang-format on
    }

    void withoutPrinterOffersAPdfFile() {
        QFETCH(bool, wantsPdf);
        QFETCH(QString, chosenFile);
        QFETCH(QString, savedAs);
        QFETCH(QString, lastMessage);
        auto printer = std::make_unique<fakes::RecordingPrinter>();
        // Fails before any page is handed over, which is why the list of calls must be empty
        // below.
        printer->failAt = fakes::RecordingPrinter::FailAt::ready;
        auto* noPrinter = printer.get();
        platform::services().printer = std::move(printer);
        services_->messages->confirmAnswer = wantsPdf;
        QTemporaryDir folder;
        // An empty choice has to stay empty: filePath() would turn it into the path of the folder,
        // which is not the same as choosing nothing.
        services_->files->chosen = chosenFile.isEmpty() ? QString() : folder.filePath(chosenFile);

        PrintResults(nullptr, bornIn2000());

        QCOMPARE(noPrinter->calls, QStringList());
        const auto& shown = services_->messages->shown;
        QVERIFY(!shown.empty());
        QVERIFY2(shown.front().text.contains("No printer is set up on this computer"),
                 qPrintable(shown.front().text));
        QVERIFY2(shown.back().text.contains(lastMessage), qPrintable(shown.back().text));
        // With one message, front and back are the same offer. Only the row with the missing
        // folder expects another text, and so two messages.
        QCOMPARE(shown.size(), lastMessage.startsWith("No printer") ? 1u : 2u);
        // Only the finished file is left in the folder, and nothing when it was not written.
        const QStringList written = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(written, savedAs.isEmpty() ? QStringList() : QStringList{savedAs});
        QCOMPARE(shownWindows<frmPrint>().size(), 1);
        if (!savedAs.isEmpty()) {
            SKIP_WITHOUT_PDF_TOOLS();
            const QString text = pdfText(folder.filePath(savedAs));
            QVERIFY2(text.contains("Printed On 5/8/2001"), qPrintable(text));
            QVERIFY(text.contains("Thursday 10/13/2072"));
        }
    }

private:
    // One folder serves all the tests of the run, while init() and cleanup() renew the fakes and
    // remove the page inside it.
    QTemporaryDir dir_;
    QString pdfFile_;
    std::unique_ptr<fakes::FakeServices> services_;
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
