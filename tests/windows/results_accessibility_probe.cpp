// SPDX-License-Identifier: MIT
// The main window with a worked prediction on its results page, held open for a screen reader's
// view of it (results_accessibility_test.py). The counters tick only when told to, on lines read
// from standard input:
//   tick N            every counter ticks N times
//   focus NAME        the control NAME takes the keyboard focus
//   mark TEXT         the window's accessible name becomes TEXT, so that the reader knows
//                     when every event before it has arrived
//   why               "Why This Day?" opens from its key
//   weeks             "Life in Weeks" opens from its key
//   howsure           "How Sure Is This Day?" opens from its key
// Each command is answered with "done" on standard output once it has run.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <iostream>
#include <string>

#include "fakes.h"
#include "windows/main/frmCalculator.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fakes::FakeServices fakes({2001, 5, 8});
    CalculatorState state;
    // The window deletes itself when closed; the pointer knows when it has.
    QPointer<frmCalculator> window = new frmCalculator(state);
    // Ticks come from the commands alone, never from the clock.
    for (QTimer* timer : window->findChildren<QTimer*>()) {
        timer->stop();
        timer->setInterval(24 * 3600 * 1000);
    }
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        std::cerr << "the window never became active\n";
        return 1;
    }
    for (int page = 0; page < 4; ++page) {
        QTest::keyClick(window, Qt::Key_F2);
    }
    // The seconds timer was started by the calculation; it too ticks only when told.
    for (QTimer* timer : window->findChildren<QTimer*>()) {
        timer->stop();
    }

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            app.quit();
            return;
        }
        const QString command = QString::fromStdString(line);
        const QString argument = command.section(QLatin1Char(' '), 1);
        if (command.startsWith(QLatin1String("tick "))) {
            for (int i = argument.toInt(); i > 0; --i) {
                window->timSecLeft_Timer();
                window->timHeart_Timer(1);
                window->timBreath_Timer();
            }
        } else if (command.startsWith(QLatin1String("focus "))) {
            if (auto* control = window->findChild<QWidget*>(argument)) {
                control->setFocus(Qt::TabFocusReason);
            }
        } else if (command.startsWith(QLatin1String("mark "))) {
            window->setAccessibleName(argument);
        } else if (command == QLatin1String("why") || command == QLatin1String("weeks") ||
                   command == QLatin1String("howsure")) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window)) {
                std::cerr << "the main window never became active again\n";
            }
            QTest::keyClick(window, command == QLatin1String("why")     ? Qt::Key_F3
                                    : command == QLatin1String("weeks") ? Qt::Key_F5
                                                                        : Qt::Key_F7);
        }
        std::cout << "done" << std::endl;
    });
    std::cout << "ready" << std::endl;
    const int status = app.exec();
    delete window.data();
    return status;
}
