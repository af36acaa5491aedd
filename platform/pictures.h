// SPDX-License-Identifier: MIT
// The program's pictures, decoded ahead of need on a thread of their own. Start-up names the
// pictures the next window will show while the user still reads the splash; the window then takes
// each one when it is first shown, and takes it only once, so no decoded copy outlives its use.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Starts decoding these resource pictures, in this order, on a background thread, at the device
// pixel ratio of the screens. Work asked for earlier goes first. Call it on the thread that takes
// the pictures.
void preparePictures(const QStringList& paths, qreal devicePixelRatio);

// Loads every image plugin on the same background thread, once what was asked of it before is
// done. Some of Qt's own widgets load them all on their first use, when they ask the style for a
// standard icon; done ahead, that use finds them loaded (Qt behaviour test:
// aNamedReaderLoadsOnlyItsPluginButAMenuBarLoadsThemAll).
void prepareImagePlugins();

// The picture at path: taken from what preparePictures decoded, waiting for it if it is still
// being decoded, else decoded now. On a screen of ratio 2 a "name@2x.ext" beside the picture is
// read instead, as QIcon and QPixmap do. A null image when the picture cannot be read.
QImage takePicture(const QString& path, qreal devicePixelRatio);
// The same, ready to be shown on this widget's screen.
QPixmap takePixmap(const QString& path, const QWidget& shownOn);

}  // namespace platform
