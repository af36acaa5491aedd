// SPDX-License-Identifier: MIT
#include "windows/main/print_results.h"

#include <QFileInfo>
#include <QPointer>

#include "engine/calendar.h"
#include "platform/services.h"
#include "platform/texts.h"
#include "platform/window_helpers.h"
#include "windows/main/frmPrint.h"

namespace {

// One document of one page. Empty on success, else what went wrong.
QString printPage(platform::Printer& printer, frmPrint& window) {
    if (!printer.printWindowImage(window)) {
        return printer.errorText();
    }
    printer.setPrintQuality(platform::kMediumQuality);
    if (!printer.endDocument()) {
        return printer.errorText();
    }
    return {};
}

// A name typed without a suffix would give a file that nothing opens as a PDF.
QString withPdfSuffix(const QString& fileName) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".pdf") : fileName;
}

// Every print failure reads the same way: what happened, why, and the PDF file as a way out.
// Found before the page was sent, it "cannot be printed"; the printer gave the job up, it "could
// not be printed".
void offerPdfInstead(QWidget* parent, QPointer<frmPrint> window, const char* heading,
                     const QString& why) {
    auto& box = *platform::services().messageBox;
    auto& files = *platform::services().fileChooser;
    if (!box.confirm(parent, QString::fromLatin1(heading) + QStringLiteral("\n\n") + why +
                                 QStringLiteral("\n\nWould you like to save the page as a PDF "
                                                "file instead?"))) {
        return;
    }
    const QString chosen =
        files.chooseSaveFile(parent, QStringLiteral("Save Your Personal Deathday"),
                             QStringLiteral("Deathday.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (chosen.isEmpty()) {
        return;
    }
    // The questions above run their own event loops, in which the print window can be closed.
    if (!window) {
        box.inform(parent, QStringLiteral("The page was closed before it could be saved."));
        return;
    }
    const auto pdf = platform::makePdfPrinter(withPdfSuffix(chosen));
    const QString error = printPage(*pdf, *window);
    if (!error.isEmpty()) {
        box.inform(parent,
                   QStringLiteral("Your Deathday could not be saved as a PDF file.\n\n") + error);
    }
}

constexpr const char* kCannotPrint = "Your Deathday cannot be printed.";
constexpr const char* kCouldNotPrint = "Your Deathday could not be printed.";

}  // namespace

void PrintResults(QWidget* parent, const PrintedResults& results) {
    frmPrint& window = platform::singleInstance<frmPrint>();
    window.setTimeline(results.deathday, results.smallBirthday, results.today,
                       results.smallDeathday);
    window.setYearsLived(results.barValue);
    window.setPrintedOn(
        platform::toQString(mm::ShortDateText(platform::services().clock->today())));
    window.setCounters(results.seconds, results.beatsHad, results.beatsLeft, results.breathsHad,
                       results.breathsLeft);
    platform::showModeless(window);

    platform::Printer& printer = *platform::services().printer;
    if (!printer.isReady()) {
        offerPdfInstead(parent, &window, kCannotPrint, printer.errorText());
        return;
    }
    const QString error = printPage(printer, window);
    if (!error.isEmpty()) {
        offerPdfInstead(parent, &window, kCouldNotPrint, error);
        return;
    }
    // The page has reached the queue; a printer that gives it up soon after still gets a word.
    printer.followJob([parent = QPointer<QWidget>(parent),
                       window = QPointer<frmPrint>(&window)](const QString& failure) {
        if (!failure.isEmpty()) {
            offerPdfInstead(parent, window, kCouldNotPrint, failure);
        }
    });
}
