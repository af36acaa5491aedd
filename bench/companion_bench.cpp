// SPDX-License-Identifier: MIT
// Opening the windows that open beside the results, "Life in Weeks" and "How Sure Is This Day?",
// and repainting each one's picture after a resize. Both are measured on the same answers: a
// woman born 01/01/1960 who exercises and looks on the bright side, 86 years and more, and the
// pet that would add two and a half; that is about 4,700 boxes in Life in Weeks and eighty
// birthdays on How Sure's curve. Runs on the offscreen platform unless another is named;
// QT_SCALE_FACTOR=2 measures a screen scaled by 2.
//
// Each benchmark takes the window as a template argument, so its name says which window it
// measured: BM_OpenWindow<LifeInWeeks>, BM_RepaintAfterResize<HowSure> and so on.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QSize>

#include "engine/calculation.h"
#include "engine/death_spread.h"
#include "engine/life_weeks.h"
#include "windows/main/frmHowSure.h"
#include "windows/main/frmLifeInWeeks.h"

namespace {

mm::Answers LongLife() {
    mm::Answers a;
    a.BirthYear = "1960";
    a.Sex = 1;
    a.Exercise = 5;
    a.Personality = 0;
    a.Sleep = 10;
    return a;
}

constexpr mm::CalendarDate kToday{2001, 5, 8};

// Counts the picture's paints, so that a figure that measured no painting shows it. Both windows
// name their picture so.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("picture")) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

// Each window as its menu item fills it from the latest calculation, the two sizes a resize
// alternates between (about its opened size and a little larger), and how much it draws.
struct LifeInWeeks {
    using Window = frmLifeInWeeks;
    static void fill(Window& window, const mm::Calculation& calculation) {
        window.setLifeWeeks(calculation.weeks());
    }
    static QSize smaller() { return {560, 800}; }
    static QSize larger() { return {640, 900}; }
    static void countDrawn(benchmark::State& state, const mm::Calculation& calculation) {
        const mm::LifeWeeks& w = calculation.weeks();
        state.counters["boxes"] =
            static_cast<double>(w.boxesOf(mm::WeekKind::Lived) + w.boxesOf(mm::WeekKind::ThisWeek) +
                                w.boxesOf(mm::WeekKind::Left) + w.boxesOf(mm::WeekKind::Extra));
    }
};

struct HowSure {
    using Window = frmHowSure;
    static void fill(Window& window, const mm::Calculation& calculation) {
        window.setSpread(calculation.spread(), calculation.prediction());
    }
    static QSize smaller() { return {680, 560}; }
    static QSize larger() { return {780, 640}; }
    static void countDrawn(benchmark::State& state, const mm::Calculation& calculation) {
        state.counters["birthdays"] = static_cast<double>(calculation.spread().curve.size());
    }
};

// What the menu item does: the window's figures worked out from a new calculation, the window
// built, filled, shown and painted. The life tables are decoded once per process, so only the
// first iteration of How Sure pays for that, as only the first opening in a session does.
template <typename W>
void BM_OpenWindow(benchmark::State& state) {
    const mm::Answers answers = LongLife();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        const mm::Calculation calculation(answers, kToday);
        typename W::Window window;
        W::fill(window, calculation);
        window.show();
        // The first paint comes with the window's exposure, from the event loop.
        QCoreApplication::processEvents();
        state.PauseTiming();
        W::countDrawn(state, calculation);
        window.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&counter);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["scale"] = qApp->devicePixelRatio();
}
BENCHMARK_TEMPLATE(BM_OpenWindow, LifeInWeeks)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, HowSure)->Unit(benchmark::kMillisecond);

// A resize and the repaint that follows it, alternating between two sizes.
template <typename W>
void BM_RepaintAfterResize(benchmark::State& state) {
    const mm::Calculation calculation(LongLife(), kToday);
    typename W::Window window;
    W::fill(window, calculation);
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        window.resize(larger ? W::larger() : W::smaller());
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&counter);
    W::countDrawn(state, calculation);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["scale"] = qApp->devicePixelRatio();
}
BENCHMARK_TEMPLATE(BM_RepaintAfterResize, LifeInWeeks)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RepaintAfterResize, HowSure)->Unit(benchmark::kMillisecond);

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
