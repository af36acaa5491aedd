// SPDX-License-Identifier: MIT
// Every window and page in a language whose texts are about 40 % longer than English: no text is
// wider than its control, no two controls run into each other that did not in English, and no
// text is left in English.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QtTest>

#include "every_window.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "pseudo_language.h"
#include "schemes.h"

namespace {

bool shownIn(const QWidget& w, const QWidget& window) {
    return w.isVisibleTo(&window);
}

int textWidth(const QWidget& w, const QString& text) {
    return w.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The controls whose text does not fit them, each named with its text.
QStringList cutTexts(QWidget& window) {
    QStringList cut;
    const auto note = [&cut](const QWidget* w, const QString& text) {
        cut << w->objectName() + " \"" + text + '"';
    };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!shownIn(*label, window) || text.isEmpty() || !label->pixmap().isNull() ||
            qobject_cast<platform::SliderScale*>(label)) {
            continue;
        }
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height() + 1
                              : label->sizeHint().width() <= label->width() + 1;
        if (!fits) {
            note(label, text);
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!shownIn(*button, window) || text.isEmpty() ||
            qobject_cast<QTabBar*>(button->parent())) {
            continue;
        }
        // A push button's margin is split between its two sides, inside its frame.
        const QStyle* style = button->style();
        const int room =
            qobject_cast<QPushButton*>(button)
                ? button->width() - style->pixelMetric(QStyle::PM_ButtonMargin) -
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth)
                : button->width() - (button->sizeHint().width() - textWidth(*button, text));
        if (textWidth(*button, text) > room) {
            note(button, text);
        }
    }
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!shownIn(*list, window)) {
            continue;
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        QStringList texts{list->currentText()};
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
        for (const QString& text : texts) {
            if (list->fontMetrics().horizontalAdvance(text) > room) {
                note(list, text);
            }
        }
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (shownIn(*frame, window) && frame->minimumSizeHint().width() > frame->width() + 1) {
            note(frame, frame->title());
        }
    }
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (!shownIn(*bar, window)) {
            continue;
        }
        // Tabs that do not all fit get scroll arrows; each tab then still has its room.
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QRect r = bar->tabRect(tab);
            if (r.left() < 0 || r.right() >= bar->width() ||
                textWidth(*bar, bar->tabText(tab)) > r.width()) {
                note(bar, bar->tabText(tab));
            }
        }
    }
    return cut;
}

// Pairs of sibling controls placed by hand whose places cross, named by the window's name.
QSet<QString> overlaps(QWidget& window) {
    QSet<QString> found;
    for (QWidget* frame : window.findChildren<QWidget*>()) {
        if (frame->layout() || qobject_cast<QStackedWidget*>(frame)) {
            continue;
        }
        QList<QWidget*> controls;
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && shownIn(*w, window) && !w->objectName().startsWith("qt_")) {
                controls << w;
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                    QStringList pair{controls[i]->objectName(), controls[j]->objectName()};
                    pair.sort();
                    found << pair.join(" and ");
                }
            }
        }
    }
    return found;
}

// A text the locale wrote on its own, a date or a figure: once its weekday and month names are
// taken out, no letter is left. "5 or more Times" keeps its words, and so is no locale's.
bool writtenByTheLocale(const QString& text, const QLocale& locale) {
    QString rest = text;
    for (int day = 1; day <= 7; ++day) {
        rest.remove(locale.dayName(day), Qt::CaseInsensitive);
    }
    for (int month = 1; month <= 12; ++month) {
        rest.remove(locale.monthName(month), Qt::CaseInsensitive);
    }
    return !rest.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// Texts the user sees that are still English: they never went through translation.
QStringList englishTexts(QWidget& window) {
    QStringList english;
    // Names stay as they are in every language.
    static const QSet<QString> names{QStringLiteral("Morrowmark"), QStringLiteral("Morrowmark 2.0"),
                                     QStringLiteral("Morrowmark Software"),
                                     QStringLiteral("morrowmark.example.com")};
    const QLocale locale = platform::textLocale();
    const auto check = [&](const QWidget* w, const QString& text) {
        if (!text.trimmed().isEmpty() && !PseudoLanguage::isPseudo(text) && !names.contains(text) &&
            !writtenByTheLocale(text, locale)) {
            english << w->objectName() + " \"" + text + '"';
        }
    };
    if (!PseudoLanguage::isPseudo(window.windowTitle()) && !window.windowTitle().isEmpty()) {
        english << "title \"" + window.windowTitle() + '"';
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (shownIn(*label, window)) {
            check(label, label->text());
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (shownIn(*button, window)) {
            check(button, button->text());
        }
    }
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        for (int i = 0; shownIn(*list, window) && i < list->count(); ++i) {
            check(list, list->itemText(i));
        }
    }
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        for (int tab = 0; shownIn(*bar, window) && tab < bar->count(); ++tab) {
            check(bar, bar->tabText(tab));
        }
    }
    return english;
}

