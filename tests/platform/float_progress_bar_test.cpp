// SPDX-License-Identifier: MIT
// The life bar's control on its own: what it accepts, what it refuses, and how full it is drawn.
#include <QtTest>
#include <limits>

#include "platform/controls.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kUnchanged = -2;  // in a row: that setter is not called

}  // namespace

class FloatProgressBarTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyOutOfAHundred() {
        const platform::FloatProgressBar bar;
        QCOMPARE(bar.maximumValue(), 100.0f);
        QCOMPARE(bar.currentValue(), 0.0f);
        QCOMPARE(bar.value(), 0);
        QVERIFY(!bar.isTextVisible());
    }

    // Every row starts from a bar at 20 of 80, then sets the maximum, then the value.
    void refusesWhatIsOutsideItsRange_data() {
        QTest::addColumn<float>("maximum");
        QTest::addColumn<bool>("maximumTaken");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("valueTaken");
        QTest::addColumn<float>("maximumAfter");
        QTest::addColumn<float>("valueAfter");
        QTest::addColumn<int>("fill");  // of 10000 steps

        // clang-format off
        QTest::newRow("half")                    << kUnchanged << true  << 40.0f  << true  << 80.0f << 40.0f  << 5000;
        QTest::newRow("empty")                   << kUnchanged << true  << 0.0f   << true  << 80.0f << 0.0f   << 0;
        QTest::newRow("full")                    << kUnchanged << true  << 80.0f  << true  << 80.0f << 80.0f  << 10000;
        QTest::newRow("a third, rounded")        << 3.0f       << true  << 1.0f   << true  << 3.0f  << 1.0f   << 3333;
        QTest::newRow("below zero")              << kUnchanged << true  << -1.0f  << false << 80.0f << 20.0f  << 2500;
        QTest::newRow("just past the maximum")   << kUnchanged << true  << 80.01f << false << 80.0f << 20.0f  << 2500;
        QTest::newRow("not a number")            << kUnchanged << true  << kNaN   << false << 80.0f << 20.0f  << 2500;
        QTest::newRow("infinite value")          << kUnchanged << true  << kInfinity << false << 80.0f << 20.0f << 2500;
        QTest::newRow("maximum below zero")      << -1.0f      << false << kUnchanged << true << 80.0f << 20.0f << 2500;
        QTest::newRow("maximum not a number")    << kNaN       << false << kUnchanged << true << 80.0f << 20.0f << 2500;
        QTest::newRow("infinite maximum")        << kInfinity  << false << kUnchanged << true << 80.0f << 20.0f << 2500;
        QTest::newRow("maximum that keeps value")<< 20.0f      << true  << kUnchanged << true << 20.0f << 20.0f << 10000;
        QTest::newRow("maximum below the value") << 19.5f      << true  << kUnchanged << true << 19.5f << 0.0f  << 0;
        QTest::newRow("maximum of zero")         << 0.0f       << true  << 0.0f   << true  << 0.0f  << 0.0f   << 0;
        QTest::newRow("value above zero maximum")<< 0.0f       << true  << 1.0f   << false << 0.0f  << 0.0f   << 0;
        QTest::newRow("years past the span")     << 73.0f      << true  << 74.0f  << false << 73.0f << 20.0f  << 2740;
        // clang-format on
    }

    void refusesWhatIsOutsideItsRange() {
        QFETCH(float, maximum);
        QFETCH(bool, maximumTaken);
        QFETCH(float, value);
        QFETCH(bool, valueTaken);
        QFETCH(float, maximumAfter);
        QFETCH(float, valueAfter);
        QFETCH(int, fill);

        platform::FloatProgressBar bar;
        QVERIFY(bar.setMaximumValue(80));
        QVERIFY(bar.setCurrentValue(20));
        if (maximum != kUnchanged) {
            QCOMPARE(bar.setMaximumValue(maximum), maximumTaken);
        }
        if (value != kUnchanged) {
            QCOMPARE(bar.setCurrentValue(value), valueTaken);
        }
        QCOMPARE(bar.maximumValue(), maximumAfter);
        QCOMPARE(bar.currentValue(), valueAfter);
        QCOMPARE(bar.value(), fill);
    }

    // The bar holds single-precision numbers: a value past the maximum only in digits a float
    // does not keep is the maximum itself, and reads back as the float it was stored as.
    void keepsSinglePrecision() {
        platform::FloatProgressBar bar;
        QVERIFY(bar.setMaximumValue(79.3f));
        const double justPast = 79.300004;
        QVERIFY(justPast > double{79.3f});
        QVERIFY(bar.setCurrentValue(static_cast<float>(justPast)));
        QCOMPARE(bar.currentValue(), 79.3f);
        QCOMPARE(bar.value(), 10000);
    }
};

QTEST_MAIN(FloatProgressBarTest)
#include "float_progress_bar_test.moc"
