// SPDX-License-Identifier: MIT
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

// The file to read for path at this ratio: the "@2x" variant where one is made and called for.
QString fileFor(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const qsizetype dot = path.lastIndexOf(u'.');
        if (dot > 0) {
            const QString doubled = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
            if (QFile::exists(doubled)) {
                return doubled;
            }
        }
    }
    return path;
}

QImage decode(const QString& path, qreal devicePixelRatio) {
    // Told the format by the name alone, the reader loads no plugin but the one it needs (none
    // for a PNG); guessing, it would load every image plugin to ask each. It takes the ratio from
    // an "@2x" in the file name.
    const QString file = fileFor(path, devicePixelRatio);
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

class Prepared;
Prepared& prepared();

class Prepared {
public:
    ~Prepared() { join(); }

    void start(const QStringList& paths, qreal devicePixelRatio, bool allReaders) {
        join();
        // The thread uses Qt's image plugins, which go with the application object: a program
        // ended while the thread still reads must wait for it then, not at its very end.
        if (!joinsAtQuit_ && QCoreApplication::instance() != nullptr) {
            qAddPostRoutine([] { prepared().join(); });
            joinsAtQuit_ = true;
        }
        {
            std::lock_guard lock(mutex_);
            for (const QString& path : paths) {
                pictures_[path] = Entry{};
            }
        }
        worker_ = std::thread([this, paths, devicePixelRatio, allReaders] {
            for (const QString& path : paths) {
                {
                    std::lock_guard lock(mutex_);
                    auto found = pictures_.find(path);
                    // Taken before its turn: the window decoded it itself.
                    if (found == pictures_.end() || found->second.state != State::Waiting) {
                        continue;
                    }
                    found->second.state = State::Decoding;
                }
                QImage image = decode(path, devicePixelRatio);
                {
                    std::lock_guard lock(mutex_);
                    Entry& entry = pictures_[path];
                    entry.image = std::move(image);
                    entry.state = State::Done;
                }
                done_.notify_all();
            }
            if (allReaders) {
                // Asks each plugin what it reads, and so loads them all, once for the program.
                QImageReader::supportedImageFormats();
            }
        });
    }

    // The prepared picture, or nothing when it was not asked for or is not begun; in that case
    // the caller decodes it and the worker skips it.
    std::optional<QImage> take(const QString& path) {
        std::unique_lock lock(mutex_);
        auto found = pictures_.find(path);
        if (found == pictures_.end()) {
            return std::nullopt;
        }
        if (found->second.state == State::Waiting) {
            pictures_.erase(found);
            return std::nullopt;
        }
        done_.wait(lock, [&] { return pictures_[path].state == State::Done; });
        QImage image = std::move(pictures_[path].image);
        pictures_.erase(path);
        return image;
    }

private:
    enum class State { Waiting, Decoding, Done };
    struct Entry {
        State state = State::Waiting;
        QImage image;
    };

public:
    void join() {
        if (worker_.joinable()) {
            worker_.join();
        }
    }

private:
    bool joinsAtQuit_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    std::map<QString, Entry> pictures_;
    std::thread worker_;
};

Prepared& prepared() {
    static Prepared instance;
    return instance;
}

}  // namespace

void preparePictures(const QStringList& paths, qreal devicePixelRatio, bool allReaders) {
    prepared().start(paths, devicePixelRatio, allReaders);
}

QImage takePicture(const QString& path, qreal devicePixelRatio) {
    if (std::optional<QImage> image = prepared().take(path)) {
        return std::move(*image);
    }
    return decode(path, devicePixelRatio);
}

QPixmap takePixmap(const QString& path, const QWidget& shownOn) {
    // Not through QPixmap's own loading, which keeps a copy in the pixmap cache for good.
    return QPixmap::fromImage(takePicture(path, shownOn.devicePixelRatioF()));
}

}  // namespace platform
