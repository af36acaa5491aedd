// SPDX-License-Identifier: MIT
// The tab control on its own: when it says the page changed, and what a locked tab still allows.
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

#include "platform/controls.h"

namespace {

// Three pages, each with a box to type into; the tab control shown, page 2 locked.
struct Tabs {
    Tabs() {
        for (const char* title : {"One", "Two", "Three"}) {
            auto* page = new QWidget;
            new QLineEdit(page);
            tabs.addTab(page, QString::fromLatin1(title));
        }
        tabs.resize(400, 200);
        tabs.setPageLocked(2, true);
        tabs.show();
    }

    QLineEdit* box(int page) const { return tabs.widget(page)->findChild<QLineEdit*>(); }

    void clickTab(int page) {
        QTabBar* bar = tabs.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    platform::SSTab tabs;
};

}  // namespace

class SSTabTest : public QObject {
    Q_OBJECT
private slots:
    void lockingLeavesThePageUsable() {
        Tabs t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.tabs));
        QVERIFY(t.tabs.isPageLocked(2));
        QVERIFY(!t.tabs.isPageLocked(1));

        t.tabs.setShownPage(2);
        QCOMPARE(t.tabs.shownPage(), 2);
        QVERIFY(t.box(2)->isEnabled());
        QVERIFY(t.box(2)->isVisible());
        t.box(2)->setFocus();
        QTest::keyClicks(t.box(2), QStringLiteral("still typed"));
        QCOMPARE(t.box(2)->text(), QStringLiteral("still typed"));

        t.tabs.setPageLocked(2, false);
        QVERIFY(!t.tabs.isPageLocked(2));
    }

    // Each step is "show N" (the program), "click N" (the user on a tab), "unlock N", or "next"
    // (Ctrl+Tab). The row lists the page shown at each pageChanged, read inside the handler.
    void raisesPageChangedAtOnceAndOnlyOnAChange_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("changes");
        QTest::addColumn<int>("shownAfter");

        using Pages = QList<int>;
        // clang-format off
        QTest::newRow("program shows another page") << QStringList{"show 1"}            << Pages{1}    << 1;
        QTest::newRow("program shows the same")     << QStringList{"show 0"}            << Pages{}     << 0;
        QTest::newRow("program shows it twice")     << QStringList{"show 1", "show 1"}  << Pages{1}    << 1;
        QTest::newRow("program shows a locked one") << QStringList{"show 2"}            << Pages{2}    << 2;
        QTest::newRow("program shows no page")      << QStringList{"show 3"}            << Pages{}     << 0;
        QTest::newRow("user clicks another tab")    << QStringList{"click 1"}           << Pages{1}    << 1;
        QTest::newRow("user clicks the shown tab")  << QStringList{"click 0"}           << Pages{}     << 0;
        QTest::newRow("user clicks a locked tab")   << QStringList{"click 2"}           << Pages{}     << 0;
        QTest::newRow("user clicks it unlocked")    << QStringList{"unlock 2", "click 2"} << Pages{2}  << 2;
        QTest::newRow("back from a locked page")    << QStringList{"show 2", "click 0"} << Pages{2, 0} << 0;
        QTest::newRow("next tab skips a locked one")<< QStringList{"show 1", "next"}    << Pages{1, 0} << 0;
        // clang-format on
    }

    void raisesPageChangedAtOnceAndOnlyOnAChange() {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, changes);
        QFETCH(int, shownAfter);

        Tabs t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.tabs));
        QList<int> seen;
        connect(&t.tabs, &platform::SSTab::pageChanged, this,
                [&] { seen.append(t.tabs.shownPage()); });

        for (const QString& step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const int page = step.section(QLatin1Char(' '), 1, 1).toInt();
            if (verb == QLatin1String("show")) {
                t.tabs.setShownPage(page);
            } else if (verb == QLatin1String("click")) {
                t.clickTab(page);
            } else if (verb == QLatin1String("unlock")) {
                t.tabs.setPageLocked(page, false);
            } else {
                QTest::keyClick(&t.tabs, Qt::Key_Tab, Qt::ControlModifier);
            }
        }
        const QList<int> before = seen;
        QCoreApplication::processEvents();
        QCOMPARE(seen, before);  // nothing was left waiting for the event loop
        QCOMPARE(seen, changes);
        QCOMPARE(t.tabs.shownPage(), shownAfter);
    }

    // The change is raised inside setShownPage, so a handler that moves on to another page runs
    // before the first call returns, and the page it leaves is the one shown.
    void aHandlerMayChangeThePageAgain() {
        Tabs t;
        QList<int> seen;
        connect(&t.tabs, &platform::SSTab::pageChanged, this, [&] {
            seen.append(t.tabs.shownPage());
            if (t.tabs.shownPage() == 1) {
                t.tabs.setShownPage(2);
            }
        });
        t.tabs.setShownPage(1);
        QCOMPARE(seen, (QList<int>{1, 2}));
        QCOMPARE(t.tabs.shownPage(), 2);
    }
};

QTEST_MAIN(SSTabTest)
#include "sstab_test.moc"
