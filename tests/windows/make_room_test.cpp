// SPDX-License-Identifier: MIT
// Room for longer texts and the right-to-left window: in English every control stays where its
// form puts it; a longer text widens its control and pushes its neighbours; right to left, every
// window is its left-to-right self mirrored.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabBar>
#include <QXmlStreamReader>
#include <QtTest>

#include "every_window.h"
#include "platform/make_room.h"
#include "pseudo_language.h"
#include "windows/main/life_weeks_picture.h"

namespace {

// The places a form gives its named controls, in its parent's coordinates.
QHash<QString, QRect> formPlaces(const QString& form) {
    QFile file(QStringLiteral(FORMS_DIR "/") + form);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no form %s", qPrintable(form));
    }
    QHash<QString, QRect> places;
    QStringList names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            names << xml.attributes().value("name").toString();
        } else if (xml.isEndElement() && xml.name() == u"widget") {
            names.removeLast();
        } else if (xml.isStartElement() && xml.name() == u"property" &&
                   xml.attributes().value("name") == u"geometry" && names.size() > 1) {
            QRect r;
            while (!(xml.isEndElement() && xml.name() == u"rect")) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"x") {
                    r.moveLeft(xml.readElementText().toInt());
                } else if (xml.isStartElement() && xml.name() == u"y") {
                    r.moveTop(xml.readElementText().toInt());
                } else if (xml.isStartElement() && xml.name() == u"width") {
                    r.setWidth(xml.readElementText().toInt());
                } else if (xml.isStartElement() && xml.name() == u"height") {
                    r.setHeight(xml.readElementText().toInt());
                }
            }
            places.insert(names.last(), r);
        }
    }
    return places;
}

// The form a window or page is made from, as formPlaces names it.
QString formOf(const QWidget& window) {
    const QString kind = QString::fromLatin1(window.metaObject()->className());
    const bool info = kind == "frmSplash" || kind == "frmAbout" || kind == "Dialog";
    return (info ? "info/" : "main/") + kind + ".ui";
}

// Qt's layouts give such a window its room and mirror it; the room pass never sees it. A main
// window always has a layout of its own: its form places what stands in its central widget.
bool placedByLayouts(QWidget& window) {
    auto* main = qobject_cast<QMainWindow*>(&window);
    return (main ? main->centralWidget() : &window)->layout() != nullptr;
}

bool near(int a, int b) {
    return std::abs(a - b) <= 1;
}

// Where each control of a window placed without a layout stands: its geometry and its parent's
// width, by window and control name.
struct Placed {
    QRect geometry;
    int parentWidth;
};
using Places = QHash<QString, Placed>;

void recordPlaces(const QString& name, QWidget& window, Places& places) {
    places.insert(name, {window.geometry(), 0});
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        if (w->isWindow() || w->objectName().isEmpty() || parent->layout() ||
            qobject_cast<QStackedWidget*>(parent) || qobject_cast<QTabBar*>(parent) ||
            w->objectName().startsWith("qt_")) {
            continue;
        }
        places.insert(name + '/' + w->objectName(), {w->geometry(), parent->width()});
    }
}

}  // namespace

class MakeRoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle("Fusion"); }
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // In English the pass, which English windows skip, would change nothing: every control stays
    // where its form puts it, and an auto-sized label keeps the edge its text is aligned to.
    void englishKeepsEveryControlWhereTheFormPutsIt() {
        lookAtEveryWindow([](const QString& name, QWidget& window) {
            if (placedByLayouts(window)) {
                return;
            }
            platform::makeRoomForAnyTexts(window);
            const auto places = formPlaces(formOf(window));
            QStringList moved;
            for (auto it = places.cbegin(); it != places.cend(); ++it) {
                auto* w = window.findChild<QWidget*>(it.key());
                QVERIFY2(w, qPrintable(it.key()));
                const QRect form = it.value();
                const QRect now = w->geometry();
                auto* label = qobject_cast<QLabel*>(w);
                if (label && label->property("autoSize").toBool()) {
                    const Qt::Alignment side = label->alignment() & Qt::AlignHorizontal_Mask;
                    const bool kept =
                        near(now.top(), form.top()) &&
                        (side & Qt::AlignRight     ? near(now.right(), form.right())
                         : side & Qt::AlignHCenter ? near(now.center().x(), form.center().x())
                                                   : near(now.left(), form.left()));
                    if (!kept) {
                        moved << QStringLiteral("%1 (%2,%3 %4x%5 form %6,%7 %8x%9)")
                                     .arg(it.key())
                                     .arg(now.left())
                                     .arg(now.top())
                                     .arg(now.width())
                                     .arg(now.height())
                                     .arg(form.left())
                                     .arg(form.top())
                                     .arg(form.width())
                                     .arg(form.height());
                    }
                } else if (!near(now.left(), form.left()) || !near(now.top(), form.top()) ||
                           !near(now.width(), form.width()) || !near(now.height(), form.height())) {
                    moved << QStringLiteral("%1 (%2,%3 %4x%5)")
                                 .arg(it.key())
                                 .arg(now.left())
                                 .arg(now.top())
                                 .arg(now.width())
                                 .arg(now.height());
                }
            }
            QVERIFY2(moved.isEmpty(), qPrintable(name + ": " + moved.join(", ")));
        });
    }

    // The windows make room themselves, each where its form places controls by hand: in a longer
    // language every text that no longer fits its form's place is given its room. A window placed
    // by layouts has its room from them; makeRoom asserts it is never passed one, which building
    // every window here in a translated language finds in a debug build.
    void aLongerLanguageGetsRoomInEveryWindowPlacedByHand() {
        PseudoLanguage language;
        QCoreApplication::installTranslator(&language);
        QStringList cut;
        QStringList untried;
        lookAtEveryWindow([&](const QString& name, QWidget& window) {
            if (placedByLayouts(window)) {
                return;
            }
            const auto places = formPlaces(formOf(window));
            int needingRoom = 0;
            for (auto it = places.cbegin(); it != places.cend(); ++it) {
                auto* w = window.findChild<QWidget*>(it.key());
                auto* label = qobject_cast<QLabel*>(w);
                const QRect form = it.value();
                bool needs = false;
                bool has = true;
                if (label && (label->text().isEmpty() || !label->pixmap().isNull() ||
                              label->property("autoSize").toBool() ||
                              qobject_cast<platform::SliderScale*>(label))) {
                    continue;
                }
                if (label && label->wordWrap()) {
                    needs = label->heightForWidth(form.width()) > form.height();
                    has = label->height() >= label->heightForWidth(label->width());
                } else if (auto* button = qobject_cast<QPushButton*>(w);
                           button && !button->text().isEmpty()) {
                    // Its text stands between the style's margins, inside its frame.
                    const QStyle* style = button->style();
                    const int text =
                        button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                        style->pixelMetric(QStyle::PM_ButtonMargin) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
                    needs = text > form.width();
                    has = text <= button->width();
                } else if (label || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                    needs = w->sizeHint().width() > form.width();
                    has = w->width() >= w->sizeHint().width();
                }
                needingRoom += needs ? 1 : 0;
                if (needs && !has) {
                    cut << name + '/' + it.key();
                }
            }
            if (needingRoom == 0) {
                untried << name;
            }
        });
        QCoreApplication::removeTranslator(&language);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        // A window whose texts all still fit would show nothing of its call.
        QVERIFY2(untried.isEmpty(), qPrintable(untried.join(", ")));
    }

    // A longer text widens its own control; what stands beside it moves over by as much, what
    // stands elsewhere stays, the frame and the window grow; a wrapped label grows downwards.
    // Asked again, nothing changes.
    void aLongerTextMakesItsRoom() {
        QWidget window;
        window.setFixedSize(300, 200);
        auto* caption = new QLabel("Name:", &window);
        caption->setGeometry(10, 10, 60, 20);
        auto* next = new QPushButton("Next", &window);
        next->setGeometry(80, 10, 80, 24);
        auto* below = new QPushButton("Back", &window);
        below->setGeometry(10, 160, 80, 24);
        auto* frame = new QGroupBox("Food", &window);
        frame->setGeometry(10, 40, 200, 100);
        auto* box = new QCheckBox("Fish", frame);
        box->setGeometry(10, 20, 80, 20);
        auto* wrapped = new QLabel("One line", frame);
        wrapped->setWordWrap(true);
        wrapped->setGeometry(10, 45, 180, 20);
        auto* last = new QCheckBox("Meat", frame);
        last->setGeometry(10, 70, 80, 20);
        auto* beside = new QLabel("Beside", &window);
        beside->setGeometry(220, 60, 60, 20);

        platform::makeRoomForAnyTexts(window);
        QCOMPARE(window.size(), QSize(300, 200));
        QCOMPARE(next->geometry(), QRect(80, 10, 80, 24));

        const QString longCaption = "A caption far longer than its design:";
        caption->setText(longCaption);
        box->setText("Fish, more than twice a week, from the sea");
        wrapped->setText(QString("Several words that wrap ").repeated(6));
        platform::makeRoomForAnyTexts(window);

        QCOMPARE(caption->width(), caption->sizeHint().width());
        QCOMPARE(next->x(), caption->geometry().right() + 1 + 3);
        QCOMPARE(next->y(), 10);
        QCOMPARE(below->x(), 10);
        QVERIFY(box->width() >= box->sizeHint().width());
        QVERIFY(frame->width() > 200);
        QCOMPARE(beside->x(), frame->geometry().right() + 1 + 3);
        QVERIFY(window.width() > 300);
        QCOMPARE(window.width() - beside->geometry().right(), 300 - 279);
        QVERIFY(wrapped->height() >= wrapped->heightForWidth(wrapped->width()));
        QVERIFY(last->y() > wrapped->geometry().bottom());
        QVERIFY(frame->height() > 100);
        QVERIFY(below->y() > frame->geometry().bottom());

        const QList<QRect> before{caption->geometry(), next->geometry(), frame->geometry(),
                                  last->geometry(), beside->geometry()};
        platform::makeRoomForAnyTexts(window);
        QCOMPARE((QList<QRect>{caption->geometry(), next->geometry(), frame->geometry(),
                               last->geometry(), beside->geometry()}),
                 before);
    }

    // A long label marked to wrap under its caption goes there rather than past its column: the
    // pair takes the room down to the rule below them, and only what that cannot hold moves the
    // rule and everything under it down, by as much.
    void aLongLabelGoesUnderItsCaptionWithinItsColumn_data() {
        QTest::addColumn<int>("ruleTop");
        QTest::addColumn<int>("ruleMoves");
        QTest::newRow("room enough above the rule") << 44 << 0;
        QTest::newRow("the rule too close") << 25 << 1;
    }
    void aLongLabelGoesUnderItsCaptionWithinItsColumn() {
        QFETCH(int, ruleTop);
        QFETCH(int, ruleMoves);
        QWidget window;
        window.setFixedSize(300, 120);
        auto* caption = new QLabel("Day:", &window);
        caption->setObjectName("caption");
        caption->setGeometry(10, 10, 40, 14);
        auto* date = new QLabel("Monday", &window);
        date->setGeometry(60, 8, 100, 16);
        date->setProperty("wrapsUnder", "caption");
        for (QLabel* label : {caption, date}) {
            label->setProperty("autoSize", true);
        }
        auto* rule = new QFrame(&window);
        rule->setGeometry(10, ruleTop, 280, 3);
        auto* last = new QLabel("Last", &window);
        last->setGeometry(10, 90, 100, 20);
        platform::makeRoomForAnyTexts(window);
        QCOMPARE(date->pos(), QPoint(60, 8));

        caption->setText("A caption of some length:");
        date->setText("Wednesday, 13 September 2072 and more");
        QVERIFY(caption->sizeHint().width() + date->sizeHint().width() > 280);
        platform::makeRoomForAnyTexts(window);
        QCOMPARE(window.width(), 300);
        QCOMPARE(date->x(), caption->x());
        QCOMPARE(date->y(), caption->geometry().bottom() + 1);
        QVERIFY(caption->y() >= 0);
        QVERIFY(rule->y() > date->geometry().bottom());
        QCOMPARE(rule->y() > ruleTop, ruleMoves == 1);
        QCOMPARE(last->y() - 90, rule->y() - ruleTop);
    }

    // Every window right to left is its left-to-right self mirrored within each frame: the tabs
    // start at the right, captions and values change sides, the pictures column moves, and the
    // print copy, which is what gets printed, follows.
    void rightToLeftMirrorsEveryWindow() {
        Places leftToRight;
        lookAtEveryWindow(
            [&](const QString& name, QWidget& window) { recordPlaces(name, window, leftToRight); });
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QStringList unmirrored;
        int compared = 0;
        lookAtEveryWindow([&](const QString& name, QWidget& window) {
            Places rightToLeft;
            recordPlaces(name, window, rightToLeft);
            QCOMPARE(rightToLeft.value(name).geometry.size(),
                     leftToRight.value(name).geometry.size());
            for (auto it = rightToLeft.cbegin(); it != rightToLeft.cend(); ++it) {
                if (it.key() == name || !it.value().geometry.isValid()) {
                    continue;
                }
                const Placed ltr = leftToRight.value(it.key());
                const QRect r = it.value().geometry;
                ++compared;
                if (!near(r.left(), ltr.parentWidth - ltr.geometry.right() - 1) ||
                    r.top() != ltr.geometry.top() || !near(r.width(), ltr.geometry.width())) {
                    unmirrored << it.key();
                }
            }
            if (auto* tabs = window.findChild<QTabBar*>()) {
                QVERIFY(tabs->tabRect(0).left() > tabs->tabRect(1).right());
            }
            // The weeks of a life run from the right, as the text does.
            if (auto* weeks = window.findChild<LifeWeeksPicture*>()) {
                QVERIFY(weeks->boxRect({0, 0}).left() > weeks->boxRect({0, 1}).right());
            }
        });
        QVERIFY2(unmirrored.isEmpty(), qPrintable(unmirrored.join(", ")));
        QVERIFY(compared > 100);
    }

    // The timeline bar fills from the right: what the left end shows one way, the right end
    // shows the other.
    void theTimelineBarFillsFromTheRight() {
        const auto grabbed = [](Qt::LayoutDirection direction) {
            platform::FloatProgressBar bar;
            bar.setLayoutDirection(direction);
            bar.resize(200, 20);
            bar.setMaximumValue(100);
            bar.setCurrentValue(25);
            return bar.grab().toImage();
        };
        const QImage ltr = grabbed(Qt::LeftToRight);
        const QImage rtl = grabbed(Qt::RightToLeft);
        const int y = ltr.height() / 2;
        QCOMPARE(rtl.pixel(ltr.width() - 20, y), ltr.pixel(19, y));
        QCOMPARE(rtl.pixel(19, y), ltr.pixel(ltr.width() - 20, y));
        QVERIFY(ltr.pixel(19, y) != ltr.pixel(ltr.width() - 20, y));
    }
};

QTEST_MAIN(MakeRoomTest)
#include "make_room_test.moc"
