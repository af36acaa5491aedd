// SPDX-License-Identifier: MIT
// Opening "Life in Weeks" and repainting its picture after a resize, with about 4,500 boxes: a
// woman born 01/01/1960 who exercises and looks on the bright side, 86 years and more, and the
// pet that would add two and a half. Runs on the offscreen platform unless another is named;
// QT_SCALE_FACTOR=2 measures a screen scaled by 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "engine/calculation.h"
#include "engine/life_weeks.h"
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

// Counts the picture's paints, so that a figure that measured no painting shows it.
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

std::int64_t Boxes(const mm::LifeWeeks& w) {
    return w.boxesOf(mm::WeekKind::Lived) + w.boxesOf(mm::WeekKind::ThisWeek) +
           w.boxesOf(mm::WeekKind::Left) + w.boxesOf(mm::WeekKind::Extra);
}

// What the menu item does: the weeks worked out, the window built, filled, shown and painted.
void BM_OpenWindow(benchmark::State& state) {
    const mm::Answers answers = LongLife();
    std::int64_t boxes = 0;
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        const mm::LifeWeeks weeks = mm::Calculation(answers, kToday).weeks();
        frmLifeInWeeks window;
        window.setLifeWeeks(weeks);
        window.show();
        // The first paint comes with the window's exposure, from the event loop.
        QCoreApplication::processEvents();
        boxes = Boxes(weeks);
        state.PauseTiming();
        window.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&counter);
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["scale"] = qApp->devicePixelRatio();
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

// A resize and the repaint that follows it, alternating between two sizes.
void BM_RepaintAfterResize(benchmark::State& state) {
    frmLifeInWeeks window;
    window.setLifeWeeks(mm::Calculation(LongLife(), kToday).weeks());
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        window.resize(larger ? QSize(640, 900) : QSize(560, 800));
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&counter);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["scale"] = qApp->devicePixelRatio();
}
BENCHMARK(BM_RepaintAfterResize)->Unit(benchmark::kMillisecond);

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
