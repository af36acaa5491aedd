// SPDX-License-Identifier: MIT
// A failed invariant must stop the fuzzer with a crash it can save, and say which one failed:
// assert() would vanish in a release-type build.
#pragma once

#include <cstdio>
#include <cstdlib>

#define MM_FUZZ_CHECK(condition)                                                               \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
