// SPDX-License-Identifier: MIT
// Choosing the language from the desktop's list and installing its translations, or English when
// any part of them is missing or damaged.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/language.h"

namespace {

// A text of the fixture catalogue, which every language's files here are copies of.
QString yes() {
    return QCoreApplication::translate("LanguageTest", "Yes");
}

// A file made from a catalogue of the resources, which are read-only; so would its copy be, and
// Windows keeps a read-only file from being removed.
bool copyCatalogue(const QString& name, const QString& to) {
    return QFile::copy(QStringLiteral(":/fixture/%1.qm").arg(name), to) &&
           QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstCarriedLanguageWins_data();
    void firstCarriedLanguageWins();
    void brokenTranslationsFallBackToEnglish_data();
    void brokenTranslationsFallBackToEnglish();
    void englishLoadsOnlyItsPluralForms();
    void hebrewTurnsTheWindowsRightToLeft();

private:
    // Every shipped language's files, the program's and Qt's, as copies of one small catalogue.
    void writeEveryLanguage();
    QString file(const QString& name) const { return dir_->filePath(name + ".qm"); }

    std::unique_ptr<QTemporaryDir> dir_;
    platform::TranslationFolders folders_;
};

void LanguageTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    folders_ = {dir_->path(), dir_->path()};
    writeEveryLanguage();
}

void LanguageTest::cleanup() {
    platform::installLanguage(*QCoreApplication::instance(), {}, folders_);
    dir_.reset();
}

void LanguageTest::writeEveryLanguage() {
    for (const QString& code : platform::translatedLanguages()) {
        for (const QString& prefix : {QStringLiteral("morrowmark_"), QStringLiteral("qtbase_")}) {
            QVERIFY(copyCatalogue("language_fixture", file(prefix + code)));
        }
    }
}

void LanguageTest::firstCarriedLanguageWins_data() {
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("locale");
    // clang-format off
    QTest::newRow("German")                      << QStringList{"de-DE"}              << "de"    << "de_DE";
    QTest::newRow("Austrian German finds German") << QStringList{"de-AT", "de"}       << "de"    << "de_AT";
    QTest::newRow("a bare language name")        << QStringList{"fr"}                 << "fr"    << "fr_FR";
    QTest::newRow("Latin American Spanish")      << QStringList{"es-419"}             << "es"    << "es_419";
    QTest::newRow("Brazilian Portuguese")        << QStringList{"pt-BR"}              << "pt_BR" << "pt_BR";
    QTest::newRow("plain Portuguese is Brazil's") << QStringList{"pt"}                << "pt_BR" << "pt_BR";
    QTest::newRow("Portugal's is not carried")   << QStringList{"pt-PT"}              << "en"    << "en_US";
    QTest::newRow("Hebrew")                      << QStringList{"he-IL"}              << "he"    << "he_IL";
    QTest::newRow("Hebrew by its old code")      << QStringList{"iw"}                 << "he"    << "he_IL";
    QTest::newRow("unknown first, then carried") << QStringList{"sv-SE", "xx", "fr-CA"} << "fr"  << "fr_CA";
    QTest::newRow("English before a carried one") << QStringList{"en-GB", "de-DE"}    << "en"    << "en_US";
    QTest::newRow("LANG=C")                      << QStringList{"C"}                  << "en"    << "en_US";
    QTest::newRow("an empty environment")        << QStringList{}                     << "en"    << "en_US";
    QTest::newRow("only languages not carried")  << QStringList{"sv-SE", "ja-JP"}     << "en"    << "en_US";
    // clang-format on
}

void LanguageTest::firstCarriedLanguageWins() {
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QFETCH(QString, locale);
    QCOMPARE(platform::installLanguage(*QCoreApplication::instance(), desktop, folders_), chosen);
    QCOMPARE(platform::textLocale().name(), locale);
    QCOMPARE(platform::speaksEnglish(), chosen == "en");
    QCOMPARE(yes(), chosen == "en" ? QString("Yes") : QString("Ja"));
}

// Each row spoils one of German's two files; the other is whole. A language is all or nothing.
void LanguageTest::brokenTranslationsFallBackToEnglish_data() {
    QTest::addColumn<QString>("spoilt");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("removed");
    const QByteArray garbage("\x3c\xb8\x64\x18 not a translation");
    // A catalogue whose one text is unfinished, as every language's is before its translator
    // comes: it loads, but holds nothing.
    QFile unwrittenFile(QStringLiteral(":/fixture/language_unfinished.qm"));
    QVERIFY(unwrittenFile.open(QIODevice::ReadOnly));
    const QByteArray unwritten = unwrittenFile.readAll();
    // clang-format off
    QTest::newRow("the program's translation missing") << "morrowmark_de" << QByteArray() << true;
    QTest::newRow("Qt's translation missing")          << "qtbase_de"     << QByteArray() << true;
    QTest::newRow("the program's translation damaged") << "morrowmark_de" << garbage      << false;
    QTest::newRow("the program's translation cut off") << "morrowmark_de" << QByteArray() << false;
    QTest::newRow("Qt's translation damaged")          << "qtbase_de"     << garbage      << false;
    QTest::newRow("the program's translation unwritten") << "morrowmark_de" << unwritten  << false;
    // clang-format on
}

void LanguageTest::brokenTranslationsFallBackToEnglish() {
    QFETCH(QString, spoilt);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, removed);
    QVERIFY(QFile::remove(file(spoilt)));
    if (!removed) {
        QFile damaged(file(spoilt));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
    }
    // A fallback finds no other file: a missing "pt_BR" is not replaced by a "pt" or a bare one.
    QVERIFY(copyCatalogue("language_fixture", file("morrowmark")));

    QCOMPARE(platform::installLanguage(*QCoreApplication::instance(), {"de-DE"}, folders_),
             QString("en"));
    QVERIFY(platform::speaksEnglish());
    QCOMPARE(yes(), QString("Yes"));
}

void LanguageTest::englishLoadsOnlyItsPluralForms() {
    QVERIFY(copyCatalogue("language_fixture", file("morrowmark_en")));
    QCOMPARE(platform::installLanguage(*QCoreApplication::instance(), {"en-US"}, folders_),
             QString("en"));
    // The English file is the one installed: here it is the fixture, so its text shows.
    QCOMPARE(yes(), QString("Ja"));
    // Installing another language replaces it rather than adding to it.
    QVERIFY(QFile::remove(file("morrowmark_en")));
    QCOMPARE(platform::installLanguage(*QCoreApplication::instance(), {"sv"}, folders_),
             QString("en"));
    QCOMPARE(yes(), QString("Yes"));
}

// Qt reads the direction from the translation of "QT_LAYOUT_DIRECTION" each time translators
// change; the program's own catalogue carries it, so Hebrew's translator decides.
void LanguageTest::hebrewTurnsTheWindowsRightToLeft() {
    QVERIFY(QFile::remove(file("morrowmark_he")));
    QVERIFY(copyCatalogue("language_hebrew", file("morrowmark_he")));
    QCOMPARE(platform::installLanguage(*QCoreApplication::instance(), {"he-IL"}, folders_),
             QString("he"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(platform::installLanguage(*QCoreApplication::instance(), {"de-DE"}, folders_),
             QString("de"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
