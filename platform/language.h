// SPDX-License-Identifier: MIT
// The language the windows speak and the locale their dates and numbers are written in.
//
// Chosen once at start from the desktop; until then, and whenever the desktop's language is not
// one the program carries, it is English, in which every date and number is the engine's own text
// ("Thursday 10/13/2072", "1,446,335,997") and nothing is loaded.
#pragma once

#include <QLocale>

namespace platform {

// The locale that dates and numbers are written in. English (United States) until a language is
// chosen.
QLocale textLocale();

// True when the windows write dates and numbers as the engine does: English, whatever country.
bool speaksEnglish();

// Start-up's choice, and tests' way of speaking a language without installing it.
void setTextLocale(const QLocale& locale);

}  // namespace platform
