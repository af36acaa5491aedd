// SPDX-License-Identifier: MIT
#include "windows/main/print_results.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "engine/calendar.h"
#include "platform/local_texts.h"
#include "platform/make_room.h"
#include "platform/services.h"
#include "platform/window_helpers.h"
#include "windows/main/frmPrint.h"

namespace {

class PrintWords {
    Q_DECLARE_TR_FUNCTIONS(PrintResults)
};

// One document of one page. Empty on success, else what went wrong.
QString printPage(platform::Printer& printer, QWidget& window) {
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
enum class Failure { cannotPrint, couldNotPrint };

// The questions asked here run their own event loops, in which the window they are asked over
// and the page can be closed: both are watched, and a question over a window gone has none.
void offerPdfInstead(QPointer<QWidget> parent, QPointer<QWidget> window,
                     const PrintedPageNames& names, Failure failure, const QString& why) {
    auto& box = *platform::services().messageBox;
    auto& files = *platform::services().fileChooser;
    //: %1 names the page, such as "Your Deathday"; %2 says why, in a sentence of its own.
    const QString question =
        failure == Failure::cannotPrint
            ? PrintWords::tr(
                  "%1 cannot be printed.\n\n%2\n\nWould you like to save the page "
                  "as a PDF file instead?")
            //: %1 names the page, such as "Your Deathday"; %2 says why, in a sentence of its own.
            : PrintWords::tr(
                  "%1 could not be printed.\n\n%2\n\nWould you like to save the page "
                  "as a PDF file instead?");
    if (!box.confirm(parent.data(), question.arg(names.heading, why))) {
        return;
    }
    const QString chosen = files.chooseSaveFile(parent.data(), names.saveTitle, names.pdfFile,
                                                PrintWords::tr("PDF files (*.pdf)"));
    if (chosen.isEmpty()) {
        return;
    }
    if (!window) {
        box.inform(parent.data(), PrintWords::tr("The page was closed before it could be saved."));
        return;
    }
    const auto pdf = platform::makePdfPrinter(withPdfSuffix(chosen));
    const QString error = printPage(*pdf, *window);
    if (!error.isEmpty()) {
        //: %1 names the page, such as "Your Deathday"; %2 says why.
        box.inform(
            parent.data(),
            PrintWords::tr("%1 could not be saved as a PDF file.\n\n%2").arg(names.heading, error));
    }
}

}  // namespace

void PrintPage(QWidget* parent, QWidget& page, const PrintedPageNames& names) {
    platform::Printer& printer = *platform::services().printer;
    if (!printer.isReady()) {
        offerPdfInstead(parent, &page, names, Failure::cannotPrint, printer.errorText());
        return;
    }
    const QString error = printPage(printer, page);
    if (!error.isEmpty()) {
        offerPdfInstead(parent, &page, names, Failure::couldNotPrint, error);
        return;
    }
    // The page has reached the queue; a printer that gives it up soon after still gets a word.
    printer.followJob([parent = QPointer<QWidget>(parent), page = QPointer<QWidget>(&page),
                       names](const QString& failure) {
        if (!failure.isEmpty()) {
            offerPdfInstead(parent, page, names, Failure::couldNotPrint, failure);
        }
    });
}

void PrintResults(QWidget* parent, const PrintedResults& results) {
    frmPrint& window = platform::singleInstance<frmPrint>();
    window.setTimeline(results.deathday, results.smallBirthday, results.today,
                       results.smallDeathday);
    window.setYearsLived(results.barValue);
    window.setPrintedOn(platform::localDateText(platform::services().clock->today()));
    window.setCounters(results.seconds, results.beatsHad, results.beatsLeft, results.breathsHad,
                       results.breathsLeft);
    platform::makeRoom(window);
    platform::showModeless(window);
    //: Begins messages such as "Your Deathday cannot be printed."
    PrintPage(parent, window,
              {PrintWords::tr("Your Deathday"),
               //: The title of the file chooser that saves the page as a PDF file.
               PrintWords::tr("Save Your Personal Deathday"),
               //: The file name offered, in letters a file name can hold.
               PrintWords::tr("Deathday.pdf")});
}
