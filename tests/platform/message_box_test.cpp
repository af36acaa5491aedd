// SPDX-License-Identifier: MIT
// The program's message box over a window that is closed and deleted while the box waits for
// its answer, as a companion window can be in the event loop a question runs: the box goes with
// its window, the question counts as not answered, and nothing is freed twice.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "platform/services.h"

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void aBoxWhoseWindowIsDeletedWhileItAsksGoesWithIt_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("a question") << true;
        QTest::newRow("a message") << false;
    }
    void aBoxWhoseWindowIsDeletedWhileItAsksGoesWithIt() {
        QFETCH(bool, question);
        QPointer<QWidget> window = new QWidget;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Once the box is up and waiting: the window goes, as a deferred delete takes it.
        QTimer::singleShot(0, window, [window] { delete window.data(); });
        const auto box = platform::makeQtMessageBox();
        if (question) {
            QVERIFY(!box->confirm(window, QStringLiteral("Save the page instead?")));
        } else {
            box->inform(window, QStringLiteral("The page could not be saved."));
        }
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
