// SPDX-License-Identifier: MIT
// The explanation of a deathday in words: the engine says what each line is, these say it, in
// sentence case and in one place, for every window that shows a line of it. Each is translated
// as a whole, with the dates and figures written in the language's own way.
#pragma once

#include <QString>

#include "engine/explanation.h"

namespace words {

// "Sleep: 0 hours a night (5 or fewer)", "Starting span for a man": what a line stands for.
QString lineCaption(const mm::SpanLine& line);
// "6 months less", "2 years, 6 months and 3 days more", "0.4 days less, rounded away": how a line
// moves the span.
QString amountText(const mm::SpanLine& line);
// "Also checked: acid, heroin": the drug boxes the first-match rule ignored, for a caption whose
// figure is ignoredDrugsNote().
QString ignoredDrugsCaption(const mm::Explanation& explanation);
QString ignoredDrugsNote();
// "0.4 days more": what rounding the days to whole ones adds.
QString roundingText(double rounding);
// "73 years − 3 months + 12 days": a span as the amounts add up, signs between the components.
QString sumText(const mm::Span& span);
// "72 years, 9 months, 12 days": a span of whole, positive components.
QString spanText(const mm::Span& span);

// "Sleep: 0 → 10 hours a night", "Diet: uncheck Beef / Pork": a change, from what to what.
QString changeText(const mm::Change& change);
// "Friday 4/13/2074, 547 days later": where a change moves the deathday.
QString laterText(const mm::Change& change);
// "personality and pet": the questions whose better answers the calendar cannot hold, named as
// a sentence names them.
QString questionList(const std::vector<mm::Question>& questions);

}  // namespace words
