// SPDX-License-Identifier: MIT
// Save Answers As, Open Answers and a dropped file, in the real main window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>

#include "document/answers_file.h"
#include "engine/answer_names.h"
#include "main_window_test.h"

// Drives the main window through its menu items, openAnswersFile and drag events, with the file
// dialog, messages, clock and program end faked. Tests set answers in the controls or write a
// small JSON file, open or save it, and compare the controls, the page shown and the messages.
// Each test starts with a fresh window, but the temporary folder is shared by them all, so each
// one uses file names of its own.
class AnswersFileWindowTest : public MainWindowTest {
    Q_OBJECT

    QTemporaryDir folder_;

    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    // A path as the messages write it: with Windows' backslashes there.
    QString shown(const char* name) const { return QDir::toNativeSeparators(path(name)); }
    void write(const QString& file, const QByteArray& text) const {
        // The file is closed when out goes out of scope, so the text is complete on disk before
        // the window is told to open it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // Answers away from a fresh window's on every page.
    void answerEverything() const {
        // choose takes a position in the list, not the value shown: the first entry is 0, and -1
        // stands for no choice.
        control<platform::ChoiceBox>("cboMonth")->choose(1);
        control<platform::ChoiceBox>("cboDay")->choose(27);
        control<platform::ChoiceBox>("cboYear")->choose(30);
        control<platform::ChoiceBox>("cboSex")->choose(1);
        control<platform::ChoiceBox>("cboExercise")->choose(4);
        control<QRadioButton>("optOver")->setChecked(true);
        control<QRadioButton>("optNoHeartAttack")->setChecked(true);
        control<QCheckBox>("chkFish")->setChecked(true);
        control<QSlider>("sldStress")->setValue(7);
        control<QRadioButton>("optDrink")->setChecked(true);
        control<QLineEdit>("txtDrinks")->setText(QStringLiteral("4"));
        control<platform::ChoiceBox>("cboSmoke")->choose(2);
        control<QRadioButton>("optDrugs")->setChecked(true);
        control<QCheckBox>("chkAcid")->setChecked(true);
        // Position 0 is a real answer and must survive saving as such, apart from the -1 of an
        // unanswered question.
        control<platform::ChoiceBox>("cboPersonality")->choose(0);
        control<QSlider>("sldSleep")->setValue(8);
        control<QRadioButton>("optPet")->setChecked(true);
        control<QCheckBox>("chkCancer")->setChecked(true);
    }

private slots:
    void init() { QVERIFY(startMainWindow()); }
    // Qt Test calls this after a failed test as well, so a window left by one test doesn't reach
    // the next.
    void cleanup() { endWindows(); }

    void theItemsHaveTheirKeysAndStartOverKeepsCtrlS() {
        QCOMPARE(action("mnuOpenAnswers")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(action("mnuSaveAnswers")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // Ctrl+S is taken by mnuClear, which is why saving has the added Shift.
        QCOMPARE(action("mnuClear")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(keyClash(), QString());
    }

    // A file holds no longer a text than its box could: what it holds, the box shows whole.
    void aFileTextFitsItsBox() {
        for (const mm::names::NamedAnswer& named : mm::names::AllAnswers()) {
            if (named.kind == mm::names::Kind::Text) {
                // Each answer of kind Text is measured against txtDrinks. A new text answer with a
                // box of its own would need its own comparison here.
                QCOMPARE(control<QLineEdit>("txtDrinks")->maxLength(), named.longest);
            }
        }
    }

    // Saved, then opened in a window of its own: the same answers on every page, calculated.
    void savedAnswersOpenAsTheyWereWithTheirDeathday() {
        answerEverything();
        // Answers and deathday are kept in local variables because the window they come from is
        // ended before the comparison.
        const mm::Answers saved = window_->gatherAnswers();
        calculate();
        const QString deathday = caption("lblDOD");
        // The name is given without a suffix to show that saving adds it; the file is then opened
        // under its full name.
        fakes_->files->chosen = path("mine");
        action("mnuSaveAnswers")->trigger();
        QVERIFY2(QFile::exists(path("mine.morrowmark")), "the suffix is added");
        QVERIFY(fakes_->messages->shown.empty());

        // A new window has none of the earlier answers, so whatever it shows afterwards must have
        // come from the file.
        endWindows();
        QVERIFY(startMainWindow());
        fakes_->files->chosen = path("mine.morrowmark");
        action("mnuOpenAnswers")->trigger();
        stopRealTimers();
        QVERIFY(fakes_->files->filter.contains(QLatin1String("*.morrowmark")));
        QCOMPARE(window_->gatherAnswers(), saved);
        // Page 4 together with the same deathday shows that opening also calculated; without a
        // calculation the window would stay on page 0.
        QCOMPARE(tabs()->shownPage(), 4);
        QCOMPARE(caption("lblDOD"), deathday);
        QVERIFY2(!control<QCheckBox>("chkAcid")->isHidden(), "the drug boxes show");
        QVERIFY(action("mnuWhy")->isEnabled());
        QVERIFY(fakes_->messages->shown.empty());
    }

    void answersCalculateWouldRefuseAreNotSaved() {
        // Takes away the sex a fresh window starts with, which makes the answers incomplete. The
        // message must name that reason, and no file may be left behind.
        control<platform::ChoiceBox>("cboSex")->choose(-1);
        fakes_->files->chosen = path("refused.morrowmark");
        action("mnuSaveAnswers")->trigger();
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QVERIFY(fakes_->messages->shown[0].text.startsWith(QLatin1String("No sex is chosen.")));
        QVERIFY(!QFile::exists(path("refused.morrowmark")));
    }

    void aFileThatCannotBeWrittenSaysSo() {
        // The folder "removed" is never created, so the file can't be written there. The fresh
        // window's answers are accepted as they are, so the one message is about the file.
        fakes_->files->chosen = path("removed/mine.morrowmark");
        action("mnuSaveAnswers")->trigger();
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QVERIFY(fakes_->messages->shown[0].text.contains(shown("removed/mine.morrowmark")));
    }

    // A bad file gets its message and leaves every page as it was.
    void aFileThatCannotBeOpenedChangesNothing() {
        answerEverything();
        const mm::Answers before = window_->gatherAnswers();
        // The file is well formed and its sex is valid, but "daily" isn't an accepted exercise.
        // One bad answer must refuse the whole file, and the message names both the file and the
        // question.
        write(path("bad.morrowmark"),
              R"({"format": "morrowmark-answers", "version": 1, "answers": {"sex": "female",
                  "exercise": "daily"}})");
        fakes_->files->chosen = path("bad.morrowmark");
        action("mnuOpenAnswers")->trigger();
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        const QString text = fakes_->messages->shown[0].text;
        QVERIFY(text.contains(shown("bad.morrowmark")));
        QVERIFY(text.contains(QLatin1String("\"exercise\"")));
        QCOMPARE(window_->gatherAnswers(), before);
        QCOMPARE(tabs()->shownPage(), 0);
        // Printing stays disabled because nothing was calculated.
        QVERIFY(!action("mnuPrint")->isEnabled());
    }

    // What the file leaves out reads as a fresh window has it, whatever was chosen before.
    void unansweredQuestionsAreLeftUnanswered() {
        answerEverything();
        // Two ways of giving no answer are covered: pet is there as null, and drinking, exercise
        // and the rest are left out. Every page was filled before, so an old answer that stays
        // would show.
        write(path("few.morrowmark"),
              R"({"format": "morrowmark-answers", "version": 1,
                  "answers": {"birthDate": "1970-06-15", "sex": "male", "pet": null}})");
        window_->openAnswersFile(path("few.morrowmark"));
        stopRealTimers();
        QVERIFY(fakes_->messages->shown.empty());
        QVERIFY(!control<QRadioButton>("optPet")->isChecked());
        QVERIFY(!control<QRadioButton>("optNoPet")->isChecked());
        QVERIFY(!control<QRadioButton>("optDrink")->isChecked());
        QVERIFY(control<QLineEdit>("txtDrinks")->text().isEmpty());
        // -1 means no entry is chosen, so exercise must lose the position 4 set before.
        QCOMPARE(control<platform::ChoiceBox>("cboExercise")->position(), -1);
        QCOMPARE(control<platform::ChoiceBox>("cboMonth")->currentText(), QStringLiteral("06"));
        QCOMPARE(tabs()->shownPage(), 4);
    }

    void anOutlivedDeathdayGetsCalculatesMessage() {
        // With the clock in 2080 and a birth in 1920 the person would be 160, past the calculated
        // deathday. Opening must then end as Calculate does, with the message and one call to end
        // the program.
        fakes_->clock->day = {2080, 1, 1};
        write(path("old.morrowmark"),
              R"({"format": "morrowmark-answers", "version": 1,
                  "answers": {"birthDate": "1920-01-01", "sex": "male"}})");
        window_->openAnswersFile(path("old.morrowmark"));
        QCOMPARE(fakes_->messages->shown.size(), size_t{1});
        QCOMPARE(fakes_->messages->shown[0].title, QStringLiteral("WOW"));
        QCOMPARE(fakes_->programEnd->calls, 1);
    }

