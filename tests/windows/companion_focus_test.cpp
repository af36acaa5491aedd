// SPDX-License-Identifier: MIT
// A companion window that follows each Calculate while the keyboard is on one of its lines: the
// line it rebuilds must not be destroyed under the focus, and the user keeps their place. Turning
// the wheel over the main window's tabs calculates again while another window is active, which
// is how a user meets this.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFocusFrame>
#include <QLabel>
#include <QtTest>

#include "main_window_test.h"
#include "shown_windows.h"

namespace {

// What a screen reader reads for the widget with the keyboard: the user's place.
QString placeOf(const QWidget* focus) {
    if (!focus) {
        return QStringLiteral("(nothing)");
    }
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focus));
    return read ? read->text(QAccessible::Name) : focus->objectName();
}

// The window the opener showed.
QWidget* companion() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<frmCalculator*>(w)) {
            return w;
        }
    }
    return nullptr;
}

bool framed(const QWidget& window, const QWidget* focus) {
    for (const QFocusFrame* frame : window.findChildren<QFocusFrame*>()) {
        if (frame->widget() == focus && frame->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

class CompanionFocusTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startMainWindow()); }
    void cleanup() {
        endWindows();
        QTRY_VERIFY(companion() == nullptr);
    }

    void aCalculateKeepsTheKeyboardOnItsLine_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("Why This Day?") << QStringLiteral("mnuWhy");
        QTest::newRow("Life in Weeks") << QStringLiteral("mnuWeeks");
        QTest::newRow("How Sure Is This Day?") << QStringLiteral("mnuHowSure");
    }
    void aCalculateKeepsTheKeyboardOnItsLine() {
        QFETCH(QString, opener);
        calculate();
        action(opener.toLatin1().constData())->trigger();
        QWidget* window = companion();
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Three steps of the Tab key put it on a line of the window's own, past its first stops.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            Qt::Key_Tab);
        }
        QWidget* before = QApplication::focusWidget();
        QVERIFY(before);
        QCOMPARE(before->window(), window);
        const QString place = placeOf(before);
        const bool wasFramed = framed(*window, before);

        // The tabs moved away from the results and back, as the wheel moves them: two calculations.
        tabs()->setShownPage(3);
        tabs()->setShownPage(4);
        stopRealTimers();

        QWidget* after = QApplication::focusWidget();
        QVERIFY(after);
        QCOMPARE(after->window(), window);
        QCOMPARE(placeOf(after), place);
        QCOMPARE(framed(*window, after), wasFramed);
    }
};

QTEST_MAIN(CompanionFocusTest)
#include "companion_focus_test.moc"