// With MORROWMARK_SHOTS naming a folder, each window as it is drawn goes there as a picture, for
// a person to look at.
void keepShot(const QString& name, QWidget& window) {
    const QString folder = qEnvironmentVariable("MORROWMARK_SHOTS");
    if (!folder.isEmpty()) {
        QString file = name;
        file.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
        window.grab().save(folder + '/' + file + ".png");
    }
}

// What is wrong with every window in the made-up language, in the given direction.
struct Faults {
    QStringList cut;
    QStringList crossing;
    QStringList english;
};

Faults faultsInPseudoLanguage(const QString& direction) {
    QHash<QString, QSet<QString>> englishOverlaps;
    lookAtEveryWindow([&](const QString& name, QWidget& window) {
        englishOverlaps.insert(name, overlaps(window));
    });
    PseudoLanguage language;
    QCoreApplication::installTranslator(&language);
    // Its dates and figures are French ones, longer than English ones.
    platform::setTextLocale(QLocale(QLocale::French, QLocale::France));
    Faults faults;
    lookAtEveryWindow([&](const QString& name, QWidget& window) {
        keepShot(direction + ' ' + name, window);
        for (const QString& text : cutTexts(window)) {
            faults.cut << name + ": " + text;
        }
        for (const QString& pair : overlaps(window) - englishOverlaps.value(name)) {
            faults.crossing << name + ": " + pair;
        }
        for (const QString& text : englishTexts(window)) {
            faults.english << name + ": " + text;
        }
    });
    QCoreApplication::removeTranslator(&language);
    platform::setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return faults;
}

}  // namespace

class PseudoLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle("Fusion"); }

    // What the program or Qt reads back from a text survives; the rest is longer and accented.
    void keepsWhatIsReadBack_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pseudo");
        QTest::newRow("plain") << "Save your life"
                               << "[Šåvé ýöûŕ ļîƒé ············]";
        QTest::newRow("access key") << "&Next >>"
                                    << "[&Néxţ >> ······]";
        QTest::newRow("ampersand") << "Rock && Roll"
                                   << "[Ŕöçķ && Ŕöļļ ·········]";
        QTest::newRow("placeholders") << "%1 of %L2, %n hours"
                                      << "[%1 öƒ %L2, %n ĥöûŕš ···········]";
        QTest::newRow("markup") << "<b>Total</b> &amp; more"
                                << "<b>[Ţöţåļ</b> &amp; ɱöŕé ··········]";
        QTest::newRow("document") << "<html><p>Hi</p></html>"
                                  << "<html>[<p>Ĥî</p> ··]</html>";
    }
    void keepsWhatIsReadBack() {
        QFETCH(QString, source);
        QFETCH(QString, pseudo);
        QCOMPARE(PseudoLanguage::pseudo(source), pseudo);
        QCOMPARE(QKeySequence::mnemonic(PseudoLanguage::pseudo(source)),
                 QKeySequence::mnemonic(source));
    }

    // Long enough to show where a window has no room: at least a third longer on the screen.
    void isLongerOnTheScreen() {
        const QFontMetrics metrics(QApplication::font());
        for (const QString text : {"Calculate", "Do you drink?", "Your predicted deathday is"}) {
            QVERIFY2(metrics.horizontalAdvance(PseudoLanguage::pseudo(text)) >
                         metrics.horizontalAdvance(text) * 4 / 3,
                     qPrintable(text));
        }
    }

    void cleanup() {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Left to right under a light scheme, right to left under a dark one.
    void everyWindowHasRoomForItsTexts_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void everyWindowHasRoomForItsTexts() {
        QFETCH(Qt::LayoutDirection, direction);
        QApplication::setLayoutDirection(direction);
        if (direction == Qt::RightToLeft) {
            QApplication::setPalette(darkScheme());
        }
        const Faults faults = faultsInPseudoLanguage(QTest::currentDataTag());
        QVERIFY2(faults.cut.isEmpty(), qPrintable("\n" + faults.cut.join("\n")));
        QVERIFY2(faults.crossing.isEmpty(), qPrintable("\n" + faults.crossing.join("\n")));
        QVERIFY2(faults.english.isEmpty(), qPrintable("\n" + faults.english.join("\n")));
    }
};

QTEST_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
