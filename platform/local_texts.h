// SPDX-License-Identifier: MIT
// The engine's dates and numbers as the windows show them: in English exactly the engine's texts,
// in another language written the way textLocale() writes them.
//
// The engine goes on storing and reading its own texts ("5/12/2032", "1,446,335,997"); only what
// is shown changes. Each function takes a text the engine wrote and gives it back unchanged when
// it cannot read it, so a caption that is not a figure yet ("Calculating Second Left") stays for
// its window to word.
#pragma once

#include <QString>
#include <string_view>

namespace platform {

// A date with its weekday, "Thursday 10/13/2072": "Donnerstag, 13. Oktober 2072".
QString localDatedText(std::string_view datedText);

// A date without weekday, "5/8/2001": "08.05.2001", always with the whole year.
QString localDateText(std::string_view dateText);

// A month of a year as a sentence names it, "February 2001": "Februar 2001", "febrero de 2001".
QString localMonthAndYear(int month, int year);

// A whole number grouped as the engine groups it, "-1,446,335,997": "-1.446.335.997".
QString localNumberText(std::string_view groupedText);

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
