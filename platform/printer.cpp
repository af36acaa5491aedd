#include "platform/printer.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kMediumQuality = -3;

// Both printers share the page work and differ only in where the QPrinter sends it.
class QtPrinter : public Printer {
public:
    bool printWindowImage(QWidget& window) override {
        if (!painter_.isActive() && !beginDocument(window)) {
            return false;
        }
        if (pages_ > 0 && !printer_->newPage()) {
            // Nothing half-made goes out, and the next document starts afresh.
            printer_->abort();
            painter_.end();
            printer_.reset();
            pages_ = 0;
            return fail(QStringLiteral("%1 could not start a new page.").arg(describe()));
        }
        drawWindow(window);
        ++pages_;
        return true;
    }

    void setPrintQuality(int quality) override { quality_ = quality; }
    int printQuality() const override { return quality_; }

    bool endDocument() override {
        if (!painter_.isActive()) {
            return true;
        }
        const bool ended = painter_.end();
        const bool failed = !ended || printer_->printerState() == QPrinter::Error ||
                            printer_->printerState() == QPrinter::Aborted;
        printer_.reset();
        pages_ = 0;
        if (failed) {
            return fail(QStringLiteral("%1 did not take the page.").arg(describe()));
        }
        return true;
    }

    QString errorText() const override { return error_; }

protected:
    // A printer for one document, or null with errorText() set.
    virtual std::unique_ptr<QPrinter> makeQPrinter() = 0;
    // Where the page goes, as the start of a sentence: The printer "Office".
    virtual QString describe() const = 0;

    bool fail(const QString& text) {
        error_ = text;
        return false;
    }

private:
    bool beginDocument(const QWidget& window) {
        printer_ = makeQPrinter();
        if (!printer_) {
            return false;
        }
        printer_->setDocName(window.windowTitle());
        if (!painter_.begin(printer_.get())) {
            printer_.reset();
            return fail(QStringLiteral("%1 could not be opened for printing.").arg(describe()));
        }
        return true;
    }

    // QWidget::render straight onto a printer turns the whole page into one bitmap. Recorded into
    // a picture first, the labels stay text and the lines stay lines.
    void drawWindow(QWidget& window) {
        QPicture picture;
        {
            QPainter recorder(&picture);
            window.render(&recorder, QPoint(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        const QRect page = painter_.viewport();
        const QSize size = window.size();
        if (size.isEmpty() || page.isEmpty()) {
            return;
        }
        const qreal scale =
            std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
        painter_.save();
        painter_.translate((page.width() - size.width() * scale) / 2,
                           (page.height() - size.height() * scale) / 2);
        painter_.scale(scale, scale);
        painter_.drawPicture(0, 0, picture);
        painter_.restore();
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    int pages_ = 0;
    int quality_ = kMediumQuality;
    QString error_;
};

class DefaultPrinter final : public QtPrinter {
public:
    bool isAvailable() const override { return !QPrinterInfo::defaultPrinter().isNull(); }
    QString name() const override { return QPrinterInfo::defaultPrinter().printerName(); }

protected:
    std::unique_ptr<QPrinter> makeQPrinter() override {
        // A QPrinter made without a printer quietly becomes a PDF writer with no file to write.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            fail(QStringLiteral("No printer is set up on this computer."));
            return nullptr;
        }
        return std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
    }
    QString describe() const override { return QStringLiteral("The printer \"%1\"").arg(name()); }
};

class PdfPrinter final : public QtPrinter {
public:
    explicit PdfPrinter(QString fileName) : fileName_(std::move(fileName)) {}

    bool isAvailable() const override { return true; }
    QString name() const override { return fileName_; }

protected:
    std::unique_ptr<QPrinter> makeQPrinter() override {
        if (fileName_.isEmpty()) {
            fail(QStringLiteral("No file was given to save the page in."));
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(fileName_);
        return printer;
    }
    QString describe() const override { return QStringLiteral("The file \"%1\"").arg(fileName_); }

private:
    QString fileName_;
};

std::unique_ptr<Printer>& current() {
    static std::unique_ptr<Printer> printer = makeDefaultPrinter();
    return printer;
}

}  // namespace

std::unique_ptr<Printer> makeDefaultPrinter() {
    return std::make_unique<DefaultPrinter>();
}

std::unique_ptr<Printer> makePdfPrinter(const QString& fileName) {
    return std::make_unique<PdfPrinter>(fileName);
}

Printer& printer() {
    return *current();
}

std::unique_ptr<Printer> setPrinter(std::unique_ptr<Printer> replacement) {
    return std::exchange(current(), std::move(replacement));
}

}  // namespace platform
