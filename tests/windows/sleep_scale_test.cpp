// SPDX-License-Identifier: MIT
// The hours under the sleep slider stand under its ticks, read from the drawn pixels. CTest runs
// this at several screen scales (QT_SCALE_FACTOR).
#include <QLabel>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "fakes.h"
#include "platform/controls.h"
#include "windows/main/frmCalculator.h"

namespace {

// A control as it shows in its window, over the window's background.
QImage grab(QWidget& widget) {
    QWidget& window = *widget.window();
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs of neighbouring columns in which the test holds, as where each starts and ends in the
// widget's coordinates.
template <class Test>
QList<QPair<qreal, qreal>> columnRuns(const QImage& image, Test differs) {
    QList<QPair<qreal, qreal>> runs;
    int first = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool in = x < image.width() && differs(x);
        if (in && first < 0) {
            first = x;
        } else if (!in && first >= 0) {
            runs.append({first / image.devicePixelRatio(), x / image.devicePixelRatio()});
            first = -1;
        }
    }
    return runs;
}

// Where two pictures of the same widget differ.
QList<QPair<qreal, qreal>> differingRuns(const QImage& a, const QImage& b) {
    return columnRuns(a, [&](int x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return true;
            }
        }
        return false;
    });
}

// The tick marks: the lowest row of the slider's picture that shows marks of their count on its
// background.
QList<QPair<qreal, qreal>> tickMarks(const QImage& slider, int count) {
    for (int y = slider.height() - 1; y >= 0; --y) {
        const QRgb background = slider.pixel(0, y);
        const auto marks =
            columnRuns(slider, [&](int x) { return slider.pixel(x, y) != background; });
        if (marks.size() == count) {
            return marks;
        }
    }
    return {};
}

// The design's text with its index-th number blanked out, every other character in place.
QString withoutNumber(const QString& text, int index) {
    QString blanked = text;
    int number = -1;
    bool inNumber = false;
    for (QChar& c : blanked) {
        if (c.isDigit()) {
            if (!inNumber) {
                ++number;
            }
            inNumber = true;
            if (number == index) {
                c = QLatin1Char(' ');
            }
        } else {
            inNumber = false;
        }
    }
    return blanked;
}

}  // namespace

class SleepScaleTest : public QObject {
    Q_OBJECT
private slots:
    void everyHourStandsUnderItsTick() {
        fakes::FakeServices services;
        CalculatorState state;
        std::unique_ptr<frmCalculator> window(new frmCalculator(state));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* tabs = window->findChild<platform::SSTab*>("SSTab1");
        tabs->setPageLocked(3, false);
        tabs->setShownPage(3);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        auto* slider = window->findChild<QSlider*>("sldSleep");
        auto* scale = window->findChild<QLabel*>("Label18");
        QVERIFY(slider && scale);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 12);

        const auto tickRuns = tickMarks(grab(*slider), 13);
        QCOMPARE(tickRuns.size(), 13);
        const qreal offset = slider->mapTo(window.get(), QPoint(0, 0)).x() -
                             scale->mapTo(window.get(), QPoint(0, 0)).x();
        QList<qreal> ticks;
        for (const auto& [start, end] : tickRuns) {
            ticks << offset + (start + end) / 2;
        }

        const QString design = scale->text();
        const QImage whole = grab(*scale);
        QStringList astray;
        for (int hour = 0; hour <= 12; ++hour) {
            scale->setText(withoutNumber(design, hour));
            const auto ink = differingRuns(whole, grab(*scale));
            scale->setText(design);
            if (ink.isEmpty()) {
                astray << QString("%1 is not drawn").arg(hour);
                continue;
            }
            // The digits of one number may stand apart; their middle is what counts, and the
            // whole number must lie within the label.
            const qreal left = ink.first().first;
            const qreal right = ink.last().second;
            const qreal middle = (left + right) / 2;
            if (std::abs(middle - ticks[hour]) > 1.5 || left <= 0 || right >= scale->width()) {
                astray << QString("%1 spans %2 to %3, its tick is at %4")
                              .arg(hour)
                              .arg(left)
                              .arg(right)
                              .arg(ticks[hour]);
            }
        }
        QVERIFY2(astray.isEmpty(), qPrintable(astray.join("; ")));
    }
};

QTEST_MAIN(SleepScaleTest)
#include "sleep_scale_test.moc"
