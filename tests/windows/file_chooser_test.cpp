// SPDX-License-Identifier: MIT
// The program's file chooser is Qt's own file dialog, which keeps the folders it visited in Qt's
// user settings when it closes. Driven here as a user would, it must leave no file behind: the
// program keeps no settings. HOME and XDG_CONFIG_HOME point into a folder of the test's own,
// set before Qt reads them.
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "platform/services.h"

class FileChooserTest : public QObject {
    Q_OBJECT
public:
    explicit FileChooserTest(const QString& home) : home_(home) {}

private slots:
    void savingThroughTheRealDialogKeepsNoSettings() {
        QTemporaryDir elsewhere;
        QVERIFY(QDir(elsewhere.path()).mkdir("pages"));
        const QString folder = elsewhere.filePath("pages");
        const QString target = folder + "/My Deathday.pdf";

        // The dialog runs its own event loop; the user goes to a folder and saves there.
        bool driven = false;
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || driven) {
                return;
            }
            driven = true;
            dialog->setDirectory(QDir::homePath());
            dialog->setDirectory(folder);
            dialog->selectFile(target);
            // selectFile leaves the name box alone while it has the keyboard, which the dialog
            // gives it as it becomes active: the name is typed there, as a user types it.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(QFileInfo(target).fileName());
            }
            // QFileDialog::accept checks the name as the Save button does.
            static_cast<QDialog*>(dialog)->accept();
        });
        user.start();

        const auto chooser = platform::makeSystemFileChooser();
        const QString chosen = chooser->chooseSaveFile(nullptr, "Save Your Personal Deathday",
                                                       "Deathday.pdf", "PDF files (*.pdf)");
        user.stop();
        QVERIFY(driven);
        QCOMPARE(chosen, target);

        QStringList left;
        QDirIterator walk(home_,
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            left << walk.next().mid(home_.size());
        }
        // The empty folder for settings was made by the test.
        QCOMPARE(left, QStringList{"/.config"});
    }

private:
    QString home_;
};

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    QDir(home.path()).mkdir(".config");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    FileChooserTest test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "file_chooser_test.moc"
