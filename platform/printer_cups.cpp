// SPDX-License-Identifier: MIT
// The default printer through CUPS itself. Qt's own CUPS printing hands the page over without
// reading the answer, so a stopped printer or a refused job went unnoticed; asking CUPS directly
// lets the program tell the user what became of the page.
#include <cups/cups.h>
#include <cups/pwg.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/cups_library.h"
#include "platform/printer.h"
#include "platform/printer_page.h"

namespace platform {
namespace {

// How often a job that was handed over is asked after.
constexpr std::chrono::milliseconds kWatchInterval{250};

struct IppDeleter {
    void operator()(ipp_t* ipp) const { cups::lib().ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

QString fromCups(const char* text) {
    return QString::fromUtf8(text ? text : "").trimmed();
}

// CUPS' texts end in a full stop or not; ours always do.
QString sentence(QString text) {
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!'))) {
        text += QLatin1Char('.');
    }
    return text;
}

QString lastCupsError() {
    const QString reason = fromCups(cups::lib().cupsLastErrorString());
    return reason.isEmpty()
               ? QString::fromUtf8(cups::lib().ippErrorString(cups::lib().cupsLastError()))
               : reason;
}

bool serviceUnreachable() {
    return cups::lib().cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

QString noService() {
    //: %1 is the print server's name, %2 CUPS' reason, a sentence of its own.
    return QCoreApplication::translate("Printer",
                                       "The printing service (CUPS) is not running or cannot be "
                                       "reached at \"%1\": %2")
        .arg(fromCups(cups::lib().cupsServer()), sentence(lastCupsError()));
}

// A request about one printer or job of the local server; null with cups::lib().cupsLastError() set
// when CUPS did not answer it.
IppMessage ask(ipp_op_t operation, const char* uriName, const QByteArray& resource, int jobId,
               const std::vector<const char*>& wanted) {
    char uri[HTTP_MAX_URI];
    cups::lib().httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                                cups::lib().ippPort(), resource.constData());
    ipp_t* request = cups::lib().ippNewRequest(operation);
    cups::lib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri);
    if (jobId > 0) {
        cups::lib().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    }
    cups::lib().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                              static_cast<int>(wanted.size()), nullptr, wanted.data());
    IppMessage response(cups::lib().cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (response && cups::lib().ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        response.reset();
    }
    return response;
}

QByteArray printerResource(const QByteArray& queue) {
    return "/printers/" + queue;
}

QString stringOf(ipp_t* message, const char* name) {
    return fromCups(cups::lib().ippGetString(
        cups::lib().ippFindAttribute(message, name, IPP_TAG_ZERO), 0, nullptr));
}

// The keywords of a "-reasons" attribute, "none" left out.
QString reasonsOf(ipp_t* message, const char* name) {
    ipp_attribute_t* attribute = cups::lib().ippFindAttribute(message, name, IPP_TAG_ZERO);
    QStringList reasons;
    for (int i = 0; i < cups::lib().ippGetCount(attribute); ++i) {
        const QString reason = fromCups(cups::lib().ippGetString(attribute, i, nullptr));
        if (!reason.isEmpty() && reason != QLatin1String("none")) {
            reasons << reason;
        }
    }
    return reasons.join(QStringLiteral(", "));
}

// What the printer or the job says about itself, else its reason keywords.
QString reasonOf(ipp_t* message, const char* messageName, const char* reasonsName) {
    QString reason = stringOf(message, messageName);
    if (reason.isEmpty()) {
        reason = reasonsOf(message, reasonsName);
    }
    return reason.isEmpty() ? QCoreApplication::translate("Printer", "CUPS gives no reason.")
                            : sentence(reason);
}

// The paper the printer has loaded unless the user chose another; A4 when neither is known.
QPageSize pageSizeFor(const QByteArray& chosen, ipp_t* printer) {
    const QByteArray names[] = {chosen, stringOf(printer, "media-default").toUtf8()};
    for (const QByteArray& name : names) {
        if (name.isEmpty()) {
            continue;
        }
        const pwg_media_t* media = cups::lib().pwgMediaForPWG(name.constData());
        if (!media) {
            media = cups::lib().pwgMediaForLegacy(name.constData());
        }
        if (!media) {
            media = cups::lib().pwgMediaForPPD(name.constData());
        }
        if (media && media->width > 0 && media->length > 0) {
            return QPageSize(QSizeF(media->width / 100.0, media->length / 100.0),
                             QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
        }
    }
    return QPageSize(QPageSize::A4);
}

// A printer that needs a login would otherwise have CUPS ask for the password on the terminal the
// program was started from, and wait there. The job is refused instead, with CUPS' reason.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

// Asks CUPS after one job until it is done with it or the watch time is up, then tells done.
// Lives on the application, so it goes with it when the program ends while it still watches.
class JobWatch final : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Printer)

public:
    JobWatch(QByteArray queue, int jobId, std::chrono::milliseconds watchTime,
             std::function<void(const QString&)> done)
        : QObject(QCoreApplication::instance()),
          queue_(std::move(queue)),
          jobId_(jobId),
          pollsLeft_(std::max<qint64>(1, watchTime / kWatchInterval)),
          done_(std::move(done)) {
        timer_.setInterval(kWatchInterval);
        connect(&timer_, &QTimer::timeout, this, &JobWatch::poll);
        timer_.start();
    }

private:
    void poll() {
        --pollsLeft_;
        IppMessage job =
            ask(IPP_OP_GET_JOB_ATTRIBUTES, "printer-uri", printerResource(queue_), jobId_,
                {"job-state", "job-state-reasons", "job-printer-state-message"});
        if (!job) {
            // CUPS took the job and can no longer be asked; nothing more can be learnt.
            return finish({});
        }
        const QString name = QString::fromUtf8(queue_);
        switch (cups::lib().ippGetInteger(
            cups::lib().ippFindAttribute(job.get(), "job-state", IPP_TAG_ENUM), 0)) {
            case IPP_JSTATE_ABORTED:
                //: %2 is the printer's last message, a sentence of its own.
                return finish(tr("The printer \"%1\" aborted the job: %2")
                                  .arg(name, reasonOf(job.get(), "job-printer-state-message",
                                                      "job-state-reasons")));
            case IPP_JSTATE_CANCELED:
                //: %2 is the printer's last message, a sentence of its own.
                return finish(tr("The job on the printer \"%1\" was cancelled: %2")
                                  .arg(name, reasonOf(job.get(), "job-printer-state-message",
                                                      "job-state-reasons")));
            case IPP_JSTATE_COMPLETED:
                return finish({});
            default:
                if (pollsLeft_ <= 0) {
                    finish({});
                }
        }
    }

