// SPDX-License-Identifier: MIT
// The About window, and finding and starting the system-information tool through the registry.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <string>

#include "fakes.h"
#include "platform/language.h"
#include "platform/registry.h"
#include "windows/info/frmAbout.h"
#include "windows/info/sysinfo.h"

namespace {

// Builds the real frmAbout window and calls info::GetKeyValue against fakes of the registry, the
// program starter and the message box. Rows of a data method feed most tests: a row fills the fake
// registry, the test clicks, presses keys or reads a value, and the fakes' records of starts,
// messages, opens and closes are then compared. The tool's own value is looked up first, and the
// folder's value after it if that one can't be read. The last test puts the real starter and
// registry in place of two fakes and lets scripts in a temporary folder report what was started.
const std::string kToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
// The second place to look. Its "MSINFO" value holds a folder, in which a file MSINFO32.EXE is
// expected, while "PATH" under kToolKey names the program itself.
const std::string kFolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
const QString kUnavailable = "System Information Is Unavailable At This Time";

// The bytes of s without its ending zero: "abc" gives 3 bytes. The registry may hold text either
// way, so both forms need a helper.
QByteArray text(const char* s) {
    return QByteArray(s);
}
// Giving the length as strlen + 1 makes the ending zero part of the data, so "abc" gives 4 bytes.
// Without the explicit length QByteArray would stop before the zero.
QByteArray withZero(const char* s) {
    return QByteArray(s, qsizetype(std::strlen(s) + 1));
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, and QFETCH
// picks a column by its name and type. A column renamed or given another type must therefore
// change in both slots.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void showsTitleVersionCreditsAndDisclaimer();
    void namesTheLifeTablesWhole_data();
    void namesTheLifeTablesWhole();
    void keysCloseItOrPressSystemInfo_data();
    void keysCloseItOrPressSystemInfo();

    void readsValuesByTheSizeTheRegistryGave_data();
    void readsValuesByTheSizeTheRegistryGave();
    void missingKeyOrValueIsNotRead_data();
    void missingKeyOrValueIsNotRead();

    void startsTheToolOrSaysItIsUnavailable_data();
    void startsTheToolOrSaysItIsUnavailable();
    void startsTheDesktopsToolForReal_data();
    void startsTheDesktopsToolForReal();
};

// Reads the labels by object name with no translator installed, so the texts are the English ones,
// compared whole except for the first credits line.
void AboutTest::showsTitleVersionCreditsAndDisclaimer() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QString("About Morrowmark"));
    QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), QString("Morrowmark"));
    QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QString("Version 2.0.5"));
    QCOMPARE(about.findChild<QLabel*>("lblDisclaimer")->text(),
             QString("The information for this program is based on the average person. Make sure "
                     "your computer's clock is set to the correct date!"));

    // The credits are one label text with Windows line ends. Splitting on both characters means
    // that a bare line feed would leave fewer parts and fail the count below.
    const QStringList lines =
        about.findChild<QLabel*>("lblDescription")->text().split(QStringLiteral("\r\n"));
    // A failed QCOMPARE leaves the test, so this count also guards the three indexes that follow.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].contains("2026") && lines[0].contains("Morrowmark Software"));
    QCOMPARE(lines[1], QString("Contact: support@morrowmark.example.com"));
    QCOMPARE(lines[2], QString("Updates: morrowmark.example.com"));

    QCOMPARE(about.findChild<QLabel*>("lblSource")->text(),
             QString("Life tables: US Social Security Administration, 2020 Trustees Report "
                     "(public domain)."));

    // The texts set at load must fit in their labels.
    for (const char* name :
         {"lblTitle", "lblVersion", "lblDescription", "lblSource", "lblDisclaimer"}) {
        const auto* label = about.findChild<QLabel*>(name);
        // The height the text needs at the label's real width must not pass the label's height, or
        // the last line would be cut. The name tells which label failed.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
}

// The source of the life tables stands under the credits, clear of them and of the rule, in
// each language's real translation, right to left in Hebrew.
void AboutTest::namesTheLifeTablesWhole_data() {
    // The language code serves twice: as the end of the translation's file name and as the name of
    // the QLocale. The licence column holds the words that must appear in that translation.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("licence");
    QTest::newRow("German") << "de"
                            << "gemeinfrei";
    QTest::newRow("French") << "fr"
                            << "domaine public";
    QTest::newRow("Spanish") << "es"
                             << "dominio público";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "domínio público";
    QTest::newRow("Hebrew, right to left") << "he"
                                           << "נחלת הכלל";
}

