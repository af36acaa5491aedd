// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "platform/glyphs.h"
#include "platform/pictures.h"
#include "platform/window_helpers.h"
#include "windows/info/frmSplash.h"
#include "windows/main/calculator_state.h"
#include "windows/main/frmCalculator.h"

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString iconFile(int size) {
    return QStringLiteral(":/icons/morrowmark-%1.png").arg(size);
}

// The program's icon, from pictures decoded while the splash was up. The splash itself needs
// none: it has no title bar and no task bar entry.
QIcon programIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        if (QFile::exists(iconFile(size))) {
            icon.addPixmap(QPixmap::fromImage(platform::takePicture(iconFile(size), 1.0)));
        }
    }
    return icon;
}

// What the main window shows first, read while the user reads the splash: its icon and the
// picture of its first page. The other pages' pictures wait until those pages are shown.
void prepareMainWindow(const QWidget& splash) {
    QStringList pictures{QStringLiteral(":/pictures/page0.jpg")};
    for (const int size : kIconSizes) {
        if (QFile::exists(iconFile(size))) {
            pictures << iconFile(size);
        }
    }
    platform::preparePictures(pictures, splash.devicePixelRatioF());
    // Its menu bar asks the style for an icon whose loading asks every image plugin to look.
    platform::prepareImagePlugins();
}

}  // namespace

frmSplash& openSplash(CalculatorState& state) {
    // The logo is read while the splash sets up its fonts, the longest step of its building.
    platform::preparePictures({QStringLiteral(":/pictures/logo.jpg")}, qGuiApp->devicePixelRatio());
    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmSplash::continued, splash, [splash, &state] {
        auto* calculator = new frmCalculator(state);
        calculator->setAttribute(Qt::WA_DeleteOnClose);
        if (QApplication::windowIcon().isNull()) {
            QApplication::setWindowIcon(programIcon());
        }
        platform::replaceWindow(*splash, *calculator);
    });
    // Not before the splash paints: until then the reading would compete with it.
    platform::onFirstPaint(*splash, [splash] {
        prepareMainWindow(*splash);
        // On this thread, the one that will paint the main window: Qt keeps opened fonts per
        // thread.
        platform::warmFontsInTurns(*splash, frmCalculator::designFonts());
    });
    platform::showModeless(*splash);
    return *splash;
}
