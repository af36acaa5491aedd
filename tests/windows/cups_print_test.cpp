// Prints the results through the system's default printer. cups_print_test.sh runs it against a
// CUPS server of its own and reads what reached the print queue.
#include <QtTest>

#include "fakes.h"
#include "platform/printer.h"
#include "windows/main/print_results.h"

class CupsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printsOnTheDefaultPrinter() {
        fakes::FakeServices services;
        QVERIFY2(platform::printer().isAvailable(), "no default printer");

        PrintedResults r;
        r.deathday = "Thursday 10/13/2072";
        r.smallBirthday = "Saturday 01/01/2000";
        r.today = "Tuesday 5/8/2001";
        r.smallDeathday = "Thursday 10/13/2072";
        r.barValue = 1;
        r.seconds = "Calculating Second Left";
        r.beatsHad = "53,244,001";
        r.beatsLeft = "2,684,115,920";
        r.breathsHad = "11,093,760";
        r.breathsLeft = "559,190,880";
        PrintResults(nullptr, r);

        for (const auto& message : services.messages->shown) {
            QFAIL(qPrintable("printing reported: " + message.text));
        }
    }
};

QTEST_MAIN(CupsPrintTest)
#include "cups_print_test.moc"
