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

#include "app/preparation.h"
#include "app/startup.h"
#include "fakes.h"
#include "platform/pictures.h"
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
    // The icon's sizes are the ones the resources hold: none listed is missing, none held is
    // left out. (An "@2x" file is the same size, for scaled screens.)
    void theIconSizesAreTheResources() {
        QStringList held = QDir(QStringLiteral(":/icons"))
                               .entryList({QStringLiteral("morrowmark-*.png")})
                               .filter(QRegularExpression(QStringLiteral("-\\d+\\.png$")));
        for (QString& name : held) {
            name.prepend(QStringLiteral(":/icons/"));
        }
        QStringList listed = preparation::iconFiles();
        held.sort();
        listed.sort();
        QCOMPARE(listed, held);
    }

    // The results page gets its picture once the main window has painted, before the user can
    // reach Calculate, and again in the window Start Over builds; the icon is set as the first
    // main window opens, in every size it was drawn in, for the screen's ratio. CTest runs this
    // on a screen of ratio 1 and on one of ratio 2 (QT_SCALE_FACTOR).
    void theMainWindowIsPreparedForItsFirstCalculate() {
        fakes::FakeServices services;
        CalculatorState state;
        QPointer<frmSplash> splash = &openSplash(state);
        QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
        QPointer<frmCalculator> window = goOn(*splash);
        QVERIFY(window);
        // Every size at ratio 1, and on a scaled screen the picture drawn for it where there is
        // one: on a screen of ratio 2 the 32-pixel icon is the 64-pixel "@2x", and stays the
        // 32-pixel picture at ratio 1.
        const qreal screenRatio = qApp->devicePixelRatio();
        const QIcon icon = QApplication::windowIcon();
        for (const QString& file : preparation::iconFiles()) {
            for (const qreal ratio : QSet<qreal>{1.0, screenRatio}) {
                if (ratio != 1.0 && platform::pictureFile(file, ratio) == file) {
                    continue;  // no picture drawn for it: Qt scales the plain one
                }
                const QImage expected(platform::pictureFile(file, ratio));
                const int size = qRound(expected.width() / expected.devicePixelRatio());
                const QImage shown = icon.pixmap(QSize(size, size), ratio).toImage();
                QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         qPrintable(QStringLiteral("%1 at ratio %2").arg(file).arg(ratio)));
            }
        }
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
