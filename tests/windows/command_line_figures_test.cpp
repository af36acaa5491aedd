// SPDX-License-Identifier: MIT
// What `morrowmark --deathday FILE` prints is what the window shows for the same file on the same
// day: the deathday as the results page writes it, the life span as "Why This Day?" words it, and
// the days lived and left.
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/command_line.h"
#include "document/answers_file.h"
#include "main_window_test.h"
#include "platform/local_texts.h"
#include "platform/texts.h"
#include "windows/main/frmWhyThisDay.h"

// Opens one answers file in the main window and gives the same file to runWithoutWindow, then
// compares the two results. The window goes first: its labels and state_ supply the expected
// values, and the "Why This Day?" window it opens supplies the life span wording. run() is then
// called twice per row, once for the text lines and once for the JSON object.
class CommandLineFiguresTest : public MainWindowTest {
    Q_OBJECT

    QTemporaryDir folder_;

    // The command line's output for the file on kToday: its lines, or its JSON object.
    QString run(const QString& file, bool json) const {
        CommandLine command =
            readCommandLine({QStringLiteral("morrowmark"), QStringLiteral("--deathday"), file,
                             QStringLiteral("--today"), QStringLiteral("2001-05-08")});
        // Set on the parsed command, so both output forms start from the same argument list.
        command.json = json;
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        const int status = runWithoutWindow(command, outStream, errorStream);
        // QTextStream buffers its writes, so out and errors may be incomplete until both streams
        // are flushed.
        outStream.flush();
        errorStream.flush();
        if (status != 0) {
            qWarning("%s", qPrintable(errors));
        }
        return out;
    }

private slots:
    void init() { QVERIFY(startMainWindow()); }
    void cleanup() { endWindows(); }

    void theSameFiguresAsTheWindow_data() {
        QTest::addColumn<QByteArray>("answers");
        // An empty array selects MM_SAMPLE_FILE; the other rows are written to a file of their
        // own.
        QTest::newRow("the sample") << QByteArray();
        QTest::newRow("a smoker drinking a fraction")
            << QByteArray(R"({"birthDate": "1944-02-29", "sex": "male", "smoking": "heavy-smoker",
                             "drinksPerWeek": ".3", "stress": 10, "sleepHours": 3})");
        // Born over nine years after the 2001-05-08 that run() passes as today.
        QTest::newRow("born after today")
            << QByteArray(R"({"birthDate": "2010-12-31", "sex": "female", "pet": true})");
    }
    void theSameFiguresAsTheWindow() {
        QFETCH(QByteArray, answers);
        QString file = QStringLiteral(MM_SAMPLE_FILE);
        if (!answers.isEmpty()) {
            file = folder_.filePath(QStringLiteral("answers.morrowmark"));
            // Local to this block, so its destructor closes the file and writes out buffered data
            // before the window opens it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(R"({"format": "morrowmark-answers", "version": 1, "answers": )" + answers +
                      "}");
        }
        window_->openAnswersFile(file);
        stopRealTimers();
        QVERIFY(fakes_->messages->shown.empty());

        // Line order matters: deathday, life span, days lived, days left. value() yields an empty
        // string for a missing line, so short output fails a comparison instead of indexing out of
        // range.
        const QStringList lines = run(file, false).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Deathday: ") + caption("lblDOD"));
        // The state holds the figures as text; as numbers they can be both formatted for the text
        // lines and compared with the JSON values.
        const double lived = std::stod(state_->DaysLived);
        const double left = std::stod(state_->DaysLeft);
        QCOMPARE(lines.value(2), QStringLiteral("Days lived: ") + platform::localNumberText(lived));
        QCOMPARE(lines.value(3), QStringLiteral("Days left: ") + platform::localNumberText(left));

        action("mnuWhy")->trigger();
        auto* why = shownWindows<frmWhyThisDay>().value(0);
        QVERIFY(why);
        const QString span = lines.value(1).mid(QStringLiteral("Life span: ").size());
        bool found = false;
        for (const QLabel* label : why->findChildren<QLabel*>()) {
            found = found || label->text() == span;
        }
        QVERIFY2(found, qPrintable(span + QStringLiteral(" is not in \"Why This Day?\"")));

        const QJsonObject json = QJsonDocument::fromJson(run(file, true).toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("daysLived")).toDouble(), lived);
        QCOMPARE(json.value(QStringLiteral("daysLeft")).toDouble(), left);
        // The JSON date is year-month-day with padded zeros, the state's is month/day/year
        // without: toInt() drops the zeros, so "2031-04-09" becomes "4/9/2031".
        QCOMPARE(platform::toQString(state_->DOD),
                 QStringLiteral("%1/%2/%3")
                     .arg(json.value(QStringLiteral("deathday")).toString().mid(5, 2).toInt())
                     .arg(json.value(QStringLiteral("deathday")).toString().mid(8, 2).toInt())
                     .arg(json.value(QStringLiteral("deathday")).toString().left(4)));
    }
};

QTEST_MAIN(CommandLineFiguresTest)
#include "command_line_figures_test.moc"
