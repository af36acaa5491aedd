// SPDX-License-Identifier: MIT
// What Qt itself does that a workaround in this program relies on. Each test is named after the
// behaviour, and the workaround names its test: when a Qt upgrade changes the behaviour, the
// failing test says which workaround to look at again.
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <thread>

namespace {

// Counts the font changes a widget is told of.
class FontChanges : public QObject {
public:
    explicit FontChanges(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            ++count;
        }
        return false;
    }
};

// Whether the image plugin for this format is loaded into the program, as a shared library.
bool pluginLoaded(const char* format) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QByteArray("/imageformats/libq") + format + ".so");
}

bool hasPopUp(const QComboBox& box) {
    for (const QObject* child : box.children()) {
        if (child->inherits("QComboBoxPrivateContainer")) {
            return true;
        }
    }
    return false;
}

}  // namespace

class QtBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: it needs a program that has loaded no image plugin yet. The pictures are read
    // with their format named (platform/pictures.cpp), so that only its plugin loads; and every
    // plugin is loaded ahead on the picture thread (platform::prepareImagePlugins) because the
    // main window's menu bar loads them all on the main thread when it is first shown.
    void aNamedReaderLoadsOnlyItsPluginButAMenuBarLoadsThemAll() {
        // Read from the sources: writing a picture loads every plugin.
        QImageReader reader(QStringLiteral(MM_SOURCE_DIR "/assets/pictures/logo.jpg"), "jpg");
        reader.setAutoDetectImageFormat(false);
        const QImage logo = reader.read();
        if (!pluginLoaded("jpeg")) {
            QSKIP("the image plugins are built into the program, or /proc cannot be read");
        }
        QVERIFY(!logo.isNull());
        QVERIFY(!pluginLoaded("gif"));
        QVERIFY(!pluginLoaded("ico"));

        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(pluginLoaded("gif"));
        QVERIFY(pluginLoaded("ico"));
    }

    // platform::ChoiceBox builds its line edit itself rather than through setEditable().
    void setEditableBuildsThePopUpAtOnceButSetLineEditDoesNot() {
        QComboBox editable;
        editable.setEditable(true);
        QVERIFY(hasPopUp(editable));

        QComboBox given;
        given.setLineEdit(new QLineEdit(&given));
        QVERIFY(!hasPopUp(given));
    }

    // platform::ChoiceBox hands its line edit a bare completer, so that setLineEdit() does not
    // build one over the entries only for it to be dropped.
    void setLineEditBuildsACompleterOnlyForALineEditWithoutOne() {
        QComboBox bare;
        auto* edit = new QLineEdit(&bare);
        bare.setLineEdit(edit);
        QVERIFY(edit->completer() != nullptr);
        QCOMPARE(edit->completer()->model(), bare.model());

        QComboBox withStandIn;
        auto* standIn = new QCompleter(&withStandIn);
        auto* ownEdit = new QLineEdit(&withStandIn);
        ownEdit->setCompleter(standIn);
        withStandIn.setLineEdit(ownEdit);
        QCOMPARE(ownEdit->completer(), standIn);
    }

    // platform::ChoiceBox keeps the typed text by cutting the connection from its line edit's
    // editingFinished to the box: the box is that connection's receiver, and the connection is
    // what puts the entry's spelling in place.
    void anEditableComboBoxSpellsTypedTextAsItsEntryWhenEditingFinishes() {
        for (const bool disconnected : {false, true}) {
            QComboBox box;
            box.setEditable(true);
            box.addItems({QStringLiteral("Male"), QStringLiteral("Female")});
            if (disconnected) {
                QVERIFY(QObject::disconnect(box.lineEdit(), &QLineEdit::editingFinished, &box,
                                            nullptr));
            }
            box.lineEdit()->setText(QStringLiteral("female"));
            emit box.lineEdit()->editingFinished();
            QCOMPARE(box.currentText(),
                     disconnected ? QStringLiteral("female") : QStringLiteral("Female"));
        }
    }

    // Start-up opens the main window's fonts and draws their glyphs on the main thread, where the
    // window paints (app/preparation.h): Qt keeps opened fonts, and with them their drawn glyphs,
    // for the thread that opened them.
    void fontEnginesAreKeptPerThread() {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(17);
        const QRawFont first = QRawFont::fromFont(font);
        QVERIFY(first.isValid());
        QVERIFY(first == QRawFont::fromFont(font));

        bool sameOnAnotherThread = true;
        bool validOnAnotherThread = false;
        std::thread([&] {
            const QRawFont there = QRawFont::fromFont(font);
            validOnAnotherThread = there.isValid();
            sameOnAnotherThread = there == first;
        }).join();
        QVERIFY(validOnAnotherThread);
        QVERIFY(!sameOnAnotherThread);
    }

    // Each page of the main window's form carries the window's font (frmCalculator.ui): the form
    // code builds a page on its own before it puts it into the tabs.
    void aPageBuiltOnItsOwnTakesTheWindowsFontAgainWhenItJoins() {
        QFont windowFont(QStringLiteral("Liberation Sans"));
        windowFont.setPointSizeF(8);
        for (const bool pageCarriesTheFont : {false, true}) {
            QWidget window;
            window.setFont(windowFont);
            auto* tabs = new QTabWidget(&window);
            auto* page = new QWidget;
            if (pageCarriesTheFont) {
                page->setFont(windowFont);
            }
            auto* label = new QLabel(QStringLiteral("Born"), page);
            FontChanges changes(*label);
            tabs->addTab(page, QStringLiteral("Page"));
            QCOMPARE(label->font(), windowFont);
            QCOMPARE(changes.count > 0, !pageCarriesTheFont);
        }
    }

    // The room pass (platform/make_room.cpp) measures a push button's or a list's text as if it
    // were far wider (kWideText), then takes the extra width off again: a style widens a button
    // with a short text to a least width, which must not widen a button the design drew narrower,
    // and around any text wider than that it adds the same margins, whatever the text's width.
    void aStyleAddsFixedMarginsToAWideTextButWidensAShortButtonToALeastWidth_data() {
        QTest::addColumn<QString>("style");
        for (const QString& key : QStyleFactory::keys()) {
            QTest::newRow(qPrintable(key)) << key;
        }
    }
    void aStyleAddsFixedMarginsToAWideTextButWidensAShortButtonToALeastWidth() {
        QFETCH(QString, style);
        const std::unique_ptr<QStyle> drawn(QStyleFactory::create(style));
        QVERIFY(drawn);
        QPushButton button(QStringLiteral("OK"));
        QComboBox list;
        button.setStyle(drawn.get());
        list.setStyle(drawn.get());

        QStyleOptionButton plain;
        plain.initFrom(&button);
        plain.text = button.text();
        QStyleOptionButton autoDefault = plain;
        autoDefault.features |= QStyleOptionButton::AutoDefaultButton;
        QStyleOptionComboBox chosen;
        chosen.initFrom(&list);
        chosen.frame = true;
        QStyleOptionComboBox typed = chosen;
        typed.editable = true;
        struct Case {
            const char* name;
            QStyle::ContentsType type;
            const QStyleOption* option;
            QWidget* widget;
        };
        const Case cases[] = {
            {"button", QStyle::CT_PushButton, &plain, &button},
            {"default button", QStyle::CT_PushButton, &autoDefault, &button},
            {"list", QStyle::CT_ComboBox, &chosen, &list},
            {"list taking typed text", QStyle::CT_ComboBox, &typed, &list},
        };
        const int height = button.fontMetrics().height();
        for (const Case& c : cases) {
            const auto margins = [&](int width) {
                return drawn->sizeFromContents(c.type, c.option, QSize(width, height), c.widget)
                           .width() -
                       width;
            };
            // A text as wide as a long translation's, and as wide as the pass pretends.
            const int wide = margins(200);
            for (const int wider : {1000, 1317, 3000}) {
                QVERIFY2(margins(wider) == wide,
                         qPrintable(QStringLiteral("%1 %2 wide: %3 around it, %4 around 200")
                                        .arg(QLatin1String(c.name))
                                        .arg(wider)
                                        .arg(margins(wider))
                                        .arg(wide)));
            }
            if (c.type == QStyle::CT_PushButton) {
                QVERIFY2(margins(10) > wide, c.name);
            }
        }
    }

    // Spanish writes four digits without a separator ("1000") and groups every longer number.
    // Qt 6.4 applies the four-digit rule to the first group of every number, fractions included,
    // so a number whose first group has one digit loses its first separator; platform/local_texts
    // groups the digits itself.
    void spanishGroupingDropsTheFirstSeparatorWhenTheFirstGroupHasOneDigit() {
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QCOMPARE(spanish.toString(qint64{1000}), QStringLiteral("1000"));
        QCOMPARE(spanish.toString(qint64{12345}), QStringLiteral("12.345"));
        QCOMPARE(spanish.toString(qint64{1446335997}), QStringLiteral("1446.335.997"));
        QCOMPARE(spanish.toString(1446335.5, 'f', 1), QStringLiteral("1446.335,5"));
    }
};

QTEST_MAIN(QtBehaviourTest)
#include "qt_behaviour_test.moc"
