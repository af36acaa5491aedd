// SPDX-License-Identifier: MIT
#include "windows/main/drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white, since the three weights
// add up to 1. Transparency plays no part.
double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        // Undoes the sRGB curve before weighting: a channel at 0.5 gives about 0.214, not half the
        // light.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// A static inside the function is built on first use, so a name can be registered however early
// readAsImage is called.
QSet<QString>& imageClasses() {
    static QSet<QString> classes;
    return classes;
}

class ImageAccessible final : public QAccessibleWidget {
public:
    explicit ImageAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// Returning null lets Qt go on looking for another interface. The widget test comes first because
// it makes the cast below valid.
QAccessibleInterface* imageFactory(const QString& className, QObject* object) {
    if (object && object->isWidgetType() && imageClasses().contains(className)) {
        return new ImageAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

QFont pictureFont(qreal pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    // The cast drops the fraction: 12.9 becomes 12 pixels.
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so the order of arguments does not matter: black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool focusedByKeyboard(const QFocusEvent& event) {
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
}

void drawKeyboardFrame(QPainter& painter, const QPalette& palette, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette.color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
    // hence the -1.
    painter.drawRect(rect.toAlignedRect().adjusted(0, 0, -1, -1));
    painter.restore();
}

void readAsImage(const char* className) {
    static const bool installed = [] {
        QAccessible::installFactory(imageFactory);
        return true;
    }();
    static_cast<void>(installed);
    imageClasses().insert(QLatin1String(className));
}

}  // namespace drawing
