// SPDX-License-Identifier: MIT
// Access keys in every language the program carries, as its translations give them: unique within
// each menu, and within each window or page of the tabs, so that Alt and a letter always reaches
// one control. A text not yet translated keeps its English key, which English itself checks.
#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTranslator>

#include "main_window_test.h"
#include "platform/language.h"
#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"
#include "windows/main/frmLifeInWeeks.h"
#include "windows/main/frmWhyThisDay.h"

namespace {

QString keyOf(const QString& text) {
    return QKeySequence::mnemonic(text).toString();
}

// The page of a tab control that widget is on, or null for a widget outside any page.
const QWidget* pageOf(const QWidget* widget) {
    for (const QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(w->parentWidget()) &&
            qobject_cast<const QTabWidget*>(w->parentWidget()->parentWidget())) {
            return w;
        }
    }
    return nullptr;
}

QString firstClash(const QList<std::pair<QString, QString>>& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        for (qsizetype j = i + 1; j < keys.size(); ++j) {
            if (keys[i].first == keys[j].first) {
                return keys[i].second + QStringLiteral(" and ") + keys[j].second;
            }
        }
    }
    return {};
}

// Two controls of window that share an access key where both can be reached at once: on one page,
// or one on a page and one outside every page (the tabs included), or two of the menu bar's
// titles. Empty when none do. A title may share its key with a control, as "&Controls" and
// "&Calculate" do in English: Alt and the key then moves between the two.
QString clashIn(QWidget& window) {
    QList<std::pair<QString, QString>> outside;  // key, text
    QHash<const QWidget*, QList<std::pair<QString, QString>>> pages;
    const auto add = [&](const QWidget* on, const QString& text) {
        const QString key = keyOf(text);
        if (!key.isEmpty()) {
            (on ? pages[on] : outside) << std::pair{key, text};
        }
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            add(pageOf(w), button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) {
            add(pageOf(w), label->text());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(nullptr, tabs->tabText(i));
            }
        }
    }
    QList<std::pair<QString, QString>> titles;
    if (const auto* bar = window.findChild<QMenuBar*>()) {
        for (const QAction* menu : bar->actions()) {
            titles << std::pair{keyOf(menu->text()), menu->text()};
        }
    }
    QString clash = firstClash(titles);
    if (clash.isEmpty()) {
        clash = firstClash(outside);
    }
    for (const auto& onPage : std::as_const(pages)) {
        if (clash.isEmpty()) {
            clash = firstClash(outside + onPage);
        }
    }
    return clash;
}

}  // namespace

class AccessKeysTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void eachKeyReachesOneControl_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString("en");
        for (const QString& code : platform::translatedLanguages()) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }

    void eachKeyReachesOneControl() {
        QFETCH(QString, language);
        QTranslator translator;
        if (language != "en") {
            QVERIFY(translator.load(QStringLiteral(":/i18n/morrowmark_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }

        QVERIFY(startMainWindow());
        QCOMPARE(keyClash(), QString());
        QCOMPARE(clashIn(*window_), QString());
        calculate();
        action("mnuWhy")->trigger();
        action("mnuWeeks")->trigger();
        QCOMPARE(shownWindows<frmWhyThisDay>().size(), 1);
        QCOMPARE(clashIn(*shownWindows<frmWhyThisDay>().front()), QString());
        QCOMPARE(shownWindows<frmLifeInWeeks>().size(), 1);
        QCOMPARE(clashIn(*shownWindows<frmLifeInWeeks>().front()), QString());
        frmAbout about;
        QCOMPARE(clashIn(about), QString());
        Dialog help;
        QCOMPARE(clashIn(help), QString());
        endWindows();
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
