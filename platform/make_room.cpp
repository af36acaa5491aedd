// SPDX-License-Identifier: MIT
#include "platform/make_room.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/controls.h"
#include "platform/window_helpers.h"

namespace platform {
namespace {

// What the pass keeps of a window, frame or control from one pass to the next, in its parent's
// coordinates as if written left to right.
struct Room {
    // Where the design put it (a window: its size), recorded by the first pass.
    QRect design;
    // Where the latest pass put it; an auto-sized label is fitted into this place.
    QRect place;
    // A frame whose controls follow its width, right to left.
    bool followed = false;
};
// The property each widget keeps its Room in.
constexpr const char* kRoom = "morrowmark.room";
// Neighbours pushed apart keep the gap the design gave them, up to this many pixels.
constexpr int kLeastGap = 3;
// A text far wider than any control, so that styles' least widths for short texts do not count:
// around a wider text a style adds margins that do not depend on its width (qt_behaviour_test:
// aStyleAddsFixedMarginsToAWideTextButWidensAShortButtonToALeastWidth).
constexpr int kWideText = 1000;

bool hasRoom(const QWidget& w) {
    return w.property(kRoom).isValid();
}

Room roomOf(const QWidget& w) {
    return w.property(kRoom).value<Room>();
}

void keepRoom(QWidget& w, const Room& room) {
    w.setProperty(kRoom, QVariant::fromValue(room));
}

QRect designRect(QWidget& w) {
    if (!hasRoom(w)) {
        // An auto-sized label's design place is the one its fitting is anchored to.
        auto* label = qobject_cast<QLabel*>(&w);
        Room room;
        room.design =
            label && label->property("autoSize").toBool() ? designPlace(*label) : w.geometry();
        keepRoom(w, room);
    }
    return roomOf(w).design;
}

bool isFrame(const QWidget& w) {
    const QMetaObject* kind = w.metaObject();
    const bool frameKind = qobject_cast<const QGroupBox*>(&w) ||
                           kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
    return frameKind && !w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

QList<QWidget*> controlsOf(QWidget& frame) {
    QList<QWidget*> controls;
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            controls << child;
        }
    }
    return controls;
}

int textWidth(const QWidget& w, const QString& text) {
    return w.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

int buttonWidth(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    const QSize text(textWidth(button, button.text()) + kWideText, button.fontMetrics().height());
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width() -
           kWideText;
}

int listWidth(QComboBox& list) {
    int widest = textWidth(list, list.currentText());
    for (int i = 0; i < list.count(); ++i) {
        widest = std::max(widest, textWidth(list, list.itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QSize text(widest + kWideText, list.fontMetrics().height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list).width() -
           kWideText;
}

// The area a tab widget gives its pages.
QRect pageArea(QTabWidget& tabs) {
    struct Access : QTabWidget {
        using QTabWidget::initStyleOption;
    };
    QStyleOptionTabWidgetFrame option;
    (tabs.*(&Access::initStyleOption))(&option);
    return tabs.style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, &tabs);
}

// A control's place with room for its own text, from its design place.
QRect withRoom(QWidget& w, QRect place) {
    int wanted = 0;
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull() ||
            qobject_cast<SliderScale*>(label)) {
            return place;
        }
        if (label->property("autoSize").toBool()) {
            // Places are arranged as if written left to right, and mirrored afterwards.
            return fittedPlace(*label, place, Qt::LeftToRight);
        }
        if (label->wordWrap()) {
            place.setHeight(std::max(place.height(), label->heightForWidth(place.width())));
            return place;
        }
        wanted = label->sizeHint().width();
    } else if (auto* button = qobject_cast<QPushButton*>(&w)) {
        wanted = button->text().isEmpty() ? 0 : buttonWidth(*button);
    } else if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w)) {
        wanted = w.sizeHint().width();
    } else if (auto* list = qobject_cast<QComboBox*>(&w)) {
        wanted = listWidth(*list);
    }
    place.setWidth(std::max(place.width(), wanted));
    return place;
}

