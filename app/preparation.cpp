// SPDX-License-Identifier: MIT
#include "app/preparation.h"

#include <QFile>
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

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString iconFile(int size) {
    return QStringLiteral(":/icons/morrowmark-%1.png").arg(size);
}

QStringList iconFiles() {
    QStringList files;
    for (const int size : kIconSizes) {
        if (QFile::exists(iconFile(size))) {
            files << iconFile(size);
        }
    }
    return files;
}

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
        platform::preparePictures(QStringList{frmCalculator::pagePicture(0)} << iconFiles(),
                                  splash.devicePixelRatioF());
        platform::prepareImagePlugins();
        platform::warmFontsInTurns(splash, frmCalculator::designFonts());
    });
}

QIcon programIcon() {
    QIcon icon;
    for (const QString& file : iconFiles()) {
        icon.addPixmap(QPixmap::fromImage(platform::takePicture(file, 1.0)));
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
