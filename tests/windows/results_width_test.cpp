// SPDX-License-Identifier: MIT
// The results page in each language the program carries, with its own translation: showing it
// makes the window no wider than the questionnaire's pages made it, the deathday stays inside
// its column, under its caption where it is too long to stand beside it, and no font is made
// smaller for it.
#include <QFrame>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include "main_window_test.h"
#include "platform/language.h"

class ResultsWidthTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void cleanup() {
        endWindows();
        platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void theDeathdayStaysInsideItsColumn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de"
                                << "de_DE";
        QTest::newRow("French") << "fr"
                                << "fr_FR";
        QTest::newRow("Spanish") << "es"
                                 << "es_ES";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR";
        QTest::newRow("Hebrew, right to left") << "he"
                                               << "he_IL";
    }
    void theDeathdayStaysInsideItsColumn() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/morrowmark_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        platform::setTextLocale(QLocale(locale));
        const auto english =
            qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QVERIFY(startMainWindow());
        const int questionnaireWidth = window_->width();
        const qreal designPoints = control<QLabel>("lblDOD")->font().pointSizeF();
        // With the seconds counter still at its first text, which is as long as it gets.
        calculate();

        const QRect deathday = control<QLabel>("lblDOD")->geometry();
        const QRect caption = control<QLabel>("Label19_0")->geometry();
        const QRect rule = control<QFrame>("Line4")->geometry();
        const QString where = QStringLiteral("deathday %1,%2 %3x%4, caption %5,%6 %7x%8")
                                  .arg(deathday.x())
                                  .arg(deathday.y())
                                  .arg(deathday.width())
                                  .arg(deathday.height())
                                  .arg(caption.x())
                                  .arg(caption.y())
                                  .arg(caption.width())
                                  .arg(caption.height());
        QCOMPARE(window_->width(), questionnaireWidth);
        QCOMPARE(control<QLabel>("lblDOD")->font().pointSizeF(), designPoints);
        QVERIFY2(deathday.left() >= rule.left() && deathday.right() <= rule.right(),
                 qPrintable(where));
        QVERIFY2(!deathday.intersects(caption) && !deathday.intersects(rule) &&
                     !caption.intersects(rule),
                 qPrintable(where));
        QVERIFY(control<QLabel>("lblSeconds")->geometry().right() <= rule.right());
    }
};

QTEST_MAIN(ResultsWidthTest)
#include "results_width_test.moc"
