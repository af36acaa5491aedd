// SPDX-License-Identifier: MIT
#include "app/preparation.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPointer>

#include "platform/glyphs.h"
#include "platform/pictures.h"
#include "platform/window_helpers.h"
#include "windows/main/frmCalculator.h"

namespace preparation {
namespace {

// The sizes the resources hold (assets/pictures.qrc); the 32 has an "@2x" for scaled screens.
// The desktop entry's other sizes are installed as files, for the desktop's own use.
constexpr int kIconSizes[] = {16, 32, 256};

}  // namespace

QStringList iconFiles() {
    QStringList files;
    for (const int size : kIconSizes) {
        files << QStringLiteral(":/icons/morrowmark-%1.png").arg(size);
    }
    return files;
}

namespace {

void drawOffScreen(QWidget& page, QSize size) {
    const qreal ratio = page.devicePixelRatioF();
    QImage scratch(size * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    page.render(&scratch);
}

}  // namespace

void beforeSplash() {
    platform::preparePictures({QStringLiteral(":/pictures/logo.jpg")}, qGuiApp->devicePixelRatio());
}

void whileSplashWaits(QWidget& splash) {
    platform::onFirstPaint(splash, [&splash] {
        const qreal ratio = splash.devicePixelRatioF();
        platform::preparePictures(QStringList{frmCalculator::pagePicture(0)} << iconFiles(), ratio);
        // The icon keeps its plain pictures beside the scaled screen's: the window manager asks
        // for each size at ratio 1 too.
        platform::preparePictures(iconFiles(), 1.0);
        platform::prepareImagePlugins();
        platform::warmFontsInTurns(splash, frmCalculator::designFonts());
    });
}

QIcon programIcon(qreal devicePixelRatio) {
    QIcon icon;
    for (const QString& file : iconFiles()) {
        icon.addPixmap(QPixmap::fromImage(platform::takePicture(file, 1.0)));
        if (platform::pictureFile(file, devicePixelRatio) != file) {
            icon.addPixmap(QPixmap::fromImage(platform::takePicture(file, devicePixelRatio)));
        }
    }
    return icon;
}

void beforeFirstCalculate(frmCalculator& window) {
    QObject::connect(&window, &frmCalculator::startedOver, &window, &beforeFirstCalculate);
    QPointer<frmCalculator> prepared = &window;
    platform::onFirstPaint(window, [prepared] {
        // The action runs inside the paint; the drawing waits for the next turn.
        QMetaObject::invokeMethod(
            prepared,
            [prepared] {
                QWidget& page = prepared->resultsPage();
                drawOffScreen(page, prepared->shownPageSize());
                platform::warmFontsInTurns(*prepared, platform::fontsOf(page));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace preparation
