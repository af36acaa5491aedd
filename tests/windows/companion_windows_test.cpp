// SPDX-License-Identifier: MIT
// What every companion window of the main window does alike, one row per window: its item in the
// menu, locked until a calculation, opened once by the item or its key, untouched by answers that
// Calculate refuses, and left as it was by Start Over. What each one shows is its own test's.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include "main_window_test.h"
#include "platform/controls.h"
#include "shown_windows.h"
#include "windows/main/frmHowSure.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmWhyThisDay.h"

namespace {

// Everything the window says, as a screen reader reads it: its labels, and its pictures'
// descriptions of themselves.
QString content(QWidget* window) {
    QStringList said;
    for (QWidget* part : window->findChildren<QWidget*>()) {
        if (!part->isVisibleTo(window)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(part)) {
            said << label->text();
        } else if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(part);
                   read && read->role() == QAccessible::Graphic) {
            said << read->text(QAccessible::Description);
        }
    }
    return said.join(QLatin1Char('\n'));
}

struct Companion {
    const char* item;       // the menu item that opens it
    const char* itemAbove;  // the item just above it in the File menu
    QString caption;
    QKeySequence key;
    QList<QWidget*> (*shown)();
};

template <class Window>
QList<QWidget*> shownOf() {
    QList<QWidget*> windows;
    for (Window* window : shownWindows<Window>()) {
        windows << window;
    }
    return windows;
}

const Companion kWhyThisDay{"mnuWhy", "mnuPrint", QStringLiteral("&Why This Day?"),
                            QKeySequence(Qt::Key_F3), shownOf<frmWhyThisDay>};
const Companion kLifeInWeeks{"mnuWeeks", "mnuWhy", QStringLiteral("&Life in Weeks"),
                             QKeySequence(Qt::Key_F5), shownOf<frmLifeInWeeks>};
const Companion kHowSure{"mnuHowSure", "mnuWeeks", QStringLiteral("How &Sure Is This Day?"),
                         QKeySequence(Qt::Key_F7), shownOf<frmHowSure>};

}  // namespace

Q_DECLARE_METATYPE(const Companion*)

class CompanionWindowsTest : public MainWindowTest {
    Q_OBJECT

private:
    static void companions() {
        QTest::addColumn<const Companion*>("companion");
        QTest::newRow("Why This Day?") << &kWhyThisDay;
        QTest::newRow("Life in Weeks") << &kLifeInWeeks;
        QTest::newRow("How Sure Is This Day?") << &kHowSure;
    }
    QAction* item(const Companion& c) const { return control<QAction>(c.item); }
    QWidget* shownOne(const Companion& c) const {
        const auto windows = c.shown();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

private slots:
    void init() { QVERIFY(startMainWindow()); }
    void cleanup() {
        endWindows();
        QTRY_VERIFY(kWhyThisDay.shown().isEmpty() && kLifeInWeeks.shown().isEmpty() &&
                    kHowSure.shown().isEmpty());
    }

    void itsItemSitsUnderTheOneAboveAndClashesWithNoOtherKey_data() { companions(); }
    void itsItemSitsUnderTheOneAboveAndClashesWithNoOtherKey() {
        QFETCH(const Companion*, companion);
        const QList<QAction*> items = control<QMenu>("mnuFile")->actions();
        QCOMPARE(items.indexOf(item(*companion)),
                 items.indexOf(control<QAction>(companion->itemAbove)) + 1);
        QCOMPARE(item(*companion)->text(), companion->caption);
        QCOMPARE(item(*companion)->shortcut(), companion->key);
        QCOMPARE(keyClash(), QString());
    }

    void lockedUntilACalculationAndItsKeyDoesNothing_data() { companions(); }
    void lockedUntilACalculationAndItsKeyDoesNothing() {
        QFETCH(const Companion*, companion);
        QVERIFY(!item(*companion)->isEnabled());
        QCOMPARE(item(*companion)->isEnabled(), control<QAction>("mnuPrint")->isEnabled());
        QTest::keySequence(window_, companion->key);
        QVERIFY(companion->shown().isEmpty());
    }

    // The item and the key, wherever the focus is, bring the one window up; it never blocks the
    // main window.
    void opensOnceByItsItemOrItsKey_data() { companions(); }
    void opensOnceByItsItemOrItsKey() {
        QFETCH(const Companion*, companion);
        calculate();
        QVERIFY(item(*companion)->isEnabled());
        item(*companion)->trigger();
        item(*companion)->trigger();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        for (const char* focused : {"SSTab1", "cboYear"}) {
            if (QByteArray(focused) == "cboYear") {
                control<platform::SSTab>("SSTab1")->setShownPage(0);
            }
            control(focused)->setFocus();
            QTest::keySequence(control(focused), companion->key);
        }
        QCOMPARE(companion->shown().size(), 1);
        QVERIFY(!shownOne(*companion)->isModal());
    }

    // An open window follows each Calculate: what it shows then is what it shows when opened
    // afresh on the same answers.
    void anOpenOneFollowsEachCalculation_data() { companions(); }
    void anOpenOneFollowsEachCalculation() {
        QFETCH(const Companion*, companion);
        calculate();
        item(*companion)->trigger();
        QWidget* window = shownOne(*companion);
        QVERIFY(window);
        const QString before = content(window);
        control<QRadioButton>("optPet")->setChecked(true);
        calculate();
        QCOMPARE(companion->shown().size(), 1);
        const QString followed = content(window);
        QVERIFY(followed != before);

        window->close();
        QTRY_VERIFY(companion->shown().isEmpty());
        item(*companion)->trigger();
        QWidget* reopened = shownOne(*companion);
        QVERIFY(reopened);
        QCOMPARE(content(reopened), followed);
    }

    void answersCalculateRefusesNeverReachIt_data() { companions(); }
    void answersCalculateRefusesNeverReachIt() {
        QFETCH(const Companion*, companion);
        calculate();
        item(*companion)->trigger();
        QWidget* window = shownOne(*companion);
        QVERIFY(window);
        const QString before = content(window);
        QVERIFY(!before.isEmpty());
        control<platform::ChoiceBox>("cboYear")->setEditText(QStringLiteral("19a0"));
        calculate();
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QCOMPARE(content(window), before);
        QVERIFY(item(*companion)->isEnabled());
    }

    void startOverLocksItAndLeavesAnOpenOneAsItWas_data() { companions(); }
    void startOverLocksItAndLeavesAnOpenOneAsItWas() {
        QFETCH(const Companion*, companion);
        calculate();
        item(*companion)->trigger();
        QWidget* window = shownOne(*companion);
        QVERIFY(window);
        const QString before = content(window);
        control<QAction>("mnuClear")->trigger();
        QVERIFY(rebuiltMainWindow());
        QVERIFY(!item(*companion)->isEnabled());
        QVERIFY(!control<QAction>("mnuPrint")->isEnabled());
        QCOMPARE(shownOne(*companion), window);
        QCOMPARE(content(window), before);

        window->close();
        QTRY_VERIFY(companion->shown().isEmpty());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keySequence(window_, companion->key);
        QVERIFY(companion->shown().isEmpty());
    }
};

QTEST_MAIN(CompanionWindowsTest)
#include "companion_windows_test.moc"
