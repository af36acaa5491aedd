// SPDX-License-Identifier: MIT
// "Why This Day?" driven from the real main window, read as a keyboard and screen-reader user
// meets it: the lines the Tab key reaches, each with the name a screen reader reads.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "fakes.h"
#include "platform/controls.h"
#include "shown_windows.h"
#include "windows/main/frmCalculator.h"
#include "windows/main/frmWhyThisDay.h"

namespace {

constexpr mm::CalendarDate kToday{2001, 5, 8};

// The names of the lines the Tab key reaches, in its order, from the window's first stop.
QStringList linesByTab(QWidget& window) {
    QStringList names;
    QWidget* first = window.nextInFocusChain();
    for (QWidget* w = first; w && w != &window; w = w->nextInFocusChain()) {
        if (qobject_cast<QLabel*>(w) && w->isVisibleTo(&window) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            names << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        }
        if (w->nextInFocusChain() == first) {
            break;
        }
    }
    return names;
}

}  // namespace

class WhyThisDayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<fakes::FakeServices> fakes_;
    std::unique_ptr<CalculatorState> state_;
    QPointer<frmCalculator> window_;

    template <class T = QWidget>
    T* control(const char* name) const {
        T* found = window_->findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QAction* why() const { return control<QAction>("mnuWhy"); }
    void calculate() const {
        control<platform::SSTab>("SSTab1")->setShownPage(3);
        QTest::mouseClick(control<QPushButton>("cmdNext4"), Qt::LeftButton);
        for (QTimer* timer : window_->findChildren<QTimer*>()) {
            timer->stop();
        }
    }
    frmWhyThisDay* shown() const {
        const auto windows = shownWindows<frmWhyThisDay>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

private slots:
    void init() {
        fakes_ = std::make_unique<fakes::FakeServices>(kToday);
        state_ = std::make_unique<CalculatorState>();
        window_ = new frmCalculator(*state_);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window_) {
                w->close();
            }
        }
        for (frmCalculator* open : shownWindows<frmCalculator>()) {
            delete open;
        }
        delete window_;
        QTRY_VERIFY(shownWindows<frmWhyThisDay>().isEmpty());
        state_.reset();
        fakes_.reset();
    }

    void theItemSitsUnderPrintAndClashesWithNoOtherKey() {
        auto* file = control<QMenu>("mnuFile");
        const QList<QAction*> items = file->actions();
        QCOMPARE(items.indexOf(why()), items.indexOf(control<QAction>("mnuPrint")) + 1);
        QCOMPARE(why()->text(), QStringLiteral("&Why This Day?"));

        // Within each menu every item has its own access key; across the window every shortcut
        // is its own.
        QList<QKeySequence> shortcuts;
        for (QAction* menu : window_->menuBar()->actions()) {
            QStringList keys;
            for (QAction* item : menu->menu()->actions()) {
                const QString key = QKeySequence::mnemonic(item->text()).toString();
                if (!key.isEmpty()) {
                    QVERIFY2(!keys.contains(key), qPrintable(item->text()));
                    keys << key;
                }
                if (!item->shortcut().isEmpty()) {
                    QVERIFY2(!shortcuts.contains(item->shortcut()), qPrintable(item->text()));
                    shortcuts << item->shortcut();
                }
            }
        }
        // Keys that desktops keep for themselves, or that a text box of the window takes first.
        for (const char* reserved : {"Ctrl+W", "Ctrl+Q", "Alt+F4", "F10", "F11", "F12", "Ctrl+Y",
                                     "Ctrl+Z", "Ctrl+D", "Ctrl+E", "Ctrl+A", "Ctrl+U", "Ctrl+K"}) {
            QVERIFY2(why()->shortcut() != QKeySequence(QString::fromLatin1(reserved)), reserved);
        }
        QCOMPARE(why()->shortcut(), QKeySequence(Qt::Key_F3));
    }

    void disabledUntilACalculationAndItsKeyDoesNothing() {
        QVERIFY(!why()->isEnabled());
        QTest::keyClick(window_, Qt::Key_F3);
        QVERIFY(shownWindows<frmWhyThisDay>().isEmpty());
    }

    void opensByMenuOrKeyOnceAndShowsTheWorkedPrediction_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("the menu item") << false;
        QTest::newRow("its key") << true;
    }
    void opensByMenuOrKeyOnceAndShowsTheWorkedPrediction() {
        QFETCH(bool, byKey);
        calculate();
        QVERIFY(why()->isEnabled());
        QCOMPARE(why()->isEnabled(), control<QAction>("mnuPrint")->isEnabled());
        for (int time = 0; time < 2; ++time) {
            if (byKey) {
                window_->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window_));
                QTest::keyClick(window_, Qt::Key_F3);
            } else {
                why()->trigger();
            }
        }
        QCOMPARE(shownWindows<frmWhyThisDay>().size(), 1);
        frmWhyThisDay* window = shown();
        QCOMPARE(window->windowTitle(), QStringLiteral("Why This Day?"));
        QCOMPARE(linesByTab(*window),
                 (QStringList{
                     "Your estimated day of death: Thursday 10/13/2072",
                     "Sex: Male (the starting span): 73 years, 3 months, 12 days",
                     "Sleep: 0 hours a night (5 or fewer): -6 months",
                     "Your life span: 73 years, -3 months, 12 days",
                     "Personality: Optimistic: Tuesday 10/13/2076, 1,461 days later",
                     "Exercise a week: 5 or more Times: Sunday 10/13/2075, 1,095 days later",
                     "Pet: Yes: Tuesday 4/16/2075, 915 days later",
                     "Sleep: 10 hours a night: Friday 4/13/2074, 547 days later",
                     "Diet: Fish checked: Monday 3/13/2073, 151 days later",
                     "Diet: Fruits and Vegetables checked: Monday 2/13/2073, 123 days later",
                     "Diet: Poultry checked: Monday 2/13/2073, 123 days later",
                     "Diet: Daily Vitamins checked: Friday 1/13/2073, 92 days later",
                 }));
        // The deathday reads exactly as the results page writes it.
        QCOMPARE(window->findChild<QLabel*>("lblDOD")->text(), control<QLabel>("lblDOD")->text());
        QCOMPARE(window->findChild<QLabel*>("lblNotAdvice")->text(),
                 QStringLiteral("These are Morrowmark's own rules, not medical advice."));
        // Modeless: the main window goes on answering.
        QVERIFY(!window->isModal());
        QVERIFY(window_->isEnabled());
    }

    void followsEachNewCalculationWhileOpen() {
        calculate();
        why()->trigger();
        frmWhyThisDay* window = shown();
        QVERIFY(window);

        control<QRadioButton>("optPet")->setChecked(true);
        control<QRadioButton>("optDrugs")->setChecked(true);
        control<QCheckBox>("chkMJ")->setChecked(true);
        calculate();
        const QStringList lines = linesByTab(*window);
        QCOMPARE(lines.value(0),
                 control<QLabel>("lblDOD")->text().prepend("Your estimated day of death: "));
        QVERIFY2(lines.contains("Used drugs: Yes: -1 year"), qPrintable(lines.join("\n")));
        QVERIFY2(lines.contains("First drug checked: Marijuana: -1 year"),
                 qPrintable(lines.join("\n")));
        QVERIFY2(lines.contains("Pet: Yes: +2 years, +6 months, +3 days"),
                 qPrintable(lines.join("\n")));
        QVERIFY(lines.filter(QRegularExpression("^Pet: Yes: .* later$")).isEmpty());
        QVERIFY2(lines.filter(QRegularExpression("^Used drugs: No: .* later$")).size() == 1,
                 qPrintable(lines.join("\n")));
        QCOMPARE(shownWindows<frmWhyThisDay>().size(), 1);
    }

    void answersCalculateRefusesNeverReachIt() {
        calculate();
        why()->trigger();
        frmWhyThisDay* window = shown();
        const QStringList before = linesByTab(*window);
        auto* year = control<platform::ChoiceBox>("cboYear");
        year->setEditText(QStringLiteral("19a0"));
        calculate();
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QCOMPARE(linesByTab(*window), before);
        QVERIFY(why()->isEnabled());
    }

    void startOverDisablesItAndLeavesAnOpenOneAsItWas() {
        calculate();
        why()->trigger();
        frmWhyThisDay* window = shown();
        const QStringList before = linesByTab(*window);
        control<QAction>("mnuClear")->trigger();
        window_ = nullptr;
        for (frmCalculator* open : shownWindows<frmCalculator>()) {
            window_ = open;
        }
        QVERIFY(window_);
        QVERIFY(!why()->isEnabled());
        QVERIFY(!control<QAction>("mnuPrint")->isEnabled());
        QCOMPARE(shown(), window);
        QCOMPARE(linesByTab(*window), before);

        window->close();
        QTRY_VERIFY(shownWindows<frmWhyThisDay>().isEmpty());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_F3);
        QVERIFY(shownWindows<frmWhyThisDay>().isEmpty());
    }
};

QTEST_MAIN(WhyThisDayTest)
#include "why_this_day_test.moc"
