// SPDX-License-Identifier: MIT
// ReadLeadingNumber against a longhand reading: drop every blank, then take the longest start
// that is a sign, digits and at most one ".".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "check.h"
#include "engine/numbers.h"

namespace {

double LonghandLeadingNumber(const std::string& text) {
    std::string unblanked;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            unblanked.push_back(c);
        }
    }
    std::size_t end = 0;
    if (end < unblanked.size() && (unblanked[end] == '+' || unblanked[end] == '-')) {
        ++end;
    }
    bool digit = false;
    bool point = false;
    for (; end < unblanked.size(); ++end) {
        const char c = unblanked[end];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digit ? std::strtod(unblanked.substr(0, end).c_str(), nullptr) : 0.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = mm::ReadLeadingNumber(text);
    MM_FUZZ_CHECK(!std::isnan(value));
    MM_FUZZ_CHECK(!(value == 0 && std::signbit(value)));
    MM_FUZZ_CHECK(value == LonghandLeadingNumber(text));

    if (std::isfinite(value)) {
        const auto readBack = mm::ReadNumber(mm::NumberText(value));
        MM_FUZZ_CHECK(readBack.has_value() && *readBack == value);

        // The grouped text is the rounded value with its commas taken out.
        std::string grouped = mm::GroupedWholeText(value);
        std::erase(grouped, ',');
        const auto whole = mm::ReadNumber(grouped);
        MM_FUZZ_CHECK(whole.has_value() && *whole == std::round(value));
    }
    return 0;
}
