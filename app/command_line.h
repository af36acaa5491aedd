// SPDX-License-Identifier: MIT
// What the program is asked to do on its command line, read before any window or display:
//   morrowmark [FILE]                    the windows, opening FILE after the splash
//   morrowmark --deathday FILE [--json]  the deathday in the terminal, no window at all
//   morrowmark --help | --version
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/calendar.h"

class QTextStream;

struct CommandLine {
    enum class Action { Windows, Deathday, Help, Version, Mistake };
    Action action = Action::Windows;
    QString file;
    bool json = false;
    // For tests only, and kept out of the help: the day to take as today.
    std::optional<mm::CalendarDate> today;
    QString mistake;  // what is wrong with the command line, for Mistake
    // An option this program does not know, which may yet be one of the toolkit's own (-style),
    // taken out of the arguments once the windows' application object is made.
    bool unknownOption = false;
    QString helpText;  // the help, in the language installed when it was read
};

// arguments as QCoreApplication::arguments() gives them, the program's name first. Needs no
// application object; the help is worded in whatever language is installed at the time.
CommandLine readCommandLine(const QStringList& arguments);

// Whether the action needs no window: a QCoreApplication will do.
bool needsNoWindow(const CommandLine& command);

// Runs one of the actions that need no window; the exit status: 0, 2 for a file that cannot be
// read, 1 for every other failure. Everything but the results goes to errors.
int runWithoutWindow(const CommandLine& command, QTextStream& out, QTextStream& errors);
