/*
 * Shows top-level windows, sets up information windows and swaps one window for another.
 * showModeless marks what it shows, wasClosed reads that mark, and replaceWindow opens through
 * showModeless.
 */
#include "platform/windows.h"

#include <QApplication>

namespace platform {
namespace {
constexpr const char* kShownProperty = "morrowmark.shown";
}

void showModeless(QWidget& window) {
    window.setProperty(kShownProperty, true);
    window.show();
    window.raise();
    window.activateWindow();
}

bool wasClosed(const QWidget& window) {
    // A window built but not yet shown is hidden too; the mark tells the two apart.
    return window.property(kShownProperty).toBool() && window.isHidden();
}

void makeInformationWindow(QWidget& window, QPoint place) {
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    // Tool windows do not keep the program running by default.
    window.setAttribute(Qt::WA_QuitOnClose);
    window.setFixedSize(window.size());
    window.move(place);
}

void replaceWindow(QWidget& closing, QWidget& opening) {
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    // Otherwise closing the last open window could end the program before the next one shows.
    QApplication::setQuitOnLastWindowClosed(false);
    closing.close();
    showModeless(opening);
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

}  // namespace platform
