// SPDX-License-Identifier: MIT
// The Print command: copies the results into the print window, shows it and prints it.
#pragma once

#include <QString>

class QWidget;

// The results as the results page shows them at the moment of printing.
struct PrintedResults {
    QString deathday, smallBirthday, today, smallDeathday;
    float barValue = 0;  // years lived; the printed bar shows them out of 100
    QString seconds, beatsHad, beatsLeft, breathsHad, breathsLeft;
};

// Fills the print window (building it when it is not open), shows it beside the caller and sends
// its image to the default printer; the window stays open afterwards. When the default printer
// cannot take the page (none set up, none chosen, stopped, not taking jobs, no printing service)
// it offers to save the page as a PDF file instead. Returns once the job is handed over; what the
// printer then does with it is watched for a few seconds while the program runs on, and a job
// given up in that time is reported. Every failure ends in one message to the user, shown over
// parent.
void PrintResults(QWidget* parent, const PrintedResults& results);

// What names a printed page in the messages and in the offer of a PDF file.
struct PrintedPageNames {
    QString heading;    // "Your Deathday": "... cannot be printed."
    QString saveTitle;  // the title of the file chooser
    QString pdfFile;    // the file name it offers
};

// Sends one page to the default printer as PrintResults does, with the same messages and the
// same offer of a PDF file: page is drawn as it would show on the screen, scaled to fit the paper
// and kept as drawing commands. It need not be shown. Every failure ends in one message to the
// user, shown over parent.
void PrintPage(QWidget* parent, QWidget& page, const PrintedPageNames& names);