// Sets up the language as a whole (translator, text locale and direction), builds the window in
// it, then checks the text and where its label lies.
void AboutTest::namesTheLifeTablesWhole() {
    QFETCH(QString, language);
    QFETCH(QString, licence);
    QTranslator translator;
    // A translation that can't be loaded ends the test here, before anything global is changed, so
    // there is nothing to put back.
    QVERIFY(translator.load(QStringLiteral(":/i18n/morrowmark_%1.qm").arg(language)));
    // This and the two settings below come before the window is built, so that it is made in the
    // row's language and direction.
    QCoreApplication::installTranslator(&translator);
    platform::setTextLocale(QLocale(language));
    const bool rightToLeft = language == "he";
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Puts the global settings back even when a check below leaves the test early; otherwise the
    // following rows and tests would run in this language. It is declared after translator and
    // before the window, so on leaving the window goes first, then the translator is removed, and
    // then destroyed.
    const auto english = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    });

    frmAbout about;
    const auto* source = about.findChild<QLabel*>("lblSource");
    // The Hebrew row is excused from holding the agency's name in Latin letters. The year and the
    // licence words are required in each row.
    QVERIFY2(source->text().contains("Social Security") || rightToLeft, qPrintable(source->text()));
    QVERIFY2(source->text().contains("2020") && source->text().contains(licence),
             qPrintable(source->text()));
    QVERIFY2(source->heightForWidth(source->width()) <= source->height(),
             qPrintable(source->text()));

    const QRect place = source->geometry();
    const QRect credits = about.findChild<QLabel*>("lblDescription")->geometry();
    const QRect rule = about.findChild<QWidget*>("Line1_1")->geometry();
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. A label at 40 with
    // height 30 ends at 69, so a neighbour starting at 70 passes and one at 69 overlaps and fails.
    QVERIFY(place.top() > credits.bottom());
    QVERIFY(place.bottom() < rule.top());
    QVERIFY(about.rect().contains(place));
    // Beside the icon in the column of texts: right of it, and left of it right to left.
    const QRect icon = about.findChild<QLabel*>("picIcon")->geometry();
    QVERIFY(rightToLeft ? place.right() < icon.left() : place.left() > icon.right());
}

// The focus column names the button that has the focus when the key is pressed. Enter depends on
// it, while Escape closes the window from either button.
void AboutTest::keysCloseItOrPressSystemInfo_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("looksForTheTool");
    // clang-format off
    QTest::newRow("Escape closes it")                << "cmdOK"      << Qt::Key_Escape << true  << false;
    QTest::newRow("Enter closes it")                 << "cmdOK"      << Qt::Key_Return << true  << false;
    QTest::newRow("Escape on System Info closes it") << "cmdSysInfo" << Qt::Key_Escape << true  << false;
    QTest::newRow("Enter on System Info presses it") << "cmdSysInfo" << Qt::Key_Return << false << true;
    QTest::newRow("Alt+S presses System Info")       << "cmdOK"      << Qt::Key_S      << false << true;
    // clang-format on
}

void AboutTest::keysCloseItOrPressSystemInfo() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);
    QFETCH(bool, looksForTheTool);
    fakes::FakeServices services;
    // With a usable "PATH" stored, a press of System Info ends in exactly one start, which the
    // test can count.
    services.registry->set(kToolKey, "PATH", platform::kRegSz, withZero("/opt/msinfo/msinfo32"));

    frmAbout about;
    about.show();
    // Focus and access keys work in the active window, so the test waits for that before it looks
    // at the focus or sends a key.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // A newly opened window must have the focus on OK, which is what lets Enter close it at once.
    QCOMPARE(QApplication::focusWidget(), about.findChild<QPushButton*>("cmdOK"));
    auto* target = about.findChild<QWidget*>(focus);
    target->setFocus();
    // Only the S row needs Alt, since the letter acts as an access key; the other keys are sent
    // plain.
    QTest::keyClick(target, key, key == Qt::Key_S ? Qt::AltModifier : Qt::NoModifier);

    // A button's access key presses it a moment later, as a click the user can see.
    QTRY_COMPARE(services.starter->started.size(), looksForTheTool ? 1 : 0);
    // Checked after the wait above, when a delayed press has had its effect. Starting the tool
    // must leave the window open.
    QCOMPARE(about.isVisible(), !closes);
}

