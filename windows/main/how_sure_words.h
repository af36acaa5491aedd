// SPDX-License-Identifier: MIT
// "How Sure Is This Day?" in words: the spread of deaths beside the deathday as whole sentences a
// person can read aloud, each translated as a whole with the dates and counts written in the
// language's own way, for the window and for its printed page alike.
#pragma once

#include <QString>

#include "engine/death_spread.h"
#include "engine/prediction.h"

namespace words {

// "Of 100 men born on Saturday 01/01/2000 who are alive today, half die before 12/28/2085 (age
// 85) and half after; ..." and how many of them have died by the deathday. When the tables
// cannot speak of this person, or the deathday is already past, one plain sentence that says so.
QString spreadText(const mm::DeathSpread& spread, const mm::Prediction& prediction);
// True when spreadText() gives figures, and so a picture can stand beside them.
bool spreadShown(const mm::DeathSpread& spread, const mm::Prediction& prediction);
// What the figures are: population statistics for the sex and birth date, not the answers.
QString spreadSourceText(mm::Sex sex);

}  // namespace words
