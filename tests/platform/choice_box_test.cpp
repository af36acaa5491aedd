// SPDX-License-Identifier: MIT
// The drop-down list on its own: a chosen entry reads as its position, typed text as the entry it
// spells, shown in the entry's spelling once the box is left, and never kept as an entry.
#include <QLineEdit>
#include <QtTest>

#include "platform/controls.h"

class ChoiceBoxTest : public QObject {
    Q_OBJECT
private slots:
    void appendingAnEntryKeepsWhatTheBoxShows() {
        platform::ChoiceBox box;
        box.setEditText(QStringLiteral("typed first"));
        box.appendChoice(QStringLiteral("Male"));
        box.appendChoice(QStringLiteral("Female"));
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.currentText(), QStringLiteral("typed first"));
        QCOMPARE(box.position(), -1);
    }

    // Each row chooses an entry (or none, -2) and then types over the text (or not, a null
    // text), ending with Enter and the focus leaving, as a user finishing the answer does. Until
    // the focus leaves, the box shows what was typed; shown is what it shows once left.
    void readsTypedTextAsTheEntryItSpells_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");

        const QString none;
        // clang-format off
        QTest::newRow("chosen first")         << 0  << none                    << 0  << "Male"     << "Male";
        QTest::newRow("chosen last")          << 2  << none                    << 2  << "01"       << "01";
        QTest::newRow("chosen none")          << -1 << none                    << -1 << ""         << "";
        QTest::newRow("typed as spelled")     << -2 << "Female"                << 1  << "Female"   << "Female";
        QTest::newRow("typed in other case")  << -2 << "fEMALE"                << 1  << "Female"   << "Female";
        QTest::newRow("typed with blanks")    << -2 << "  male "               << 0  << "Male"     << "Male";
        QTest::newRow("typed start of entry") << -2 << "F"                     << -1 << "F"        << "F";
        QTest::newRow("typed entry and more") << -2 << "Female2"               << -1 << "Female2"  << "Female2";
        QTest::newRow("typed blank inside")   << -2 << "Fe male"               << -1 << "Fe male"  << "Fe male";
        QTest::newRow("typed digits")         << -2 << "1"                     << -1 << "1"        << "1";
        QTest::newRow("typed entry digits")   << -2 << " 01"                   << 2  << "01"       << "01";
        QTest::newRow("typed over a choice")  << 1  << "MALE"                  << 0  << "Male"     << "Male";
        QTest::newRow("typed none over one")  << 1  << "other"                 << -1 << "other"    << "other";
        QTest::newRow("emptied after choice") << 0  << ""                      << -1 << ""         << "";
        // clang-format on
    }

    void readsTypedTextAsTheEntryItSpells() {
        QFETCH(int, chosen);
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QString, answer);
        QFETCH(QString, shown);

        QWidget window;
        auto* box = new platform::ChoiceBox(&window);
        auto* next = new QLineEdit(&window);
        next->move(0, 40);
        for (const char* entry : {"Male", "Female", "01"}) {
            box->appendChoice(QString::fromLatin1(entry));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        if (chosen != -2) {
            box->choose(chosen);
        }
        if (!typed.isNull()) {
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(box->lineEdit(), typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            QCOMPARE(box->currentText(), typed);
            QTest::keyClick(&window, Qt::Key_Tab);
            QVERIFY(next->hasFocus());
        }

        QCOMPARE(box->position(), position);
        QCOMPARE(box->answerText(), answer);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("Male"));
        QCOMPARE(box->itemText(1), QStringLiteral("Female"));
        QCOMPARE(box->itemText(2), QStringLiteral("01"));
    }
};

QTEST_MAIN(ChoiceBoxTest)
#include "choice_box_test.moc"