// The read column is the result of GetKeyValue and expected is the text it leaves in the caller's
// variable, which starts as "as it was".
void AboutTest::readsValuesByTheSizeTheRegistryGave_data() {
    QTest::addColumn<platform::RegType>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("expected");

    // 1024 bytes is the longest value that is read. The rows built from this one test the limit
    // itself, a zero as the last byte within it, and one byte beyond.
    const QByteArray full(1024, 'x');
    QTest::newRow("text stored with its zero byte")
        << platform::kRegSz << withZero(R"(C:\Tools\MSINFO32.EXE)") << true
        << R"(C:\Tools\MSINFO32.EXE)";
    QTest::newRow("text stored without a zero byte reads the same")
        << platform::kRegSz << text(R"(C:\Tools\MSINFO32.EXE)") << true
        << R"(C:\Tools\MSINFO32.EXE)";
    QTest::newRow("1024 bytes with no zero are read whole")
        << platform::kRegSz << full << true << QString(full);
    QTest::newRow("1024 bytes ending in a zero lose only the zero")
        << platform::kRegSz << full.left(1023) + '\0' << true << QString(full.left(1023));
    // A value that is too long fails and empties the caller's text, unlike the expandable text
    // below, which succeeds and leaves it alone.
    QTest::newRow("1025 bytes are too long")
        << platform::kRegSz << full + 'x' << false << QString();
    // The bytes 05 00 01 00 lose their last zero, as text would, leaving 05 00 01. Written from
    // the last byte to the first, two digits each, they give &h010005.
    QTest::newRow("a number loses a last zero byte and reads last byte first")
        << platform::kRegDword << QByteArray::fromHex("05000100") << true << "&h010005";
    // The last byte is 1d, not zero, so nothing is dropped: 0a 0b 0c 1d turns round into
    // &h1D0C0B0A, with capital digits.
    QTest::newRow("a number without a last zero byte keeps all four")
        << platform::kRegDword << QByteArray::fromHex("0a0b0c1d") << true << "&h1D0C0B0A";
    QTest::newRow("expandable text counts as read but gives no text")
        << platform::kRegExpandSz << withZero(R"(%SystemRoot%\MSINFO32.EXE)") << true
        << "as it was";
    // An empty value is a success, not a missing value. That matters to the caller, which then
    // doesn't go on to the second key.
    QTest::newRow("a value with no data is the empty text")
        << platform::kRegSz << QByteArray() << true << QString();
}

void AboutTest::readsValuesByTheSizeTheRegistryGave() {
    QFETCH(platform::RegType, type);
    QFETCH(QByteArray, stored);
    QFETCH(bool, read);
    QFETCH(QString, expected);
    fakes::FakeServices services;
    services.registry->set(kToolKey, "PATH", type, stored);

    // A starting text that no stored value contains shows whether the call wrote to the variable,
    // emptied it or left it untouched.
    QString value = "as it was";
    QCOMPARE(info::GetKeyValue(platform::kHkeyLocalMachine, kToolKey, "PATH", value), read);
    QCOMPARE(value, expected);
    QCOMPARE(services.registry->opens, 1);
    // The key must be closed once on each path, also when the value turns out to be too long after
    // the key was opened.
    QCOMPARE(services.registry->closes, 1);
}

// The registry holds just "PATH" under kToolKey. The first row asks for a key that isn't there,
// the second for a value missing from a key that is, so only the second opens anything.
void AboutTest::missingKeyOrValueIsNotRead_data() {
    QTest::addColumn<std::string>("key");
    QTest::addColumn<std::string>("value");
    QTest::addColumn<int>("opens");
    QTest::newRow("a missing key is never opened") << kFolderKey << std::string("PATH") << 0;
    QTest::newRow("a missing value leaves its key closed")
        << kToolKey << std::string("MSINFO") << 1;
}

void AboutTest::missingKeyOrValueIsNotRead() {
    QFETCH(std::string, key);
    QFETCH(std::string, value);
    QFETCH(int, opens);
    fakes::FakeServices services;
    services.registry->set(kToolKey, "PATH", platform::kRegSz, withZero("/usr/bin/tool"));

    QString result = "as it was";
    QVERIFY(!info::GetKeyValue(platform::kHkeyLocalMachine, key, value, result));
    QCOMPARE(result, QString());
    QCOMPARE(services.registry->opens, opens);
    // Closes are compared with the same number as opens: a key that was never opened must not be
    // closed, and an opened one must not stay open.
    QCOMPARE(services.registry->closes, opens);
}

