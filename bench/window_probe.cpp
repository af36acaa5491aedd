// SPDX-License-Identifier: MIT
// Times a Qt Widgets program from the outside of its own code: linked into a build of the program's
// unchanged main(), it starts with the application object, watches paint events through an event
// filter and drives the windows the way a user would, through their controls and menu commands.
// The same probe is linked into the bare one-label program, so both are measured alike.
//
// Environment (read only by this probe, never by the program itself):
//   MM_PROBE_T0            the launching shell's $EPOCHREALTIME just before exec: process start
//   MM_PROBE_CALCULATIONS  how many times to time Calculate (default 10)
//   MM_PROBE_IDLE          seconds to sit idle after the last step, measuring CPU time (default 0)
//   MM_PROBE_UNTIL         "splash" or "main": end right after that window's first paint, so a
//                          profiler sees start-up alone
//   MM_PROBE_KEY_DELAY_MS  how long the user reads the splash before the key (default 0: the key
//                          comes at once, before anything could be prepared while it waits)
//   MM_PROBE_TIMEOUT       seconds a step may take before the probe gives up (default 60)
// Prints "probe <name> <value>" lines, times in nanoseconds and sizes in kibibytes, then ends the
// program through the event loop with status 0; a step that never finishes ends it with status 3.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// "1712345678.123456" as nanoseconds since the epoch.
long long parseEpochRealtime(const char* text) {
    char* rest = nullptr;
    const long long seconds = std::strtoll(text, &rest, 10);
    long long micros = 0;
    if (*rest == '.' || *rest == ',') {
        micros = std::strtoll(rest + 1, nullptr, 10);
    }
    return seconds * 1'000'000'000LL + micros * 1000LL;
}

long long cpuNs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto ns = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_usec * 1000LL;
    };
    return ns(use.ru_utime) + ns(use.ru_stime);
}

int envInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

