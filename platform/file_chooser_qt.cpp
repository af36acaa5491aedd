// SPDX-License-Identifier: MIT
// The file chooser outside Windows: Qt's own file dialog, kept from remembering anything.
#include <QFileDialog>
#include <QSettings>

#include "platform/services.h"

namespace platform {
namespace {

// Qt's file dialog keeps the folders a user visited, its history and its view in Qt's user
// settings (~/.config/QtProject.conf) when it closes, whatever the program asks; it has no option
// to keep them to itself. This program keeps no settings, so Qt's user settings are pointed into
// the program's own read-only resources: the dialog finds none there, and its write fails before
// any file is made, lock and temporary files included. No other part of the program uses settings.
void keepNoSettings() {
    static const bool kept = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral(":/no-settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStringLiteral(":/no-settings"));
        return true;
    }();
    (void)kept;
}

class QtFileChooser final : public FileChooser {
public:
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                           const QString& filter) override {
        keepNoSettings();
        // Qt's own dialog even where the desktop's could stand in (GTK's through Qt's GTK theme
        // plugin): GTK's records each saved file in ~/.local/share/recently-used.xbel and keeps
        // its settings in ~/.config/gtk-3.0, files this program must not leave behind.
        return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }
    QString chooseOpenFile(QWidget* parent, const QString& caption,
                           const QString& filter) override {
        keepNoSettings();
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }
};

}  // namespace

std::unique_ptr<FileChooser> makeSystemFileChooser() {
    return std::make_unique<QtFileChooser>();
}

}  // namespace platform
