// SPDX-License-Identifier: MIT
// Room for a window's texts in any language, and the window turned round for right-to-left ones.
//
// Most forms place their controls where their design put them, without layouts, so Qt neither
// widens a control for a longer text nor mirrors the window for a right-to-left language. A window
// whose form has layouts gets both from Qt and must not be passed here.
#pragma once

class QWidget;

namespace platform {

// Widens every label, button, check box, option button, list, frame title and tab row whose text
// does not fit, pushes the controls beside it on its row (and below a wrapped label that grew)
// further out, and grows their frames, pages and the window as far as that takes them; fonts
// are never made smaller. A label whose design marks it "wrapsUnder" a caption, and that beside
// the caption would cross its column's right edge, goes under the caption instead. Controls that
// already fit stay exactly where the design put them, so in English nothing moves. In a
// right-to-left language every place is mirrored within its frame, and stays mirrored when the
// frame is resized later.
//
// Call it once the window's texts are set, and again after code changes texts; each call starts
// again from the design's places, so calling it twice changes nothing. Without a translation,
// left to right, the texts are the forms' own and nothing is measured.
void makeRoom(QWidget& window);

// The same whatever the language: in English it must leave every control where it is.
void makeRoomForAnyTexts(QWidget& window);

}  // namespace platform
