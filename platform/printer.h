// SPDX-License-Identifier: MIT
// The printer that the Print command sends a window's image to.
//
// One document goes through these calls in this order: isReady(), printWindowImage() for each
// page, then setPrintQuality(), then endDocument(), which hands the job to the printer, and
// followJob(), which reports what the printer did with it. The page keeps its text as text: the
// window is recorded as drawing commands and replayed on the printer, not photographed, so the
// printed page is sharp and its words can be searched.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;

    // Asks whether a page sent now can reach a printer. False, with errorText() set, when there is
    // nowhere to print to: no printer set up, none chosen as the default, a printer that is
    // stopped or not taking jobs, or no printing service to ask.
    virtual bool isReady() = 0;
    // The printer's name as the user knows it, or the file name for a printer that writes a file.
    virtual QString name() const = 0;

    // Draws the window as it shows on the screen onto a new page, scaled to fit the page and
    // centred on it. The first page starts the document. False, with errorText() set, when the
    // printer refused the page.
    virtual bool printWindowImage(QWidget& window) = 0;

    // The quality on the Windows scale: -1 draft, -2 low, -3 medium, -4 high (kMediumQuality). Qt
    // sets quality only as a resolution, which has to be chosen before the first page; since the
    // quality is set after the page has gone out, it is kept for the next document and changes
    // nothing in this one. Printing always runs at screen resolution, which is all a vector page
    // needs.
    virtual void setPrintQuality(int quality) = 0;
    virtual int printQuality() const = 0;

    // Ends the document and releases the job to the printer. False, with errorText() set, when the
    // printer did not take the job. Without a page printed there is nothing to end and it is true.
    virtual bool endDocument() = 0;

    // Watches the job that the last endDocument() handed over for a short while and then calls
    // done once: with an empty text when the job was printed or is still waiting or printing,
    // else with what the printer did to it, in words for the user. The watch runs from the event
    // loop and never blocks it; a printer that cannot tell calls done before returning.
    virtual void followJob(std::function<void(const QString& failure)> done) = 0;

    // What went wrong in the last call that failed, in words for the user.
    virtual QString errorText() const = 0;
};

// The quality every page is printed at, and a new printer's quality until one is set.
inline constexpr int kMediumQuality = -3;

// How long a job is watched after it was handed over. Real printers take minutes over a page, so
// a job still waiting at the end of it counts as printed; what this catches is a job given up at
// once, by a printer that cannot be reached or a driver that fails.
inline constexpr std::chrono::milliseconds kJobWatchTime{5000};

// The system's default printer, looked up anew for each document, so a printer set up while the
// program runs is found. Its jobs are watched for watchTime.
std::unique_ptr<Printer> makeDefaultPrinter(std::chrono::milliseconds watchTime = kJobWatchTime);
// Writes the document as a PDF file; available whatever printers the system has. The file
// appears whole or not at all: a page that cannot be written leaves any earlier file as it was.
std::unique_ptr<Printer> makePdfPrinter(const QString& fileName);

}  // namespace platform
