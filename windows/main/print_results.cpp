#include "windows/main/print_results.h"

#include <QPointer>

#include "engine/calendar.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/windows.h"
#include "windows/main/frmPrint.h"

namespace {

// Medium on the Windows print-quality scale.
constexpr int kMediumQuality = -3;

// One document of one page. Empty on success, else what went wrong.
QString printPage(platform::Printer& printer, frmPrint& window) {
    if (!printer.printWindowImage(window)) {
        return printer.errorText();
    }
    printer.setPrintQuality(kMediumQuality);
    if (!printer.endDocument()) {
        return printer.errorText();
    }
    return {};
}

void offerPdfInstead(QWidget* parent, QPointer<frmPrint> window) {
    auto& box = *platform::services().messageBox;
    if (!box.confirm(parent, QStringLiteral("No printer is set up on this computer, so your "
                                            "Deathday cannot be printed.\n\n"
                                            "Would you like to save the page as a PDF file "
                                            "instead?"))) {
        return;
    }
    const QString fileName =
        box.chooseSaveFile(parent, QStringLiteral("Save Your Personal Deathday"),
                           QStringLiteral("Deathday.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (fileName.isEmpty()) {
        return;
    }
    // The questions above run their own event loops, in which the print window can be closed.
    if (!window) {
        box.inform(parent, QStringLiteral("The page was closed before it could be saved."));
        return;
    }
    const auto pdf = platform::makePdfPrinter(fileName);
    const QString error = printPage(*pdf, *window);
    if (!error.isEmpty()) {
        box.inform(parent,
                   QStringLiteral("Your Deathday could not be saved as a PDF file.\n\n") + error);
    }
}

}  // namespace

void PrintResults(QWidget* parent, const PrintedResults& results) {
    frmPrint& window = platform::singleInstance<frmPrint>();
    window.setTimeline(results.deathday, results.smallBirthday, results.today,
                       results.smallDeathday);
    window.setYearsLived(results.barValue);
    window.setPrintedOn(
        QString::fromStdString(mm::ShortDateText(platform::services().clock->today())));
    window.setCounters(results.seconds, results.beatsHad, results.beatsLeft, results.breathsHad,
                       results.breathsLeft);
    platform::showModeless(window);

    platform::Printer& printer = platform::printer();
    if (!printer.isAvailable()) {
        offerPdfInstead(parent, &window);
        return;
    }
    const QString error = printPage(printer, window);
    if (!error.isEmpty()) {
        platform::services().messageBox->inform(
            parent, QStringLiteral("Your Deathday could not be printed.\n\n") + error);
    }
}
