// SPDX-License-Identifier: MIT
// The language the program chooses from the display language Windows reports. Under Wine that is
// the Unix locale the program starts in, so each run of this test has its own locale (set by
// tests/wine/CMakeLists.txt) and names the language the program must choose in
// MORROWMARK_EXPECTED_LANGUAGE. Qt's own texts must follow: on Windows their translations are
// carried inside the program.
#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QTest>

#include "platform/language.h"

namespace {

// What Qt's own Cancel button says in each language, from its catalogues.
QString qtCancel(const QString& language) {
    if (language == u"de")
        return QStringLiteral("Abbrechen");
    if (language == u"pt_BR")
        return QStringLiteral("Cancelar");
    return QStringLiteral("Cancel");
}

}  // namespace

class LanguageWineTest : public QObject {
    Q_OBJECT

private slots:
    void theDisplayLanguageChoosesTheProgramsLanguage() {
        const QString expected = qEnvironmentVariable("MORROWMARK_EXPECTED_LANGUAGE");
        QVERIFY2(!expected.isEmpty(), "MORROWMARK_EXPECTED_LANGUAGE names no language");
        const QLocale wanted(expected);

        const QStringList uiLanguages = QLocale::system().uiLanguages();
        QVERIFY2(!uiLanguages.isEmpty(), "Windows reports no display language");
        const QLocale first(uiLanguages.first());
        QVERIFY2(first.language() == wanted.language(),
                 qPrintable(u"the display languages are "_qs + uiLanguages.join(u", ")));
        if (expected.contains(u'_'))
            QCOMPARE(first.territory(), wanted.territory());

        QCOMPARE(platform::installLanguage(*qApp, uiLanguages), expected);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel(expected));
    }
};

QTEST_MAIN(LanguageWineTest)
#include "language_wine_test.moc"
