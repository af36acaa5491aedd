// SPDX-License-Identifier: MIT
// The program's first steps after the toolkit is up: the splash alone, then the main window.
#pragma once

class frmSplash;
struct CalculatorState;

// Shows the splash centred on the screen. When the user goes on, it closes and the main window,
// built over state, opens in its place before the event that asked for it has been handled.
// state must outlive every main window.
frmSplash& openSplash(CalculatorState& state);
