// SPDX-License-Identifier: MIT
#include "life_tables.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace mm {
namespace {

constexpr int kAgesPerRow = 10;
constexpr int kRowsPerYear = (kOldestTableAge + 1) / kAgesPerRow;
constexpr int kTableYears = kLastTableYear - kFirstTableYear + 1;

// One line of engine/data/life_tables.txt: q of ten ages, in millionths.
struct Row {
    char sex;  // 'M' or 'F'
    int year;
    int firstAge;
    std::array<std::uint32_t, kAgesPerRow> q;  // [0, 1000000]
};

constexpr Row kRows[] = {
#include "engine/life_tables_rows.inc"
};

// The rows must run by sex, then year, then age, with nothing missing or repeated, for
// DeathRate to find a rate by its place alone: a copy made wrong fails to compile rather than
// giving another year's figures.
consteval bool RowsInPlace() {
    std::size_t i = 0;
    for (const char sex : {'M', 'F'}) {
        for (int year = kFirstTableYear; year <= kLastTableYear; ++year) {
            for (int age = 0; age <= kOldestTableAge; age += kAgesPerRow, ++i) {
                const Row& row = kRows[i];
                if (row.sex != sex || row.year != year || row.firstAge != age) {
                    return false;
                }
                for (const std::uint32_t q : row.q) {
                    if (q > 1'000'000) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}
static_assert(std::size(kRows) == 2 * kTableYears * kRowsPerYear);
static_assert(RowsInPlace());

// The rates alone, row after row: the program carries these and not the rows' labels.
constexpr auto kRates = [] {
    std::array<std::uint32_t, std::size(kRows) * kAgesPerRow> rates{};
    std::size_t i = 0;
    for (const Row& row : kRows) {
        for (const std::uint32_t q : row.q) {
            rates[i++] = q;
        }
    }
    return rates;
}();

class ShippedTable final : public LifeTable {
public:
    double DeathRate(Sex sex, int year, int age) const override {
        if (year < kFirstTableYear || year > kLastTableYear || age < 0 || age > kOldestTableAge) {
            throw std::out_of_range("no life table for that year and age");
        }
        const int at = (static_cast<int>(sex) * kTableYears + (year - kFirstTableYear)) *
                           (kOldestTableAge + 1) +
                       age;
        return kRates[static_cast<std::size_t>(at)] / 1e6;
    }
};

}  // namespace

const LifeTable& ShippedLifeTable() {
    static const ShippedTable table;
    return table;
}

}  // namespace mm
