// SPDX-License-Identifier: MIT
#include "platform/window_helpers.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include "platform/taskbar.h"

namespace platform {
namespace {
constexpr const char* kShownProperty = "morrowmark.shown";
constexpr const char* kDesignPlaceProperty = "morrowmark.designPlace";

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, std::function<void()> action)
        : QObject(&window), action_(std::move(action)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};
// An icon that is there but has no picture in any size. A window given no icon, or an empty one,
// falls back to the program's (QWindow::icon()); given this one, Qt hands the window system no
// picture and takes the icon off the window (the X11 _NET_WM_ICON property, Windows' WM_SETICON).
class NoPictureIcon final : public QIconEngine {
public:
    void paint(QPainter* /*painter*/, const QRect& /*rect*/, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override {}
    QPixmap pixmap(const QSize& /*size*/, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {};
    }
    QIconEngine* clone() const override { return new NoPictureIcon; }
};
}  // namespace

void showNoWindowIcon(QWidget& window) {
    window.setWindowIcon(QIcon(new NoPictureIcon));
}

void onFirstPaint(QWidget& window, std::function<void()> action) {
    new FirstPaint(window, std::move(action));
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

void makeInformationWindow(QWidget& window, QPoint place) {
    // A dialog, not a tool window: some window managers (weston's for X11 programs) never give
    // the keyboard to a tool window (x11_window_kinds_test:
    // qtNamesEachWindowKindToTheWindowManager). Without a maximise hint and at a fixed size,
    // neither X11 window managers nor Qt's own title bars on Wayland offer to maximise it.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setAttribute(Qt::WA_QuitOnClose);
    window.setFixedSize(window.size());
    window.move(place);
    keepOutOfTaskBar(window);
}

namespace {

// Centres its window on the first Show, before the window reaches the screen, then leaves.
class CentreOnFirstShow final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen()) {
                window->move(screen->availableGeometry().center() - window->rect().center());
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void makeCompanionWindow(QWidget& window) {
    // No window manager hint keeps the user from moving a window on X11 or Wayland, so it is
    // movable there; some (weston's for X11 programs) never give the keyboard to a tool window
    // (x11_window_kinds_test: qtNamesEachWindowKindToTheWindowManager).
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    keepOutOfTaskBar(window);
    window.installEventFilter(new CentreOnFirstShow(&window));
}

void replaceWindow(QWidget& closing, QWidget& opening) {
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    closing.close();
    showModeless(opening);
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

QRect designPlace(QLabel& label) {
    QVariant designed = label.property(kDesignPlaceProperty);
    if (!designed.isValid()) {
        designed = label.geometry();
        label.setProperty(kDesignPlaceProperty, designed);
    }
    return designed.toRect();
}

void setDesignPlace(QLabel& label, const QRect& place) {
    label.setProperty(kDesignPlaceProperty, place);
}

QRect fittedPlace(const QLabel& label, const QRect& place, Qt::LayoutDirection direction) {
    const QSize size = label.sizeHint();
    // Right to left, a label's leading edge is on the right.
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(direction, label.alignment()) & Qt::AlignHorizontal_Mask;
    int left = place.left();
    if (horizontal & Qt::AlignRight) {
        left = place.right() + 1 - size.width();
    } else if (horizontal & Qt::AlignHCenter) {
        left = (2 * place.left() + place.width() - size.width()) / 2;
    }
    return {left, place.top(), size.width(), size.height()};
}

void fitToText(QLabel& label) {
    label.setGeometry(fittedPlace(label, designPlace(label), label.layoutDirection()));
}

void applyDesignMarks(QWidget& form) {
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QVariant size = widget->property("designPointSize");
        if (size.isValid()) {
            QFont font = widget->font();
            font.setPointSizeF(size.toDouble());
            widget->setFont(font);
        }
    }
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // The box is black whatever the desktop's scheme, so its figures are fixed too.
        if (label->property("counterBox").toBool()) {
            label->setStyleSheet(
                QStringLiteral("QLabel { background-color: black; color: white; "
                               "border: 1px solid gray; padding-right: 3px; }"));
        }
        // The design's sizes fit the captions in the font it was drawn with; fit them again in
        // the font this system has.
        if (label->property("autoSize").toBool()) {
            fitToText(*label);
        }
    }
}

void setCaption(QLabel& label, const QString& text) {
    label.setText(text);
    if (label.property("autoSize").toBool()) {
        fitToText(label);
    }
}

}  // namespace platform
