// SPDX-License-Identifier: MIT
// The splash window: what it shows, and which keys and clicks take the user on to the main window.
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "app/startup.h"
#include "fakes.h"
#include "shown_windows.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

// Drives the splash by synthesized keys and clicks, at two depths. Some tests build a bare
// frmSplash and count its continued signal; the others go through openSplash and follow the
// program on to the main window. Methods ending in _data fill a table, and Qt Test runs the method
// of the same name once for each row. Tests that open a main window delete it at their end,
// because shownWindows looks at the whole application and a leftover would upset later counts.
class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void showsTitleAndVersionOfTheProgram();
    void keysThatTypeSomethingGoOn_data();
    void keysThatTypeSomethingGoOn();
    void clicksGoOnOnlyOnTheFrameAndTheLogo_data();
    void clicksGoOnOnlyOnTheFrameAndTheLogo();
    void keyHeldDownOpensOneMainWindow();
    void aFileGivenOpensOnceTheSplashIsGone();
};

void SplashTest::showsTitleAndVersionOfTheProgram() {
    frmSplash splash;
    QCOMPARE(splash.findChild<QLabel*>("lblVersion")->text(), QString("Version 2.0.5"));
    QCOMPARE(splash.findChild<QLabel*>("lblProductName")->text(), QString("Morrowmark"));

    // Every label must show its whole text inside the window, however long the text set at load.
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    for (const QLabel* label : splash.findChildren<QLabel*>()) {
        // Labels holding a picture are skipped, as the check below is about text.
        if (label->pixmap().isNull()) {
            const QRect onWindow(label->mapTo(&splash, QPoint(0, 0)), label->size());
            QVERIFY2(splash.rect().contains(onWindow), qPrintable(label->objectName()));
            // A label can lie inside the window and still cut its text: one 100 wide whose text
            // needs 120 fails here.
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        }
    }
}

void SplashTest::keysThatTypeSomethingGoOn_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Enter goes on") << Qt::Key_Return << true;
    QTest::newRow("Escape goes on") << Qt::Key_Escape << true;
    QTest::newRow("Space goes on") << Qt::Key_Space << true;
    QTest::newRow("a letter goes on") << Qt::Key_Q << true;
    QTest::newRow("a digit goes on") << Qt::Key_7 << true;
    QTest::newRow("an arrow does nothing") << Qt::Key_Left << false;
    QTest::newRow("F1 does nothing") << Qt::Key_F1 << false;
    QTest::newRow("Shift alone does nothing") << Qt::Key_Shift << false;
}

void SplashTest::keysThatTypeSomethingGoOn() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, goesOn);
    frmSplash splash;
    QSignalSpy continued(&splash, &frmSplash::continued);
    splash.show();
    QVERIFY(QTest::qWaitForWindowActive(&splash));
    QTest::keyClick(&splash, key);
    // A key click is a press and a release, so a splash that answered both would count 2 and fail.
    QCOMPARE(continued.count(), goesOn ? 1 : 0);
}

void SplashTest::clicksGoOnOnlyOnTheFrameAndTheLogo_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("the bare frame goes on") << "Frame1" << true;
    QTest::newRow("the logo goes on") << "imgLogo" << true;
    QTest::newRow("the web address does nothing") << "lblCompany_0" << false;
    QTest::newRow("the author credit does nothing") << "lblCompany_1" << false;
    QTest::newRow("the prompt does nothing") << "lblPrompt" << false;
    QTest::newRow("the product name does nothing") << "lblProductName" << false;
}

void SplashTest::clicksGoOnOnlyOnTheFrameAndTheLogo() {
    QFETCH(QString, target);
    QFETCH(bool, goesOn);
    frmSplash splash;
    QSignalSpy continued(&splash, &frmSplash::continued);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    auto* widget = splash.findChild<QWidget*>(target);
    QVERIFY(widget);
    // On the frame, a spot between the labels; elsewhere the middle of the control.
    const QPoint spot = target == "Frame1" ? QPoint(300, 150) : widget->rect().center();
    // mouseClick delivers straight to the widget it is given, even one covered by another. This
    // makes sure a real click at the spot, mapped from the control's coordinates to the window's,
    // would land on the same control.
    QCOMPARE(splash.childAt(widget->mapTo(&splash, spot)), widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, spot);
    QCOMPARE(continued.count(), goesOn ? 1 : 0);
}

// A held key repeats; whichever of its presses reach the splash before it is gone, the user gets
// one main window, and the splash does not come back.
void SplashTest::keyHeldDownOpensOneMainWindow() {
    fakes::FakeServices services;
    CalculatorState state;
    // The pointer does not own the splash; it turns null when the splash is deleted, which the end
    // of the test waits for.
    QPointer<frmSplash> splash = &openSplash(state);
    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));

    // One fresh press, then three auto-repeats. sendEvent returns without running the event loop,
    // so a splash deleted through deleteLater still receives the repeats.
    for (bool repeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", repeat);
        QApplication::sendEvent(splash.data(), &press);
        QCOMPARE(shownWindows<frmCalculator>().size(), 1);
    }
    QVERIFY(!splash->isVisible());
    QTRY_VERIFY(splash.isNull());
    // Counted again because the wait above ran the event loop, where a queued second opening would
    // have shown up.
    QCOMPARE(shownWindows<frmCalculator>().size(), 1);
    qDeleteAll(shownWindows<frmCalculator>());
}

// `morrowmark FILE`: the splash waits for its key as ever, then the main window opens the file.
void SplashTest::aFileGivenOpensOnceTheSplashIsGone() {
    fakes::FakeServices services;
    CalculatorState state;
    QPointer<frmSplash> splash = &openSplash(state, QStringLiteral(MM_SAMPLE_FILE));
    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    QVERIFY(shownWindows<frmCalculator>().isEmpty());
    QTest::keyClick(splash.data(), Qt::Key_Space);
    // There is no wait here: the main window must open while the key is being handled. The check
    // also guards the [0] below.
    QCOMPARE(shownWindows<frmCalculator>().size(), 1);
    frmCalculator* window = shownWindows<frmCalculator>()[0];
    QVERIFY(services.messages->shown.empty());
    QCOMPARE(window->gatherAnswers().BirthYear, std::string("1960"));
    // Pages count from zero, so this is the fifth.
    QCOMPARE(window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 4);
    qDeleteAll(shownWindows<frmCalculator>());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
