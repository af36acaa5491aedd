// SPDX-License-Identifier: MIT
// The colours of a page that goes to the printer.
#pragma once

#include <QPalette>

// Paper is white: a page for the printer draws with dark ink whatever the desktop's scheme, so a
// dark scheme neither blackens the page nor hides its words.
QPalette PaperPalette();
