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
    return window.property(kShownProperty).toBool() && window.isHidden();
}

void replaceWindow(QWidget& closing, QWidget& opening) {
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    closing.close();
    showModeless(opening);
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

}  // namespace platform
