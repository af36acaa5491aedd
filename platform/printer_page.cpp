// SPDX-License-Identifier: MIT
#include "platform/printer_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPicture>
#include <QWidget>
#include <algorithm>

namespace platform {
namespace {

// Room at the page's edges, where printers cannot print.
constexpr qreal kMarginMillimetres = 10;

}  // namespace

void drawWindowImage(QPainter& painter, QWidget& window) {
    // QWidget::render straight onto a printer turns the whole page into one bitmap. Recorded into
    // a picture first, the labels stay text and the lines stay lines.
    QPicture picture;
    {
        QPainter recorder(&picture);
        window.render(&recorder, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const QRect page = painter.viewport();
    const QSize size = window.size();
    if (size.isEmpty() || page.isEmpty()) {
        return;
    }
    const qreal scale =
        std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
    painter.save();
    painter.translate((page.width() - size.width() * scale) / 2,
                      (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

PdfPages::PdfPages(QIODevice& device, const QPageSize& pageSize)
    : writer_(std::make_unique<QPdfWriter>(&device)) {
    writer_->setPageLayout(QPageLayout(
        pageSize, QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
}

PdfPages::~PdfPages() {
    // A document that was never finished is dropped by whoever owns the device.
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool PdfPages::addPage(QWidget& window) {
    if (pages_ == 0) {
        // Screen resolution is all a vector page needs, and keeps the window's own proportions.
        writer_->setResolution(window.logicalDpiY());
        writer_->setTitle(window.windowTitle());
        if (!painter_.begin(writer_.get())) {
            return false;
        }
    } else if (!writer_->newPage()) {
        return false;
    }
    drawWindowImage(painter_, window);
    ++pages_;
    return true;
}

bool PdfPages::finish() {
    return painter_.isActive() && painter_.end();
}

}  // namespace platform
