// SPDX-License-Identifier: MIT
// What a screen reader hears of the figures that a window writes into labels: each figure is read
// together with its caption, and figures that tick on their own do not drown out everything else.
#pragma once

#include <QString>

class QLabel;

namespace platform {

// Makes figure readable with its caption: the caption becomes its label (the "labelled by"
// relation) and its accessible name is the caption followed by the figure as it reads at the
// moment it is asked for ("Heart beats you have had: 53,244,001"). The figure can take the
// keyboard focus, so that a user can move to it and have it read; reached by the keyboard, it shows
// a frame around it.
void nameFigure(QLabel* figure, QLabel* caption, const QString& description);
// The same for a figure without a caption of its own on the screen. A figure with an empty
// caption is a sentence that stands alone, read as it is written.
void nameFigure(QLabel* figure, const QString& caption, const QString& description);

// Call after writing a figure's text. Once tells a screen reader at once; Tick only while the user
// is on that figure, because a counter that changes every second must not be announced every
// second.
enum class FigureChange { Once, Tick };
void figureChanged(QLabel* figure, FigureChange change);

}  // namespace platform
