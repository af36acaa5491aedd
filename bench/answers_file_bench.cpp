// SPDX-License-Identifier: MIT
// Opening a file of answers in the main window against a Calculate of the same answers: what the
// file adds is reading it and filling the pages. And the command line's work for --deathday, the
// program's own start aside. Runs on the offscreen platform unless another is named.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QTextStream>

#include "app/command_line.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

namespace {

const QString kSample = QStringLiteral(MM_SAMPLE_FILE);

// A Calculate on the results page, the sample's answers already on the pages.
void BM_Calculate(benchmark::State& state) {
    CalculatorState kept;
    frmCalculator window(kept);
    window.show();
    window.openAnswersFile(kSample);
    for (auto _ : state) {
        window.Calculate();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMillisecond);

// Open Answers once the file is chosen: read, every page filled, then the same Calculate.
void BM_OpenAnswersFile(benchmark::State& state) {
    CalculatorState kept;
    frmCalculator window(kept);
    window.show();
    for (auto _ : state) {
        window.openAnswersFile(kSample);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenAnswersFile)->Unit(benchmark::kMillisecond);

// `morrowmark --deathday FILE`, from its arguments to its last line.
void BM_DeathdayCommand(benchmark::State& state) {
    const QStringList arguments{QStringLiteral("morrowmark"), QStringLiteral("--deathday"),
                                kSample};
    for (auto _ : state) {
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        benchmark::DoNotOptimize(
            runWithoutWindow(readCommandLine(arguments), outStream, errorStream));
    }
}
BENCHMARK(BM_DeathdayCommand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
