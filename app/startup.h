// SPDX-License-Identifier: MIT
// The program's first steps after the toolkit is up: the splash alone, then the main window.
#pragma once

#include <QString>

class frmSplash;
struct CalculatorState;

// Shows the splash centred on the screen. When the user goes on, it closes and the main window,
// built over state, opens in its place before the event that asked for it has been handled.
// state must outlive every main window. A file of answers given is opened in the main window once
// it shows, as Open Answers opens it.
frmSplash& openSplash(CalculatorState& state, const QString& answersFile = {});
