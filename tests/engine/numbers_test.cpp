// SPDX-License-Identifier: MIT
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace mm {
namespace {

// Checks the conversions between doubles and text, each with a table of named rows whose name goes
// into the trace, so a failure says which row broke. NumberText writes a value, and its output is
// fed to ReadNumber and ReadLeadingNumber to show that both give the same value back. The two
// readers differ in strictness: ReadNumber takes the whole text or yields nothing, while
// ReadLeadingNumber takes what the text begins with and falls back to zero. GroupedWholeText
// rounds to a whole number first and then puts in the commas.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberText, WritesTheShortestTextWithoutAnExponent) {
    struct Row {
        const char* name;
        double value;
        std::string expected;
    };
    // Zero and nan lose their minus sign, while infinity keeps it. From 2^53 = 9007199254740992
    // upwards doubles lie 2 apart, so 9007199254740994 is the next one that exists and still has
    // to come out digit for digit.
    const Row rows[] = {
        {"zero", 0, "0"},
        {"minus zero", -0.0, "0"},
        {"minus three", -3, "-3"},
        {"a fraction", 11.4, "11.4"},
        {"a tenth, not its binary neighbour", 0.1, "0.1"},
        {"ten digits", 1234567890, "1234567890"},
        {"a seconds counter", 2254262400, "2254262400"},
        {"ten to the fifteenth", 1e15, "1000000000000000"},
        {"the last whole number below 2^53", 9007199254740991, "9007199254740991"},
        {"a whole number above 2^53", 9007199254740994, "9007199254740994"},
        {"ten to the twentieth", 1e20, "100000000000000000000"},
        {"infinity", kInf, "inf"},
        {"minus infinity", -kInf, "-inf"},
        {"not a number", std::nan(""), "nan"},
        {"minus not a number", -std::nan(""), "nan"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NumberText(row.value), row.expected);
    }
    // The extremes stay in fixed form too.
    EXPECT_EQ(NumberText(std::numeric_limits<double>::max()).size(), 309u);
    // The smallest positive double is about 4.9e-324, so its fixed form has more than 300 zeros
    // after the point. Finding no "e" shows that no exponent was written.
    EXPECT_EQ(NumberText(std::numeric_limits<double>::denorm_min()).find('e'), std::string::npos);
}

TEST(NumberText, ReadsBackToTheSameValue) {
    // Infinity and nan are left out because neither reader accepts their text. 1.0 / 3 needs
    // nearly all the digits a double can hold, and 5e-324 is the smallest positive double.
    const double values[] = {0,   1234567890, -9876543210, 999999999999999,  1e15 + 1,
                             0.1, 1.0 / 3,    -123.456,    9007199254740992, 5e-324};
    for (const double value : values) {
        SCOPED_TRACE(value);
        const std::string text = NumberText(value);
        // The comparison is exact, with no tolerance, and an empty result also fails it.
        EXPECT_EQ(ReadNumber(text), value);
        EXPECT_EQ(ReadLeadingNumber(text), value);
    }
}

TEST(ReadNumber, AcceptsADecimalNumberWithBlanksAroundIt) {
    struct Row {
        const char* name;
        std::string text;
        double expected;
    };
    // Size is no reason to refuse a number: too many digits give infinity with the sign kept, and
    // a value too small gives 0. Blanks are accepted only around the number, not inside it.
    const Row rows[] = {
        {"digits", "5", 5},
        {"a minus sign", "-3", -3},
        {"a plus sign", "+2", 2},
        {"no digits before the point", ".5", 0.5},
        {"no digits after the point", "5.", 5},
        {"a fraction", "0.25", 0.25},
        {"leading zeros", "007", 7},
        {"blanks, tabs and line ends around it", " \t7\r\n", 7},
        {"minus zero reads as zero", "-0", 0},
        {"too large for a double", std::string(400, '9'), kInf},
        {"too large and negative", "-" + std::string(400, '9'), -kInf},
        {"too small for a double", "0." + std::string(400, '0') + "1", 0},
        {"ten million digits", std::string(10'000'000, '7'), kInf},
        {"ten million digits after the point", "4." + std::string(10'000'000, '0'), 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto value = ReadNumber(row.text);
        // The value is read through the optional below, so an empty one has to end the test here.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, row.expected);
        // -0.0 == 0 holds, so the comparison above would let a minus zero through; only the sign
        // bit tells them apart.
        EXPECT_FALSE(std::signbit(*value) && *value == 0) << "minus zero";
    }
}

TEST(ReadNumber, RejectsAnyOtherText) {
    struct Row {
        const char* name;
        // A std::string rather than a const char*, because one row holds a NUL byte and needs its
        // length given explicitly.
        std::string text;
    };
    // "1e400" is refused for its exponent, not for its size: "1e3" fails as well, while 400 plain
    // digits are accepted as infinity.
    const Row rows[] = {
        {"empty", ""},
        {"blanks only", " \t\r\n"},
        {"a point alone", "."},
        {"a sign alone", "-"},
        {"two signs", "+-5"},
        {"a blank after the sign", "- 5"},
        {"a blank between digits", "1 2"},
        {"a letter after", "5x"},
        {"a letter before", "x5"},
        {"an exponent", "1e3"},
        {"an exponent too large for a double", "1e400"},
        {"infinity", "inf"},
        {"not a number", "nan"},
        {"hexadecimal", "0x10"},
        {"thousands separator", "1,000"},
        {"a decimal comma", "2,5"},
        {"two points", "1.2.3"},
        {"a NUL byte after the digits", std::string("5\0", 2)},
        {"bytes that are not UTF-8", "\xff\xfe"},
        {"a digit from another script", "\xd9\xa1"},
        {"ten million digits with a letter at the end", std::string(10'000'000, '1') + "x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadNumber(row.text), std::nullopt);
    }
}

TEST(ReadLeadingNumber, ReadsTheNumberTheTextBeginsWithAndZeroOtherwise) {
    struct Row {
        const char* name;
        std::string text;
        double expected;
    };
    // Blanks are skipped wherever they stand, so "1 2" is 12 here although ReadNumber refuses it.
    // Reading stops at the first character that cannot continue the number: "12.5.6" gives 12.5
    // and "1e400" gives 1. The "\xff" and "5" literals are split because a hex escape would
    // otherwise take the 5 as one more digit.
    const Row rows[] = {
        {"empty", "", 0},
        {"digits", "5", 5},
        {"a letter after", "5x", 5},
        {"a letter before", "x5", 0},
        {"no digits before the point", ".5", 0.5},
        {"a minus sign", "-3", -3},
        {"a plus sign", "+7", 7},
        {"a second point ends it", "12.5.6", 12.5},
        {"a comma ends it", "1,000", 1},
        {"an exponent is not read", "1e400", 1},
        {"blanks between digits are skipped", "1 2", 12},
        {"blanks after the sign are skipped", " - 3", -3},
        {"blanks, tabs and line ends anywhere", "\t4\n2 \r. 5", 42.5},
        {"a sign alone", "-", 0},
        {"a sign and a letter", "-x", 0},
        {"a point alone", ".", 0},
        {"two signs", "+-5", 0},
        {"infinity is no number", "inf", 0},
        {"not a number is no number", "nan", 0},
        {"bytes that are not UTF-8",
         "\xff"
         "5",
         0},
        {"minus zero reads as zero", "-0", 0},
        {"ten million digits", std::string(10'000'000, '9'), kInf},
        {"ten million digits with blanks",
         "-" + std::string(5'000'000, '9') + " " + std::string(5'000'000, '9'), -kInf},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double value = ReadLeadingNumber(row.text);
        EXPECT_EQ(value, row.expected);
        // Texts such as "-" and "-x" have a sign but no number, and their zero must not carry that
        // sign.
        EXPECT_FALSE(std::signbit(value) && value == 0) << "minus zero";
    }
}

TEST(GroupedWholeText, PutsACommaBetweenGroupsOfThree) {
    struct Row {
        const char* name;
        double value;
        std::string expected;
    };
    // Halves round away from zero, so 2.5 gives 3 where rounding to even would give 2. -0.4 rounds
    // to zero and must not show as "-0". Infinity has no digits to group and passes through as
    // plain text.
    const Row rows[] = {
        {"zero", 0, "0"},
        {"minus one", -1, "-1"},
        {"three digits", 999, "999"},
        {"four digits", 1000, "1,000"},
        {"seconds in a day", 86400, "86,400"},
        {"beats in a day", 108000, "108,000"},
        {"negative with three groups", -1234567, "-1,234,567"},
        {"ten to the fifteenth", 1e15, "1,000,000,000,000,000"},
        {"a half rounds away from zero", 2.5, "3"},
        {"a negative half rounds away from zero", -2.5, "-3"},
        {"a small negative fraction rounds to zero, unsigned", -0.4, "0"},
        {"infinity", kInf, "inf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GroupedWholeText(row.value), row.expected);
    }
}

}  // namespace
}  // namespace mm
