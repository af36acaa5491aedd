// SPDX-License-Identifier: MIT
// Numbers kept as decimal text, the way the main window stores its state.
//
// Always "." for the decimal point and "," between thousands, whatever the user's locale.
// Every reader takes any bytes at all (empty, 10 MB, not UTF-8) and gives a defined answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mm {

// Shortest text that reads back to the same value, never in exponent form: "-3", "0", "11.4".
// Minus zero is written "0". Infinities and NaN, which no stored number ever is, give "inf",
// "-inf" and "nan".
std::string NumberText(double value);

// Strict: blanks (space, tab, CR, LF) around the text are allowed; what is left must be an
// optional sign, digits, and an optional "." with digits ("5", "-3", "+2", ".5", "5.", "0.25").
// Anything else is nullopt: the empty text, "5x", "1e3", "inf", "nan", "0x10", "1,000".
// A number too large for a double reads as +-infinity.
std::optional<double> ReadNumber(std::string_view text);

// Lenient: the number the text begins with, 0 when it begins with none. Blanks, tabs, CR and LF
// anywhere are skipped; then an optional sign, digits and at most one "." are taken, and reading
// stops at the first character that cannot continue the number. "" -> 0, "5x" -> 5, "x5" -> 0,
// ".5" -> 0.5, "-3" -> -3, "1 2" -> 12, "1e400" -> 1. Too large for a double: +-infinity.
double ReadLeadingNumber(std::string_view text);

// The value rounded to a whole number (halves away from zero) with "," between groups of three
// digits and a leading "-" when negative: 86400 -> "86,400", -1 -> "-1". Non-finite values give
// the same text as NumberText.
std::string GroupedWholeText(double value);

}  // namespace mm
