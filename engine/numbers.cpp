// SPDX-License-Identifier: MIT
#include "numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "text_scan.h"

namespace mm {
namespace {

using scan::IsBlank;
using scan::IsDigit;

// Room for the longest fixed text of a double: 5e-324 is "0." and 324 more digits.
constexpr std::size_t kFixedTextMax = 400;

// Below 2^53 every whole double is exact and its shortest text is its integer digits, which the
// integer to_chars writes several times faster than the floating one: the counters tick on this.
constexpr double kExactWholeLimit = 9007199254740992.0;  // 2^53

char* WriteFixed(char* first, char* last, double value) {
    if (std::fabs(value) < kExactWholeLimit && value == std::trunc(value)) {
        return std::to_chars(first, last, static_cast<long long>(value)).ptr;
    }
    return std::to_chars(first, last, value, std::chars_format::fixed).ptr;
}

// Reads unsigned digits with at most one "." that the caller has already checked, and gives the
// value with the sign applied. from_chars reports a value beyond a double's range without setting
// it; text that is at least 1 overflowed, anything smaller underflowed to zero.
double FromCheckedDigits(std::string_view digits, bool negative) {
    double value = 0;
    if (digits.size() <= 15 && digits.find('.') == std::string_view::npos) {
        // Fewer than 10^15: exact as an integer, and the common case of a stored counter.
        std::int64_t whole = 0;
        for (const char c : digits) {
            whole = whole * 10 + (c - '0');
        }
        value = static_cast<double>(whole);
        return negative && whole != 0 ? -value : value;
    }
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        const std::size_t firstNonZero = digits.find_first_not_of('0');
        const bool atLeastOne =
            firstNonZero != std::string_view::npos && digits[firstNonZero] != '.';
        value = atLeastOne ? HUGE_VAL : 0.0;
    }
    if (value == 0) {
        return 0.0;  // never minus zero
    }
    return negative ? -value : value;
}

// Length of the run of digits with at most one "." at the front of text, and whether it holds a
// digit at all.
struct DigitRun {
    std::size_t length = 0;
    bool hasDigit = false;
};

DigitRun ScanDigits(std::string_view text) {
    DigitRun run;
    bool seenPoint = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            run.hasDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        ++run.length;
    }
    return run;
}

}  // namespace

std::string NumberText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (value == 0) {
        value = 0.0;  // minus zero reads "0"
    }
    std::array<char, kFixedTextMax> buf;  // left uninitialised: this runs on every counter tick
    return std::string(buf.data(), WriteFixed(buf.data(), buf.data() + buf.size(), value));
}

std::optional<double> ReadNumber(std::string_view text) {
    text = scan::Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const DigitRun run = ScanDigits(text);
    if (!run.hasDigit || run.length != text.size()) {
        return std::nullopt;
    }
    return FromCheckedDigits(text, negative);
}

double ReadLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        skipBlanks();
    }
    const std::size_t start = i;
    const DigitRun first = ScanDigits(text.substr(start));
    i = start + first.length;
    if (i >= text.size() || !IsBlank(text[i])) {
        // The usual case: the number is one unbroken run and is read where it lies.
        return first.hasDigit ? FromCheckedDigits(text.substr(start, first.length), negative) : 0.0;
    }

    // Blanks inside the number: gather its characters without them.
    std::string gathered(text.substr(start, first.length));
    bool seenPoint = gathered.find('.') != std::string::npos;
    bool hasDigit = first.hasDigit;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c)) {
            continue;
        }
        if (IsDigit(c)) {
            hasDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        gathered.push_back(c);
    }
    return hasDigit ? FromCheckedDigits(gathered, negative) : 0.0;
}

std::string GroupedWholeText(double value) {
    if (!std::isfinite(value)) {
        return NumberText(value);
    }
    double whole = std::round(value);
    if (whole == 0) {
        whole = 0.0;  // minus zero reads "0"
    }
    std::array<char, kFixedTextMax> buf;
    const char* const end = WriteFixed(buf.data(), buf.data() + buf.size(), whole);
    const std::string_view digits(buf.data(), static_cast<std::size_t>(end - buf.data()));
    const std::size_t signLength = digits.front() == '-' ? 1 : 0;
    const std::size_t digitCount = digits.size() - signLength;  // whole, so no "." among them
    std::array<char, kFixedTextMax + kFixedTextMax / 3> grouped;
    char* out = grouped.data();
    if (signLength != 0) {
        *out++ = '-';
    }
    for (std::size_t k = 0; k < digitCount; ++k) {
        if (k > 0 && (digitCount - k) % 3 == 0) {
            *out++ = ',';
        }
        *out++ = digits[signLength + k];
    }
    std::string text(grouped.data(), out);
    return text;
}

}  // namespace mm
