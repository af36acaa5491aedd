// SPDX-License-Identifier: MIT
// Reading pictures ahead of need: the right file for the screen, whether decoded ahead or not.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/pictures.h"

// Asks for pictures by path and screen ratio and checks that the right file comes back, decoded
// ahead or not. Before the first test, a temporary folder is filled with small pictures of one
// colour each, so size and colour tell which file was read. One test runs a table that crosses
// three ways of preparing with three requests; the other takes the same prepared pictures more
// than once.
class PicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Ends the whole run through qFatal when saving fails, because QVERIFY returns without a value
    // and cannot stand in a function returning QString.
    QString write(const QString& name, QSize size, Qt::GlobalColor colour) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir_.filePath(name);
        if (!image.save(path)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        write(QStringLiteral("both.png"), QSize(4, 6), Qt::red);
        write(QStringLiteral("both@2x.png"), QSize(8, 12), Qt::blue);
        // Has no @2x sibling, so a request at ratio 2 has to fall back on it.
        write(QStringLiteral("single.png"), QSize(4, 6), Qt::green);
    }

    void theScreensRatioPicksTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("preparedAt");  // 0: not prepared
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::addColumn<QColor>("colour");
        // The ratio prepared and the ratio asked for vary independently: prepared at 1 and asked
        // for at 2, both.png must still give the blue 8x12 picture.
        for (const qreal prepared : {0.0, 1.0, 2.0}) {
            const QByteArray how = prepared == 0.0
                                       ? "read on the spot, "
                                       : "prepared at ratio " + QByteArray::number(prepared) + ", ";
            QTest::newRow(how + "ratio 1 reads the plain file")
                << "both.png" << 1.0 << prepared << QSize(4, 6) << 1.0 << QColor(Qt::red);
            QTest::newRow(how + "ratio 2 reads the @2x file")
                << "both.png" << 2.0 << prepared << QSize(8, 12) << 2.0 << QColor(Qt::blue);
            QTest::newRow(how + "ratio 2 without an @2x file reads the plain one")
                << "single.png" << 2.0 << prepared << QSize(4, 6) << 1.0 << QColor(Qt::green);
        }
    }
    void theScreensRatioPicksTheFile() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(qreal, preparedAt);
        const QString path = dir_.filePath(name);
        if (preparedAt != 0.0) {
            platform::preparePictures({path}, preparedAt);
            platform::finishPreparing();  // decoded ahead, not read on the spot after all
        }
        const QImage image = platform::takePicture(path, ratio);
        QTEST(image.size(), "size");
        QTEST(image.devicePixelRatio(), "pictureRatio");
        // One pixel is enough, since write() fills the whole picture with a single colour.
        QTEST(QColor(image.pixel(0, 0)), "colour");
    }

    // A picture taken before the thread reached it is read by the caller; one that was taken
    // already is read again, not handed out a second time as a moved-from copy.
    void everyTakeGetsThePicture() {
        const QString first = dir_.filePath(QStringLiteral("both.png"));
        const QString second = dir_.filePath(QStringLiteral("single.png"));
        platform::preparePictures({first, second, dir_.filePath(QStringLiteral("none.png"))}, 1.0);
        platform::prepareImagePlugins();
        for (int round = 0; round < 2; ++round) {
            // Taken in the reverse of the order they were prepared in, then both again in the
            // second round.
            QCOMPARE(platform::takePicture(second, 1.0).size(), QSize(4, 6));
            QCOMPARE(platform::takePicture(first, 1.0).size(), QSize(4, 6));
        }
        // Preparing a missing file must not disturb the others; taking it gives a null image.
        QVERIFY(platform::takePicture(dir_.filePath(QStringLiteral("none.png")), 1.0).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
