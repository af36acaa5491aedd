// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QApplication>
#include <QIcon>

#include "app/preparation.h"
#include "platform/window_helpers.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

// Builds the splash and shows it, leaving the main window to be built when the splash signals that
// the user goes on. Both windows delete themselves on closing.
frmSplash& openSplash(CalculatorState& state, const QString& answersFile) {
    preparation::beforeSplash();
    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // answersFile is copied because this runs after openSplash has returned; state is held by
    // reference and must still exist.
    QObject::connect(splash, &frmSplash::continued, splash, [splash, &state, answersFile] {
        auto* calculator = new frmCalculator(state);
        calculator->setAttribute(Qt::WA_DeleteOnClose);
        // Set once for the whole application.
        if (QApplication::windowIcon().isNull()) {
            QApplication::setWindowIcon(preparation::programIcon(calculator->devicePixelRatioF()));
        }
        preparation::beforeFirstCalculate(*calculator);
        platform::replaceWindow(*splash, *calculator);
        if (!answersFile.isEmpty()) {
            calculator->openAnswersFile(answersFile);
        }
    });
    preparation::whileSplashWaits(*splash);
    platform::showModeless(*splash);
    return *splash;
}
