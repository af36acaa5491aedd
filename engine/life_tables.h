// SPDX-License-Identifier: MIT
// Death rates by sex, calendar year and age: the period life tables of the US Social Security
// Administration's 2020 Trustees Report (historical 1900-2017, intermediate projection
// 2018-2095), a work of the US government in the public domain. The program carries them in its
// own code, built in from engine/data/life_tables.txt, so nothing is read at run time.
#pragma once

namespace mm {

// In the order of SexList(): a sex's position there is its value here.
enum class Sex { Male, Female };

inline constexpr int kFirstTableYear = 1900;
inline constexpr int kLastTableYear = 2095;
inline constexpr int kOldestTableAge = 119;

// q(x): the probability that a person of exact age x dies before reaching x + 1, under the
// mortality of one calendar year. The shipped tables, or a small one a test makes.
class LifeTable {
public:
    virtual ~LifeTable() = default;
    // year in [kFirstTableYear, kLastTableYear], age in [0, kOldestTableAge]; a rate in [0, 1].
    virtual double DeathRate(Sex sex, int year, int age) const = 0;
};

// The SSA tables, to the six decimals SSA gives. Asking outside the ranges above throws
// std::out_of_range.
const LifeTable& ShippedLifeTable();

}  // namespace mm
