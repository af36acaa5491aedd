// SPDX-License-Identifier: MIT
// The fixture of every test that drives the real main window: fake services, the window built on
// a fixed day, its controls found by name, and Calculate run as a user runs it. A test class
// derives from it and calls startMainWindow() from init() and endWindows() from cleanup().
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "fakes.h"
#include "platform/controls.h"
#include "shown_windows.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

class MainWindowTest : public QObject {
protected:
    static constexpr mm::CalendarDate kToday{2001, 5, 8};

    std::unique_ptr<fakes::FakeServices> fakes_;
    std::unique_ptr<CalculatorState> state_;
    QPointer<frmCalculator> window_;

    // Builds the window on kToday, not shown yet.
    void buildMainWindow() {
        fakes_ = std::make_unique<fakes::FakeServices>(kToday);
        state_ = std::make_unique<CalculatorState>();
        window_ = new frmCalculator(*state_);
    }
    // Shows the window built and makes it the active one, as keys go to the active window; under
    // an X server without a window manager that takes an explicit activation.
    [[nodiscard]] bool showMainWindow() const {
        window_->show();
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_);
    }
    [[nodiscard]] bool startMainWindow() {
        buildMainWindow();
        return showMainWindow();
    }
    // Closes every other window (companions delete themselves on close) and deletes the main
    // windows, the one built and any that Start Over made.
    void endWindows() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window_ && !qobject_cast<frmCalculator*>(w)) {
                w->close();
            }
        }
        for (frmCalculator* open : shownWindows<frmCalculator>()) {
            if (open != window_) {
                delete open;
            }
        }
        delete window_;
        state_.reset();
        fakes_.reset();
    }
    // After Start Over: the window that replaced the one built.
    frmCalculator* rebuiltMainWindow() {
        window_ = shownWindows<frmCalculator>().value(0);
        return window_;
    }

    template <class T = QWidget>
    T* control(const char* name) const {
        T* found = window_->findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    platform::SSTab* tabs() const { return control<platform::SSTab>("SSTab1"); }
    QAction* action(const char* name) const { return control<QAction>(name); }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    void click(const char* button) const {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    void reachPage3() const {
        click("cmdNext");
        click("cmdNext2");
        click("cmdNext3");
    }
    // The counters tick here only when a test calls their handlers: the window's own timers are
    // stopped, so that a slow machine cannot add a tick while a test waits. Returns the names of
    // those that were running.
    QStringList stopRealTimers() const {
        QStringList running;
        for (const char* name : {"timSecLeft", "timHeart_1", "timBreath"}) {
            auto* timer = control<QTimer>(name);
            if (timer->isActive()) {
                running << QLatin1String(name);
                timer->stop();
            }
        }
        return running;
    }
    // What clashes among the menus' keys: within each menu every item has its own access key,
    // across the window every shortcut is its own, and none is a key that desktops keep for
    // themselves or that a list or text box of the window takes first (F4 opens a drop-down list,
    // F6 moves between panes on Windows, F10 opens the menu). Empty when nothing clashes.
    QString keyClash() const {
        const QList<QKeySequence> reserved{
            QKeySequence(QStringLiteral("F4")),     QKeySequence(QStringLiteral("F6")),
            QKeySequence(QStringLiteral("F10")),    QKeySequence(QStringLiteral("F11")),
            QKeySequence(QStringLiteral("F12")),    QKeySequence(QStringLiteral("Ctrl+W")),
            QKeySequence(QStringLiteral("Ctrl+Q")), QKeySequence(QStringLiteral("Alt+F4")),
            QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Z")),
            QKeySequence(QStringLiteral("Ctrl+D")), QKeySequence(QStringLiteral("Ctrl+E")),
            QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QStringLiteral("Ctrl+U")),
            QKeySequence(QStringLiteral("Ctrl+K")), QKeySequence(QStringLiteral("Ctrl+L"))};
        QList<QKeySequence> shortcuts;
        for (QAction* menu : window_->menuBar()->actions()) {
            QStringList keys;
            for (QAction* item : menu->menu()->actions()) {
                const QString key = QKeySequence::mnemonic(item->text()).toString();
                if (!key.isEmpty() && keys.contains(key)) {
                    return item->text() + QStringLiteral(": its access key is taken");
                }
                keys << key;
                const QKeySequence shortcut = item->shortcut();
                if (!shortcut.isEmpty() &&
                    (shortcuts.contains(shortcut) || reserved.contains(shortcut))) {
                    return item->text() + QStringLiteral(": ") + shortcut.toString();
                }
                shortcuts << shortcut;
            }
        }
        return {};
    }
    // Calculate pressed on the last questions' page, whatever page is shown; the counters stopped.
    void calculate() const {
        tabs()->setShownPage(3);
        click("cmdNext4");
        stopRealTimers();
    }
};
