// The printer that the Print command sends a window's image to.
//
// One document goes through these calls in this order: printWindowImage() for each page, then
// setPrintQuality(), then endDocument(), which hands the job to the printer. The page keeps its
// text as text: the window is recorded as drawing commands and replayed on the printer, not
// photographed, so the printed page is sharp and its words can be searched.
#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;

    // False when there is nowhere to print to, such as a system without any printer set up.
    virtual bool isAvailable() const = 0;
    // The printer's name as the user knows it, or the file name for a printer that writes a file.
    virtual QString name() const = 0;

    // Draws the window as it shows on the screen onto a new page, scaled to fit the page and
    // centred on it. The first page starts the document. False, with errorText() set, when the
    // printer refused the page.
    virtual bool printWindowImage(QWidget& window) = 0;

    // The quality on the Windows scale: -1 draft, -2 low, -3 medium, -4 high. Qt sets quality only
    // as a resolution, which has to be chosen before the first page; since the quality is set
    // after the page has gone out, it is kept for the next document and changes nothing in this
    // one. Printing always runs at screen resolution, which is all a vector page needs.
    virtual void setPrintQuality(int quality) = 0;
    virtual int printQuality() const = 0;

    // Ends the document and releases the job to the printer. False, with errorText() set, when the
    // printer did not take the job. Without a page printed there is nothing to end and it is true.
    virtual bool endDocument() = 0;

    // What went wrong in the last call that failed, in words for the user.
    virtual QString errorText() const = 0;
};

// The system's default printer, looked up anew for each document, so a printer set up while the
// program runs is found.
std::unique_ptr<Printer> makeDefaultPrinter();
// Writes the document as a PDF file; available whatever printers the system has.
std::unique_ptr<Printer> makePdfPrinter(const QString& fileName);

// The printer in use; the default printer until a test swaps in another.
Printer& printer();
// Puts another printer in place and gives back the one that was in use.
std::unique_ptr<Printer> setPrinter(std::unique_ptr<Printer> replacement);

}  // namespace platform