bool overlapInRows(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool overlapInColumns(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

// Lays out the controls of one frame and returns the size the frame needs, at least the given
// one. Places are recorded, not yet applied.
QSize arrange(QWidget& frame, QSize size);

struct Control {
    QWidget* w;
    QRect design;
    QRect place;
    int pushed = 0;
};

// A label marked "wrapsUnder" with the name of the caption beside it, that beside it would
// cross the right edge of its column (the rightmost edge of the frame's design), goes under its
// caption instead, at the caption's left edge: a long date breaks between its caption and
// itself rather than inside itself, and the window keeps its width. The two take the rows the
// design gave them and the room down to what stands below them; only what that cannot hold
// pushes everything below further down.
void stackUnderCaptions(std::vector<Control>& controls) {
    int columnRight = 0;
    for (const Control& c : controls) {
        columnRight = std::max(columnRight, c.design.right());
    }
    for (Control& c : controls) {
        const QString captionName = c.w->property("wrapsUnder").toString();
        const auto caption = std::find_if(controls.begin(), controls.end(), [&](const Control& k) {
            return !captionName.isEmpty() && k.w->objectName() == captionName;
        });
        if (caption == controls.end()) {
            continue;
        }
        const int gap = std::min(c.design.left() - caption->design.right() - 1, kLeastGap);
        const int besideLeft = std::max(c.place.left(), caption->place.right() + 1 + gap);
        if (besideLeft + c.place.width() - 1 <= columnRight) {
            continue;
        }
        const int pairBottom = std::max(caption->design.bottom(), c.design.bottom());
        const QRect span(caption->design.left(), 0, columnRight + 1 - caption->design.left(), 1);
        int below = std::numeric_limits<int>::max();
        for (const Control& other : controls) {
            if (other.design.top() > pairBottom && overlapInColumns(other.design, span)) {
                below = std::min(below, other.place.top());
            }
        }
        const int height = caption->place.height() + c.place.height();
        const int top = std::min(caption->design.top(), c.design.top());
        const int stackTop = std::max(0, below == std::numeric_limits<int>::max()
                                             ? top
                                             : std::min(top, below - kLeastGap - height));
        caption->place.moveTop(stackTop);
        c.place.moveTopLeft({caption->place.left(), caption->place.bottom() + 1});
        const int by = c.place.bottom() + 1 + kLeastGap - below;
        for (Control& other : controls) {
            if (by > 0 && other.design.top() > pairBottom) {
                other.place.translate(0, by);
            }
        }
    }
}

QSize arrangeTabs(QTabWidget& tabs, QRect design) {
    const QRect area = pageArea(tabs);
    const QSize around = tabs.size() - area.size();
    QSize pages = design.size() - around;
    for (int page = 0; page < tabs.count(); ++page) {
        pages = pages.expandedTo(arrange(*tabs.widget(page), design.size() - around));
    }
    struct BarAccess : QTabBar {
        using QTabBar::tabSizeHint;
    };
    int row = 0;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        row += (tabs.tabBar()->*(&BarAccess::tabSizeHint))(tab).width();
    }
    QSize wanted = (pages + around).expandedTo(design.size());
    wanted.setWidth(std::max(wanted.width(), row + around.width()));
    return wanted;
}

QSize arrange(QWidget& frame, QSize size) {
    // Qt makes room itself where a layout places the controls.
    if (frame.layout()) {
        return size;
    }
    std::vector<Control> controls;
    for (QWidget* w : controlsOf(frame)) {
        const QRect design = designRect(*w);
        QRect place = design;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            place.setSize(arrangeTabs(*tabs, design));
        } else if (isFrame(*w)) {
            QSize wanted = arrange(*w, design.size());
            if (auto* box = qobject_cast<QGroupBox*>(w)) {
                wanted.setWidth(std::max(wanted.width(), box->minimumSizeHint().width()));
            }
            place.setSize(wanted);
        } else {
            place = withRoom(*w, design);
        }
        controls.push_back({w, design, place});
    }

    stackUnderCaptions(controls);

    // A wrapped label that grew pushes what stands below it; then a control that grew pushes
    // what stands beside it. Only controls the design kept apart are pushed apart.
    const auto push = [&controls](auto before, auto shift) {
        std::sort(controls.begin(), controls.end(),
                  [&](const Control& a, const Control& b) { return before(a.design, b.design); });
        for (size_t k = 0; k < controls.size(); ++k) {
            for (size_t j = 0; j < k; ++j) {
                shift(controls[j], controls[k]);
            }
        }
    };
    push([](const QRect& a, const QRect& b) { return a.top() < b.top(); },
         [](const Control& above, Control& below) {
             const int gap = below.design.top() - above.design.bottom() - 1;
             if (gap < 0 || !overlapInColumns(above.design, below.design)) {
                 return;
             }
             const int by = above.place.bottom() + 1 + std::min(gap, kLeastGap) - below.place.top();
             if (by > 0 && above.place.height() > above.design.height()) {
                 below.place.translate(0, by);
             }
         });
    const auto pushAside = [](const Control& left, Control& right) {
        const int gap = right.design.left() - left.design.right() - 1;
        if (gap < 0 || !overlapInRows(left.place, right.place)) {
            return;
        }
        const int by = left.place.right() + 1 + std::min(gap, kLeastGap) - right.place.left();
        if (by > 0) {
            right.place.translate(by, 0);
            right.pushed += by;
        }
    };
    const auto leftOf = [](const QRect& a, const QRect& b) { return a.left() < b.left(); };
    push(leftOf, pushAside);
    // Controls of one kind and width that the design lined up in a column stay lined up when one
    // of them has to move, as the counter boxes beside their captions do.
    for (Control& c : controls) {
        for (const Control& other : controls) {
            if (other.pushed > c.pushed && other.design.left() == c.design.left() &&
                other.design.width() == c.design.width() &&
                other.w->metaObject() == c.w->metaObject()) {
                c.place.translate(other.pushed - c.pushed, 0);
                c.pushed = other.pushed;
            }
        }
    }
    push(leftOf, pushAside);

    int designRight = 0;
    int designBottom = 0;
    int right = 0;
    int bottom = 0;
    for (const Control& c : controls) {
        Room room = roomOf(*c.w);
        room.place = c.place;
        if (c.w->property("autoSize").toBool()) {
            // Where its later captions are fitted: the design place, moved as the label was.
            room.place =
                c.design.translated(c.place.topLeft() - withRoom(*c.w, c.design).topLeft());
        }
        keepRoom(*c.w, room);
        designRight = std::max(designRight, c.design.right() + 1);
        designBottom = std::max(designBottom, c.design.bottom() + 1);
        right = std::max(right, c.place.right() + 1);
        bottom = std::max(bottom, c.place.bottom() + 1);
    }
    return {size.width() + std::max(0, right - designRight),
            size.height() + std::max(0, bottom - designBottom)};
}

