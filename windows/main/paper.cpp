// SPDX-License-Identifier: MIT
#include "windows/main/paper.h"

// Builds a palette from fixed button and window colours; Qt derives dark text from the white
// window.
QPalette PaperPalette() {
    QPalette palette(QColor(240, 240, 240), Qt::white);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}