void report(const char* name, long long value) {
    std::printf("probe %s %lld\n", name, value);
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    Probe() {
        const char* t0 = std::getenv("MM_PROBE_T0");
        start_ = t0 != nullptr ? parseEpochRealtime(t0) : nowNs();
        calculations_ = envInt("MM_PROBE_CALCULATIONS", 10);
        idleSeconds_ = envInt("MM_PROBE_IDLE", 0);
        keyDelayMs_ = envInt("MM_PROBE_KEY_DELAY_MS", 0);
        if (const char* until = std::getenv("MM_PROBE_UNTIL")) {
            until_ = until;
        }
        // Generous: a step waits for one paint, the idle part for its own length. Under a
        // profiler on a loaded machine, a step can take minutes.
        watchdog_.setSingleShot(true);
        watchdog_.setInterval((idleSeconds_ + envInt("MM_PROBE_TIMEOUT", 60)) * 1000);
        connect(&watchdog_, &QTimer::timeout, this, [] {
            std::fprintf(stderr, "probe: a step did not finish in time\n");
            std::fflush(nullptr);
            std::_Exit(3);
        });
        watchdog_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        // Every widget of a window paints in one pass and the pass ends with the flush to the
        // screen; a queued call runs after that pass, so it stamps the moment the window shows.
        QWidget* window = widget->window();
        if (!painted_.contains(window)) {
            painted_.insert(window);
            QPointer<QWidget> shown = window;
            QMetaObject::invokeMethod(
                this, [this, shown] { firstPaint(shown); }, Qt::QueuedConnection);
        }
        if (awaited_ && (widget == awaited_ || awaited_->isAncestorOf(widget))) {
            awaited_ = nullptr;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    auto done = std::move(onPainted_);
                    done(nowNs() - stepStart_);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void firstPaint(QWidget* window) {
        if (window == nullptr) {
            return;
        }
        const long long at = nowNs();
        if (window->inherits("frmSplash")) {
            report("splash_paint_ns", at - start_);
            if (until_ == "splash") {
                finish();
                return;
            }
            QPointer<QWidget> splash = window;
            const auto press = [this, splash] {
                if (splash == nullptr) {
                    return;
                }
                // Any key that types something goes on; this is the key as the window receives it.
                keyAt_ = nowNs();
                QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::sendEvent(splash, &key);
            };
            if (keyDelayMs_ > 0) {
                QTimer::singleShot(keyDelayMs_, this, press);
            } else {
                press();
            }
        } else if (window->inherits("frmCalculator")) {
            report("main_paint_ns", at - start_);
            report("key_to_main_paint_ns", at - keyAt_);
            if (until_ == "main") {
                finish();
                return;
            }
            walkPages(window);
        } else if (!window->inherits("QMainWindow") && keyAt_ == 0) {
            report("first_paint_ns", at - start_);
            finish();
        }
    }

    // Runs action and calls done with the time until the page has painted.
    void timed(QWidget* page, const std::function<void()>& action,
               std::function<void(long long)> done) {
        awaited_ = page;
        onPainted_ = std::move(done);
        stepStart_ = nowNs();
        action();
    }

    // Shows every page once with Next, then times Calculate from the question pages' last page.
    void walkPages(QWidget* window) {
        tabs_ = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        next_ = window->findChild<QAction*>(QStringLiteral("mnuNext"));
        previous_ = window->findChild<QAction*>(QStringLiteral("mnuPrevious"));
        calculate_ = window->findChild<QAbstractButton*>(QStringLiteral("cmdNext4"));
        year_ = window->findChild<QComboBox*>(QStringLiteral("cboYear"));
        if (!tabs_ || !next_ || !previous_ || !calculate_ || !year_) {
            std::fprintf(stderr, "probe: the main window's controls were not found\n");
            std::_Exit(3);
        }
        nextPage(1);
    }

    void nextPage(int page) {
        if (page > 3) {
            calculateOnce(0);
            return;
        }
        timed(
            tabs_->widget(page), [this] { next_->trigger(); },
            [this, page](long long ns) {
                report("page_switch_ns", ns);
                nextPage(page + 1);
            });
    }

    void calculateOnce(int done) {
        if (done == calculations_) {
            finish();
            return;
        }
        // Every press after the first is made with another birth year than the one before, so
        // that each one writes new figures, as the first one does, rather than the same again.
        if (done > 0) {
            year_->setEditText(done % 2 == 1 ? QStringLiteral("1999") : QStringLiteral("2000"));
        }
        timed(
            tabs_->widget(4), [this] { calculate_->click(); },
            [this, done](long long ns) {
                report("calculate_ns", ns);
                if (done + 1 == calculations_) {
                    finish();
                    return;
                }
                timed(
                    tabs_->widget(3), [this] { previous_->trigger(); },
                    [this, done](long long back) {
                        report("page_switch_ns", back);
                        calculateOnce(done + 1);
                    });
            });
    }

    void finish() {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        report("max_rss_kib", use.ru_maxrss);
        if (idleSeconds_ <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        const long long cpu = cpuNs();
        const long long wall = nowNs();
        QTimer::singleShot(idleSeconds_ * 1000, this, [cpu, wall] {
            report("idle_cpu_ns", cpuNs() - cpu);
            report("idle_wall_ns", nowNs() - wall);
            QCoreApplication::exit(0);
        });
    }

    long long start_ = 0;
    long long keyAt_ = 0;
    int calculations_ = 10;
    int idleSeconds_ = 0;
    std::string until_;
    int keyDelayMs_ = 0;
    QTimer watchdog_;
    QSet<QWidget*> painted_;
    QPointer<QWidget> awaited_;
    std::function<void(long long)> onPainted_;
    long long stepStart_ = 0;
    QPointer<QTabWidget> tabs_;
    QPointer<QAction> next_;
    QPointer<QAction> previous_;
    QPointer<QAbstractButton> calculate_;
    QPointer<QComboBox> year_;
};

void installProbe() {
    auto* probe = new Probe;
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
