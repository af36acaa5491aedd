// SPDX-License-Identifier: MIT
// The few byte tests that every reader of typed text in the engine shares, so that dates and
// numbers agree on what a blank and a digit are. Only the engine's own sources include this.
#pragma once

#include <string_view>

namespace mm::scan {

// Space, tab, CR and LF: what a box may hold around its text. Nothing outside ASCII.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// ASCII digits only, whatever the locale.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::string_view TrimmedFront(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

constexpr std::string_view TrimmedBack(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view Trimmed(std::string_view text) {
    return TrimmedBack(TrimmedFront(text));
}

}  // namespace mm::scan
