// SPDX-License-Identifier: MIT
// What the marks in the forms make of the windows: sizes between whole points, and counter boxes
// that look alike on the results page and on the printed page.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "fakes.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"
#include "windows/main/frmPrint.h"

class DesignMarksTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        services_ = std::make_unique<fakes::FakeServices>();
        page_ = std::make_unique<frmCalculator>(state_);
        printed_ = std::make_unique<frmPrint>();
        splash_ = std::make_unique<frmSplash>();
    }

    void cleanup() {
        splash_.reset();
        printed_.reset();
        page_.reset();
        services_.reset();
    }

    void fontsAreTheDesigns_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // clang-format off
        QTest::newRow("splash prompt")      << "splash"  << "lblPrompt"      << "Liberation Sans"  << 8.25  << false;
        QTest::newRow("splash credit")      << "splash"  << "lblCompany_1"   << "Liberation Sans"  << 8.25  << false;
        QTest::newRow("splash address")     << "splash"  << "lblCompany_0"   << "Liberation Sans"  << 9.75  << true;
        QTest::newRow("splash title")       << "splash"  << "lblProductName" << "Liberation Sans"  << 32.25 << true;
        QTest::newRow("page heading")       << "page"    << "Label2"         << "Liberation Sans"  << 13.5  << false;
        QTest::newRow("Calculate button")   << "page"    << "cmdNext4"       << "Liberation Serif" << 13.5  << false;
        QTest::newRow("page deathday")      << "page"    << "lblDOD"         << "Liberation Sans"  << 12.0  << true;
        QTest::newRow("page Born")          << "page"    << "Label22"        << "Liberation Sans"  << 8.25  << true;
        QTest::newRow("page Died")          << "page"    << "Label23"        << "Liberation Sans"  << 8.25  << true;
        QTest::newRow("page seconds")       << "page"    << "lblSeconds"     << "Liberation Sans"  << 18.0  << false;
        QTest::newRow("printed deathday")   << "printed" << "lblDOD"         << "Liberation Sans"  << 13.5  << false;
        QTest::newRow("printed Born")       << "printed" << "Label22"        << "Liberation Sans"  << 8.25  << true;
        QTest::newRow("printed Died")       << "printed" << "Label23"        << "Liberation Sans"  << 8.25  << true;
        QTest::newRow("printed seconds")    << "printed" << "lblSeconds"     << "Liberation Sans"  << 18.0  << false;
        // clang-format on
    }

    void fontsAreTheDesigns() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        const QWidget* form = window == "splash" ? static_cast<QWidget*>(splash_.get())
                              : window == "page" ? static_cast<QWidget*>(page_.get())
                                                 : static_cast<QWidget*>(printed_.get());
        const auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
    }

    // The same box on screen and on paper: a change to one look cannot miss the other.
    void counterBoxesLookAlikeOnPageAndPaper_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("heart beats had") << "lblChange1b";
        QTest::newRow("heart beats left") << "lblChange2b";
        QTest::newRow("breaths had") << "lblair1";
        QTest::newRow("breaths left") << "lblair2";
    }

    void counterBoxesLookAlikeOnPageAndPaper() {
        QFETCH(QString, control);
        const auto* onPage = page_->findChild<QLabel*>(control);
        const auto* onPaper = printed_->findChild<QLabel*>(control);
        QVERIFY(onPage && onPaper);
        QVERIFY(!onPage->styleSheet().isEmpty());
        QCOMPARE(onPaper->styleSheet(), onPage->styleSheet());
        QCOMPARE(onPaper->alignment(), onPage->alignment());
        QCOMPARE(onPaper->size(), onPage->size());
    }

    // The splash opens these fonts for the main window while it waits; a font of the window that
    // the list misses would be opened only after the key, while the user waits.
    void designFontsAreTheWindowsFonts() {
        QSet<QString> warmed;
        for (const QFont& font : frmCalculator::designFonts()) {
            warmed.insert(font.key());
        }
        QSet<QString> used{page_->font().key()};
        for (const QWidget* control : page_->findChildren<QWidget*>()) {
            // Its size is fitted to the slider, and so not known beforehand.
            if (control->objectName() != "Label18") {
                used.insert(control->font().key());
            }
        }
        QCOMPARE(warmed, used);
    }

private:
    std::unique_ptr<fakes::FakeServices> services_;
    CalculatorState state_;
    std::unique_ptr<frmCalculator> page_;
    std::unique_ptr<frmPrint> printed_;
    std::unique_ptr<frmSplash> splash_;
};

QTEST_MAIN(DesignMarksTest)
#include "design_marks_test.moc"
