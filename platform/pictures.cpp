// SPDX-License-Identifier: MIT
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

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

QImage decode(const QString& file) {
    // Told the format by the name alone, the reader loads no plugin but the one it needs (none
    // for a PNG); guessing, it would load every image plugin to ask each. It takes the ratio from
    // an "@2x" in the file name. (Qt behaviour test:
    // aNamedReaderLoadsOnlyItsPluginButAMenuBarLoadsThemAll.)
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// One picture asked for ahead. Whoever claims it first decodes it: the picture thread in its
// turn, or the window that takes it before then, which the thread then skips.
struct Order {
    QString file;
    std::atomic_flag claimed;
    std::promise<QImage> decoded;
};

class Prepared {
public:
    ~Prepared() { end(); }

    void start(const QStringList& paths, qreal devicePixelRatio) {
        std::vector<std::shared_ptr<Order>> orders;
        for (const QString& path : paths) {
            // Kept under the file the ratio picks, so that a take at a ratio that picks another
            // file ("@2x" or not) never gets this one. A file already waiting is decoded once.
            QString file = fileFor(path, devicePixelRatio);
            if (waiting_.contains(file)) {
                continue;
            }
            auto order = std::make_shared<Order>();
            order->file = std::move(file);
            waiting_.emplace(order->file, Waiting{order, order->decoded.get_future()});
            orders.push_back(std::move(order));
        }
        then([orders = std::move(orders)]() mutable {
            for (const std::shared_ptr<Order>& order : orders) {
                if (!order->claimed.test_and_set()) {
                    order->decoded.set_value(decode(order->file));
                }
            }
            // Each decoded picture is held by its future alone, not by the step too.
            orders.clear();
        });
    }

    // Runs step on the picture thread after every step asked for before it.
    void then(std::function<void()> step) {
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
            // The steps use Qt's image plugins, which go with the application object: the thread
            // ends with it, not at the program's very end, where no thread may still be running.
            if (QCoreApplication::instance() != nullptr) {
                qAddPostRoutine([] { prepared().end(); });
            }
        }
        {
            const std::lock_guard lock(mutex_);
            steps_.push_back(std::move(step));
        }
        asked_.notify_one();
    }

    // The prepared picture, or a null future when it was not asked for; a picture not yet begun
    // is claimed, and the caller decodes it.
    std::future<QImage> take(const QString& file) {
        const auto found = waiting_.find(file);
        if (found == waiting_.end()) {
            return {};
        }
        Waiting waiting = std::move(found->second);
        waiting_.erase(found);
        if (!waiting.order->claimed.test_and_set()) {
            return {};
        }
        return std::move(waiting.decoded);
    }

    // Lets the thread finish every step asked of it, then ends it: joined, it is gone, not only
    // done. A later step starts another.
    void end() {
        if (!thread_.joinable()) {
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        asked_.notify_one();
        thread_.join();
        ending_ = false;
    }

    static Prepared& prepared() {
        static Prepared instance;
        return instance;
    }

private:
    struct Waiting {
        std::shared_ptr<Order> order;
        std::future<QImage> decoded;
    };

    void run() {
#ifdef Q_OS_LINUX
        // Named for the debugger, top and the sanitizers' reports.
        pthread_setname_np(pthread_self(), "pictures");
#endif
        for (;;) {
            std::function<void()> step;
            {
                std::unique_lock lock(mutex_);
                asked_.wait(lock, [this] { return !steps_.empty() || ending_; });
                if (steps_.empty()) {
                    return;
                }
                step = std::move(steps_.front());
                steps_.pop_front();
            }
            step();
        }
    }

    // Only the thread that asks and takes touches these.
    std::map<QString, Waiting> waiting_;
    std::thread thread_;
    // Shared with the picture thread.
    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<std::function<void()>> steps_;
    bool ending_ = false;
};

}  // namespace

void preparePictures(const QStringList& paths, qreal devicePixelRatio) {
    Prepared::prepared().start(paths, devicePixelRatio);
}

void prepareImagePlugins() {
    // Asks each plugin what it reads, and so loads them all, once for the program.
    Prepared::prepared().then([] { QImageReader::supportedImageFormats(); });
}

void finishPreparing() {
    Prepared::prepared().end();
}

QImage takePicture(const QString& path, qreal devicePixelRatio) {
    const QString file = fileFor(path, devicePixelRatio);
    if (std::future<QImage> prepared = Prepared::prepared().take(file); prepared.valid()) {
        return prepared.get();
    }
    return decode(file);
}

QString pictureFile(const QString& path, qreal devicePixelRatio) {
    return fileFor(path, devicePixelRatio);
}

QPixmap takePixmap(const QString& path, const QWidget& shownOn) {
    // Not through QPixmap's own loading, which keeps a copy in the pixmap cache for good.
    return QPixmap::fromImage(takePicture(path, shownOn.devicePixelRatioF()));
}

}  // namespace platform
