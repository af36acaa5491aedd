// SPDX-License-Identifier: MIT
// Every window and page the user can reach, shown one after another on a fixed day, for tests
// that look at all of them the same way: the five pages before and after Calculate (with every
// follow-up question shown), "Why This Day?", "Life in Weeks", "How Sure Is This Day?", the print
// copy, the splash, About and Help.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "fakes.h"
#include "platform/controls.h"
#include "platform/local_texts.h"
#include "printed_results.h"
#include "shown_windows.h"
#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmPrint.h"
#include "windows/main/frmWhyThisDay.h"
#include "windows/main/print_results.h"

using LookAtWindow = std::function<void(const QString& name, QWidget& window)>;

namespace every_window {

inline bool shown(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

template <class Window>
void lookAtOne(const QString& name, const LookAtWindow& look) {
    auto* window = new Window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(shown(*window));
    look(name, *window);
    window->close();
}

inline void lookAtCompanion(QAction* opener, const QString& name, const LookAtWindow& look) {
    opener->trigger();
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        windows << w;
    }
    // Waiting for one to show lets Qt delete others closed before.
    for (const QPointer<QWidget>& w : windows) {
        if (w && w->isVisible() && !qobject_cast<frmCalculator*>(w)) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            look(name, *w);
            w->close();
        }
    }
}

}  // namespace every_window

// Calls look once for each window or page while it is on the screen. The windows are closed
// afterwards. Call it with QVERIFY-style checks inside look: a failed check ends the walk.
inline void lookAtEveryWindow(const LookAtWindow& look) {
    using namespace every_window;
    fakes::FakeServices fakes;
    {
        CalculatorState state;
        auto* window = new frmCalculator(state);
        window->findChild<QRadioButton*>("optDrink")->setChecked(true);
        window->findChild<QRadioButton*>("optDrugs")->setChecked(true);
        auto* tabs = window->findChild<platform::SSTab*>("SSTab1");
        for (int page = 0; page < tabs->count() - 1; ++page) {
            tabs->setPageLocked(page, false);
        }
        QVERIFY(shown(*window));
        for (int page = 0; page < tabs->count() - 1; ++page) {
            tabs->setShownPage(page);
            look(QStringLiteral("main page %1 before Calculate").arg(page), *window);
        }
        window->Calculate();
        window->timHeart_Timer(1);
        window->timBreath_Timer();
        window->timSecLeft_Timer();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setShownPage(page);
            look(QStringLiteral("main page %1 after Calculate").arg(page), *window);
        }
        lookAtCompanion(window->findChild<QAction*>("mnuWhy"), QStringLiteral("Why This Day?"),
                        look);
        lookAtCompanion(window->findChild<QAction*>("mnuWeeks"), QStringLiteral("Life in Weeks"),
                        look);
        lookAtCompanion(window->findChild<QAction*>("mnuHowSure"),
                        QStringLiteral("How Sure Is This Day?"), look);
        delete window;
    }
    // The copy carries the page's figures as the page shows them, the first seconds text included.
    PrintedResults results = bornIn2000();
    results.seconds = QCoreApplication::translate("frmCalculator", "Calculating Second Left");
    // The print copy copies the results page's texts, whose dates are the language's.
    results.deathday = platform::localDatedText({2072, 10, 13});
    results.smallBirthday = platform::localDatedText({2000, 1, 1}, "01/01/2000");
    results.today = platform::localDatedText({2001, 5, 8});
    results.smallDeathday = results.deathday;
    PrintResults(nullptr, results);
    for (frmPrint* copy : shownWindows<frmPrint>()) {
        QVERIFY(QTest::qWaitForWindowExposed(copy));
        look(QStringLiteral("print copy"), *copy);
        copy->close();
    }
    lookAtOne<frmSplash>(QStringLiteral("splash"), look);
    lookAtOne<frmAbout>(QStringLiteral("About"), look);
    lookAtOne<Dialog>(QStringLiteral("Help"), look);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}
