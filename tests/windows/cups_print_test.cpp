// SPDX-License-Identifier: MIT
// Prints the results through the system's default printer, as the Print command does, and checks
// the messages the user would see. cups_print_test.sh sets up a real CUPS server for each case and
// says which messages to expect:
//   MM_EXPECT   the messages in order, separated by "//"; each is a list of texts separated by ";"
//               that the message must contain. Empty: no message at all.
//   MM_SAVE_AS  the answer to the offer of a PDF file: the file name typed in the save dialog.
//               Empty: the offer is declined.
#include <QTimer>
#include <QtTest>
#include <chrono>

#include "fakes.h"
#include "platform/printer.h"
#include "printed_results.h"
#include "windows/main/print_results.h"

namespace {

// Long enough for a slow filter chain to get to the failing backend on a loaded machine. The watch
// ends as soon as CUPS is done with the job, so a good job does not wait this long.
constexpr std::chrono::seconds kWatchTime{60};

// The real default printer, with a note of what became of each job.
class WatchedPrinter final : public platform::Printer {
public:
    explicit WatchedPrinter(std::unique_ptr<platform::Printer> real) : real_(std::move(real)) {}

    bool isReady() override { return real_->isReady(); }
    QString name() const override { return real_->name(); }
    bool printWindowImage(QWidget& window) override { return real_->printWindowImage(window); }
    void setPrintQuality(int quality) override { real_->setPrintQuality(quality); }
    int printQuality() const override { return real_->printQuality(); }
    bool endDocument() override {
        handedOver = real_->endDocument();
        return handedOver;
    }
    void followJob(std::function<void(const QString&)> done) override {
        following = true;
        real_->followJob([this, done](const QString& failure) {
            following = false;
            followed = true;
            done(failure);
        });
    }
    QString errorText() const override { return real_->errorText(); }

    bool handedOver = false;
    bool following = false;
    bool followed = false;

private:
    std::unique_ptr<platform::Printer> real_;
};

}  // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printsOrSaysWhyNot() {
        const QString expect = qEnvironmentVariable("MM_EXPECT");
        const QString saveAs = qEnvironmentVariable("MM_SAVE_AS");
        fakes::FakeServices services;
        services.messages->confirmAnswer = !saveAs.isEmpty();
        services.files->chosen = saveAs;
        auto watched = std::make_unique<WatchedPrinter>(platform::makeDefaultPrinter(kWatchTime));
        WatchedPrinter& printer = *watched;
        platform::services().printer = std::move(watched);

        // Stands for the counters of the main window, which must keep ticking while the job is
        // watched.
        int ticks = 0;
        QTimer counter;
        counter.setInterval(20);
        connect(&counter, &QTimer::timeout, this, [&ticks] { ++ticks; });
        counter.start();

        PrintResults(nullptr, bornIn2000());

        if (printer.handedOver) {
            // The job is watched from the event loop, after the Print command has returned.
            QVERIFY2(printer.following, "the job was watched inside the Print command");
            const int ticksAtReturn = ticks;
            QTRY_VERIFY_WITH_TIMEOUT(printer.followed, 90000);
            QVERIFY2(ticks > ticksAtReturn, "the event loop stood still while the job was watched");
        }

        const QStringList expected = expect.isEmpty() ? QStringList() : expect.split("//");
        const auto& shown = services.messages->shown;
        QString all;
        for (const auto& message : shown) {
            all += "\n--- message:\n" + message.text;
        }
        QVERIFY2(shown.size() == static_cast<size_t>(expected.size()),
                 qPrintable(QString("%1 messages shown, %2 expected:%3")
                                .arg(shown.size())
                                .arg(expected.size())
                                .arg(all)));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            for (const QString& words : expected[i].split(';')) {
                QVERIFY2(shown[static_cast<size_t>(i)].text.contains(words),
                         qPrintable(QString("\"%1\" missing:%2").arg(words, all)));
            }
        }
        qInfo().noquote() << (all.isEmpty() ? QString("no message") : all);
    }
};

QTEST_MAIN(CupsPrintTest)
#include "cups_print_test.moc"
