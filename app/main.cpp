// SPDX-License-Identifier: MIT
// Program start: the splash window alone, then the main window once the user goes on.
#include <QApplication>
#include <QFont>

#include "app/startup.h"
#include "engine/app_info.h"
#include "platform/language.h"
#include "platform/texts.h"
#include "windows/main/calculator_state.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::programTitle());
    // No display name: the toolkit would add it to every title bar, and the Help window's
    // caption must read exactly "Dialog Caption".
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(mm::AppInfo::major)
                                            .arg(mm::AppInfo::minor)
                                            .arg(mm::AppInfo::revision));
    // Lets a Wayland compositor or a task bar find the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.morrowmark"));

    // The windows ask for Liberation Sans and Liberation Serif, which Linux desktops carry. Where
    // they are missing, as on Windows, Arial and Times New Roman stand in: Liberation was drawn to
    // their widths letter for letter, so every label keeps its size, and every Windows has them.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("Liberation Serif"),
                              QStringLiteral("Times New Roman"));

    // Before any window: each one takes its texts from the translators as it is built.
    platform::installLanguage(app, QLocale::system().uiLanguages());

    // Outlives every main window: Start Over rebuilds the window but keeps what it remembers.
    CalculatorState state;

    openSplash(state);
    return QApplication::exec();
}
