// SPDX-License-Identifier: MIT
// Every window under a light and a dark desktop scheme: each text must stand out from what is
// really behind it on the screen (a WCAG 2 contrast ratio of at least 4.5:1, measured on grabbed
// pixels), and the printed page stays dark on white with its counter figures readable.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "fakes.h"
#include "pdf_tools.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "printed_results.h"
#include "schemes.h"
#include "shown_windows.h"
#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"
#include "windows/info/frmSplash.h"
#include "windows/main/frmCalculator.h"
#include "windows/main/frmPrint.h"
#include "windows/main/frmWhyThisDay.h"
#include "windows/main/print_results.h"

namespace {

constexpr double kLeastContrast = 4.5;

QPalette scheme(const QString& name) {
    if (name == "dark") {
        return darkScheme();
    }
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion->standardPalette();
}

// What a control shows as text, and a way to take it away and put it back.
struct ShownText {
    QString name;
    QWidget* widget;
    QRect area;  // in the widget
    std::function<void(bool shown)> show;
};

QList<ShownText> shownTexts(QWidget& window) {
    QList<ShownText> texts;
    const auto visible = [&window](const QWidget* w) {
        return w->isVisibleTo(&window) && w->isEnabled();
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (visible(label) && !text.trimmed().isEmpty() && label->pixmap().isNull()) {
            texts << ShownText{label->objectName(), label, label->rect(),
                               [label, text](bool shown) { label->setText(shown ? text : ""); }};
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (visible(button) && !text.isEmpty()) {
            texts << ShownText{button->objectName(), button, button->rect(),
                               [button, text](bool shown) { button->setText(shown ? text : ""); }};
        }
    }
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        const QString text = field->text();
        if (visible(field) && !text.isEmpty() && !qobject_cast<QComboBox*>(field->parent())) {
            texts << ShownText{field->objectName(), field, field->rect(),
                               [field, text](bool shown) { field->setText(shown ? text : ""); }};
        }
    }
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        const QString text = box->currentText();
        if (visible(box) && box->isEditable() && !text.isEmpty()) {
            texts << ShownText{box->objectName(), box, box->rect(),
                               [box, text](bool shown) { box->setEditText(shown ? text : ""); }};
        }
    }
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        for (int tab = 0; visible(bar) && tab < bar->count(); ++tab) {
            const QString text = bar->tabText(tab);
            if (bar->isTabEnabled(tab)) {
                // Taking the text away would narrow the tab; making it clear keeps the layout.
                texts << ShownText{"tab " + text, bar, bar->tabRect(tab), [bar, tab](bool shown) {
                                       bar->setTabTextColor(tab,
                                                            shown ? QColor() : Qt::transparent);
                                   }};
            }
        }
    }
    return texts;
}

QImage grabArea(QWidget& window, const ShownText& text) {
    const QRect area(text.widget->mapTo(&window, text.area.topLeft()), text.area.size());
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of one text against what lies behind it: the area is grabbed with and without
// the text, and the pixels that differ are the text's. Its colour is that of its most distinct
// pixel (the solid core of a glyph, not an anti-aliased edge); the weakest contrast of that
// colour against the background behind any of its pixels is the answer. 0 when no text shows.
double textContrast(QWidget& window, const ShownText& text) {
    const QImage with = grabArea(window, text);
    text.show(false);
    const QImage without = grabArea(window, text);
    text.show(true);

    QRgb ink = 0;
    double strongest = 0;
    QList<QRgb> behind;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb front = with.pixel(x, y);
            const QRgb back = without.pixel(x, y);
            if (front == back) {
                continue;
            }
            behind << back;
            if (const double c = contrast(front, back); c > strongest) {
                strongest = c;
                ink = front;
            }
        }
    }
    if (behind.isEmpty()) {
        return 0;
    }
    double weakest = strongest;
    for (const QRgb back : behind) {
        weakest = std::min(weakest, contrast(ink, back));
    }
    return weakest;
}

// Every text of the window, each failing one named with its contrast.
QStringList unreadableTexts(QWidget& window) {
    QStringList failing;
    const auto texts = shownTexts(window);
    for (const ShownText& text : texts) {
        const double c = textContrast(window, text);
        if (c < kLeastContrast) {
            failing << QString("%1 %2:1").arg(text.name).arg(c, 0, 'f', 2);
        }
    }
    return failing;
}

frmPrint* openPrintWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<frmPrint*>(w); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<fakes::FakeServices> fakes_;

    static void schemes() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("light scheme") << "light";
        QTest::newRow("dark scheme") << "dark";
    }
    static void useScheme() {
        QFETCH(QString, scheme);
        QApplication::setPalette(::scheme(scheme));
    }
    template <class Window>
    static void checkEveryText(Window& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList failing = unreadableTexts(window);
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(", ")));
    }