    void finish(const QString& failure) {
        timer_.stop();
        deleteLater();
        // The message that done may show runs its own event loop; the watch is over by then.
        auto done = std::move(done_);
        done(failure);
    }

    QByteArray queue_;
    int jobId_;
    qint64 pollsLeft_;
    std::function<void(const QString&)> done_;
    QTimer timer_;
};

class CupsPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(Printer)

public:
    explicit CupsPrinter(std::chrono::milliseconds watchTime) : watchTime_(watchTime) {}

    bool isReady() override {
        checked_ = false;
        queue_.clear();
        options_.clear();
        if (!cups::load()) {
            //: %1 is the reason the CUPS library could not be opened.
            return fail(tr("The printing service (CUPS) cannot be used here: %1")
                            .arg(sentence(QString::fromUtf8(cups::loadError()))));
        }
        cups_dest_t* dests = nullptr;
        const int count = cups::lib().cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        const bool unreachable = serviceUnreachable();
        const cups_dest_t* dest = cups::lib().cupsGetDest(nullptr, nullptr, count, dests);
        if (dest) {
            queue_ = dest->name;
            for (int i = 0; i < dest->num_options; ++i) {
                options_.emplace_back(dest->options[i].name, dest->options[i].value);
            }
        }
        cups::lib().cupsFreeDests(count, dests);
        if (count == 0) {
            return fail(unreachable ? noService() : tr("No printer is set up on this computer."));
        }
        if (queue_.isEmpty()) {
            return fail(tr("This computer has printers but no default printer."));
        }

        IppMessage printer =
            ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerResource(queue_), 0,
                {"printer-state", "printer-state-message", "printer-state-reasons",
                 "printer-is-accepting-jobs", "media-default"});
        if (!printer) {
            if (serviceUnreachable()) {
                return fail(noService());
            }
            // CUPS knows the printer but will not describe it; whether it takes the page is
            // known once it is sent.
            pageSize_ = QPageSize(QPageSize::A4);
            checked_ = true;
            return true;
        }
        const QString reason =
            reasonOf(printer.get(), "printer-state-message", "printer-state-reasons");
        ipp_attribute_t* accepting = cups::lib().ippFindAttribute(
            printer.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !cups::lib().ippGetBoolean(accepting, 0)) {
            //: %2 is CUPS' reason, a sentence of its own, such as "Paused."
            return fail(tr("The printer \"%1\" is not accepting jobs: %2").arg(name(), reason));
        }
        if (cups::lib().ippGetInteger(
                cups::lib().ippFindAttribute(printer.get(), "printer-state", IPP_TAG_ENUM), 0) ==
            IPP_PSTATE_STOPPED) {
            //: %2 is CUPS' reason, a sentence of its own, such as "Paused."
            return fail(tr("The printer \"%1\" is stopped: %2").arg(name(), reason));
        }
        pageSize_ = pageSizeFor(chosenMedia(), printer.get());
        checked_ = true;
        return true;
    }

    QString name() const override { return QString::fromUtf8(queue_); }

    bool printWindowImage(QWidget& window) override {
        if (!pages_) {
            // Asked just before by the caller, as it should; else asked now.
            if (!checked_ && !isReady()) {
                return false;
            }
            title_ = window.windowTitle().toUtf8();
            document_.setData(QByteArray());
            document_.open(QIODevice::WriteOnly);
            pages_ = std::make_unique<PdfPages>(document_, pageSize_);
        }
        if (!pages_->addPage(window)) {
            pages_.reset();
            document_.close();
            checked_ = false;
            return fail(tr("The page for the printer \"%1\" could not be made.").arg(name()));
        }
        return true;
    }

    void setPrintQuality(int quality) override { quality_ = quality; }
    int printQuality() const override { return quality_; }

    bool endDocument() override {
        jobId_ = 0;
        if (!pages_) {
            return true;
        }
        const bool finished = pages_->finish();
        pages_.reset();
        document_.close();
        const QByteArray pdf = std::exchange(document_.buffer(), QByteArray());
        checked_ = false;
        if (!finished) {
            return fail(tr("The page for the printer \"%1\" could not be made.").arg(name()));
        }
        return submit(pdf);
    }

    void followJob(std::function<void(const QString&)> done) override {
        if (jobId_ <= 0) {
            done({});
            return;
        }
        new JobWatch(queue_, std::exchange(jobId_, 0), watchTime_, std::move(done));
    }

    QString errorText() const override { return error_; }

