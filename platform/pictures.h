// SPDX-License-Identifier: MIT
// The program's pictures, decoded ahead of need on one thread of their own. Start-up names the
// pictures the next window will show while the user still reads the splash; the window then takes
// each one when it is first shown, and takes it only once, so no decoded copy outlives its use.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Starts decoding these resource pictures, in this order, on the program's one picture thread, at
// this device pixel ratio. Work asked for earlier goes first. Call it on the thread that takes the
// pictures. The thread ends with the application object, once it has done all it was asked.
void preparePictures(const QStringList& paths, qreal devicePixelRatio);

// Loads every image plugin on the picture thread, once what was asked of it before is done. Some of
// Qt's own widgets load them all on their first use, when they ask the style for a standard icon;
// done ahead, that use finds them loaded (Qt behaviour test:
// aNamedReaderLoadsOnlyItsPluginButAMenuBarLoadsThemAll).
void prepareImagePlugins();

// Waits until the picture thread has done all it was asked, then ends it; asking again starts
// another. The application object ends it the same way as it goes.
void finishPreparing();

// The picture at path for a screen of this ratio: taken from what preparePictures decoded for
// the same file, waiting for it if it is still being decoded, else decoded now. On a screen of
// ratio 2 a "name@2x.ext" beside the picture is read instead, as QIcon and QPixmap do; a picture
// prepared for one ratio is never handed out for a ratio that reads the other file. A null image
// when the picture cannot be read.
QImage takePicture(const QString& path, qreal devicePixelRatio);
// The same, ready to be shown on this widget's screen.
QPixmap takePixmap(const QString& path, const QWidget& shownOn);
// The file takePicture reads for path at this ratio.
QString pictureFile(const QString& path, qreal devicePixelRatio);

}  // namespace platform