// Each row describes what the registry and the folder hold and whether starting works, then which
// start is tried and whether the second key is looked up. The rows keep one rule: the second key
// is tried when "PATH" can't be read, not when it was read but proved useless.
void AboutTest::startsTheToolOrSaysItIsUnavailable_data() {
    QTest::addColumn<bool>("pathStored");
    QTest::addColumn<platform::RegType>("pathType");
    QTest::addColumn<QByteArray>("pathValue");
    QTest::addColumn<QString>("folderHolds");  // "nothing", or a "file" or "folder" named
                                               // MSINFO32.EXE; empty for no "MSINFO" value
    QTest::addColumn<bool>("starterWorks");
    QTest::addColumn<QString>("started");  // "PATH", "folder", or empty for nothing
    QTest::addColumn<bool>("secondKeyRead");

    // Inside this method text is the registry type and hides the helper function of the same name.
    const auto text = platform::kRegSz;
    const QByteArray tool = withZero("/opt/msinfo/msinfo32");
    // clang-format off
    QTest::newRow("PATH text starts the tool without reading the second key")
        << true  << text                   << tool                  << "file"    << true  << "PATH"   << false;
    // The fake starter notes the attempt even when it reports failure, so "PATH" is still expected
    // as started. A failed start doesn't lead on to the folder.
    QTest::newRow("PATH that will not start gives the message")
        << true  << text                   << tool                  << "file"    << false << "PATH"   << false;
    QTest::newRow("PATH of another type gives the message without reading the second key")
        << true  << platform::kRegExpandSz << tool                  << "file"    << true  << ""       << false;
    // An empty value counts as read, so the search ends here although the folder holds a working
    // tool.
    QTest::newRow("PATH with no data gives the message without reading the second key")
        << true  << text                   << QByteArray()          << "file"    << true  << ""       << false;
    // 1025 bytes is one over the limit, so GetKeyValue fails as it would for a missing value and
    // the folder gets its turn.
    QTest::newRow("PATH too long falls back to the folder")
        << true  << text                   << QByteArray(1025, 'x') << "file"    << true  << "folder" << true;
    QTest::newRow("no PATH and the folder's tool starts")
        << false << text                   << QByteArray()          << "file"    << true  << "folder" << true;
    QTest::newRow("no PATH and the folder's tool will not start gives the message")
        << false << text                   << QByteArray()          << "file"    << false << "folder" << true;
    QTest::newRow("no PATH and the folder has no tool gives the message")
        << false << text                   << QByteArray()          << "nothing" << true  << ""       << true;
    QTest::newRow("no PATH and a folder in the tool's place gives the message")
        << false << text                   << QByteArray()          << "folder"  << true  << ""       << true;
    // No "MSINFO" value is stored in this row, yet the second key must still have been tried.
    QTest::newRow("neither value gives the message")
        << false << text                   << QByteArray()          << ""        << true  << ""       << true;
    // clang-format on
}

