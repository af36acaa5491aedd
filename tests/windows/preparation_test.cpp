// SPDX-License-Identifier: MIT
// What start-up prepares before it is needed, seen from the windows it prepares: the program
// started as main() does, the splash left with a key.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include "app/startup.h"
#include "fakes.h"
#include "shown_windows.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

class PreparationTest : public QObject {
    Q_OBJECT

private:
    static frmCalculator* goOn(frmSplash& splash) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(&splash, &press);
        const QList<frmCalculator*> shown = shownWindows<frmCalculator>();
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    static bool hasResultsPicture(const frmCalculator* window) {
        const auto* picture = window->findChild<QLabel*>(QStringLiteral("Image5"));
        return picture != nullptr && !picture->pixmap().isNull();
    }

private slots:
    // The results page gets its picture once the main window has painted, before the user can
    // reach Calculate, and again in the window Start Over builds; the icon is set as the first
    // main window opens, in every size it was drawn in.
    void theMainWindowIsPreparedForItsFirstCalculate() {
        fakes::FakeServices services;
        CalculatorState state;
        QPointer<frmSplash> splash = &openSplash(state);
        QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
        QPointer<frmCalculator> window = goOn(*splash);
        QVERIFY(window);
        // One size a file; an "@2x" file is the same size for scaled screens.
        const QStringList iconFiles =
            QDir(QStringLiteral(":/icons"))
                .entryList({QStringLiteral("morrowmark-*.png")})
                .filter(QRegularExpression(QStringLiteral("-\\d+\\.png$")));
        QVERIFY(!iconFiles.isEmpty());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(), iconFiles.size());
        QVERIFY(!hasResultsPicture(window));
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTRY_VERIFY(hasResultsPicture(window));

        window->findChild<QAction*>(QStringLiteral("mnuClear"))->trigger();
        QTRY_VERIFY(window.isNull());
        const QList<frmCalculator*> rebuilt = shownWindows<frmCalculator>();
        QCOMPARE(rebuilt.size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(rebuilt.first()));
        QTRY_VERIFY(hasResultsPicture(rebuilt.first()));
        qDeleteAll(shownWindows<frmCalculator>());
    }
};

QTEST_MAIN(PreparationTest)
#include "preparation_test.moc"
