// SPDX-License-Identifier: MIT
// Finding the program's windows as the user sees them, rather than through hooks in the windows.
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

// The windows of one kind that are on the screen now.
template <class Window>
QList<Window*> shownWindows() {
    QList<Window*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) {
            shown << window;
        }
    }
    return shown;
}
