// SPDX-License-Identifier: MIT
#include "platform/printer.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QSaveFile>
#include <QWidget>
#include <utility>

#include "platform/printer_page.h"

namespace platform {
namespace {

class PdfPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(Printer)

public:
    explicit PdfPrinter(QString fileName) : fileName_(std::move(fileName)) {}

    bool isReady() override { return true; }
    QString name() const override { return fileName_; }

    bool printWindowImage(QWidget& window) override {
        if (!pages_ && !beginDocument()) {
            return false;
        }
        if (!pages_->addPage(window)) {
            drop();
            return fail(tr("The file \"%1\" could not take another page.").arg(fileName_));
        }
        return true;
    }

    void setPrintQuality(int quality) override { quality_ = quality; }
    int printQuality() const override { return quality_; }

    bool endDocument() override {
        if (!pages_) {
            return true;
        }
        const bool finished = pages_->finish();
        pages_.reset();
        // The page goes to a file beside the chosen one and takes its name only once it is all
        // written, so a full disk leaves no half a page under that name.
        if (!finished || !file_->commit()) {
            const QString reason = file_->errorString();
            drop();
            //: %2 is the system's reason, such as "No space left on device".
            return fail(tr("The file \"%1\" could not be written: %2.").arg(fileName_, reason));
        }
        file_.reset();
        return true;
    }

    void followJob(std::function<void(const QString&)> done) override { done({}); }

    QString errorText() const override { return error_; }

private:
    bool beginDocument() {
        if (fileName_.isEmpty()) {
            return fail(tr("No file was given to save the page in."));
        }
        file_ = std::make_unique<QSaveFile>(fileName_);
        if (!file_->open(QIODevice::WriteOnly)) {
            const QString reason = file_->errorString();
            file_.reset();
            //: %2 is the system's reason, such as "Permission denied".
            return fail(tr("The file \"%1\" could not be made: %2.").arg(fileName_, reason));
        }
        pages_ = std::make_unique<PdfPages>(*file_, QPageSize(QPageSize::A4));
        return true;
    }

    // Forgets the document; the file being written is thrown away.
    void drop() {
        pages_.reset();
        if (file_) {
            file_->cancelWriting();
            file_.reset();
        }
    }

    bool fail(const QString& text) {
        error_ = text;
        return false;
    }

    QString fileName_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<PdfPages> pages_;
    int quality_ = kMediumQuality;
    QString error_;
};

}  // namespace

std::unique_ptr<Printer> makePdfPrinter(const QString& fileName) {
    return std::make_unique<PdfPrinter>(fileName);
}

}  // namespace platform