private slots:
    void initTestCase() { QApplication::setStyle("Fusion"); }
    void init() { fakes_ = std::make_unique<fakes::FakeServices>(); }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->close();
        }
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
        fakes_.reset();
    }

    void splashTextsStandOut_data() { schemes(); }
    void splashTextsStandOut() {
        useScheme();
        frmSplash splash;
        checkEveryText(splash);
    }

    void aboutTextsStandOut_data() { schemes(); }
    void aboutTextsStandOut() {
        useScheme();
        auto* about = new frmAbout;
        about->setAttribute(Qt::WA_DeleteOnClose);
        checkEveryText(*about);
    }

    void helpTextsStandOut_data() { schemes(); }
    void helpTextsStandOut() {
        useScheme();
        auto* help = new Dialog;
        help->setAttribute(Qt::WA_DeleteOnClose);
        checkEveryText(*help);
    }

    // Every page, with the follow-up questions shown and the results calculated.
    void mainWindowTextsStandOut_data() { schemes(); }
    void mainWindowTextsStandOut() {
        useScheme();
        CalculatorState state;
        auto* window = new frmCalculator(state);
        window->findChild<QRadioButton*>("optDrink")->setChecked(true);
        window->findChild<QRadioButton*>("optDrugs")->setChecked(true);
        window->Calculate();
        window->timHeart_Timer(1);
        window->timBreath_Timer();
        window->timSecLeft_Timer();
        auto* tabs = window->findChild<platform::SSTab*>("SSTab1");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setPageLocked(page, false);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setShownPage(page);
            const QStringList failing = unreadableTexts(*window);
            QVERIFY2(failing.isEmpty(),
                     qPrintable(QString("page %1: %2").arg(page).arg(failing.join(", "))));
        }
    }

    // Opened after a calculation with answers that give every kind of line: amounts of each
    // sign, the bold total, and changes with their deathdays.
    void whyThisDayTextsStandOut_data() { schemes(); }
    void whyThisDayTextsStandOut() {
        useScheme();
        CalculatorState state;
        auto* window = new frmCalculator(state);
        window->findChild<QRadioButton*>("optPet")->setChecked(true);
        window->findChild<QRadioButton*>("optOver")->setChecked(true);
        window->Calculate();
        window->findChild<QAction*>("mnuWhy")->trigger();
        const auto shown = shownWindows<frmWhyThisDay>();
        QCOMPARE(shown.size(), 1);
        checkEveryText(*shown.front());
    }

    void printWindowTextsStandOut_data() { schemes(); }
    void printWindowTextsStandOut() {
        useScheme();
        QTemporaryDir dir;
        platform::services().printer = platform::makePdfPrinter(dir.filePath("page.pdf"));
        PrintResults(nullptr, bornIn2000());
        frmPrint* window = openPrintWindow();
        QVERIFY(window);
        checkEveryText(*window);
    }

    // The saved page, drawn back into pixels: paper white around the words, every label's words
    // dark on it, and the counter boxes' figures readable in their boxes.
    void savedPageIsDarkOnWhite_data() { schemes(); }
    void savedPageIsDarkOnWhite() {
        useScheme();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        platform::services().printer = platform::makePdfPrinter(pdf);
        PrintResults(nullptr, bornIn2000());
        frmPrint* window = openPrintWindow();
        QVERIFY(window);

        SKIP_WITHOUT_PDF_TOOLS();
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-png", "-r", "150", "-singlefile", pdf, dir.filePath("page")});
        QVERIFY(pdftoppm.waitForFinished(30000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());

        // The window is scaled to fit the page within its 10 mm margins and centred there.
        const double margin = 10 / 25.4 * 150;
        const double wide = page.width() - 2 * margin;
        const double high = page.height() - 2 * margin;
        const double scale = std::min(wide / window->width(), high / window->height());
        const QPointF origin(margin + (wide - window->width() * scale) / 2,
                             margin + (high - window->height() * scale) / 2);
        const auto onPage = [&](const QWidget& w) {
            const QRectF r(w.mapTo(window, QPoint(0, 0)), w.size());
            return QRect(QPoint(int(origin.x() + r.left() * scale) + 2,
                                int(origin.y() + r.top() * scale) + 2),
                         QPoint(int(origin.x() + r.right() * scale) - 2,
                                int(origin.y() + r.bottom() * scale) - 2));
        };
        const QRgb paper = page.pixel(int(origin.x() + 2), int(origin.y() + 2 * scale));
        QVERIFY2(luminance(paper) > 0.9, qPrintable(QColor(paper).name()));

        QStringList failing;
        const auto labels = window->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // The date lies over the photograph, not on paper; the screen's check covers it.
            if (label->text().isEmpty() || label->objectName() == "lblDate") {
                continue;
            }
            // The most common colour of the area is what lies behind the words; the most
            // distinct one is the ink.
            const QRect area = onPage(*label);
            QHash<QRgb, int> counts;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    ++counts[page.pixel(x, y)];
                }
            }
            const QRgb back =
                std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                    return a.second < b.second;
                })->first;
            double strongest = 0;
            for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it) {
                strongest = std::max(strongest, contrast(*it, back));
            }
            const bool counterBox = label->property("counterBox").toBool();
            const bool inkOnPaper = counterBox || luminance(back) > 0.9;
            if (strongest < 7 || !inkOnPaper) {
                failing << QString("%1 %2:1 on %3")
                               .arg(label->objectName())
                               .arg(strongest, 0, 'f', 2)
                               .arg(QColor(back).name());
            }
        }
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(", ")));
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
