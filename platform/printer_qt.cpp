// SPDX-License-Identifier: MIT
// The default printer through Qt's own printing, for systems without CUPS (Windows).
#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/printer.h"
#include "platform/printer_page.h"

namespace platform {
namespace {

// Prints window images as the pages of one document on the system's default printer. The first
// printWindowImage call opens the document, later calls add pages to it, and endDocument closes it
// and reports whether the printer took it. An active painter_ marks an open document, so the paths
// that fail or finish end the painter, drop printer_ and set pages_ back to 0 together. Failures
// pass through one helper that keeps the message for errorText and returns false.
class QtDefaultPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(Printer)

public:
    bool isReady() override {
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            return true;
        }
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            return fail(tr("No printer is set up on this computer."));
        }
        return fail(tr("This computer has printers but no default printer."));
    }
    QString name() const override { return QPrinterInfo::defaultPrinter().printerName(); }

    bool printWindowImage(QWidget& window) override {
        if (!painter_.isActive() && !beginDocument(window)) {
            return false;
        }
        // Beginning the document already provides its first page, so the first image finds pages_
        // at 0 and asks for none; the second finds 1 and starts a new page.
        if (pages_ > 0 && !printer_->newPage()) {
            // Nothing half-made goes out, and the next document starts afresh.
            printer_->abort();
            // The painter has to end while the printer it paints on still exists, hence before the
            // reset.
            painter_.end();
            printer_.reset();
            pages_ = 0;
            return fail(tr("The printer \"%1\" could not start a new page.").arg(name()));
        }
        drawWindowImage(painter_, window);
        ++pages_;
        return true;
    }

    void setPrintQuality(int quality) override { quality_ = quality; }
    int printQuality() const override { return quality_; }

    bool endDocument() override {
        // With no document open there is nothing to send, and that counts as success.
        if (!painter_.isActive()) {
            return true;
        }
        const bool ended = painter_.end();
        // The printer's state is read here because the reset below destroys the printer.
        const bool failed = !ended || printer_->printerState() == QPrinter::Error ||
                            printer_->printerState() == QPrinter::Aborted;
        printer_.reset();
        pages_ = 0;
        if (failed) {
            return fail(tr("The printer \"%1\" did not take the page.").arg(name()));
        }
        return true;
    }

    // The print spooler gives Qt no job to follow.
    void followJob(std::function<void(const QString&)> done) override { done({}); }

    QString errorText() const override { return error_; }

private:
    bool beginDocument(const QWidget& window) {
        // A QPrinter made without a printer quietly becomes a PDF writer with no file to write.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            // isReady() looks again and stores the more exact message; the text here serves only
            // if a default printer has turned up between the two lookups.
            return isReady() ? fail(tr("The default printer could not be found.")) : false;
        }
        printer_ = std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
        printer_->setDocName(window.windowTitle());
        if (!painter_.begin(printer_.get())) {
            printer_.reset();
            return fail(tr("The printer \"%1\" could not be opened for printing.").arg(name()));
        }
        return true;
    }

    bool fail(const QString& text) {
        error_ = text;
        return false;
    }

    std::unique_ptr<QPrinter> printer_;
    // Declared after printer_ so that it is destroyed first, while its paint device is still
    // there.
    QPainter painter_;
    int pages_ = 0;
    int quality_ = kMediumQuality;
    QString error_;
};

}  // namespace

std::unique_ptr<Printer> makeDefaultPrinter(std::chrono::milliseconds) {
    return std::make_unique<QtDefaultPrinter>();
}

}  // namespace platform
