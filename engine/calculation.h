// SPDX-License-Identifier: MIT
// The latest calculation: made once per Calculate, and shared by every window that shows any of
// it, so that none of them calculates again. The explanation tries every change of answer, some
// forty calculations, so it is worked out when a window first asks for it, and only then; the
// weeks build on it the same way. The spread of deaths reads the life tables, which start-up and
// Calculate never touch, so it too waits for the first window that asks.
#pragma once

#include <memory>
#include <optional>

#include "answers.h"
#include "calendar.h"
#include "death_spread.h"
#include "explanation.h"
#include "life_weeks.h"
#include "prediction.h"

namespace mm {

class Calculation {
public:
    // Throws as PredictDeathday does.
    Calculation(Answers answers, CalendarDate today);

    const Answers& answers() const { return answers_; }
    CalendarDate today() const { return today_; }
    const Prediction& prediction() const { return prediction_; }
    const Explanation& explanation() const;
    // Throws std::invalid_argument for a life already over, which has no weeks to draw.
    const LifeWeeks& weeks() const;
    // The life tables' spread of deaths for people of the answers' sex and birth date.
    const DeathSpread& spread() const;

private:
    Answers answers_;
    CalendarDate today_;
    Prediction prediction_;
    mutable std::optional<Explanation> explanation_;
    mutable std::optional<LifeWeeks> weeks_;
    mutable std::optional<DeathSpread> spread_;
};

}  // namespace mm
