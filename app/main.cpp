// SPDX-License-Identifier: MIT
// Program start: the splash window alone, then the main window once the user goes on; or, asked
// on the command line, an answer in the terminal and no window at all.
#include <QApplication>
#include <QFont>
#include <QTextStream>

#include "app/command_line.h"
#include "app/startup.h"
#include "engine/app_info.h"
#include "platform/language.h"
#include "platform/texts.h"
#include "windows/main/calculator_state.h"

namespace {

void nameProgram() {
    QCoreApplication::setApplicationName(platform::programTitle());
    // No display name: the toolkit would add it to every title bar, and the Help window's
    // caption must read exactly "Dialog Caption".
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(mm::AppInfo::major)
                                                .arg(mm::AppInfo::minor)
                                                .arg(mm::AppInfo::revision));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before any application object: what needs no window must never reach for a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (needsNoWindow(readCommandLine(arguments))) {
        QCoreApplication app(argc, argv);
        nameProgram();
        platform::installLanguage(app, QLocale::system().uiLanguages());
        QTextStream out(stdout);
        QTextStream errors(stderr);
        // Read again for the help in the user's language.
        return runWithoutWindow(readCommandLine(QCoreApplication::arguments()), out, errors);
    }

    QApplication app(argc, argv);
    nameProgram();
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

    // The toolkit has taken its own options (-platform, -style) out of the arguments by now.
    const CommandLine command = readCommandLine(QCoreApplication::arguments());
    if (command.action != CommandLine::Action::Windows) {
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return runWithoutWindow(command, out, errors);
    }

    // Outlives every main window: Start Over rebuilds the window but keeps what it remembers.
    CalculatorState state;

    openSplash(state, command.file);
    return QApplication::exec();
}
