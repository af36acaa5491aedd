// SPDX-License-Identifier: MIT
// The file chooser on Windows: Windows' own Save As and Open dialogs, called directly. Qt's file
// dialog keeps the folders a user visited in the registry (HKEY_CURRENT_USER\Software\QtProject)
// when it closes, whatever the program asks, and the registry has no place to send that elsewhere.
// This program keeps no settings.
#include <QDir>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/services.h"

// After the program's own headers: windows.h makes MessageBox a macro.
#include <windows.h>

#include <commdlg.h>

namespace platform {
namespace {

// "PDF files (*.pdf)" as the dialog takes it: the text and its patterns, each ended by a zero,
// and one more zero after the last.
std::wstring filterPair(const QString& filter) {
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    patterns.replace(QLatin1Char(' '), QLatin1Char(';'));
    std::wstring pair = filter.toStdWString();
    pair.push_back(L'\0');
    pair += patterns.toStdWString();
    pair.push_back(L'\0');
    pair.push_back(L'\0');
    return pair;
}

class WindowsFileChooser final : public FileChooser {
public:
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                           const QString& filter) override {
        return choose(parent, caption, suggestedName, filter, false);
    }
    QString chooseOpenFile(QWidget* parent, const QString& caption,
                           const QString& filter) override {
        return choose(parent, caption, QString(), filter, true);
    }

private:
    static QString choose(QWidget* parent, const QString& caption, const QString& suggestedName,
                          const QString& filter, bool opening) {
        // Room for the longest path Windows allows.
        std::vector<wchar_t> file(32768, L'\0');
        const std::wstring suggested = QDir::toNativeSeparators(suggestedName).toStdWString();
        std::copy_n(suggested.begin(), std::min(suggested.size(), file.size() - 1), file.begin());
        const std::wstring title = caption.toStdWString();
        const std::wstring filters = filterPair(filter);

        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof(dialog);
        dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
        dialog.lpstrFilter = filters.c_str();
        dialog.lpstrFile = file.data();
        dialog.nMaxFile = static_cast<DWORD>(file.size());
        dialog.lpstrTitle = title.c_str();
        dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                       (opening ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
        if (!(opening ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog))) {
            return {};
        }
        return QDir::fromNativeSeparators(QString::fromWCharArray(file.data()));
    }
};

}  // namespace

std::unique_ptr<FileChooser> makeSystemFileChooser() {
    return std::make_unique<WindowsFileChooser>();
}

}  // namespace platform
