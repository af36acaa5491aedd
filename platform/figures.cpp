// SPDX-License-Identifier: MIT
#include "platform/figures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

namespace platform {
namespace {

// The labels whose accessible name carries their figure.
QSet<const QObject*>& figures() {
    static QSet<const QObject*> labels;
    return labels;
}

// A label's name is normally its text, and QLabel announces every new text as a new name. A
// figure's name is its caption and its text, read when asked; the caption is kept as the widget's
// accessible name, which also keeps QLabel from announcing each new text itself.
class FigureAccessible final : public QAccessibleWidget {
public:
    explicit FigureAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->accessibleName() + QStringLiteral(": ") +
                   static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* figureFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && figures().contains(object)) {
        return new FigureAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

void announce(QLabel* figure) {
    QAccessibleEvent event(figure, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Moving to a figure is asking for it: its name is announced afresh, so that a screen reader
// that keeps names it has read does not read an old count. A sighted keyboard user sees where the
// focus is by the style's focus frame, drawn over the label as it painted itself.
class FigureFocus final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        switch (event->type()) {
            case QEvent::FocusIn:
                announce(label);
                label->update();
                return false;
            case QEvent::FocusOut:
                label->update();
                return false;
            case QEvent::Paint:
                if (!label->hasFocus()) {
                    return false;
                }
                // QObject::event is public, so the label paints itself first, then the frame goes
                // on top.
                static_cast<QObject*>(label)->event(event);
                drawFocusFrame(label);
                return true;
            default:
                return false;
        }
    }

private:
    // The style's own focus frame is a faint dotted line that vanishes on the black counter
    // boxes; a frame in the highlight colour reads on light pages and black boxes alike.
    static void drawFocusFrame(QLabel* label) {
        QPainter painter(label);
        painter.setPen(QPen(label->palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(label->rect()).adjusted(1, 1, -1, -1));
    }
};

QString withoutColon(QString caption) {
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
    }
    return caption;
}

}  // namespace

void nameFigure(QLabel* figure, const QString& caption, const QString& description) {
    static const bool installed = [] {
        QAccessible::installFactory(figureFactory);
        return true;
    }();
    (void)installed;
    if (!figures().contains(figure)) {
        figures().insert(figure);
        QObject::connect(figure, &QObject::destroyed,
                         [](QObject* gone) { figures().remove(gone); });
        // Setting the label's text may already have made its plain interface; drop whichever is
        // there, so that the next question about the label is answered by the figure's own.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(figure)));
        figure->installEventFilter(new FigureFocus(figure));
    }
    figure->setAccessibleName(withoutColon(caption));
    figure->setAccessibleDescription(description);
    figure->setFocusPolicy(Qt::TabFocus);
}

void nameFigure(QLabel* figure, QLabel* caption, const QString& description) {
    caption->setBuddy(figure);
    nameFigure(figure, caption->text(), description);
}

void figureChanged(QLabel* figure, FigureChange change) {
    if (change == FigureChange::Once || figure->hasFocus()) {
        announce(figure);
    }
}

}  // namespace platform
