// SPDX-License-Identifier: MIT
// What the printers share: the window's image on a page, and a PDF document written page by page.
// Only the printers include this.
#pragma once

#include <QPainter>
#include <QString>
#include <memory>

class QIODevice;
class QPageSize;
class QPdfWriter;
class QWidget;

namespace platform {

// Draws the window as it shows on the screen onto the painter's page, scaled to fit the page and
// centred on it, its labels kept as text.
void drawWindowImage(QPainter& painter, QWidget& window);

// A PDF document written into a device that is open for writing, one window image a page.
class PdfPages {
public:
    PdfPages(QIODevice& device, const QPageSize& pageSize);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // The first page starts the document, named after the window. False when the page could not
    // be started.
    bool addPage(QWidget& window);
    // Writes the end of the document into the device. False when the document was never started.
    bool finish();

private:
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};

}  // namespace platform
