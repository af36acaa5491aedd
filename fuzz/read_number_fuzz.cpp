// SPDX-License-Identifier: MIT
// ReadNumber against a plain reading of its own grammar, and NumberText against ReadNumber.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "check.h"
#include "engine/numbers.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the text is blanks, an optional sign, digits with at most one ".", at least one digit,
// then blanks: written out longhand, apart from the engine's scanner.
bool IsStrictNumber(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    if (first < last && (text[first] == '+' || text[first] == '-')) {
        ++first;
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = mm::ReadNumber(text);
    MM_FUZZ_CHECK(value.has_value() == IsStrictNumber(text));
    if (!value) {
        return 0;
    }
    MM_FUZZ_CHECK(!std::isnan(*value));
    MM_FUZZ_CHECK(!(*value == 0 && std::signbit(*value)));

    // The C library, in the "C" locale the fuzzer runs in, gives the correctly rounded value of
    // the same text; zero bytes would stop it early, but the grammar already refused those.
    MM_FUZZ_CHECK(*value == std::strtod(text.c_str(), nullptr));

    // A text the strict reader takes, the lenient one takes the same way.
    MM_FUZZ_CHECK(mm::ReadLeadingNumber(text) == *value);

    if (std::isfinite(*value)) {
        const std::string written = mm::NumberText(*value);
        const auto readBack = mm::ReadNumber(written);
        MM_FUZZ_CHECK(readBack.has_value() && *readBack == *value);
        MM_FUZZ_CHECK(written.find_first_of("eE") == std::string::npos);
    }
    return 0;
}
