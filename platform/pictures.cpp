// SPDX-License-Identifier: MIT
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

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
    // an "@2x" in the file name. (Qt behaviour test:
    // aNamedReaderLoadsOnlyItsPluginButAMenuBarLoadsThemAll.)
    const QString file = fileFor(path, devicePixelRatio);
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// One picture asked for ahead. Whoever claims it first decodes it: the background thread in its
// turn, or the window that takes it before then, which the thread then skips.
struct Order {
    QString path;
    qreal devicePixelRatio = 1.0;
    std::atomic_flag claimed;
    std::promise<QImage> decoded;
};

class Prepared {
public:
    ~Prepared() { wait(); }

    void start(const QStringList& paths, qreal devicePixelRatio) {
        std::vector<std::shared_ptr<Order>> orders;
        for (const QString& path : paths) {
            auto order = std::make_shared<Order>();
            order->path = path;
            order->devicePixelRatio = devicePixelRatio;
            waiting_.insert_or_assign(path, Waiting{order, order->decoded.get_future()});
            orders.push_back(std::move(order));
        }
        then([orders = std::move(orders)]() mutable {
            for (const std::shared_ptr<Order>& order : orders) {
                if (!order->claimed.test_and_set()) {
                    order->decoded.set_value(decode(order->path, order->devicePixelRatio));
                }
            }
            // The step is kept with the thread's result; what it decoded is not.
            orders.clear();
        });
    }

    // Runs step on a background thread after every step asked for before it.
    void then(std::function<void()> step) {
        // The steps use Qt's image plugins, which go with the application object: a program
        // ended while one still runs must wait for it then, not at its very end.
        if (!waitsAtQuit_ && QCoreApplication::instance() != nullptr) {
            qAddPostRoutine([] { prepared().wait(); });
            waitsAtQuit_ = true;
        }
        last_ = std::async(std::launch::async, [before = std::move(last_), step = std::move(step)] {
            if (before.valid()) {
                before.wait();
            }
            step();
        });
    }

    // The prepared picture, or a null future when it was not asked for; a picture not yet begun
    // is claimed, and the caller decodes it.
    std::future<QImage> take(const QString& path) {
        const auto found = waiting_.find(path);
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

    void wait() {
        if (last_.valid()) {
            last_.wait();
        }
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

    bool waitsAtQuit_ = false;
    // Only the thread that asks and takes touches this.
    std::map<QString, Waiting> waiting_;
    std::future<void> last_;
};

}  // namespace

void preparePictures(const QStringList& paths, qreal devicePixelRatio) {
    Prepared::prepared().start(paths, devicePixelRatio);
}

void prepareImagePlugins() {
    // Asks each plugin what it reads, and so loads them all, once for the program.
    Prepared::prepared().then([] { QImageReader::supportedImageFormats(); });
}

QImage takePicture(const QString& path, qreal devicePixelRatio) {
    if (std::future<QImage> prepared = Prepared::prepared().take(path); prepared.valid()) {
        return prepared.get();
    }
    return decode(path, devicePixelRatio);
}

QPixmap takePixmap(const QString& path, const QWidget& shownOn) {
    // Not through QPixmap's own loading, which keeps a copy in the pixmap cache for good.
    return QPixmap::fromImage(takePicture(path, shownOn.devicePixelRatioF()));
}

}  // namespace platform
