// SPDX-License-Identifier: MIT
// The one writer of the engine's dates and counts for the windows: the engine hands over values,
// and these write them, in English exactly as the engine's own texts read ("Thursday 10/13/2072",
// "1,446,335,997"), in another language the way textLocale() writes them.
#pragma once

#include <QString>
#include <string_view>

#include "engine/calendar.h"

namespace platform {

// A date with its weekday, "Thursday 10/13/2072": "Donnerstag, 13. Oktober 2072".
QString localDatedText(mm::CalendarDate date);
// The birth date with its weekday. English writes the date as the birth boxes show it, leading
// zeros and all ("Sunday 01/31/1960"); another language as above.
QString localDatedText(mm::CalendarDate date, std::string_view asTheBoxesShowIt);

// A date without weekday, "5/8/2001": "08.05.2001", always with the whole year.
QString localDateText(mm::CalendarDate date);

// A month of a year as a sentence names it, "February 2001": "Februar 2001", "febrero de 2001".
QString localMonthAndYear(int month, int year);

// A whole number grouped as mm::GroupedWholeText groups it, "-1,446,335,997": "-1.446.335.997".
// Rounded to whole as that rounds, halves away from zero.
QString localNumberText(double value);

// A count in a sentence, in English as the words have always written it: whole numbers bare
// ("1234"), fractions to two places at most ("0.4"). In another language grouped and with the
// locale's decimal mark ("1.234", "0,4").
QString localCount(double value);

// A text translated with a count, tr("%1 day(s)", "", count), in the form its language takes for
// that count. English needs no translation, and tests install none: without one, the English
// form is made here, "(s)" dropped for one and "s" for any other count. The caller then puts the
// count in, written by one of the functions above.
QString countForms(QString translated, double count);
// The count that tr() chooses a form by: the size of a whole count, as far as an int reaches.
int formCount(double count);

}  // namespace platform
