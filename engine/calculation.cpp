// SPDX-License-Identifier: MIT
#include "calculation.h"

#include <utility>

namespace mm {

Calculation::Calculation(Answers answers, CalendarDate today)
    : answers_(std::move(answers)), today_(today), prediction_(PredictDeathday(answers_, today)) {}

const Explanation& Calculation::explanation() const {
    if (!explanation_) {
        explanation_ = ExplainPrediction(answers_, today_, prediction_);
    }
    return *explanation_;
}

const LifeWeeks& Calculation::weeks() const {
    if (!weeks_) {
        weeks_ = WeeksOfLife(explanation(), today_);
    }
    return *weeks_;
}

const DeathSpread& Calculation::spread() const {
    if (!spread_) {
        // PredictDeathday refused any sex but the list's, whose positions are Sex's values.
        spread_ = SpreadOfDeaths(static_cast<Sex>(answers_.Sex), prediction_.birth, today_);
    }
    return *spread_;
}

}  // namespace mm
