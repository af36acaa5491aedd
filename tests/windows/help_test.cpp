// SPDX-License-Identifier: MIT
// The Help window: its fixed texts and which keys close it.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "windows/info/Dialog.h"
#include "windows/info/frmAbout.h"

// Checks the Help window by opening a real one in each test and looking its widgets up by object
// name. The fixed texts are compared in full and measured against the space they have. Keys are
// then sent to a focused widget to see which of them close the window and whether the address box
// can be edited or copied from. The last test opens a second window beside it and sets the
// program's icon while both are shown. The tests that send keys first wait for the window to
// become active, as the focus depends on it.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheHelpTextWithItsSpellingKept();
    void closesOnlyFromItsOkButton_data();
    void closesOnlyFromItsOkButton();
    void webAddressCanBeCopiedButNotChanged();
    void hasNoIconWhileTheOtherWindowsKeepTheProgramsIcon();
};

void HelpTest::showsTheHelpTextWithItsSpellingKept() {
    Dialog help;
    QCOMPARE(help.windowTitle(), QString("Dialog Caption"));
    QCOMPARE(help.findChild<QLabel*>("Label2")->text(), QString("Morrowmark Help"));
    // The spelling mistakes are part of the expected text; correcting them here makes the test
    // fail.
    QCOMPARE(help.findChild<QLabel*>("Label1")->text(),
             QString("Your computer must me set to the correct date and time for this program to "
                     "work properly. This program is incompatible with some international "
                     "versions of operating systems because the system calendar is formatted "
                     "differently. The future version will be backwords compatible with both "
                     "calendar systems. Please check for updates. If you find any bugs please "
                     "contact us at support@morrowmark.example.com . If you have any suggestions "
                     "that could improve any upcomming versions please email them to "
                     "ideas@morrowmark.example.com . "));
    QCOMPARE(help.findChild<QLineEdit*>("Text1")->text(), QString("morrowmark.example.com"));

    // Every text must fit: the help text must not run under the box and button below it.
    const auto* text = help.findChild<QLabel*>("Label1");
    // The label wraps, so its needed height depends on its width: the text at the present width
    // must not ask for more height than the label has.
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    const auto* heading = help.findChild<QLabel*>("Label2");
    QVERIFY(heading->sizeHint().width() <= heading->width());
    const auto* box = help.findChild<QLineEdit*>("Text1");
    // The text is measured in the box's own font and must leave more than 4 pixels of the width
    // over.
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) < box->width() - 4);
}

void HelpTest::closesOnlyFromItsOkButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter on OK closes it") << "OKButton" << Qt::Key_Return << true;
    QTest::newRow("Space on OK closes it") << "OKButton" << Qt::Key_Space << true;
    // A QDialog closes on Escape by default, so the rows with Escape hold the window to something
    // other than the default.
    QTest::newRow("Escape on OK leaves it open") << "OKButton" << Qt::Key_Escape << false;
    QTest::newRow("Escape in the address box leaves it open") << "Text1" << Qt::Key_Escape << false;
    // Return in a dialog's text box can press its default button; this row requires that it does
    // not.
    QTest::newRow("Enter in the address box leaves it open") << "Text1" << Qt::Key_Return << false;
}

void HelpTest::closesOnlyFromItsOkButton() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);
    Dialog help;
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The OK button must have the focus on opening, before the test moves it.
    QCOMPARE(QApplication::focusWidget(), help.findChild<QPushButton*>("OKButton"));

    // Looked up as a plain QWidget, since a row may name the button or the text box.
    auto* target = help.findChild<QWidget*>(focus);
    target->setFocus();
    QTest::keyClick(target, key);
    QCOMPARE(help.isVisible(), !closes);
}

void HelpTest::webAddressCanBeCopiedButNotChanged() {
    Dialog help;
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto* box = help.findChild<QLineEdit*>("Text1");
    box->setFocus();

    // Typing tries to add to the text and Backspace to take from it; neither may change it.
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("morrowmark.example.com"));

    // Select all and copy must still work although the box refuses changes.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("morrowmark.example.com"));
}

// The program's icon is set for every window; Help alone shows none, in its title bar or in the
// window switcher, even when the program's icon is set while it is open.
void HelpTest::hasNoIconWhileTheOtherWindowsKeepTheProgramsIcon() {
    Dialog help;
    frmAbout about;
    help.show();
    about.show();
    // windowHandle() is null until the native window exists, so both windows are shown before it
    // is used.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    // The icon is set only now, with both windows open, so that a change arriving later is covered
    // too.
    QApplication::setWindowIcon(QIcon(picture));

    // A widget with no icon of its own reports the application's, so a null pixmap here means Help
    // does not fall back to it.
    QVERIFY(help.windowIcon().pixmap(32).isNull());
    QVERIFY(help.windowHandle()->icon().pixmap(32).isNull());
    // The other window proves that the icon did reach open windows; without it the two checks
    // above could pass for nothing.
    QVERIFY(!about.windowHandle()->icon().pixmap(32).isNull());
    // The program's icon is shared by the whole process, so it is cleared again.
    QApplication::setWindowIcon(QIcon());
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
