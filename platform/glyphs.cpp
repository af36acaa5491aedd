// SPDX-License-Identifier: MIT
#include "platform/glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

void warmFont(const QFont& font, qreal devicePixelRatio) {
    static const QString kGlyphs = [] {
        QString printable;
        for (char16_t c = 0x20; c < 0x7f; ++c) {
            printable += QChar(c);
        }
        return printable;
    }();
    // Short lines keep the scratch small; the glyphs are what is kept, not the picture.
    constexpr qsizetype kLine = 16;
    QImage scratch(QSize(400, 60) * devicePixelRatio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&scratch);
    // Glyphs are drawn and kept at a quarter of a pixel's steps across: each at every one.
    constexpr qreal kSubPixelSteps[] = {0, 0.25, 0.5, 0.75};
    painter.setFont(font);
    for (qsizetype at = 0; at < kGlyphs.size(); at += kLine) {
        for (const qreal step : kSubPixelSteps) {
            painter.drawText(QPointF(step, 40), kGlyphs.mid(at, kLine));
        }
    }
}

}  // namespace

void warmFontsInTurns(QWidget& window, QList<QFont> fonts) {
    if (fonts.isEmpty()) {
        return;
    }
    QPointer<QWidget> waiting = &window;
    QTimer::singleShot(0, &window, [waiting, fonts]() mutable {
        if (!waiting || !waiting->isVisible()) {
            return;
        }
        warmFont(fonts.takeFirst(), waiting->devicePixelRatioF());
        warmFontsInTurns(*waiting, std::move(fonts));
    });
}

QList<QFont> fontsOf(const QWidget& window) {
    QList<QFont> fonts{window.font()};
    QSet<QString> seen{window.font().key()};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!seen.contains(control->font().key())) {
            seen.insert(control->font().key());
            fonts << control->font();
        }
    }
    return fonts;
}

}  // namespace platform
