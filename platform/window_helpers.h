// SPDX-License-Identifier: MIT
// Showing and closing the program's top-level windows.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

// Shows a window without a modal loop and brings it to the front.
void showModeless(QWidget& window);

// True once a window that was shown has been closed: it is on its way out and must not be reused.
bool wasClosed(const QWidget& window);

// The one instance of a window kind that exists at a time: built, and so loaded, on first use
// (hidden), the same one afterwards until it is closed. Closing it deletes it.
template <class Window>
QPointer<Window>& instanceSlot() {
    static QPointer<Window> instance;
    return instance;
}

template <class Window>
Window& singleInstance() {
    QPointer<Window>& instance = instanceSlot<Window>();
    if (!instance || wasClosed(*instance)) {
        instance = new Window;
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *instance;
}

// The one instance of a window kind while it is on the screen, else nullptr; never builds one.
template <class Window>
Window* openInstance() {
    Window* window = instanceSlot<Window>().data();
    return window && window->isVisible() ? window : nullptr;
}

// Shows the one instance of a window kind, building it only when it does not exist.
template <class Window>
Window& showSingle() {
    Window& window = singleInstance<Window>();
    showModeless(window);
    return window;
}

// Makes a window a small information window: a close button but no minimise or maximise, no
// task bar entry, a fixed size, at place on the screen. It keeps the program running while open,
// as any other window does.
void makeInformationWindow(QWidget& window, QPoint place);

// Makes a window a companion of the main window, as the printed copy and "Why This Day?" are:
// modeless, with a title and a close button, kept out of the task bar, and centred on its screen
// the first time it is shown; shown again later, it stays where the user put it. A dialog rather
// than a tool window, so that every window manager gives it the keyboard and the program lives on
// while it is the last window open. Call it once, after the form is set up and before showing.
void makeCompanionWindow(QWidget& window);

// Gives a window no icon in its title bar or in the window switcher, whatever icon the program
// has. Qt shows the program's icon on every window that has none of its own.
void showNoWindowIcon(QWidget& window);

// Calls action once, as the window starts its first paint, before anything of it is on the
// screen. The action runs inside the paint: it must be short, or post what takes long.
void onFirstPaint(QWidget& window, std::function<void()> action);

// Closes one window and opens the next in the same step, without the program ending on the way
// because for a moment no window was open.
void replaceWindow(QWidget& closing, QWidget& opening);

// Carries out the marks a form's design puts on its controls for what the form itself cannot
// say. Called once, after the form is set up:
// - designPointSize: a font size between whole points (a form knows whole points only);
// - counterBox: a right-aligned label drawn as a counter, white figures in a black box;
// - autoSize: a label sized to its caption, as fitToText does, now and at every setCaption.
void applyDesignMarks(QWidget& form);

// Changes a label's caption; a label marked autoSize is fitted to the new one.
void setCaption(QLabel& label, const QString& text);

// Sizes a label to its caption. The edge its text is aligned to stays where the design put it:
// the left or right edge, or the middle of a centred label. The design place is where the label
// was when it was first fitted, so refitting a centred label never walks it by half pixels.
void fitToText(QLabel& label);

// Where fitToText puts a label fitted into place, as written in direction; makeRoom finds the
// label's room with it.
QRect fittedPlace(const QLabel& label, const QRect& place, Qt::LayoutDirection direction);

// The place fitToText fits a label into, and a new one for it (makeRoom moves it when it pushes
// the label aside or mirrors the window).
QRect designPlace(QLabel& label);
void setDesignPlace(QLabel& label, const QRect& place);

}  // namespace platform