// Builds the row's registry and folder, clicks the button, and works out from the row what the
// fakes should have recorded.
void AboutTest::startsTheToolOrSaysItIsUnavailable() {
    QFETCH(bool, pathStored);
    QFETCH(platform::RegType, pathType);
    QFETCH(QByteArray, pathValue);
    QFETCH(QString, folderHolds);
    QFETCH(bool, starterWorks);
    QFETCH(QString, started);
    QFETCH(bool, secondKeyRead);

    fakes::FakeServices services;
    services.starter->result = starterWorks;
    if (pathStored) {
        services.registry->set(kToolKey, "PATH", pathType, pathValue);
    }
    QTemporaryDir folder;
    const QString toolInFolder = folder.filePath("MSINFO32.EXE");
    if (folderHolds == "file") {
        // Opening for writing creates an empty file. That is enough, since the fake starter runs
        // nothing and the file just has to exist.
        QFile file(toolInFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (folderHolds == "folder") {
        // A folder with the tool's name tells a check for a file from a mere check that the name
        // exists.
        QVERIFY(QDir(folder.path()).mkdir("MSINFO32.EXE"));
    }
    if (!folderHolds.isEmpty()) {
        services.registry->set(kFolderKey, "MSINFO", platform::kRegSz,
                               folder.path().toLocal8Bit() + '\0');
    }

    frmAbout about;
    about.show();
    QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);

    QStringList expectedStarts;
    if (started == "PATH") {
        // The stored bytes end in a zero that must not reach the program's name, so it is chopped
        // off for the comparison.
        expectedStarts << QString::fromLocal8Bit(pathValue.chopped(1));
    } else if (started == "folder") {
        expectedStarts << QDir::toNativeSeparators(toolInFolder);
    }
    QCOMPARE(services.starter->started, expectedStarts);

    // Success needs both a start that was tried and a starter that worked. With "PATH" tried and
    // starterWorks false, the list has one entry but ok is false, and one message is due.
    const bool ok = !expectedStarts.isEmpty() && starterWorks;
    QCOMPARE(services.messages->shown.size(), ok ? 0u : 1u);
    if (!ok) {
        QCOMPARE(services.messages->shown[0].text, kUnavailable);
        QCOMPARE(services.messages->shown[0].title, QString());
    }
    const auto& tried = services.registry->triedKeys;
    // The registry's list of tried keys also shows attempts that found nothing, which the count of
    // opens can't.
    QCOMPARE(std::find(tried.begin(), tried.end(), kFolderKey) != tried.end(), secondKeyRead);
    QCOMPARE(services.registry->closes, services.registry->opens);
    QVERIFY(about.isVisible());
}

// The real registry of this system and the real way of starting a program: scripts named like
// the desktops' programs for the machine's details, alone on PATH in a folder whose name has a
// blank, note how they were started. Each desktop gets its own; GNOME's process monitor is never
// taken for one.
void AboutTest::startsTheDesktopsToolForReal_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    const QStringList all{"kinfocenter", "gnome-control-center", "hardinfo2", "hardinfo",
                          "gnome-system-monitor"};
    // clang-format off
    QTest::newRow("KDE")                 << "KDE"          << all << "kinfocenter";
    QTest::newRow("GNOME")               << "GNOME"        << all << "gnome-control-center info-overview";
    // XDG_CURRENT_DESKTOP can hold several names parted by colons, so GNOME must be found inside
    // the list and not just as the whole text.
    QTest::newRow("GNOME of a distribution") << "ubuntu:GNOME" << all << "gnome-control-center info-overview";
    // Both versions of hardinfo are installed here, and hardinfo2 must win.
    QTest::newRow("another desktop")     << "XFCE"         << all << "hardinfo2";
    QTest::newRow("no desktop named")    << ""             << all << "hardinfo2";
    // kinfocenter is installed too but belongs to KDE, so under XFCE it is passed over.
    QTest::newRow("older hardinfo")      << "XFCE"         << QStringList{"hardinfo", "kinfocenter"} << "hardinfo";
    QTest::newRow("GNOME without Settings") << "GNOME"     << QStringList{"hardinfo", "gnome-system-monitor"} << "hardinfo";
    QTest::newRow("only a process monitor") << "GNOME"     << QStringList{"gnome-system-monitor"} << "";
    // clang-format on
}

void AboutTest::startsTheDesktopsToolForReal() {
#ifdef Q_OS_WIN
    QSKIP("Windows has a real registry with its own tool");
#else
    QFETCH(QString, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    // Qt replaces the XXXXXX with letters of its own. The blank before it makes a start fail if
    // the program's path is split at blanks on the way.
    QTemporaryDir bin(QDir::tempPath() + "/morrowmark tools-XXXXXX");
    const QString marker = bin.filePath("started");
    for (const QString& name : installed) {
        QFile script(bin.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its own name without the folder, then its arguments, for example
        // "gnome-control-center info-overview". The marker's path stands in single quotes because
        // of the blank, and the shell is named by its full path because PATH won't hold it.
        script.write("#!/bin/sh\necho \"${0##*/}\" \"$@\" > '" + marker.toLocal8Bit() + "'\n");
        script.close();
        // Without the right to execute, the script couldn't be found or started as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    fakes::FakeServices services;
    // Only the starter and the registry become real, after the fakes are made. Messages still go
    // to the fake, where they can be counted and don't wait for a user.
    platform::services().programStarter = platform::makeDetachedStarter();
    platform::services().registry = platform::makeSystemRegistry();
    const QByteArray savedPath = qgetenv("PATH");
    const QByteArray savedDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    // With this folder alone on PATH, programs really installed on the machine can't be found in
    // place of the scripts.
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", desktop.toLocal8Bit());

    frmAbout about;
    about.show();
    QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    // Both variables are put back straight after the click and before the first check, since a
    // failed check would leave the test and pass the narrowed PATH on to later ones.
    qputenv("PATH", savedPath);
    qputenv("XDG_CURRENT_DESKTOP", savedDesktop);
    if (started.isEmpty()) {
        QCOMPARE(services.messages->shown.size(), 1u);
        QCOMPARE(services.messages->shown[0].text, kUnavailable);
        return;
    }
    QCOMPARE(services.messages->shown.size(), 0u);
    // Reads the marker afresh at each call and gives an empty text while the file isn't there.
    // Trimming drops the line end that echo adds.
    const auto note = [&marker] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                              : QString();
    };
    // The program runs detached and writes its note after the click has returned, so the marker is
    // read again and again until it matches or the time runs out.
    QTRY_COMPARE(note(), started);
#endif
}

// Makes the QApplication that widgets need before running the tests. The moc output is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
