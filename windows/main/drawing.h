// SPDX-License-Identifier: MIT
// What the pictures the program draws itself have in common: their letters, how far apart two of
// their colours read, and how a screen reader hears them.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QFocusEvent;
class QPainter;
class QPalette;

namespace drawing {

// Liberation Sans at a size in pixels, unhinted: a picture is scaled whole, and its letters must
// keep the widths they were laid out with.
QFont pictureFont(qreal pixels, bool bold = false);

// The WCAG 2 contrast ratio of two colours, [1, 21]; 3 is the least for lines and large text.
double contrast(const QColor& a, const QColor& b);

// True when the keyboard brought the focus (Tab or Shift+Tab): only then does a picture show a
// frame for it, as a click or the window's opening needs none.
bool focusedByKeyboard(const QFocusEvent& event);

// The frame that shows a picture has the keyboard: dotted, in the highlight colour, inside rect.
void drawKeyboardFrame(QPainter& painter, const QPalette& palette, const QRectF& rect);

// A screen reader hears every widget of this class as an image, named by its accessible name and
// described by its accessible description, rather than as an empty panel.
void readAsImage(const char* className);

}  // namespace drawing