private:
    QByteArray chosenMedia() const {
        for (const auto& [option, value] : options_) {
            if (option == "media") {
                return value;
            }
        }
        return {};
    }

    // Hands the PDF to CUPS as one job, with the options the user keeps for the printer.
    bool submit(const QByteArray& pdf) {
        cups::lib().cupsSetPasswordCB2(noPassword, nullptr);
        cups_option_t* options = nullptr;
        int count = 0;
        for (const auto& [option, value] : options_) {
            count =
                cups::lib().cupsAddOption(option.constData(), value.constData(), count, &options);
        }
        const int job = cups::lib().cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.constData(),
                                                  title_.constData(), count, options);
        cups::lib().cupsFreeOptions(count, options);
        if (job == 0) {
            return refused();
        }
        const bool sent = cups::lib().cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.constData(), job,
                                                        title_.constData(), CUPS_FORMAT_PDF,
                                                        1) == HTTP_STATUS_CONTINUE &&
                          cups::lib().cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                                           static_cast<size_t>(pdf.size())) ==
                              HTTP_STATUS_CONTINUE;
        // The reason is read before the next call to CUPS replaces it.
        const bool taken =
            sent && cups::lib().cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.constData()) <=
                        IPP_STATUS_OK_EVENTS_COMPLETE;
        if (!taken) {
            refused();
            if (!sent) {
                cups::lib().cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.constData());
            }
            // A job without its page would wait in the queue for ever.
            cups::lib().cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.constData(), job, 0);
            return false;
        }
        jobId_ = job;
        return true;
    }

    bool refused() {
        if (serviceUnreachable()) {
            return fail(noService());
        }
        //: %2 is CUPS' reason, a sentence of its own.
        return fail(
            tr("The printer \"%1\" refused the job: %2").arg(name(), sentence(lastCupsError())));
    }

    bool fail(const QString& text) {
        error_ = text;
        return false;
    }

    std::chrono::milliseconds watchTime_;
    QByteArray queue_;
    std::vector<std::pair<QByteArray, QByteArray>> options_;
    QPageSize pageSize_{QPageSize::A4};
    QByteArray title_;
    QBuffer document_;
    std::unique_ptr<PdfPages> pages_;
    // isReady() has just found the default printer ready; the document about to start uses it.
    bool checked_ = false;
    int jobId_ = 0;
    int quality_ = kMediumQuality;
    QString error_;
};

}  // namespace

std::unique_ptr<Printer> makeDefaultPrinter(std::chrono::milliseconds watchTime) {
    return std::make_unique<CupsPrinter>(watchTime);
}

}  // namespace platform
