// SPDX-License-Identifier: MIT
// The reader of a file of answers on any bytes at all: it refuses with a problem in words or reads
// answers that the writer writes back the same, and that the calculation either takes or refuses
// as it refuses what a person types.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "check.h"
#include "document/answers_file.h"
#include "engine/calculation.h"
#include "engine/prediction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    answers_file::Failure failure;
    const auto opened = answers_file::fromJson(text, &failure);
    if (!opened) {
        MM_FUZZ_CHECK(!failure.problem.isEmpty());
        MM_FUZZ_CHECK(!failure.unreadable);
        return 0;
    }
    MM_FUZZ_CHECK(text.size() <= answers_file::kMaxBytes);

    answers_file::Failure again;
    const auto written = answers_file::fromJson(answers_file::toJson(opened->answers), &again);
    MM_FUZZ_CHECK(written.has_value());
    MM_FUZZ_CHECK(written->answers == opened->answers);

    try {
        mm::Calculation calculation(opened->answers, {2001, 5, 8});
        MM_FUZZ_CHECK(calculation.prediction().birth.year >= mm::kFirstYear);
    } catch (const mm::UnreadableAnswer&) {
        // A file may leave the sex or the birth date out, as a person may leave the box empty.
    }
    return 0;
}