    void aDroppedFileOpens() {
        write(path("dropped.Morrowmark"),
              R"({"format": "morrowmark-answers", "version": 1,
                  "answers": {"birthDate": "1970-06-15", "sex": "female"}})");
        // The drag events keep a pointer to this object and don't own it, so it has to outlive
        // both of them.
        QMimeData data;
        // Windows' file names keep their case as typed, whatever the suffix was saved with.
        data.setUrls({QUrl::fromLocalFile(path("dropped.Morrowmark"))});
        const QPoint centre = window_->rect().center();
        // As in a real drag, the window is asked first whether it takes the file, and the drop
        // follows once it has accepted.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_, &drop);
        stopRealTimers();
        QCOMPARE(tabs()->shownPage(), 4);
        // Position 1 is female, as the file says, so the dropped file's answers did reach the
        // controls.
        QCOMPARE(control<platform::ChoiceBox>("cboSex")->position(), 1);

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(path("notes.txt"))});
        QDragEnterEvent refused(centre, Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        // Starts the event as not accepted, so that accepted at the end could only mean that the
        // window took a file with another suffix.
        refused.ignore();
        QApplication::sendEvent(window_, &refused);
        QVERIFY(!refused.isAccepted());
    }
};

QTEST_MAIN(AnswersFileWindowTest)
#include "answers_file_window_test.moc"
