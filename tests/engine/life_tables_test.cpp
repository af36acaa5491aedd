// SPDX-License-Identifier: MIT
#include "engine/life_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mm {
namespace {

// Period life expectancy at exact age x under one year's rates, as SSA computes its e(x)
// column: deaths spread evenly over each year of age, and past 119 the age-119 rate.
double LifeExpectancy(Sex sex, int year, int age) {
    double alive = 1;
    double years = 0;
    for (int x = age; alive > 1e-12; ++x) {
        const double q = ShippedLifeTable().DeathRate(sex, year, std::min(x, kOldestTableAge));
        years += alive * (1 - q / 2);
        alive *= 1 - q;
    }
    return years;
}

struct Expectancy {
    Sex sex;
    int year;
    int age;
    double ssa;  // the e(x) column of SSA's file
};

// SSA prints e(x) to two decimals, so a copy read right lands within half a hundredth; a rate
// of another year, age or sex, or a decimal lost, moves it further. Age 0 is not comparable:
// SSA puts the deaths of the first year early in it.
TEST(ShippedLifeTable, GivesBackSsaLifeExpectancies) {
    const Expectancy cases[] = {
        {Sex::Male, 1950, 1, 66.85},    {Sex::Male, 1950, 40, 30.87},
        {Sex::Male, 1950, 65, 12.81},   {Sex::Male, 1950, 100, 1.92},
        {Sex::Male, 2017, 1, 75.45},    {Sex::Male, 2017, 40, 38.56},
        {Sex::Male, 2017, 65, 17.89},   {Sex::Male, 2017, 100, 2.12},
        {Sex::Male, 2020, 1, 75.87},    {Sex::Male, 2020, 40, 38.87},
        {Sex::Male, 2020, 65, 18.12},   {Sex::Male, 2020, 100, 2.15},
        {Sex::Male, 2095, 1, 82.82},    {Sex::Male, 2095, 40, 45.09},
        {Sex::Male, 2095, 65, 22.46},   {Sex::Male, 2095, 100, 3.19},
        {Sex::Female, 1950, 1, 71.99},  {Sex::Female, 1950, 40, 35.18},
        {Sex::Female, 1950, 65, 15.06}, {Sex::Female, 1950, 100, 1.92},
        {Sex::Female, 2017, 1, 80.39},  {Sex::Female, 2017, 40, 42.47},
        {Sex::Female, 2017, 65, 20.45}, {Sex::Female, 2017, 100, 2.42},
        {Sex::Female, 2020, 1, 80.66},  {Sex::Female, 2020, 40, 42.70},
        {Sex::Female, 2020, 65, 20.65}, {Sex::Female, 2020, 100, 2.47},
        {Sex::Female, 2095, 1, 86.36},  {Sex::Female, 2095, 40, 47.97},
        {Sex::Female, 2095, 65, 24.54}, {Sex::Female, 2095, 100, 3.54},
    };
    for (const Expectancy& row : cases) {
        SCOPED_TRACE(testing::Message() << (row.sex == Sex::Male ? "male " : "female ") << row.year
                                        << ", age " << row.age);
        EXPECT_NEAR(LifeExpectancy(row.sex, row.year, row.age), row.ssa, 0.01);
    }
}

// The first and last rows of the tables: a copy cut short or shifted by a row fails here.
TEST(ShippedLifeTable, HoldsTheFirstAndLastRatesOfEachSex) {
    EXPECT_DOUBLE_EQ(ShippedLifeTable().DeathRate(Sex::Male, 1900, 0), 0.145957);
    EXPECT_DOUBLE_EQ(ShippedLifeTable().DeathRate(Sex::Male, 2095, 119), 0.605470);
    EXPECT_DOUBLE_EQ(ShippedLifeTable().DeathRate(Sex::Female, 1900, 0), 0.119694);
    EXPECT_DOUBLE_EQ(ShippedLifeTable().DeathRate(Sex::Female, 2095, 119), 0.605470);
}

TEST(ShippedLifeTable, RefusesYearsAndAgesItDoesNotHold) {
    EXPECT_THROW(ShippedLifeTable().DeathRate(Sex::Male, 1899, 40), std::out_of_range);
    EXPECT_THROW(ShippedLifeTable().DeathRate(Sex::Male, 2096, 40), std::out_of_range);
    EXPECT_THROW(ShippedLifeTable().DeathRate(Sex::Female, 2000, -1), std::out_of_range);
    EXPECT_THROW(ShippedLifeTable().DeathRate(Sex::Female, 2000, 120), std::out_of_range);
}

}  // namespace
}  // namespace mm
