// SPDX-License-Identifier: MIT
#include "platform/figures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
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
            const QString text = static_cast<QLabel*>(widget())->text();
            const QString caption = widget()->accessibleName();
            //: What a screen reader reads for a figure: %1 its caption, %2 the figure, as in
            //: "Heart beats you have had: 53,244,001".
            return caption.isEmpty()
                       ? text
                       : QCoreApplication::translate("Figures", "%1: %2").arg(caption, text);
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

void announce(QWidget* figure) {
    QAccessibleEvent event(figure, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// The style's own focus frame is a faint dotted line that vanishes on the black counter boxes; a
// frame in the highlight colour reads on light pages and black boxes alike. It is drawn in the
// margin that QFocusFrame keeps around the figure, never over it: a label sized to its text has
// its first and last letters at its very edges.
class FigureFrame final : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Moving to a figure is asking for it: its name is announced afresh, so that a screen reader
// that keeps names it has read does not read an old count. A figure that the user moved to with
// the keyboard shows the frame, so a sighted keyboard user sees where the focus is; a figure that
// got the focus any other way, such as from the page being shown, shows none.
//
// A label that is destroyed while it has the focus sends its FocusOut from ~QWidget, when it is
// no longer a QLabel: the filter looks at the event first and needs no more than a QWidget. The
// frame is a child of the label's parent, which may be deleting its children at that moment, so
// it is let go later and only ever through the guarded pointer.
class FigureFocus final : public QObject {
public:
    using QObject::QObject;
    ~FigureFocus() override { letFrameGo(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (auto* figure = qobject_cast<QWidget*>(watched)) {
                    announce(figure);
                    if (byKeyboard(static_cast<QFocusEvent*>(event)->reason())) {
                        if (!frame_) {
                            frame_ = new FigureFrame(figure);
                        }
                        frame_->setWidget(figure);
                    }
                }
                return false;
            case QEvent::FocusOut:
                letFrameGo();
                return false;
            default:
                return false;
        }
    }

private:
    static bool byKeyboard(Qt::FocusReason reason) {
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
               reason == Qt::ShortcutFocusReason;
    }
    void letFrameGo() {
        if (frame_) {
            frame_->setWidget(nullptr);
            frame_->hide();
            frame_->deleteLater();
            frame_ = nullptr;
        }
    }

    QPointer<FigureFrame> frame_;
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
