// SPDX-License-Identifier: MIT
// Fonts opened and their glyphs drawn before a window needs them.
#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace platform {

// Opens each font and draws its printable ASCII glyphs once, off the screen, at the window's pixel
// ratio. Qt keeps opened fonts and drawn glyphs for the thread that used them (Qt behaviour test:
// fontEnginesAreKeptPerThread), so a window later painted on this thread in these fonts finds
// them ready: call it on the thread that paints the windows. One font at a time, each in its own
// turn of the event loop, so that a key pressed meanwhile waits for one font at most. Stops once
// the window is hidden or gone.
void warmFontsInTurns(QWidget& window, QList<QFont> fonts);

// The fonts of a window's controls, each once.
QList<QFont> fontsOf(const QWidget& window);

}  // namespace platform
