// Prints the results through the system's default printer. cups_print_test.sh runs it against a
// CUPS server of its own and reads what reached the print queue.
#include <QtTest>

#include "fakes.h"
#include "platform/printer.h"
#include "printed_results.h"
#include "windows/main/print_results.h"

class CupsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printsOnTheDefaultPrinter() {
        fakes::FakeServices services;
        QVERIFY2(platform::printer().isAvailable(), "no default printer");

        PrintResults(nullptr, bornIn2000());

        for (const auto& message : services.messages->shown) {
            QFAIL(qPrintable("printing reported: " + message.text));
        }
    }
};

QTEST_MAIN(CupsPrintTest)
#include "cups_print_test.moc"
