// SPDX-License-Identifier: MIT
// Everything the windows need from the operating system, in one place: each service behind a
// small interface, with the real implementation in place by default. A test puts stand-ins in
// their place, so that no window test reads the real date, blocks on a modal box or a file
// dialog, prints on a real printer, reads the real registry, starts a program or ends the test
// process.
#pragma once

#include <QString>
#include <memory>

#include "engine/calendar.h"
#include "platform/printer.h"
#include "platform/registry.h"

class QWidget;

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's local date.
    virtual mm::CalendarDate today() const = 0;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Text, one OK button, no icon; an empty title shows the program's title. Returns when the
    // user has closed it.
    virtual void inform(QWidget* parent, const QString& text, const QString& title = {}) = 0;
    // Yes and No buttons; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& title = {}) = 0;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // A file to save to, chosen by the user; empty when they cancel.
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption,
                                   const QString& suggestedName, const QString& filter) = 0;
    // A file to open, chosen by the user among those the filter shows; empty when they cancel.
    virtual QString chooseOpenFile(QWidget* parent, const QString& caption,
                                   const QString& filter) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts a program on its own, with no shell, without waiting for it: on Windows the program
    // file at path, with no arguments; elsewhere path is a command line as a desktop entry's Exec
    // line gives it, the program and its arguments, a word with blanks in double quotes. False
    // when it cannot be started.
    virtual bool start(const QString& path) = 0;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // Ends the program at once: no window is asked to close and nothing further runs. The real one
    // never returns; a test's fake does, and callers stop their own work right after the call.
    virtual void endNow() = 0;
};

struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<FileChooser> fileChooser;
    // Looked up anew for each document, so a printer set up while the program runs is found.
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<ProgramStarter> programStarter;
    std::unique_ptr<ProgramEnd> programEnd;
};

// The program's services: the real ones until a test replaces some or all of them.
Services& services();

// The real implementations, for a test that wants one back. The printer and the registry have
// theirs beside their interfaces.
std::unique_ptr<Clock> makeSystemClock();
std::unique_ptr<MessageBox> makeQtMessageBox();
// Keeps nothing of where the user went: no folder history, no settings (file_chooser_*.cpp).
std::unique_ptr<FileChooser> makeSystemFileChooser();
std::unique_ptr<ProgramStarter> makeDetachedStarter();
std::unique_ptr<ProgramEnd> makeProcessEnd();

}  // namespace platform