void placeControls(QWidget& frame);

// Keeps a right-to-left frame's controls mirrored whenever its width changes, as a tab page's
// does when its tab widget is first shown.
class FollowWidth final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            placeControls(*static_cast<QWidget*>(watched));
        }
        return false;
    }
};

void placeControls(QWidget& frame) {
    const bool mirrored = frame.isRightToLeft();
    const auto turned = [&frame, mirrored](QRect r) {
        if (mirrored) {
            r.moveLeft(frame.width() - r.left() - r.width());
        }
        return r;
    };
    for (QWidget* w : controlsOf(frame)) {
        if (!hasRoom(*w)) {
            continue;
        }
        const QRect place = turned(roomOf(*w).place);
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->property("autoSize").toBool()) {
            setDesignPlace(*label, place);
            fitToText(*label);
        } else {
            w->setGeometry(place);
        }
    }
    Room room = roomOf(frame);
    if (mirrored && !room.followed) {
        room.followed = true;
        keepRoom(frame, room);
        frame.installEventFilter(new FollowWidth(&frame));
    }
}

void placeAll(QWidget& frame) {
    if (frame.layout()) {
        return;
    }
    placeControls(frame);
    for (QWidget* w : controlsOf(frame)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int page = 0; page < tabs->count(); ++page) {
                placeAll(*tabs->widget(page));
            }
        } else if (isFrame(*w)) {
            placeAll(*w);
        }
    }
}

}  // namespace

void makeRoom(QWidget& window) {
    // Qt learns how a language is written from its translation of this text; without one the
    // texts are the forms' own, which fit, and measuring them would only slow the start.
    const bool translated = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") !=
                            QLatin1String("QT_LAYOUT_DIRECTION");
    if (translated || window.isRightToLeft()) {
        makeRoomForAnyTexts(window);
    }
}

void makeRoomForAnyTexts(QWidget& window) {
    QWidget* frame = &window;
    QSize around;
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        frame = main->centralWidget();
        if (QWidget* menu = main->menuWidget()) {
            around.setHeight(menu->sizeHint().height());
        }
    }
    Q_ASSERT_X(frame && !frame->layout(), "makeRoom",
               "a window placed by layouts has its room from Qt and must not be passed here");
    if (!hasRoom(window)) {
        Room room;
        room.design = QRect(QPoint(), window.size());
        keepRoom(window, room);
    }
    const QSize size = arrange(*frame, roomOf(window).design.size() - around) + around;
    if (size != window.size()) {
        if (window.minimumSize() == window.maximumSize()) {
            window.setFixedSize(size);
        } else {
            window.resize(size);
        }
    }
    if (frame != &window) {
        frame->resize(size - around);
    }
    placeAll(*frame);
}

}  // namespace platform
