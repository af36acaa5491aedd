// SPDX-License-Identifier: MIT
// The few things the windows need from the operating system, each behind a small interface with a
// real implementation by default. Tests put fakes in their place, so that no window test reads the
// real date, blocks on a modal box, prints on a real printer or ends the test process.
#pragma once

#include <QString>
#include <memory>

#include "engine/calendar.h"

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
    // A file to save to, chosen by the user; empty when they cancel.
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption,
                                   const QString& suggestedName, const QString& filter) = 0;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // Ends the program at once: no window is asked to close and nothing further runs. The real one
    // never returns; a test's fake does, and callers stop their own work right after the call.
    virtual void endNow() = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program file at path on its own, with no shell and no arguments, without waiting
    // for it. False when it cannot be started.
    virtual bool start(const QString& path) = 0;
};

struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<ProgramEnd> programEnd;
    std::unique_ptr<ProgramStarter> programStarter;
};

// The program's services; real ones until a test replaces them.
Services& services();

// The real implementations, for a test that wants one back.
std::unique_ptr<Clock> makeSystemClock();
std::unique_ptr<MessageBox> makeQtMessageBox();
std::unique_ptr<ProgramEnd> makeProcessEnd();
std::unique_ptr<ProgramStarter> makeDetachedStarter();

}  // namespace platform
