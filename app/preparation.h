// SPDX-License-Identifier: MIT
// What is prepared before it is needed, in the order it happens, with why and what it saves. The
// windows only declare what they show (frmCalculator::designFonts, frmCalculator::pagePicture);
// this file decides when each thing is made ready. Savings are callgrind's instruction counts on
// the main thread (the README's Performance section has the whole table).
//
// 1. Before the splash is built: the logo, decoded on the picture thread while the splash sets up
//    its fonts, the longest step of its building. The JPEG reader is named outright, so that no
//    other image plugin loads. With step 3, the splash went from 102.7 M to 94.3 M.
// 2. At the splash's first paint, not before, where it would compete with the splash's own:
//    - on the picture thread, the first page's picture, the icon in each of its sizes (at the
//      screen's ratio and at ratio 1), and then every image plugin, which the main window's menu
//      bar loads when it asks the style for an icon;
//    - on the main thread, one font per turn of the event loop so that a key pressed meanwhile
//      waits for one font at most: the main window's fonts opened and their glyphs drawn off the
//      screen. 12.9 M less after the key.
// 3. At the continue key, just before the main window opens: the program's icon, from the
//    pictures of step 2. Not before the splash, which has no title bar and no task bar entry:
//    QIcon decodes every file it is given at once, 9.6 M that the splash no longer waits for.
// 4. In the turn after the main window's first paint, and again after each Start Over: the
//    results page's picture put in place, the page drawn once off the screen at a shown page's
//    size, which brings in the code that draws its labels, bar and boxes, and then, one font per
//    turn, its fonts' glyphs at each of the four quarter-pixel steps at which FreeType keeps
//    them. The first Calculate went from 16.0 M to 14.4 M, of which 1.7 M were glyphs drawn
//    again when only the left edge had been warmed.
// 5. When a page is first shown: its picture (frmCalculator::showPagePicture). No other page's
//    picture is decoded ahead, so none is held before it is needed.
//
// Built lighter where they are built, not scheduled here: the editable lists get their line
// edit without their pop-up or a completer tied to their entries (platform/controls.cpp, 18.0 M
// -> 3.2 M for the seven); each page of the main form carries the window's font, so its controls'
// fonts are not resolved again as it joins the window (frmCalculator.ui, 5.2 M -> 0.6 M);
// pictures are read past QPixmap's cache, which kept each one for good, the logo's 380 KiB long
// after the splash (platform/pictures.cpp); libcups and the 18 libraries it brings open at the
// first Print (platform/cups_library.cpp).
//
// Opened fonts and drawn glyphs are kept per thread by Qt, so steps 2 and 4 draw on the main
// thread, where the windows paint (tests/platform/qt_behaviour_test.cpp,
// fontEnginesAreKeptPerThread). Pictures have no such tie and are decoded on a thread of their own.
#pragma once

#include <QStringList>

class QIcon;
class QWidget;
class frmCalculator;

namespace preparation {

// Step 1: call before the splash is built.
void beforeSplash();
// Step 2: call once the splash is built, before it is shown.
void whileSplashWaits(QWidget& splash);
// Step 3: the program's icon, to set before the main window first shows: every size at ratio 1,
// and the pictures drawn for a screen of this ratio where there are any.
QIcon programIcon(qreal devicePixelRatio);
// The icon's pictures, one a size, as the resources hold them.
QStringList iconFiles();
// Step 4: call once a main window is built, before it is shown. Windows it is rebuilt into by
// Start Over are prepared the same way.
void beforeFirstCalculate(frmCalculator& window);

}  // namespace preparation
